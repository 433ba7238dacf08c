/*
 * Builds and steps a small run in which real units meet ground, pits and thrown items. Columns
 * laid in the planner become static tiles, units join with a body and a reference held by the
 * fixture, and each frame moves the physics first and the units after it. Contacts found during
 * the physics step pass through the listener, which turns them into direct calls or custom events
 * that the units and the bomb answers listen to. Columns must be laid before the tiles are built,
 * and tear-down releases the nodes before it deletes the physics scene.
 */
#include "units/OpponentWorld.h"

#include "SceneLogic/DeathBox.h"
#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/SceneObjectBase.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonNode.h"
#include "foundation/SpinePool.h"
#include "objects/Bomb.h"
#include "objects/BombBanana.h"
#include "objects/BombLeaf.h"
#include "objects/BombStone.h"
#include "units/EnemyBase.h"
#include "units/RabbitEpigone.h"
#include "units/UnitAssets.h"
#include "units/UnitBase.h"

#include <box2d/box2d.h>

#include <cmath>

namespace {

// A static ground tile of one column: 256 px wide, its top at `top`.
class TestTile : public SceneObjectBase
{
public:
    // The tile is handed out autoreleased, so a caller that wants to keep it has to retain it, as
    // buildTiles does.
    static TestTile* create(float top)
    {
        auto* tile = new TestTile(top);
        tile->init();
        tile->autorelease();
        return tile;
    }
    void initPhysicsBody(b2World* world) override
    {
        SceneObjectBase::initPhysicsBody(world);
        setBodyTag(BODY_CAT_GROUND);
        // The offset is half the height downwards, so locateTo(x, top) puts the tile's upper edge
        // at top. With a top of 60 the centre lies at 30 and the box fills 0 to 60.
        setBodyOffset(pf::Vec2(0.0f, -m_top / 2.0f));
        b2BodyDef def;
        def.type = b2_staticBody;
        // A copy for the lambda, which then needs no pointer to the tile.
        const float top = m_top;
        createBody(def, [top](b2Body* body) {
            addBoxFixture(body, pf::Size(256.0f, top), pf::Vec2(0.0f, 0.0f), 0.0f, GROUND_FILTER);
        });
    }

private:
    explicit TestTile(float top) : m_top(top) {}
    float m_top;
};

// Takes the category from the second byte of the body tag: 512 gives 2, 768 gives 3, 1792 gives 7.
// A null object gives 0, which matches no case in the rules.
int categoryOf(const SceneObjectBase* object)
{
    return object == nullptr ? 0 : (object->getBodyTag() >> 8) & 0xFF;
}

// The pointer goes through as it is. Callers pass the address of a local, so listeners may read it
// during the dispatch but must not keep it.
void dispatchCustom(const std::string& name, void* userData)
{
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

} // namespace

// ---------------------------------------------------------------------------

TestHero* TestHero::create(bool wolf)
{
    auto* hero = new TestHero(wolf);
    if (!hero->init()) {
        delete hero;
        return nullptr;
    }
    hero->autorelease();
    return hero;
}

TestHero::TestHero(bool wolf)
{
    // Set in the constructor because init already reads it to pick the skeleton.
    wolfSide = wolf;
}

bool TestHero::init()
{
    if (!PlayerBase::init())
        return false;
    skeleton = SpinePool::getInstance()->createInstance(wolfSide ? UnitAssets::kWolfSkeleton
                                                                 : UnitAssets::kRabbitSkeleton);
    // A missing skeleton is no failure: the hero is created all the same and runs without art.
    if (skeleton != nullptr)
        addChild(skeleton);
    return true;
}

void TestHero::initPhysicsBody(b2World* world)
{
    createRunnerBox(world, BODY_CAT_PLAYER);
}

void TestHero::update(float dt)
{
    // A pause stops the whole update, so buffs, speed and keys stand still together.
    if (GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES))
        return;
    PlayerBase::update(dt);
    // Checked after the base update, so a buff that starts or ends there counts in the same frame.
    // While one of the three holds, the run speed must not overwrite the velocity it works with.
    if (!hasBuff(BUFF_BITTEN) && !hasBuff(BUFF_FELL) && !hasBuff(BUFF_DEAD))
        applyMoveSpeed();
    updateKeyState();
}

// ---------------------------------------------------------------------------
// The run layer's contact rules for the objects of these tests.

class OpponentWorld::Rules : public b2ContactListener
{
public:
    explicit Rules(OpponentWorld* owner) : m_owner(owner) {}

