// Thrown items hitting an opponent: kind x dead x shielded x category ->
// counters, buffs, events and sounds, for the enemy base (chaser, runner, wolf
// rival) and for the rabbit rival's own table.
#include "units/OpponentWorld.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "units/BuffItem.h"
#include "units/RabbitRival.h"
#include "units/RabbitRole.h"
#include "units/WolfRole.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The state a row puts the opponent in before the throw. runRows turns DEAD and SHIELDED into
// buffs; ALIVE adds nothing.
enum Held
{
    ALIVE,
    DEAD,
    SHIELDED,
};

// One throw: the fields up to kind set the scene, the rest are the expected results. Rows are
// filled by position, so a field added in the middle shifts the values of both tables.
struct HitRow
{
    const char* name;
    // True makes a WolfRole whatever type runRows is instantiated with.
    bool wolfOpponent;
    bool rabbitHero;
    Held held;
    // Decides what a shield does against a peach or gourd. With a peach, 1 leaves the shield up, 2
    // trades it for a stun, and 3 removes it without a hit.
    int category;
    int kind;
    int hits;
    int kills;      // wolves and kills counters alike
    int buff;       // the stun, tumble or death the hit leaves; 0 none
    // Compared, like param, only when buff is not 0; the zeros in the other rows are fillers.
    float seconds;
    int param;
    bool shieldAfter;
    int skillHits;  // SKILL_HIT_ENEMY
    int killAnims;  // GET_KILL_ANIMATION
    // An absolute value, as is rivalKills, because VersusData is reset for each row; hits and
    // kills are differences.
    int rivalHits;  // onHitRival calls (combo)
    int rivalKills;
};

class ItemHitTest : public OpponentWorld
{
protected:
    // Versus mode is the default for this fixture; the stage test below switches it again. The
    // recorders are set up here, so runRows must compare counts from before and after a throw.
    void SetUp() override
    {
        OpponentWorld::SetUp();
        GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_VERSUS);
        record(UserEvent::SKILL_HIT_ENEMY);
        recordIntEvent(UserEvent::GET_KILL_ANIMATION);
        recordIntEvent(UserEvent::CHANGE_NUM_OF_WOLVES);
    }

    // Throws by event alone, with no gourd, peach or knife object. The kind sits in the low bits
    // under 0x600, so 7 becomes 0x607 and 11 becomes 0x60B. The tag is a local, so its address is
    // good only until this function returns.
    void hit(int kind)
    {
        int tag = 0x600 | kind;
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ENEMY_EFFECT, &tag);
    }

    // Plays each row on a newly made opponent: set the scene, note the counters, throw once,
    // compare. T is the rabbit-side class under test. A failed ASSERT returns from this function,
    // so the rows after it are not run.
    template <class T>
    void runRows(const HitRow* rows, size_t rowCount)
    {
        for (size_t i = 0; i < rowCount; ++i) {
            const HitRow& row = rows[i];
            SCOPED_TRACE(row.name);
            GlobalData* data = GlobalData::getInstance();
            data->setWolfPlayer(!row.rabbitHero);
            VersusData::resetForTests();
            // The category goes above the low byte and a level of 1 into it: category 3 gives 3 *
            // 256 + 1 = 769.
            VersusData::getInstance()->getRivalRecord().categoryLevel = row.category * 256 + 1;
            // WolfRole* and T* have no common type for the conditional operator, hence the casts
            // to the shared base.
            EnemyBase* unit = row.wolfOpponent ? static_cast<EnemyBase*>(makeOpponent<WolfRole>())
                                               : static_cast<EnemyBase*>(makeOpponent<T>());
            ASSERT_NE(unit, nullptr);
            if (row.held == DEAD)
                unit->addBuffEx(BUFF_DEAD, 30.5f, 0, 0);
            if (row.held == SHIELDED)
                unit->addBuffEx(BUFF_SHIELD, 10.0f, 0, 0);
            // Noted after the starting buffs are added, so that whatever those cause is not
            // counted as the throw's work. These totals carry over from row to row.
            const int hits = data->getNumOfHits();
            const int kills = data->getNumOfKills();
            const int skill = count(UserEvent::SKILL_HIT_ENEMY);
            const size_t anims = eventsOf(UserEvent::GET_KILL_ANIMATION).size();
            const size_t wolves = eventsOf(UserEvent::CHANGE_NUM_OF_WOLVES).size();
            clearSounds();

            hit(row.kind);

            EXPECT_EQ(data->getNumOfHits() - hits, row.hits);
            EXPECT_EQ(data->getNumOfKills() - kills, row.kills);
            EXPECT_EQ(eventsOf(UserEvent::CHANGE_NUM_OF_WOLVES).size() - wolves, size_t(row.kills));
            // A dead unit already carries BUFF_DEAD while its row says buff 0, so the comparison
            // would fail. For the others it also proves that no second state came along: a tumble
            // row must show neither stun nor death.
            if (row.held != DEAD) {
                for (int type : {int(BUFF_STUN), int(BUFF_TUMBLE), int(BUFF_DEAD)})
                    EXPECT_EQ(unit->hasBuff(type), type == row.buff) << type;
            }
            if (row.buff != 0) {
                BuffItem* item = unit->findBuff(row.buff);
                ASSERT_NE(item, nullptr);
                // runRows updates no unit between the throw and this check, so the duration is
                // still the full one.
                EXPECT_FLOAT_EQ(item->duration, row.seconds);
                EXPECT_EQ(item->param1, row.param);
            }
            EXPECT_EQ(unit->hasBuff(BUFF_SHIELD), row.shieldAfter);
            EXPECT_EQ(count(UserEvent::SKILL_HIT_ENEMY) - skill, row.skillHits);
            const std::vector<int> animsNow = eventsOf(UserEvent::GET_KILL_ANIMATION);
            // Must stop on a mismatch: back() below is undefined on an empty vector.
            ASSERT_EQ(animsNow.size() - anims, size_t(row.killAnims));
            if (row.killAnims > 0) {
                EXPECT_EQ(animsNow.back(), 1);
            }
            // The combo is not the same as hits: a gourd that breaks a category 2 shield counts as
            // a hit but leaves the combo at 0.
            EXPECT_EQ(VersusData::getInstance()->getCombo(), row.rivalHits);
            EXPECT_EQ(VersusData::getInstance()->getKills(), row.rivalKills);
            const std::vector<std::string> heard = sounds();
            ASSERT_FALSE(heard.empty());
            // Expected in every row, even for a dead target or an unhandled kind. Only the first
            // sound is fixed, so others may follow it.
            EXPECT_EQ(heard.front(), "Audio/hit.wav");
        }
    }
};

