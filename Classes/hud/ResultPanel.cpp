/*
 * Builds the result screen, books what the run earned and plays it back on a timeline. init lays
 * out a summary page, a hero page and a button layer that starts outside the tree. setDataItem,
 * which needs those nodes, applies unlocks, places the stars and, when they beat the stored count,
 * grants rewards and stores progress. Data changes happen there at once, while sounds, rows and
 * the page switch are delayed actions counted from that call. update then shows queued unlock
 * effects one at a time and attaches the buttons when their countdown has run out.
 */
#include "hud/ResultPanel.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/ConditionItem.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "foundation/Utils.h"
#include "hud/EnergyPrompt.h"
#include "hud/ModalBackdrop.h"
#include "hud/PanelParts.h"
#include "hud/PortraitSkeleton.h"
#include "hud/PropItemWrapper.h"
#include "hud/RewardEffectItem.h"
#include "hud/SparkleStar.h"
#include "platform/ui/Button.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/EaseBounceOut.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/nodes/ParticleFlower.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Show.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/TextureCache.h"
#include "screens/StageLevelButton.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
const char* const kClickSound = "Audio/click.ogg";
// At this speed the 360 units between the two ends take 7.2 s.
constexpr float kSnailSpeed = 50.0f;
constexpr float kSnailLeftEnd = 440.0f;
constexpr float kSnailRightEnd = 800.0f;
constexpr int kButtonLayerZOrder = 600;

// Moves 2 units right and back three times, 0.6 s in all. Each pair ends where it began, so the
// shake can be chained in a loop without drift.
pf::FiniteTimeAction* shake()
{
    pf::MoveBy* right = pf::MoveBy::create(0.1f, pf::Vec2(2.0f, 0.0f));
    return pf::Repeat::create(
        pf::Sequence::create(pf::EaseSineInOut::create(right), pf::EaseSineInOut::create(right->reverse())), 3);
}

pf::Button* makeButton(pf::Node* parent, const char* name, const char* image, float x, float y, float zoom)
{
    pf::Button* button = pf::Button::create(image);
    button->setName(name);
    button->setZoomScale(zoom);
    button->setPosition(x, y);
    parent->addChild(button);
    return button;
}

// Null means the reward has no row, and grantRewards then skips it altogether, credit included. A
// new reward key therefore needs a case here as well as in the crediting chain there. The side
// matters only for "items".
const char* rowIcon(const std::string& key, bool wolf)
{
    if (key == "coins" || key == "coinsrate")
        return "Images/specie.png";
    if (key == "gourds")
        return "Images/gourd.png";
    if (key == "items")
        return wolf ? "Images/ambrosia.png" : "Images/pear.png";
    if (key == "knives")
        return "Images/knife.png";
    if (key == "peachs")
        return "Images/peach.png";
    if (key == "revives")
        return "Images/elixir.png";
    if (key == "watermelons")
        return "Images/watermelon.png";
    return nullptr;
}

// Saturates instead of letting the narrowing cast change the value: 3000000000 becomes 2147483647.
int clampToInt(long long value)
{
    return static_cast<int>(std::min<long long>(std::max<long long>(value, INT_MIN), INT_MAX));
}
} // namespace

