/*
 * Builds a small world for each test and steps it in fixed frames. SetUp() prepares folders,
 * globals, a scene with an object layer and a physics world, and TearDown() takes them apart
 * again. Tests place objects, then advance them with stepFrames() or stepUntil(), or with
 * worldFrames() when physics bodies have to move too. Events named in advance are recorded by
 * listeners and read back as lists, so a test must start recording before it steps.
 */
#include "objects/ObjectTest.h"

#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/SceneObjectBase.h"
#include "data/GlobalData.h"
#include "objects/NpcBase.h"
#include "foundation/ParamEvent.h"
#include "hud/MainPanel.h"
#include "platform/Engine.h"
#include "platform/EventCustom.h"
#include "platform/EventDispatcher.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "support/GameTestSupport.h"

#include <box2d/box2d.h>

ObjectTest::ObjectTest() = default;
ObjectTest::~ObjectTest() = default;

void ObjectTest::SetUp()
{
    const std::string folder = GameTestSupport::makeTempFolder("objects");
    ASSERT_FALSE(folder.empty());
    m_dir = folder + "/";
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    GameTestSupport::useDesignView();
    // The fixed seed gives each test the same random sequence, whatever ran before it.
    pf::Random::seed(20260);
    GlobalData::getInstance();
    GlobalData::sbWaitForFirstLanding = false;
    GlobalData::setPauseFlags(0);

    pf::Engine* engine = pf::Engine::getInstance();
    m_scene = pf::Scene::create();
    engine->runWithScene(m_scene);
    engine->step(0.0f);
    m_layer = pf::Sprite::create();
    m_scene->addChild(m_layer);
    m_physics = std::make_unique<PhysicsScene>();
}

void ObjectTest::TearDown()
{
    MainPanel::setEffectLayer(nullptr);
    GlobalData::spPlayer = nullptr;
    // The scene is still null when SetUp() stopped at its folder check, as TearDown() runs even
    // then.
    if (m_scene != nullptr) {
        m_scene->removeAllChildren();
    }
    // The objects own bodies in this world, so they leave the scene before the world is destroyed.
    m_physics.reset();
    GameTestSupport::resetAll();
    GameTestSupport::removeFolder(m_dir);
}

void ObjectTest::placeObject(NpcBase* object, float x, float y)
{
    object->initPhysicsBody(m_physics->getWorld());
    object->locateTo(x, y);
    m_layer->addChild(object);
}

void ObjectTest::worldFrames(int frames, const std::function<void(float)>& owner)
{
    for (int i = 0; i < frames; ++i) {
        m_physics->advance(kFrame);
        if (owner) {
            owner(kFrame);
        }
        // This pass comes after the owner's update, so a body destroyed there has already left the
        // list and its object is not touched. Static bodies are skipped because the physics step
        // does not move them.
        for (b2Body* body = m_physics->getWorld()->GetBodyList(); body != nullptr; body = body->GetNext()) {
            SceneObjectBase* object = SceneObjectBase::fromBody(body);
            if (object != nullptr && body->GetType() != b2_staticBody) {
                object->synchPos(body);
            }
        }
        pf::Engine::getInstance()->step(kFrame);
    }
}

void ObjectTest::stepFrames(int frames, const std::function<void(float)>& owner)
{
    for (int i = 0; i < frames; ++i) {
        if (owner) {
            owner(kFrame);
        }
        pf::Engine::getInstance()->step(kFrame);
    }
}

int ObjectTest::stepUntil(const std::function<bool()>& done, int limit, const std::function<void(float)>& owner)
{
    int frames = 0;
    // The condition is tested before each frame, so 0 comes back if it already holds. A result
    // equal to the limit does not tell whether it was met.
    while (frames < limit && !done()) {
        stepFrames(1, owner);
        ++frames;
    }
    return frames;
}

void ObjectTest::recordInt(const std::string& name)
{
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(name, [this, name](pf::EventCustom* event) {
        const int* value = static_cast<const int*>(event->getUserData());
        // The value is copied while the event is being sent, as the pointer may not be valid
        // afterwards.
        m_ints[name].push_back(value != nullptr ? *value : 0);
    });
}

void ObjectTest::recordPointAndInt(const std::string& name)
{
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(name, [this, name](pf::EventCustom* event) {
        const auto* point = static_cast<const pf::Vec2*>(event->getUserData());
        // An event that is not a ParamEvent is still recorded, with 0 as its int.
        auto* param = dynamic_cast<ParamEvent*>(event);
        const int* value = param != nullptr ? static_cast<const int*>(param->getParam2()) : nullptr;
        m_points[name].emplace_back(point != nullptr ? *point : pf::Vec2(), value != nullptr ? *value : 0);
    });
}

std::vector<int> ObjectTest::intsOf(const std::string& name) const
{
    // A name without events gives an empty list, so a test can check that nothing was sent.
    auto found = m_ints.find(name);
    return found != m_ints.end() ? found->second : std::vector<int>();
}

std::vector<std::pair<pf::Vec2, int>> ObjectTest::pointsOf(const std::string& name) const
{
    auto found = m_points.find(name);
    return found != m_points.end() ? found->second : std::vector<std::pair<pf::Vec2, int>>();
}

pf::Node* ObjectTest::makeEffectLayer()
{
    pf::Sprite* layer = pf::Sprite::create();
    // The high z-order draws the layer above the object layer and whatever else the tests add with
    // the default order.
    m_scene->addChild(layer, 1000);
    MainPanel::setEffectLayer(layer);
    return layer;
}

void ObjectTest::dispatchPlain(const std::string& name)
{
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}
