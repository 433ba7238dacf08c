#include "data/VersusData.h"

#include <cstdint>

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"

VersusData* VersusData::s_pInstance = nullptr;

namespace
{
// Counters here only ever grow by one; stop at the top rather than wrap negative.
int32_t plusOne(int32_t value)
{
    return value == INT32_MAX ? value : value + 1;
}

struct KillStep
{
    int64_t threshold;
    int title;
};

// Best first: the first threshold the total reaches gives the title.
const KillStep kKillLadder[] = {
    {1000, 18}, {800, 17}, {600, 16}, {400, 15}, {200, 14}, {100, 13}, {60, 12}, {30, 11},
};
}  // namespace

VersusData* VersusData::getInstance()
{
    if (!s_pInstance)
    {
        s_pInstance = new VersusData();
        s_pInstance->reset();
    }
    return s_pInstance;
}

void VersusData::resetForTests()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

VersusData::VersusData() = default;

void VersusData::reset()
{
    m_fTimeLeft = kBattleSeconds;
    m_nSideCounter1 = 0;
    m_nSideCounter2 = 0;
    m_nBattleId = 0;
    m_fSinceLastHit = 0.0f;
    m_nKills = 0;
    m_nCombo = 0;
    m_nHitCount = 0;
    m_hitRing[0] = m_hitRing[1] = m_hitRing[2] = 0;
    m_nTitle = m_player.title;
}

void VersusData::update(float dt)
{
    m_fTimeLeft -= dt;
    m_fSinceLastHit += dt;
}

void VersusData::onHitRival(bool killed, int value)
{
    if (GlobalData::getInstance()->getGameMode() != GlobalData::GAME_MODE_VERSUS)
        return;
    if (killed)
        m_nKills = plusOne(m_nKills);
    m_nCombo = m_fSinceLastHit < kComboWindow ? plusOne(m_nCombo) : 1;
    m_hitRing[m_nHitCount % 3] = value;
    // Keeps the ring turning without ever reaching the top of the range.
    m_nHitCount = m_nHitCount >= INT32_MAX - 3 ? m_nHitCount % 3 + 1 : m_nHitCount + 1;
    m_fSinceLastHit = 0.0f;
    calcNewTitle();
}

bool VersusData::replaceTitle(int title)
{
    if (m_nTitle >= title)
        return false;
    m_nTitle = title;
    int newTitle = title;
    ParamEvent event(UserEvent::ACHIEVE_NEW_TITLE, &newTitle, this);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    return true;
}

bool VersusData::calcNewTitle()
{
    const bool wolf = GlobalData::getInstance()->getWolfPlayer();

    // The server's kill count is outside input: add in 64 bits so a huge count
    // cannot wrap into a negative total.
    const int64_t total = int64_t(m_player.kills) + int64_t(m_nKills);
    int offer = 0;
    for (const KillStep& step : kKillLadder)
    {
        if (total >= step.threshold)
        {
            offer = step.title;
            break;
        }
    }
    bool last = replaceTitle(offer);
    if (last)
        return true;

    if (m_nSideCounter2 > 4)
    {
        offer = wolf ? 8 : 10;
        if ((last = replaceTitle(offer)))
            return true;
    }
    if (m_nSideCounter1 > 4)
    {
        offer = wolf ? 7 : 9;
        if ((last = replaceTitle(offer)))
            return true;
    }
    const int32_t a = m_hitRing[0], b = m_hitRing[1], c = m_hitRing[2];
    if (a != 0 && b != 0 && c != 0 && a != b && b != c && a != c)
    {
        offer = 6;
        if ((last = replaceTitle(offer)))
            return true;
    }
    if (m_nCombo > 2)
    {
        offer = 3;
        last = replaceTitle(offer);
    }

    if (m_nKills >= 15)
        offer = 5;
    else if (m_nKills >= 10)
        offer = 4;
    else if (m_nKills >= 5)
        offer = 2;
    else if (m_nKills >= 1)
        offer = 1;
    // Without a kill the last offer is made again; it can no longer raise the title.
    last = replaceTitle(offer);
    return last;
}