    // Box2D calls this in each step while two shapes touch, and a disabled contact is enabled
    // again for the next step. The pass-through cases therefore have to disable it every time, not
    // just on the first touch.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override
    {
        SceneObjectBase* a = SceneObjectBase::fromBody(contact->GetFixtureA()->GetBody());
        SceneObjectBase* b = SceneObjectBase::fromBody(contact->GetFixtureB()->GetBody());
        if (a == nullptr || b == nullptr)
            return;
        // No points in the old manifold means the touch is new. A contact that lasts five steps is
        // fresh in the first one, which keeps one-time events from repeating.
        const bool fresh = oldManifold == nullptr || oldManifold->pointCount == 0;
        if (fresh && m_owner->beforeContact)
            m_owner->beforeContact(a, b);
        // Box2D may report the pair in either order, so the rules run once from each side;
        // whichever body is the opponent gets its turn as self.
        handle(a, b, contact, oldManifold, fresh);
        handle(b, a, contact, oldManifold, fresh);
        if (fresh && m_owner->onContact)
            m_owner->onContact(a, b);
    }

private:
    void handle(SceneObjectBase* self, SceneObjectBase* other, b2Contact* contact, const b2Manifold* old,
                bool fresh)
    {
        const int mine = categoryOf(self);
        const int theirs = categoryOf(other);
        // Tiles and thrown items are no units, so from their side nothing happens and the contact
        // stays as it is.
        auto* unit = dynamic_cast<UnitBase*>(self);
        if (unit == nullptr)
            return;
        if (theirs == 1) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // A landing needs a normal within about 45 degrees of the vertical and a unit that is
            // not rising. The sign is dropped because it depends on the order of the fixtures. A
            // normal of (1, 0), the side of a tile, is no landing, though the contact still
            // blocks.
            if (std::fabs(manifold.normal.y) > 0.707f && unit->getVelocity().y <= 0.0f) {
                if (mine == 7) {
                    // Followers learn of their landing through an event that carries the unit as a
                    // node; other units are called directly. The event lives on the stack, for
                    // this dispatch alone.
                    ParamEvent event(UserEvent::LANDING, nullptr, static_cast<pf::Node*>(unit));
                    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
                } else {
                    unit->onLanding(other, contact, old);
                }
            }
            return;
        }
        if (theirs == 2 || theirs == 3 || theirs == 7) {
            // Heroes, opponents and followers run through one another; the touch counts, but it
            // must not push them apart.
            contact->SetEnabled(false);
            // The catch is reported once per touch, and just when the opponent hunts a rabbit
            // player, is not already busy with a catch and is left of the right border.
            if (mine == 3 && theirs == 2 && fresh && !GlobalData::getInstance()->getWolfPlayer() &&
                !unit->hasBuff(BUFF_CATCH) && !unit->hasBuff(BUFF_HAPPY) &&
                unit->getPositionX() < GlobalData::getInstance()->getRightBorder())
                dispatchCustom(UserEvent::KILL_PLAYER, nullptr);
            return;
        }
        if (theirs == 4) {
            // Disabled before the test for a fresh touch: the body must fall through in each step,
            // while the fall itself is reported once.
            contact->SetEnabled(false);
            if (!fresh)
                return;
            if (mine == 3) {
                dispatchCustom(UserEvent::ENEMY_FALL_TRAP, nullptr);
            } else if (mine == 7) {
                auto* follower = dynamic_cast<RabbitEpigone*>(unit);
                if (follower != nullptr) {
                    // No event for a follower: it is marked, and the pool pass of frame collects
                    // it after the physics step.
                    follower->setAlive(false);
                    follower->setIdle(true);
                }
            } else if (mine == 2) {
                dispatchCustom(UserEvent::FALL_TRAP, nullptr);
            }
            return;
        }
        if (theirs == 6) {
            contact->SetEnabled(false);
            int* state = static_cast<int*>(other->getUserData());
            // The item's state is its one-time switch. A value above 0 lets it strike and becomes
            // -1 at once, so the steps that follow in the same touch, or a second touch, send
            // nothing.
            if (mine == 3 && state != nullptr && *state > 0) {
                *state = -1;
                int tag = other->getBodyTag();
                dispatchCustom(UserEvent::ENEMY_EFFECT, &tag);
            }
            return;
        }
        // Categories without a rule of their own pass through the unit.
        contact->SetEnabled(false);
    }

    OpponentWorld* m_owner;
};

// ---------------------------------------------------------------------------