// RabbitRole stands for the rabbit side, WolfRole for the wolf. A knife stuns a rabbit for 2.5 s
// but a wolf for 1.5 s, and it goes through the wolf's shield without removing it. A gourd reports
// SKILL_HIT_ENEMY even when the target is dead or the shield holds.
TEST_F(ItemHitTest, EnemyBaseTable)
{
    const HitRow rows[] = {
        // name                        wolf   rHero  held      c  kind hits kills buff          s      p  shield skill anim rh rk
        {"knife rabbit alive",         false, false, ALIVE,    1, 11,  1,   0,    BUFF_STUN,    2.5f,  11, false, 0,    0,   1, 0},
        {"knife rabbit shielded",      false, false, SHIELDED, 1, 11,  0,   0,    0,            0,     0,  true,  0,    0,   0, 0},
        {"knife rabbit dead",          false, false, DEAD,     1, 11,  0,   0,    0,            0,     0,  false, 0,    0,   0, 0},
        {"knife wolf, rabbit hero",    true,  true,  ALIVE,    1, 11,  1,   0,    BUFF_STUN,    1.5f,  11, false, 1,    0,   1, 0},
        {"knife wolf ignores shield",  true,  true,  SHIELDED, 2, 11,  1,   0,    BUFF_STUN,    1.5f,  11, true,  1,    0,   1, 0},
        {"peach rabbit alive",         false, false, ALIVE,    1, 9,   1,   0,    BUFF_TUMBLE,  2.0f,  9,  false, 0,    0,   1, 0},
        {"peach wolf, rabbit hero",    true,  true,  ALIVE,    1, 9,   1,   0,    BUFF_TUMBLE,  2.0f,  9,  false, 1,    0,   1, 0},
        {"peach shield c2",            false, false, SHIELDED, 2, 9,   1,   0,    BUFF_STUN,    2.0f,  11, false, 0,    0,   0, 0},
        {"peach shield c3",            false, false, SHIELDED, 3, 9,   0,   0,    0,            0,     0,  false, 0,    0,   0, 0},
        {"peach shield c1",            false, false, SHIELDED, 1, 9,   0,   0,    0,            0,     0,  true,  0,    0,   0, 0},
        {"peach dead",                 false, false, DEAD,     1, 9,   0,   0,    0,            0,     0,  false, 0,    0,   0, 0},
        {"gourd dead",                 false, false, DEAD,     1, 7,   0,   0,    0,            0,     0,  false, 1,    0,   0, 0},
        {"gourd shield c3",            false, false, SHIELDED, 3, 7,   1,   0,    BUFF_STUN,    2.0f,  7,  false, 1,    0,   0, 0},
        {"gourd shield c2",            false, false, SHIELDED, 2, 7,   1,   0,    BUFF_TUMBLE,  2.0f,  7,  false, 1,    0,   0, 0},
        {"gourd shield c1",            false, false, SHIELDED, 1, 7,   0,   0,    0,            0,     0,  true,  1,    0,   0, 0},
        {"gourd rabbit alive",         false, false, ALIVE,    1, 7,   1,   1,    BUFF_DEAD,    30.5f, 7,  false, 1,    1,   1, 1},
        {"gourd wolf alive",           true,  true,  ALIVE,    1, 7,   1,   1,    BUFF_DEAD,    30.5f, 7,  false, 1,    1,   1, 1},
        {"other kind",                 false, false, ALIVE,    1, 22,  0,   0,    0,            0,     0,  false, 0,    0,   0, 0},
    };
    runRows<RabbitRole>(rows, sizeof(rows) / sizeof(rows[0]));
}