// The panel is handed to autorelease only after init succeeds; a half-built one is deleted here,
// so its destructor must cope with nodes that were never made.
ResultPanel* ResultPanel::create()
{
    auto* panel = new (std::nothrow) ResultPanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

ResultPanel::~ResultPanel()
{
    // These three are the nodes that init and its helpers retain. The other nodes are held by
    // their parents alone and must not be released here.
    pf::Ref* held[] = {m_buttonLayer, m_starFlower, m_heroGlow};
    for (pf::Ref* node : held)
        if (node != nullptr)
            node->release();
}

// Reads leading digits and ignores the rest: "12abc" gives 12, and text without a number gives 0.
// strtoll saturates on overflow, and the clamp then brings the result into int range.
int ResultPanel::rewardInt(const std::string& value)
{
    errno = 0;
    const long long parsed = std::strtoll(value.c_str(), nullptr, 10);
    return clampToInt(parsed);
}

// Skips the first character of the text and multiplies the coins by the number after it, dropping
// the fraction: "x0.5" with 37 coins gives 18. A text of one character or none is read as a plain
// amount instead.
int ResultPanel::coinsRateAmount(const std::string& value, int coins)
{
    if (value.size() <= 1)
        return rewardInt(value);
    const char* text = value.c_str() + 1;
    char* end = nullptr;
    double rate = std::strtod(text, &end);
    // Text without a number, an infinite or NaN rate and a negative rate all pay nothing.
    if (end == text || !std::isfinite(rate) || rate < 0.0)
        rate = 0.0;
    const double product = std::trunc(static_cast<double>(coins) * rate);
    // Both limits are tested while the product is still a double, since converting a double that
    // does not fit the integer type is undefined.
    if (product >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (product <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return clampToInt(static_cast<long long>(product));
}

bool ResultPanel::init()
{
    if (!SpriteBase::init())
        return false;
    const float height = GlobalData::sScreenHeight;

    // Goes in before the pages and decorations, so that it lies beneath them.
    if (pf::Button* backdrop = ModalBackdrop::create(204))
        addChild(backdrop);
    m_summaryPage = pf::Node::create();
    m_summaryPage->setName("summary");
    addChild(m_summaryPage);
    m_heroPage = pf::Node::create();
    m_heroPage->setName("hero");
    addChild(m_heroPage);
    m_buttonLayer = pf::Node::create();
    // The layer has no parent until update adds it, so this reference is what keeps it and its
    // buttons alive in the meantime; the destructor gives it back.
    m_buttonLayer->retain();

    if (pf::Sprite* frog = PanelParts::addSprite(this, "Images/ui/stage/bigFrog.png", 176.0f, -10.0f, false, pf::Vec2(0.5f, 0.0f)))
        PanelParts::swellForever(frog);
    PanelParts::addSprite(this, "Scenarios/straw.png", 130.0f, 30.0f, false);
    PanelParts::addSprite(this, "Scenarios/straw.png", 280.0f, 15.0f, true);
    PanelParts::addSprite(this, "Scenarios/straw.png", 990.0f, 20.0f, false);
    PanelParts::addSprite(this, "Scenarios/straw.png", 1155.0f, 32.0f, true);
    if (pf::Sprite* tortoise = PanelParts::addSprite(this, "Images/ui/stage/tortoise.png", 1046.0f, -8.0f, true, pf::Vec2(0.5f, 0.0f))) {
        // One cycle lasts 9.6 s: shake, sink 35 units, wait, shake, rise 35 units, wait. The two
        // moves cancel out, so the endless loop keeps its place.
        tortoise->runAction(pf::RepeatForever::create(pf::Sequence::create(
            shake(), pf::MoveBy::create(1.2f, pf::Vec2(0.0f, -35.0f)), pf::Delay::create(3.0f), shake(),
            pf::MoveBy::create(1.2f, pf::Vec2(0.0f, 35.0f)), pf::Delay::create(3.0f))));
    }
    m_snail = PanelParts::addSprite(this, "Images/snail.png", 680.0f, -22.0f, false, pf::Vec2(0.5f, 0.0f));

    m_title = PanelParts::addSprite(m_summaryPage, "Images/ui/stage/wellDone.png", 422.4f, 820.0f, false);
    if (m_title != nullptr) {
        // The title drops 250 units from 820 in 0.7 s, and its pulse starts only after it has
        // landed. setDataItem opens its timeline with the same 0.7 s, so no star appears during
        // the fall.
        m_title->runAction(pf::Sequence::create(
            pf::EaseBounceOut::create(pf::MoveTo::create(0.7f, pf::Vec2(422.4f, 570.0f))),
            pf::Call::create([this] { doAction11(); })));
    }

    pf::Button* replay = makeButton(m_buttonLayer, "replay", "Images/ui/btnReplay.png", 150.0f, 360.0f, -0.15f);
    replay->addClickEventListener([this](pf::Ref* sender) { onClickRestartBtnCallback(sender); });
    m_nextBtn = makeButton(m_buttonLayer, "next", "Images/ui/btnNext.png", 1130.0f, 360.0f, -0.15f);
    m_nextBtn->addClickEventListener([this](pf::Ref* sender) { onClickNextBtnCallback(sender); });
    // Shows the tier's stage once setDataItem has one.
    m_stageBtn = StageLevelButton::create();
    if (m_stageBtn != nullptr) {
        m_stageBtn->setPosition(1204.0f, 644.0f);
        m_buttonLayer->addChild(m_stageBtn);
    }

    initEmitter();

    pf::Button* home = makeButton(m_buttonLayer, "home", "Images/ui/btnNext.png", 76.0f, height - 76.0f, -0.2f);
    // The home button reuses the "next" image, mirrored to point the other way.
    home->setScaleX(-1.0f);
    home->addClickEventListener([this](pf::Ref* sender) { onClickHomeBtnHandler(sender); });

    initPage2();

    GlobalData* data = GlobalData::getInstance();
    const int mode = data->getGameMode();
    // Reported once per panel, from init, so it does not depend on setDataItem. Modes other than
    // the stage mode report level 0.
    ZorvaneGame::TalkingSDK_level_Completed(mode, mode == GlobalData::GAME_MODE_STAGE ? data->getStageLevel() : 0);
    playSoundEffect("Audio/copyOK.ogg", false);
    scheduleUpdate();
    return true;
}

// Needs m_summaryPage, so init must create the page first. Without an emitter the panel simply
// goes without this effect.
void ResultPanel::initEmitter()
{
    m_starFlower = pf::ParticleFlower::createWithTotalParticles(512);
    if (m_starFlower == nullptr)
        return;
    m_starFlower->retain();
    if (pf::Texture2D* stars = pf::TextureCache::getInstance()->addImage("Images/ui/stage/unlock/stars.png"))
        m_starFlower->setTexture(stars);
    // With no speed the particles stay where they appear, so the stars twinkle in place in an area
    // around the title's landing point instead of streaming outwards.
    m_starFlower->setSpeed(0.0f);
    m_starFlower->setSpeedVar(0.0f);
    m_starFlower->setLife(0.4f);
    m_starFlower->setLifeVar(0.1f);
    m_starFlower->setStartSize(48.0f);
    m_starFlower->setStartSizeVar(8.0f);
    m_starFlower->setEndSize(48.0f);
    m_starFlower->setEndSizeVar(8.0f);
    m_starFlower->setPosVar(pf::Vec2(500.0f, 200.0f));
    m_starFlower->setPosition(422.4f, 570.0f);
    m_summaryPage->addChild(m_starFlower);
}

void ResultPanel::initPage2()
{
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    // At least 1, because the category less one is used as a table index below.
    const int category = std::max(1, wolf ? data->getWolfCategory() : data->getRabbitCategory());

    m_heroGlow = SparkleStar::makeTwinkle({9, "Images/ui/rank/star2.png", 6.0f, 1.0f, 360.0f, 15.0f, 640.0f, 40.0f, 0.5f});
    if (m_heroGlow != nullptr) {
        m_heroGlow->retain();
        m_heroGlow->setPosition(875.0f, 320.0f);
        m_heroPage->addChild(m_heroGlow);
    }

    struct Place
    {
        float x;
        float y;
        float scale;
    };
    static const Place kWolf[3] = {{875.0f, 160.0f, 0.35f}, {907.0f, 160.0f, 0.35f}, {875.0f, 160.0f, 0.28f}};
    static const Place kRabbit[3] = {{843.0f, 260.0f, 0.3f}, {875.0f, 160.0f, 0.3f}, {875.0f, 100.0f, 0.3f}};
    // The tables hold three places for each side, so kSkeletonCategories must not exceed 3 unless
    // they grow with it. Wolf category 2, for example, takes index 1 and stands at 907, 160.
    // Higher categories show a still image.
    if (category <= PortraitSkeleton::kSkeletonCategories) {
        const Place& place = (wolf ? kWolf : kRabbit)[category - 1];
        if (pf::SkeletonNode* portrait = PortraitSkeleton::create(wolf, category, place.scale)) {
            portrait->setPosition(place.x, place.y);
            m_heroPage->addChild(portrait);
            m_portrait = portrait;
        }
    } else if (pf::Sprite* still = pf::Sprite::create(PortraitSkeleton::previewImage(wolf, category))) {
        still->setPosition(875.0f, 320.0f);
        m_heroPage->addChild(still);
        m_portrait = still;
    }
}

// Books each unlock the player does not have yet, queues its effect for update and returns the
// time those effects need. What is already owned is skipped and adds no time, so clearing the same
// tier again shows nothing twice; two new unlocks return twice kUnlockInterval.
float ResultPanel::applyUnlocks(const ConditionItem& tier, bool wolf)
{
    GlobalData* data = GlobalData::getInstance();
    float unlockTime = 0.0f;
    for (const auto& reward : tier.getRewards()) {
        const std::string& key = reward.first;
        const std::string& value = reward.second;
        if (key == "unlock") {
            // "items" stands for a pair: it is looked up as "pear", and "ambrosia" is added to the
            // names below. The queue keeps the raw value, which is what the effect is started
            // with.
            const std::string name = value == "items" ? "pear" : value;
            const std::vector<std::string> unlocked = data->getUnlockedItems();
            if (std::find(unlocked.begin(), unlocked.end(), name) != unlocked.end())
                continue;
            m_pendingUnlocks["unlock"] = value;
            std::vector<std::string> names = {name};
            if (name == "pear" || value == "items")
                names.push_back("ambrosia");
            data->setUnlockedItemNames(names);
            unlockTime += kUnlockInterval;
        } else if (key == "role") {
            const int category = rewardInt(value);
            // Only categories 1..3 are ever stored: another would replay on every clear.
            if (category < 1 || category > 3) {
                pf::logInfo("ResultPanel: role reward %s is not a category; skipped", value.c_str());
                continue;
            }
            if (data->isRoleCategoryUnlocked(category, wolf))
                continue;
            m_pendingUnlocks["role"] = value;
            data->unlockRoleCategory(category, wolf);
            unlockTime += kUnlockInterval;
        } else if (key == "mode") {
            if (data->getInfinityMode() != 0)
                continue;
            m_pendingUnlocks["mode"] = value;
            data->setInfinityMode(1);
            unlockTime += kUnlockInterval;
        } else if (key == "versus") {
            if (data->getVersusMode() != 0)
                continue;
            m_pendingUnlocks["versus"] = value;
            data->setVersusMode(1);
            unlockTime += kUnlockInterval;
        }
    }
    return unlockTime;
}

// Credits each reward that has an icon and builds its row, one second after another. rowTime is an
// output: it starts at 0 and ends as the number of rows in seconds, which the caller adds to the
// button countdown.
void ResultPanel::grantRewards(const ConditionItem& tier, bool wolf, float delay, float& rowTime)
{
    GlobalData* data = GlobalData::getInstance();
    const float width = GlobalData::sScreenWidth;
    m_rowsNode = pf::Node::create();
    m_rowsNode->setName("rows");
    m_heroPage->addChild(m_rowsNode);
    int i = 0;
    rowTime = 0.0f;
    for (const auto& reward : tier.getRewards()) {
        const std::string& key = reward.first;
        // The four unlock kinds were already handled by applyUnlocks, which setDataItem calls
        // first.
        if (key == "unlock" || key == "mode" || key == "role" || key == "versus" || key == "jewels")
            continue;
        const char* icon = rowIcon(key, wolf);
        if (icon == nullptr)
            continue;
        const int amount =
            key == "coinsrate" ? coinsRateAmount(reward.second, data->getTempCoins()) : rewardInt(reward.second);
        PropItemWrapper* row = PropItemWrapper::create();
        row->setName("row" + std::to_string(i));
        row->setArgs(icon, amount, "+%d");
        row->setScale(1.5f);
        // Rows stack downwards 100 apart and start beyond the right edge; they slide in to 360 or
        // 280 by turns.
        const float y = -100.0f * static_cast<float>(i);
        row->setPosition(width + 200.0f, y);
        m_rowsNode->addChild(row);
        row->runAction(pf::Sequence::create(
            pf::Delay::create(delay + rowTime),
            pf::EaseBackOut::create(pf::MoveTo::create(0.4f, pf::Vec2(i % 2 == 0 ? 360.0f : 280.0f, y)))));
        // Run on the panel with the same delay as the row's own action, so the sound falls
        // together with the start of the slide.
        runAction(pf::Sequence::create(pf::Delay::create(delay + rowTime), pf::Call::create([this] { doSoundAction1(); })));

        // The amount is credited right away, not when the row arrives, so leaving the panel early
        // loses nothing.
        if (key == "coins" || key == "coinsrate")
            data->incrNumOfCoins(amount);
        else if (key == "gourds")
            data->incrNumOfStones(amount);
        else if (key == "items")
            wolf ? data->incrNumOfMeats(amount) : data->incrNumOfCarrots(amount);
        else if (key == "knives")
            data->incrNumOfLeaves(amount);
        else if (key == "peachs")
            data->incrNumOfBananas(amount);
        else if (key == "revives" || key == "watermelons")
            data->incrNumOfRevives(amount);
        rowTime += 1.0f;
        ++i;
    }
    // Centres the stack on 360: three rows put the node at 460 and the rows at 460, 360 and 260.
    m_rowsNode->setPositionY(50.0f * static_cast<float>(i - 1) + 360.0f);
    m_bRowsShown = i > 0;
}

// Either argument being null leaves the panel as init built it. The order matters: unlocks come
// first because their total time pushes back the stars, the page switch, the rows and the buttons.
void ResultPanel::setDataItem(ConditionItem* tier, ConditionItem* figures)
{
    if (tier == nullptr || figures == nullptr)
        return;
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    // Read before setLevelStars overwrites it further down, since it decides whether this result
    // is an improvement.
    const int oldStars = data->getLevelStars(tier->getStageLevel());
    const int heroLevel = std::max(1, wolf ? data->getWolfLevel() : data->getRabbitLevel());
    m_bRowsShown = false;

    const float unlockTime = applyUnlocks(*tier, wolf);
    float delay = 0.7f + unlockTime;
    const int n = tier->getStars();
    // At width 1280 this is 422.4, the x of the title, so the stars are centred under it.
    const float third = 0.33f * GlobalData::sScreenWidth;
    SparkleStar* made[3] = {nullptr, nullptr, nullptr};
    auto place = [this, &made](int k, float x, float y) {
        made[k] = SparkleStar::create();
        if (made[k] != nullptr) {
            made[k]->setPosition(x, y);
            m_summaryPage->addChild(made[k]);
        }
    };
    if (n == 3) {
        place(0, third - 130.0f, 340.0f);
        place(1, third, 420.0f);
        place(2, third + 130.0f, 340.0f);
    } else if (n == 2) {
        place(0, third - 100.0f, 380.0f);
        place(1, third + 100.0f, 380.0f);
    } else {
        // Every count other than 2 or 3 shows a single star.
        place(0, third, 380.0f);
    }
    doStarAction(made[0], made[1], made[2], delay);

    // A result no better than the stored one earns no rows and changes neither stars nor levels;
    // the unlocks above have been applied all the same. With three stars and no unlocks the
    // buttons come after 0.7 + 0.9 + 0.7 = 2.3 s.
    if (n <= oldStars) {
        if (m_stageBtn != nullptr)
            m_stageBtn->setData(tier->getStageLevel() - 1);
        m_fButtonCountdown = 0.7f + unlockTime + 0.3f * static_cast<float>(n) + 0.7f;
        return;
    }

    // With three stars and no unlocks the page switches at 0.7 + 0.9 + 0.5 = 2.1 s and the rows
    // start at 2.3 s. Two rows then put the buttons at 5.0 s.
    delay += 0.3f * static_cast<float>(n) + 0.5f;
    runAction(pf::Sequence::create(pf::Delay::create(delay), pf::Call::create([this] { doAction12(); })));
    const auto& rewards = tier->getRewards();
    auto level = rewards.find("level");
    // Without a "level" reward this is 1, which can never exceed heroLevel, itself at least 1. The
    // hero's level therefore only rises.
    const int rewardLevel = level != rewards.end() ? rewardInt(level->second) : 1;
    if (rewardLevel > heroLevel)
        wolf ? data->setWolfLevel(rewardLevel) : data->setRabbitLevel(rewardLevel);
    delay += 0.2f;
    float rowTime = 0.0f;
    grantRewards(*tier, wolf, delay, rowTime);
    m_fUnlockTimer = 2.0f - 0.7f;
    m_fButtonCountdown = delay + rowTime + 0.7f;

    data->setLevelStars(tier->getStageLevel(), n);
    if (m_stageBtn != nullptr)
        m_stageBtn->setData(tier->getStageLevel() - 1);
    // Opens the stage after the current one but never beyond kMaxStageLevel, and the check below
    // keeps a replay of an early stage from lowering the mark.
    const int next = std::min(std::max(data->getStageLevel(), 1) + 1, kMaxStageLevel);
    if (data->getUnlockedLevel() < next)
        data->setUnlockedLevel(next);
    data->flushUserData();
}

// Each star stays hidden until its turn, appears at nine times its size and shrinks to normal in
// 0.3 s. Turns are 0.3 s apart, so one star settles as the next appears. Null entries are skipped
// but keep their slot in m_stars.
void ResultPanel::doStarAction(SparkleStar* first, SparkleStar* second, SparkleStar* third, float delay)
{
    SparkleStar* stars[3] = {first, second, third};
    for (int k = 0; k < 3; ++k) {
        m_stars[k] = stars[k];
        if (stars[k] == nullptr)
            continue;
        SparkleStar* star = stars[k];
        star->setVisible(false);
        const float at = delay + 0.3f * static_cast<float>(k);
        star->runAction(pf::Sequence::create(pf::Delay::create(at), pf::Show::create(), pf::ScaleTo::create(0.0f, 9.0f),
                                             pf::EaseBackOut::create(pf::ScaleTo::create(0.3f, 1.0f))));
        // Sounds halfway through the star's shrink.
        runAction(pf::Sequence::create(pf::Delay::create(at + 0.15f), pf::Call::create([this] { playStarSoundEffect(); })));
    }
}

void ResultPanel::update(float dt)
{
    if (m_snail != nullptr) {
        float x = m_snail->getPositionX();
        if (m_snail->getScaleX() > 0.0f) {
            x -= kSnailSpeed * dt;
            // Stopping exactly at the end before turning keeps a long frame from carrying the
            // snail past it; the sign of its x scale doubles as its direction.
            if (x < kSnailLeftEnd) {
                x = kSnailLeftEnd;
                m_snail->setScaleX(-1.0f);
            }
        } else {
            x += kSnailSpeed * dt;
            if (x > kSnailRightEnd) {
                x = kSnailRightEnd;
                m_snail->setScaleX(1.0f);
            }
        }
        m_snail->setPositionX(x);
    }
    // Shows one queued effect per interval; resetting the timer makes the next one wait its full
    // turn.
    if (!m_pendingUnlocks.empty() && m_fUnlockTimer > kUnlockInterval) {
        m_fUnlockTimer = 0.0f;
        const auto first = m_pendingUnlocks.begin();
        // Copied, because erasing the entry below would leave references to its key and value
        // dangling.
        const std::string key = first->first;
        const std::string value = first->second;
        m_pendingUnlocks.erase(first);
        if (RewardEffectItem* effect = RewardEffectItem::create()) {
            effect->setName("unlockEffect");
            effect->setPosition(0.33f * GlobalData::sScreenWidth, 0.5f * GlobalData::sScreenHeight);
            m_summaryPage->addChild(effect);
            effect->start(key, value);
        }
    }
    // The countdown keeps falling after it has passed zero, so the parent check is what stops the
    // layer from being added again on every later frame.
    if (m_fButtonCountdown < 0.0f && m_buttonLayer->getParent() == nullptr)
        addChild(m_buttonLayer, kButtonLayerZOrder);
    m_fUnlockTimer += dt;
    m_fButtonCountdown -= dt;
}

// Called from the title's own action, so m_title is not null here.
void ResultPanel::doAction11()
{
    PanelParts::pulseTitle(m_title);
}

void ResultPanel::doAction12()
{
    // The summary gives way only when there are reward rows to show; otherwise the stars stay on
    // screen.
    m_summaryPage->setVisible(!m_bRowsShown);
    m_heroPage->setVisible(true);
}

void ResultPanel::playStarSoundEffect()
{
    playSoundEffect("Audio/xing.ogg", false);
}

void ResultPanel::doSoundAction1()
{
    playSoundEffect("Audio/jiangli.ogg", false);
}

void ResultPanel::doSoundAction2()
{
    playSoundEffect("Audio/shuxingjiangli.ogg", false);
}

// Shared by replay and next. Without enough energy it shows a prompt and the panel stays;
// otherwise the game data is restarted before the event, so listeners already find the new state.
void ResultPanel::restartStage()
{
    if (!checkEnergyForNewGame()) {
        EnergyPrompt::show(this, 0, EnergyPrompt::energy(false), m_prompt);
        return;
    }
    GlobalData::getInstance()->restartGame();
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESTART_GAME);
}

void ResultPanel::onClickRestartBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    restartStage();
}

void ResultPanel::onClickNextBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    GlobalData* data = GlobalData::getInstance();
    const int next = std::max(data->getStageLevel(), 1) + 1;
    // After the last stage only a notice appears, and the stage level is left as it is.
    if (next > kMaxStageLevel) {
        EnergyPrompt::show(this, 0, {"Images/ui/stage/textNotYet.png", 640.0f, 216.0f, 2.0f, false, 0}, m_prompt);
        return;
    }
    data->setStageLevel(next);
    restartStage();
}

void ResultPanel::onClickHomeBtnHandler(pf::Ref*)
{
    PanelParts::leaveForUpgrade();
}

void ResultPanel::onClickCloseBtnCallback(pf::Ref*)
{
    PanelParts::leaveForEntry();
}
