/*
 * Builds a hand-driven physics world in which units can run, land and collide, and turns Box2D
 * contacts into unit calls and custom events. The column map written through the planner is read
 * once by layGround, which makes static boxes from it, so columns must be set before that call.
 * Each frame steps the engine, then the physics, where PreSolve applies the contact rules, and
 * then updates the units. The world holds a reference on the units and boxes it keeps and gives
 * them up before the physics scene goes.
 */
#include "UnitTestWorld.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "units/UnitBase.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>

// The base class reads its columns through colInfo, so pointing it at m_map makes later setColumn
// calls visible without another step.
TestPlanner::TestPlanner()
{
    colInfo = &m_map;
}

TestPlanner::~TestPlanner()
{
    for (auto& column : m_map)
        delete[] column.second;
}

// Replacing a column frees its old array first, as the map owns raw arrays. The trailing () zeroes
// the new words; word 1 is the ground, objects start at word 2, and objects beyond LAYER_NUM are
// dropped.
void TestPlanner::setColumn(int key, unsigned ground, const std::vector<unsigned>& objects)
{
    removeColumn(key);
    unsigned* words = new unsigned[LAYER_NUM]();
    words[1] = ground;
    for (size_t i = 0; i < objects.size() && i + 2 < size_t(LAYER_NUM); ++i)
        words[i + 2] = objects[i];
    m_map[key] = words;
}

void TestPlanner::removeColumn(int key)
{
    auto it = m_map.find(key);
    if (it != m_map.end()) {
        delete[] it->second;
        m_map.erase(it);
    }
}

void TestPlanner::setGround(int from, int to, unsigned ground)
{
    // Keys advance by TILE_SIZE, so `to` is included only if it lies a whole number of tiles after
    // `from`.
    for (int key = from; key <= to; key += TILE_SIZE)
        setColumn(key, ground);
}

TestBox* TestBox::create(b2World* world, int tag, const pf::Vec2& centre, const pf::Size& size)
{
    TestBox* box = new TestBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    // The box is autoreleased, so a caller that keeps it must retain it. Size, tag and position
    // are set before initPhysicsBody because the body and its fixture are built from them.
    box->autorelease();
    box->m_size = size;
    box->setBodyTag(tag);
    box->setPosition(centre);
    box->initPhysicsBody(world);
    return box;
}

void TestBox::initPhysicsBody(b2World* world)
{
    SceneObjectBase::initPhysicsBody(world);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(getPositionX() / PTM, getPositionY() / PTM);
    const pf::Size size = m_size;
    createBody(def, [size](b2Body* body) {
        addBoxFixture(body, size, pf::Vec2(0.0f, 0.0f), 0.0f, GROUND_FILTER);
    });
}

UnitTestWorld::UnitTestWorld(pf::Node* parent)
    : m_parent(parent), m_physics(new PhysicsScene()), m_planner(new TestPlanner())
{
    world()->SetContactListener(this);
}

UnitTestWorld::~UnitTestWorld()
{
    // The listener is cleared first so that no contact callback reaches this object while it is
    // being taken apart. Units and boxes go next, while the physics world they were built in still
    // exists.
    world()->SetContactListener(nullptr);
    for (UnitBase* unit : m_units) {
        unit->removeFromParentAndCleanup(true);
        unit->release();
    }
    for (SceneObjectBase* object : m_objects) {
        object->removeFromParentAndCleanup(true);
        object->release();
    }
    m_physics.reset();
    m_planner.reset();
}

void UnitTestWorld::layGround()
{
    SceneAI* current = SceneAI::GetSceneAI();
    SceneAI::ColumnMap* map = current != nullptr ? current->getColInfo() : nullptr;
    if (map == nullptr)
        return;
    auto it = map->begin();
    while (it != map->end()) {
        const unsigned ground = it->second[1] & 0xFFF;
        const int first = it->first;
        int last = first;
        auto next = std::next(it);
        // A run ends at a missing key as well as at a different ground type, so a hole in the map
        // never gets bridged by a box.
        while (next != map->end() && next->first == last + 256 && (next->second[1] & 0xFFF) == ground) {
            last = next->first;
            ++next;
        }
        // Columns reach 128 to either side of their key. Keys 0, 256 and 512 of type 1 give left
        // -128 and right 640, so one box 768 wide centred at 256. Its centre lies 256 below the
        // ground height, half of its 512, which puts the upper face at that height. Other ground
        // values, such as 0 for a gap, get no box.
        if (ground >= 1 && ground <= 3) {
            const float top = SceneAI::getTileHeight(ground);
            const float left = float(first - 128);
            const float right = float(last + 128);
            TestBox* box = TestBox::create(world(), BODY_CAT_GROUND, pf::Vec2((left + right) / 2.0f, top - 256.0f),
                                           pf::Size(right - left, 512.0f));
            // The tile rule compares the unit with the tile's x: the run's first column.
            box->setPositionX(float(first));
            box->retain();
            m_objects.push_back(box);
        }
        it = next;
    }
}

