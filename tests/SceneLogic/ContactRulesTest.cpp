// The run layer's contact rules in a real Box2D world: a table of moving boxes
// meeting still ones by their body tags, and the hero on the real course.
#include "SceneLogic/RunFixture.h"

#include "UserEvent.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/SceneObjectBase.h"
#include "SceneLogic/TerrainBase.h"
#include "SceneLogic/WolfInfinity.h"
#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "platform/Engine.h"
#include "platform/CustomListener.h"
#include "platform/EventDispatcher.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"
#include "units/RabbitEpigone.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <new>

namespace {

// A plain box of the test world; `state` is the once mark the rules write.
class Box : public SceneObjectBase
{
public:
    // Size and kind are set before initPhysicsBody, which reads both to choose body type, filter
    // and fixture. The box comes back autoreleased, so a test that steps a world or touches the
    // box afterwards has to retain it first.
    static Box* create(b2World* world, int tag, bool dynamic, const pf::Vec2& at, const pf::Size& size)
    {
        auto* box = new (std::nothrow) Box();
        box->init();
        box->autorelease();
        box->m_size = size;
        box->m_bDynamic = dynamic;
        box->initPhysicsBody(world);
        box->setBodyTag(tag);
        box->locateTo(at.x, at.y);
        return box;
    }
    void initPhysicsBody(b2World* world) override
    {
        SceneObjectBase::initPhysicsBody(world);
        // Hands out the address of this box's own mark, so what a rule writes lands in `state`. A
        // test can seed it before the contact or read it afterwards, as long as the box is still
        // alive.
        setUserData(&state);
        b2BodyDef def;
        def.type = m_bDynamic ? b2_dynamicBody : b2_staticBody;
        // Without rotation a box keeps its upright extents, so the start gaps worked out from the
        // sizes hold until the contact.
        def.fixedRotation = true;
        const pf::Size size = m_size;
        const tagBODY_FILTER filter = m_bDynamic ? UNIT_FILTER : GROUND_FILTER;
        // Size and filter are captured by value, so the lambda does not depend on this function's
        // locals. The zero offset centres the fixture on the body: a box of 100 at x 1000 covers
        // 950 to 1050.
        createBody(def, [size, filter](b2Body* body) { addBoxFixture(body, size, pf::Vec2(), 0.0f, filter); });
    }
    int state = 0;

private:
    pf::Size m_size;
    bool m_bDynamic = false;
};

// The table tests start a run for its layer, make that layer the contact listener of a separate
// PhysicsScene and step that world alone, so the course cannot add contacts. OnTheCourse steps the
// run itself through frames().
class ContactRulesTest : public RunFixture
{
protected:
    // Starts an endless run of the given side and records the events the tables count. An event
    // outside this list has to be recorded by the test itself, as OnTheCourse does with
    // SHOW_REVIVE.
    void startRun(bool wolf)
    {
        GlobalData::getInstance()->setGameMode(1);
        start(wolf ? static_cast<pf::Scene*>(WolfInfinity::createScene())
                   : static_cast<pf::Scene*>(RabbitInfinity::createScene()));
        for (const std::string& name : {UserEvent::HIT_NPC, UserEvent::KILL_PLAYER, UserEvent::FALL_TRAP,
                                        UserEvent::ENEMY_EFFECT, UserEvent::ENEMY_FALL_TRAP, UserEvent::NPC_LANDING,
                                        UserEvent::NPC_FALL_TRAP, UserEvent::REMOVE_BOMBS_FROM_RIVAL})
            record(name);
    }
};

// Each row is one meeting of two boxes with two results: how often the event was raised, and
// whether the mover got past. The low byte of a 0x5xx tag is the type, so 0x517 is type 23 and
// 0x51A is type 26.
TEST_F(ContactRulesTest, BoxesMeetByTheirTags)
{
    struct Row
    {
        const char* name;
        int moverTag;
        int stillTag;
        bool fromAbove;   // the mover falls onto the still box, else runs into its side
        int moverState;   // the mover's own mark (thrown items start above 0)
        // Spelled out instead of taken from UserEvent, so a changed constant fails the rows that
        // expect 1. A row that expects 0 would not notice a mistyped name.
        const char* event;
        int count;
        // True when the contact does not hold the mover up. Here the side rows all pass through
        // and the rows from above all come to rest.
        bool passes;
    };
    const Row rows[] = {
        {"player, coin", 0x200, 0x501, false, 0, "user_event_hit_npc", 1, true},
        {"player, stump side", 0x200, 0x505, false, 0, "user_event_hit_npc", 1, true},
        {"player, onto a stump", 0x200, 0x505, true, 0, "user_event_hit_npc", 0, false},
        {"player, type 0", 0x200, 0x500, false, 0, "user_event_hit_npc", 0, true},
        {"player, type 4", 0x200, 0x504, false, 0, "user_event_hit_npc", 0, true},
        {"player, type 23", 0x200, 0x517, false, 0, "user_event_hit_npc", 0, true},
        {"player, type 27", 0x200, 0x51B, false, 0, "user_event_hit_npc", 0, true},
        {"player, bomb 26", 0x200, 0x51A, false, 0, "user_event_hit_npc", 1, true},
        {"player, death box", 0x200, 0x400, true, 0, "user_event_fall_trap", 1, false},
        {"player, follower", 0x200, 0x700, false, 0, "user_event_hit_npc", 0, true},
        {"enemy, stump side", 0x300, 0x505, false, 0, "user_event_hit_npc", 0, true},
        {"enemy, onto a rock", 0x300, 0x50F, true, 0, "user_event_hit_npc", 0, false},
        {"enemy, coin", 0x300, 0x501, false, 0, "user_event_hit_npc", 0, true},
        {"enemy, death box", 0x300, 0x400, true, 0, "enemy_fall_trap", 1, false},
        {"enemy, the player", 0x300, 0x200, false, 0, "user_event_kill_player", 1, true},
        {"thrown item, enemy", 0x609, 0x300, false, 1, "enemy_effect", 1, true},
        {"follower, coin", 0x700, 0x501, false, 0, "user_event_hit_npc", 0, true},
        {"follower, onto a stump", 0x700, 0x505, true, 0, "user_event_hit_npc", 0, false},
        {"npc, onto ground", 0x506, 0x100, true, 0, "npc_landing", 1, false},
        {"npc, death box", 0x506, 0x400, true, 0, "npc_fall_trap", 1, false},
    };
    for (const Row& row : rows) {
        startRun(false);
        PhysicsScene physics;
        // The world keeps a plain pointer to the layer, so the run started for this row must stay
        // up while the world is stepped.
        physics.getWorld()->SetContactListener(layer());
        const pf::Vec2 still(1000.0f, 100.0f);
        // A still hero or enemy is made dynamic, which also gives it the unit filter; the other
        // still boxes are static. With gravity off the dynamic one stays at its place until it is
        // met.
        Box* stillBox = Box::create(physics.getWorld(), row.stillTag, row.stillTag == 0x300 || row.stillTag == 0x200,
                                    still, pf::Size(100.0f, 100.0f));
        stillBox->setGravityEnable(false);
        // Both starts leave a gap of 50: the falling box has its lower edge at 200 over a top at
        // 150, the running one its right edge at 900 before a side at 950. The boxes therefore
        // never start in contact.
        const pf::Vec2 from = row.fromAbove ? pf::Vec2(1000.0f, 220.0f) : pf::Vec2(880.0f, 100.0f);
        Box* mover = Box::create(physics.getWorld(), row.moverTag, true, from, pf::Size(40.0f, 40.0f));
        mover->state = row.moverState;
        if (row.fromAbove) {
            mover->setVelocity(pf::Vec2(0.0f, -300.0f));
        } else {
            mover->setGravityEnable(false);
            mover->setVelocity(pf::Vec2(600.0f, 0.0f));
        }
        std::vector<Box*> keep = {stillBox, mover};
        for (Box* box : keep)
            box->retain();
        for (int i = 0; i < 30; ++i) {
            physics.advance(kFrame);
            // Nothing else copies the bodies' positions back to the boxes of this world, and the
            // check after the loop reads the boxes. Bodies without an object are skipped.
            for (b2Body* body = physics.getWorld()->GetBodyList(); body; body = body->GetNext()) {
                if (auto* object = SceneObjectBase::fromBody(body))
                    object->synchPos(body);
            }
            // The speed is renewed each frame, so a contact that merely slows the mover does not
            // count as a block. At 30 frames a second an unhindered mover goes 20 a frame, from
            // 880 to about 1480.
            if (!row.fromAbove)
                mover->setVelocity(pf::Vec2(600.0f, 0.0f));
        }
        EXPECT_EQ(countOf(row.event), row.count) << row.name;
        // A mover resting on the still box has its centre near 170, above 100, so it has not
        // passed. From the side it must get beyond 1100, which is 50 past the far edge.
        const bool passed = row.fromAbove ? mover->getPositionY() < still.y : mover->getPositionX() > still.x + 100.0f;
        EXPECT_EQ(passed, row.passes) << row.name;
        // The bodies go while their world still exists, since `physics` ends with this round of
        // the loop. Only then is the test's own reference given back.
        for (Box* box : keep) {
            box->removePhysicsBody();
            box->release();
        }
    }
}

// The letterbox changes what a mushroom does: it pays 100 coins in place of the mushroom and the
// fade to another scene.
TEST_F(ContactRulesTest, MushroomAndBossPickups)
{
    struct Row
    {
        const char* name;
        int type;
        bool letterbox;
        int coins;
        int mushrooms;
        bool fades;
    };
    const Row rows[] = {
        {"mushroom", 3, false, 0, 1, true},
        {"boss", 21, false, 0, 0, true},
        {"mushroom under the letterbox", 3, true, 100, 0, false},
    };
    for (const Row& row : rows) {
        startRun(false);
        GlobalData* data = GlobalData::getInstance();
        // Coins and mushrooms are compared as differences, so what the player data held before the
        // row does not matter.
        const int coins = data->getNumOfCoins();
        const int mushrooms = data->getNumOfMushrooms();
        MainPanel::getInstance()->showSuperModeMask(row.letterbox);
        PhysicsScene physics;
        physics.getWorld()->SetContactListener(layer());
        Box* pickup = Box::create(physics.getWorld(), 0x500 + row.type, false, pf::Vec2(1000.0f, 100.0f),
                                  pf::Size(60.0f, 60.0f));
        // The player covers 940 to 980 and the pickup 970 to 1030, so they overlap from the start
        // and ten frames are ample.
        Box* player = Box::create(physics.getWorld(), 0x200, true, pf::Vec2(960.0f, 100.0f), pf::Size(40.0f, 40.0f));
        player->setGravityEnable(false);
        player->setVelocity(pf::Vec2(300.0f, 0.0f));
        pickup->retain();
        player->retain();
        for (int i = 0; i < 10; ++i)
            physics.advance(kFrame);
        EXPECT_EQ(data->getNumOfCoins() - coins, row.coins) << row.name;
        EXPECT_EQ(data->getNumOfMushrooms() - mushrooms, row.mushrooms) << row.name;
        EXPECT_EQ(layer()->getFadeSprite() != nullptr, row.fades) << row.name;
        // Code 0 is expected both for the mushroom's fade and for no fade at all, so the third row
        // rests on the fade check above.
        EXPECT_EQ(layer()->getTargetSceneCode(), row.fades ? (row.type == 21 ? 1 : 0) : 0) << row.name;
        // The once mark is expected in the letterbox row too: the pickup is used up even when it
        // pays coins.
        EXPECT_EQ(pickup->state, 1) << row.name;
        MainPanel::getInstance()->showSuperModeMask(false);
        for (Box* box : {pickup, player}) {
            box->removePhysicsBody();
            box->release();
        }
    }
}

// The same touch of chaser and player kills in the first row alone: the wolf side, buff 516 and
// buff 2 each prevent it.
TEST_F(ContactRulesTest, TheChaserSparesTheWolfSideAndACatchingWolf)
{
    struct Row
    {
        bool wolfSide;
        int chaserBuff;
        int kills;
    };
    for (const Row& row : {Row{false, 0, 1}, Row{true, 0, 0}, Row{false, 516, 0}, Row{false, 2, 0}}) {
        startRun(row.wolfSide);
        // The buff goes on the run's own chaser, not on the test box, so the rule has to look at
        // the run's enemy and not at the body that touched.
        if (row.chaserBuff != 0)
            core()->getEnemy()->addBuffEx(row.chaserBuff, 5.0f, 0, 0);
        PhysicsScene physics;
        physics.getWorld()->SetContactListener(layer());
        const float x = GlobalData::getInstance()->getDistance() + 500.0f;
        Box* player = Box::create(physics.getWorld(), 0x200, false, pf::Vec2(x, 100.0f), pf::Size(60.0f, 60.0f));
        // The chaser's right edge starts 10 behind the player's left edge (x - 40 against x - 30).
        // At 300 a second that gap closes in about one frame of the ten.
        Box* enemy = Box::create(physics.getWorld(), 0x300, true, pf::Vec2(x - 60.0f, 100.0f), pf::Size(40.0f, 40.0f));
        enemy->setGravityEnable(false);
        enemy->setVelocity(pf::Vec2(300.0f, 0.0f));
        player->retain();
        enemy->retain();
        for (int i = 0; i < 10; ++i)
            physics.advance(kFrame);
        EXPECT_EQ(countOf(UserEvent::KILL_PLAYER), row.kills) << row.wolfSide << " " << row.chaserBuff;
        for (Box* box : {player, enemy}) {
            box->removePhysicsBody();
            box->release();
        }
    }
}

TEST_F(ContactRulesTest, OnTheCourse)
{
    startRun(false);
    record(UserEvent::SHOW_REVIVE);
    // The first landing on a tile ends the wait.
    for (int i = 0; i < 60 && GlobalData::sbWaitForFirstLanding; ++i)
        frames(1);
    EXPECT_FALSE(GlobalData::sbWaitForFirstLanding);

    // A pickup that calls a follower up inside the step: the follower's body
    // moves after the step.
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    // The event is raised inside the physics step, when Box2D does not allow bodies to be created,
    // so the follower's body has to wait. `at` is a local passed by address and is valid only
    // until this lambda returns.
    pf::CustomListener* call = dispatcher->addCustomListener(UserEvent::HIT_NPC, [](pf::EventCustom*) {
        pf::Vec2 at(core()->getPlayerPosX(), core()->getPlayer()->getPositionY());
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::CREATE_EPIGONE, &at);
    });
    PlayerBase* hero = core()->getPlayer();
    Box* coin = Box::create(core()->getWorld(), 0x501, false,
                            pf::Vec2(hero->getPositionX() + 60.0f, hero->getPositionY() + 20.0f), pf::Size(40.0f, 40.0f));
    coin->retain();
    for (int i = 0; i < 10 && countOf(UserEvent::HIT_NPC) == 0; ++i)
        frames(1);
    // Removed before further frames run, so a later pickup on the course does not call up a second
    // follower.
    dispatcher->removeListener(call);
    EXPECT_EQ(countOf(UserEvent::HIT_NPC), 1);
    // An assert, because the next line takes the first follower. Its body must exist by now,
    // although it was asked for during the step.
    ASSERT_EQ(core()->getActiveFollowers().size(), 1u);
    EXPECT_NE(core()->getActiveFollowers()[0]->getPhysicsBody(), nullptr);
    frames(2);

    // A thrown knife reaches the wolf once.
    EnemyBase* wolf = core()->getEnemy();
    wolf->locateTo(hero->getPositionX() - 150.0f, hero->getPositionY());
    core()->useSkill(11);
    ASSERT_EQ(core()->getThrownItems().size(), 1u);
    for (int i = 0; i < 60; ++i) {
        // The wolf is put back 150 behind the hero before each frame, so neither one's running
        // changes the distance the knife has to cover. All 60 frames are played even after the
        // hit, so a second one would show in the count.
        wolf->locateTo(hero->getPositionX() - 150.0f, hero->getPositionY());
        frames(1);
    }
    EXPECT_EQ(countOf(UserEvent::ENEMY_EFFECT), 1);
    // This body belongs to the run's own world and is taken out while the run is still up.
    coin->removePhysicsBody();
    coin->release();
}

} // namespace