// Differs from the base table in the skill column: a gourd reports SKILL_HIT_ENEMY here only when
// it strikes an unshielded living rival, not on a shield or a dead one. Each row has wolfOpponent
// false, so RabbitRival is the class made.
TEST_F(ItemHitTest, RabbitRivalTable)
{
    // The param column need not equal the kind: a peach through a category 2 shield leaves a stun
    // with param 11, the value a knife leaves.
    const HitRow rows[] = {
        // name                        wolf   rHero  held      c  kind hits kills buff          s      p  shield skill anim rh rk
        {"gourd alive",                false, false, ALIVE,    1, 7,   1,   1,    BUFF_DEAD,    30.5f, 7,  false, 1,    1,   1, 1},
        {"gourd shield c2",            false, false, SHIELDED, 2, 7,   1,   0,    BUFF_TUMBLE,  2.0f,  7,  false, 0,    0,   0, 0},
        {"gourd shield c3",            false, false, SHIELDED, 3, 7,   1,   0,    BUFF_STUN,    2.0f,  7,  false, 0,    0,   0, 0},
        {"gourd shield c1",            false, false, SHIELDED, 1, 7,   0,   0,    0,            0,     0,  true,  0,    0,   0, 0},
        {"gourd dead",                 false, false, DEAD,     1, 7,   0,   0,    0,            0,     0,  false, 0,    0,   0, 0},
        {"peach alive",                false, false, ALIVE,    1, 9,   1,   0,    BUFF_TUMBLE,  2.0f,  9,  false, 0,    0,   1, 0},
        {"peach shield c2",            false, false, SHIELDED, 2, 9,   1,   0,    BUFF_STUN,    2.0f,  11, false, 0,    0,   0, 0},
        {"peach shield c3",            false, false, SHIELDED, 3, 9,   0,   0,    0,            0,     0,  false, 0,    0,   0, 0},
        {"peach shield c1",            false, false, SHIELDED, 1, 9,   0,   0,    0,            0,     0,  true,  0,    0,   0, 0},
        {"knife alive",                false, false, ALIVE,    1, 11,  1,   0,    BUFF_STUN,    2.5f,  11, false, 0,    0,   1, 0},
        {"knife shield c2",            false, false, SHIELDED, 2, 11,  0,   0,    0,            0,     0,  true,  0,    0,   0, 0},
        {"knife dead",                 false, false, DEAD,     1, 11,  0,   0,    0,            0,     0,  false, 0,    0,   0, 0},
        {"other kind",                 false, false, ALIVE,    1, 26,  0,   0,    0,            0,     0,  false, 0,    0,   0, 0},
    };
    runRows<RabbitRival>(rows, sizeof(rows) / sizeof(rows[0]));
}

// Levels 0 and 1 both give a rabbit 8 s, level 2 falls back to the 2.5 s of the versus table, and
// a wolf keeps its 1.5 s even at level 1.
TEST_F(ItemHitTest, KnifeStunsARabbitOpponentLongerInTheFirstStage)
{
    GlobalData* data = GlobalData::getInstance();
    data->setWolfPlayer(true);
    data->setGameMode(GlobalData::GAME_MODE_STAGE);
    struct Row
    {
        int stageLevel;
        bool wolf;
        float seconds;
    } rows[] = {{1, false, 8.0f}, {0, false, 8.0f}, {2, false, 2.5f}, {1, true, 1.5f}};
    for (const Row& row : rows) {
        data->setStageLevel(row.stageLevel);
        EnemyBase* unit = row.wolf ? static_cast<EnemyBase*>(makeOpponent<WolfRole>())
                                   : static_cast<EnemyBase*>(makeOpponent<RabbitRole>());
        ASSERT_NE(unit, nullptr);
        // Cleared so that the stun found below can come only from this throw.
        unit->clearAllBuffs();
        hit(11);
        BuffItem* stun = unit->findBuff(BUFF_STUN);
        ASSERT_NE(stun, nullptr) << row.stageLevel;
        EXPECT_FLOAT_EQ(stun->duration, row.seconds) << row.stageLevel;
    }
}

// The tables expect the hit sound even for an unhandled kind, so silence here shows that the
// handler gave up before it reached the sound.
TEST_F(ItemHitTest, WithoutPayloadNothingHappensNotEvenTheSound)
{
    EnemyBase* unit = makeOpponent<RabbitRole>();
    ASSERT_NE(unit, nullptr);
    clearSounds();
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ENEMY_EFFECT, nullptr);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(unit->hasAnyBuff());
}

} // namespace