TestBox* UnitTestWorld::addNpc(int type, float x, float y, const pf::Size& size)
{
    // y is the underside of the box, hence the half height added for the centre. The type must fit
    // in the low byte of the tag, where PreSolve reads it back.
    TestBox* box = TestBox::create(world(), BODY_CAT_NPC + type, pf::Vec2(x, y + size.height / 2.0f), size);
    box->setUserData(&box->state);
    box->retain();
    m_objects.push_back(box);
    return box;
}

void UnitTestWorld::addDeathBox(float top)
{
    TestBox* box =
        TestBox::create(world(), BODY_CAT_DEATH, pf::Vec2(20000.0f, top - 320.0f), pf::Size(60000.0f, 640.0f));
    box->retain();
    m_objects.push_back(box);
}

void UnitTestWorld::addUnit(UnitBase* unit, float x, float y)
{
    unit->retain();
    m_units.push_back(unit);
    unit->setPosition(x, y);
    unit->initPhysicsBody(world());
    unit->locateTo(x, y);
    m_parent->addChild(unit);
}

void UnitTestWorld::frame(float dt)
{
    pf::Engine::getInstance()->step(dt);
    if (GlobalData::anyPauseBitSet(1))
        return; // a paused run does not advance
    m_physics->advance(dt);
    // A unit's update must not lead to addUnit, as growing m_units would invalidate this loop.
    for (UnitBase* unit : m_units)
        unit->update(dt);
    for (UnitBase* unit : m_units) {
        if (unit->getPhysicsBody() != nullptr)
            unit->synchPos(unit->getPhysicsBody());
    }
}

void UnitTestWorld::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        frame(dt);
}

// Box2D calls this in each step for a touching contact, before solving it, with the world locked:
// bodies cannot be created or destroyed from here. SetEnabled(false) lasts for the current step
// only, so it is repeated on each call.
void UnitTestWorld::PreSolve(b2Contact* contact, const b2Manifold* oldManifold)
{
    SceneObjectBase* a = SceneObjectBase::fromBody(contact->GetFixtureA()->GetBody());
    SceneObjectBase* b = SceneObjectBase::fromBody(contact->GetFixtureB()->GetBody());
    if (a == nullptr || b == nullptr)
        return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    b2Vec2 normal = manifold.normal; // from A to B
    // After the swap `a` is the unit and the normal points away from it, which is the direction
    // onContactWithTile receives.
    if ((b->getBodyTag() >> 8) == 2) {
        std::swap(a, b);
        normal = -normal;
    }
    if ((a->getBodyTag() >> 8) != 2)
        return;
    UnitBase* unit = static_cast<UnitBase*>(a);
    const int category = b->getBodyTag() >> 8;
    const bool fresh = oldManifold == nullptr || oldManifold->pointCount == 0;
    if (category == 1) {
        // 0.707 is about the cosine of 45 degrees, so a steeper normal counts as floor or ceiling.
        // Only a falling unit lands; a rising one keeps the contact without a landing.
        if (std::fabs(normal.y) > 0.707f) {
            if (unit->getVelocity().y < 0.0f) {
                unit->onLanding(b, contact, oldManifold);
                if (insideStep)
                    insideStep("landing");
            }
        } else if (unit->onContactWithTile(b, normal)) {
            contact->SetEnabled(false);
        }
    } else if (category == 4) {
        contact->SetEnabled(false);
        if (fresh) {
            pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::FALL_TRAP);
            if (insideStep)
                insideStep("fall_trap");
        }
    } else if (category == 5) {
        contact->SetEnabled(false);
        TestBox* npc = static_cast<TestBox*>(b);
        // The state moves from 0 to 1 on the first hit, so one NPC box sends one event however
        // long the contact lasts. The event carries a pointer to a local, valid only during the
        // dispatch.
        if (npc->state == 0) {
            npc->state = 1;
            int type = b->getBodyTag() & 0xFF;
            pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::HIT_NPC, &type);
            if (insideStep)
                insideStep("hit_npc");
        }
    }
}