void OpponentWorld::SetUp()
{
    UnitsFixture::SetUp();
    pf::setLogSink([this](pf::LogLevel, const std::string& line) { logLines.push_back(line); });
    // A fixed seed gives the same random draws in each run of a test.
    pf::Random::seed(1234);
    GlobalData::sbWaitForFirstLanding = false;
    GlobalData::sbStageComplete = false;
    roleLayer = pf::Node::create();
    m_scene->addChild(roleLayer);
    physics = new PhysicsScene();
    m_rules = new Rules(this);
    // The world keeps a bare pointer to the listener, so the rules have to outlive their time as
    // listener; TearDown detaches them first.
    physics->getWorld()->SetContactListener(m_rules);
    planner = new TestPlanner();
}

void OpponentWorld::TearDown()
{
    // Cleared first, because it points at the hero that is released below.
    GlobalData::spPlayer = nullptr;
    // Takes the node out of the scene with clean-up and gives back the fixture's own reference.
    // Null is allowed, since many tests add no hero, opponent or death box.
    const auto drop = [](pf::Node* node) {
        if (node == nullptr)
            return;
        node->removeFromParentAndCleanup(true);
        node->release();
    };
    // A follower sits in either active or pool and holds one reference wherever it is, so going
    // through both lists releases it once.
    for (RabbitEpigone* follower : active)
        drop(follower);
    for (RabbitEpigone* follower : pool)
        drop(follower);
    active.clear();
    pool.clear();
    for (SceneObjectBase* bomb : bombs)
        drop(bomb);
    bombs.clear();
    drop(opponent);
    drop(hero);
    opponent = nullptr;
    hero = nullptr;
    for (SceneObjectBase* tile : m_tiles)
        drop(tile);
    m_tiles.clear();
    drop(m_deathBox);
    m_deathBox = nullptr;
    // With the nodes gone, the listener is detached before the world and then the rules are
    // deleted, so the world never calls into freed rules.
    if (physics != nullptr)
        physics->getWorld()->SetContactListener(nullptr);
    delete physics;
    physics = nullptr;
    delete m_rules;
    m_rules = nullptr;
    delete planner;
    planner = nullptr;
    UnitsFixture::TearDown();
}

void OpponentWorld::layGround(int fromKey, int toKey, unsigned type)
{
    // Both ends are included: 0 to 512 sets the columns 0, 256 and 512.
    for (int key = fromKey; key <= toKey; key += 256)
        planner->setColumn(key, type);
}

void OpponentWorld::layGap(int key)
{
    planner->setColumn(key, 0);
}

void OpponentWorld::buildTiles()
{
    // Reads the columns as they are now; one laid later gets no tile.
    for (const auto& column : *planner->getColInfo()) {
        const float top = SceneAI::getTileHeight(column.second[1]);
        // A column without height gets no body, which leaves a real hole above the death box.
        if (top <= 0.0f)
            continue;
        TestTile* tile = TestTile::create(top);
        tile->initPhysicsBody(world());
        // The box is centred on the column key, so column 768 covers x from 640 to 896.
        tile->locateTo(float(column.first), top);
        tile->retain();
        roleLayer->addChild(tile);
        m_tiles.push_back(tile);
    }
    m_deathBox = DeathBox::create();
    m_deathBox->initPhysicsBody(world());
    m_deathBox->locateTo(distance(), 0.0f);
    m_deathBox->retain();
    roleLayer->addChild(m_deathBox);
}

void OpponentWorld::addHero(UnitBase* newHero, float x, float y)
{
    // A failed assertion leaves just this method; the calling test goes on.
    ASSERT_NE(newHero, nullptr);
    hero = newHero;
    hero->retain();
    // The body has to exist before locateTo, which places the node and the body together.
    hero->initPhysicsBody(world());
    hero->locateTo(x, y);
    roleLayer->addChild(hero, 800);
    GlobalData::spPlayer = hero;
}

void OpponentWorld::addOpponent(EnemyBase* newOpponent, float x, float y)
{
    ASSERT_NE(newOpponent, nullptr);
    // The previous opponent is not released here, so it must be dropped first, as makeOpponent
    // does.
    opponent = newOpponent;
    opponent->retain();
    opponent->initPhysicsBody(world());
    opponent->locateTo(x, y);
    roleLayer->addChild(opponent, 800);
}

void OpponentWorld::dropOpponent()
{
    if (opponent == nullptr)
        return;
    opponent->removeFromParentAndCleanup(true);
    opponent->release();
    // Set to null so that TearDown does not release the same opponent a second time. Pointers a
    // test still holds to it must not be used after this.
    opponent = nullptr;
}

void OpponentWorld::makeFollowerPool()
{
    for (int i = 0; i < 3; ++i) {
        RabbitEpigone* follower = RabbitEpigone::create();
        ASSERT_NE(follower, nullptr);
        follower->initPhysicsBody(world());
        follower->retain();
        // A pooled follower has a body but no parent, and the body is switched off so that it
        // neither falls nor touches anything.
        follower->setEnable(false);
        pool.push_back(follower);
    }
}

