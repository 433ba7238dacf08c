// The state of one versus battle: the player's and the rival's server records,
// the battle id, the run's countdown and the hit figures from which the
// player's title rises during the run. Game thread only.
#pragma once

#include <cstdint>

#include "data/RecordItem.h"

class VersusData
{
public:
    static constexpr float kBattleSeconds = 180.0f;
    static constexpr float kComboWindow = 8.0f;  // a hit sooner than this after the last extends the chain

    // Made on first use (right after GlobalData at start-up); lives until the
    // program ends.
    static VersusData* getInstance();
    // Tests only: deletes the singleton.
    static void resetForTests();

    // A new battle: countdown 180 s, every run figure 0, the title back to the
    // player record's title. The records are kept.
    void reset();
    // One frame of the versus run.
    void update(float dt);
    // A hit on the rival with the id of what hit it; ignored outside the versus
    // mode. Raises the kills, the combo and the hit ring, then the title.
    void onHitRival(bool killed, int value);
    // Stores a better title and sends "achieve_new_title" (user data: the new
    // title, second parameter: this); false and nothing sent otherwise.
    bool replaceTitle(int title);
    // The title ladder; answers the result of the last offer it made.
    bool calcNewTitle();

    int getKills() const { return m_nKills; }
    int getTitle() const { return m_nTitle; }
    int getCombo() const { return m_nCombo; }
    float getTimeLeft() const { return m_fTimeLeft; }
    int getBattleId() const { return m_nBattleId; }
    void setBattleId(int battleId) { m_nBattleId = battleId; }

    // The records the server dialogue fills and the rivals read.
    RecordItem& getPlayerRecord() { return m_player; }
    RecordItem& getRivalRecord() { return m_rival; }

    static VersusData* s_pInstance;

private:
    VersusData();

    RecordItem m_player;
    RecordItem m_rival;
    float m_fTimeLeft = kBattleSeconds;
    // Nothing in the game raises these two yet; the ladder still reads them.
    int32_t m_nSideCounter1 = 0;
    int32_t m_nSideCounter2 = 0;
    int32_t m_nBattleId = 0;
    int32_t m_hitRing[3] = {0, 0, 0};
    float m_fSinceLastHit = 0.0f;
    int32_t m_nKills = 0;
    int32_t m_nTitle = 0;
    int32_t m_nCombo = 0;
    int32_t m_nHitCount = 0;
};