RabbitEpigone* OpponentWorld::activateFollower(float x, float y)
{
    if (pool.empty())
        return nullptr;
    // Taken from the front, while frame returns followers at the back, so the one that rested
    // longest goes first. An empty pool gives null.
    RabbitEpigone* follower = pool.front();
    pool.erase(pool.begin());
    active.push_back(follower);
    follower->reborn();
    follower->locateTo(x, y + 60.0f);
    roleLayer->addChild(follower, 700);
    return follower;
}

void OpponentWorld::frame(float dt)
{
    // Uses the hero's place from the previous frame, so the physics and the units of this frame
    // work with one and the same distance.
    if (followHero && hero != nullptr)
        setDistance(hero->getPositionX() - heroKeyX);
    if (m_deathBox != nullptr)
        m_deathBox->locateTo(distance(), 0.0f);
    physics->advance(dt);
    if (hero != nullptr)
        hero->update(dt);
    if (opponent != nullptr)
        opponent->update(dt);
    // A copy, because an update may change the active list while this loop runs.
    const std::vector<RabbitEpigone*> running = active;
    for (RabbitEpigone* follower : running)
        follower->update(dt);
    // Runs backwards so that an erase moves just entries already seen: with index 1 of three
    // removed, the old index 2 slides down, and index 0 is next.
    for (size_t i = active.size(); i-- > 0;) {
        if (active[i]->isIdle()) {
            RabbitEpigone* follower = active[i];
            active.erase(active.begin() + long(i));
            // Removed without clean-up, because the follower will be used again; the fixture's
            // reference keeps it alive without a parent.
            follower->removeFromParentAndCleanup(false);
            pool.push_back(follower);
        }
    }
    // Last word on positions: after the updates, the nodes take over where their bodies are.
    // Static bodies are left out.
    for (b2Body* body = world()->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() == b2_staticBody)
            continue;
        if (SceneObjectBase* object = SceneObjectBase::fromBody(body))
            object->synchPos(body);
    }
    pf::Engine::getInstance()->step(dt);
}

void OpponentWorld::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        frame(dt);
}

void OpponentWorld::answerThrowsWithBombs()
{
    // The listeners below outlive this call, so they hold the helper by value.
    const auto place = [this](SceneObjectBase* bomb, const pf::Vec2& at) {
        if (bomb == nullptr)
            return;
        bomb->initPhysicsBody(world());
        // The throw point is cut to whole pixels: 103.7 becomes 103.
        bomb->locateTo(float(int(at.x)), float(int(at.y)));
        bomb->retain();
        roleLayer->addChild(bomb);
        bombs.push_back(bomb);
    };
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    dispatcher->addCustomListener(UserEvent::ENEMY_SHOOT_BOMB, [this, place](pf::EventCustom*) {
        // The opponent is looked up when the event comes, so one replaced after this call still
        // throws from its own place.
        if (opponent != nullptr)
            place(Bomb::create(), opponent->getPosition() + pf::Vec2(0.0f, 80.0f));
    });
    dispatcher->addCustomListener(UserEvent::RIVAL_SKILL, [place](pf::EventCustom* event) {
        auto* params = dynamic_cast<ParamEvent*>(event);
        // The throw needs both its point and its kind; an event without either makes no bomb.
        if (params == nullptr || params->getUserData() == nullptr || params->getParam2() == nullptr)
            return;
        const pf::Vec2 at = *static_cast<pf::Vec2*>(params->getUserData());
        switch (*static_cast<int*>(params->getParam2())) {
        case 24:
            place(BombLeaf::create(), at);
            break;
        case 25:
            place(BombBanana::create(), at);
            break;
        case 26:
            place(BombStone::create(), at);
            break;
        default:
            break;
        }
    });
}

void OpponentWorld::record(const std::string& name)
{
    // Enters the name with a count of zero. Call this once per name, as each call adds a listener
    // to the same counter.
    m_counts[name];
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        name, [this, name](pf::EventCustom*) { ++m_counts[name]; });
}

int OpponentWorld::count(const std::string& name) const
{
    // A lookup that adds nothing; a name never recorded counts as 0.
    auto found = m_counts.find(name);
    return found == m_counts.end() ? 0 : found->second;
}

b2World* OpponentWorld::world() const
{
    return physics->getWorld();
}

void OpponentWorld::setDistance(float d)
{
    GlobalData::getInstance()->setDistance(d);
}

float OpponentWorld::distance() const
{
    return GlobalData::getInstance()->getDistance();
}
