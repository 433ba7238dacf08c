/*
 * Drives one run of the game. init() resets the counters and subscribes to events, attachScene()
 * brings in the physics scene and its roles, and prepareScene() leads to a single step followed by
 * a pause. In a running frame, runFrameStart() eases the scroll speed, adds to the distance and
 * then steps the scene. During that step Box2D calls back into this class, which sorts the two
 * bodies by category and lands units, lets them pass or sends events. Speeds, pause bits and the
 * current player are shared through GlobalData.
 */
#include "SceneLogic/BrakmoorSceneLayer.h"

#include "SceneWrapper.h"
#include "WaitForLoading.h"

#include "UserEvent.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/SceneObjectBase.h"
#include "data/DataClock.h"
#include "data/VersusData.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataCategory.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "hud/MainPanel.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"
#include "units/RabbitEpigone.h"
#include "units/UnitBase.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

// Hook that builds the bonus scene; while it is empty, pushBonusRun() falls back on the stub.
BrakmoorSceneLayer::BonusRunMaker BrakmoorSceneLayer::s_bonusRunMaker;

namespace {

constexpr int kCatGround = 1;
constexpr int kCatPlayer = 2;
constexpr int kCatEnemy = 3;
constexpr int kCatDeath = 4;
constexpr int kCatNpc = 5;
constexpr int kCatEffect = 6;
constexpr int kCatFollower = 7;
constexpr int kBuffHappy = 2;
constexpr int kBuffCatch = 516;
constexpr int kNpcMushroom = 3;
constexpr int kNpcStump = 5;
constexpr int kNpcRock = 15;
constexpr int kNpcBoss = 21;
constexpr int kBonusCoins = 100;

int category(const SceneObjectBase* object)
{
    // The second byte of the tag is the category and the lowest byte the NPC type: tag 0x0505 is
    // category 5, type 5, a stump.
    return (object->getBodyTag() >> 8) & 0xFF;
}

int npcType(const SceneObjectBase* object)
{
    return object->getBodyTag() & 0xFF;
}

bool isBlock(int type)
{
    return type == kNpcStump || type == kNpcRock;
}

// Types that are collected or hit on touch.
bool isHitType(int type)
{
    // Types 3 and 21 are left out because pickBonus() handles them, and 5 and 15 because they are
    // solid blocks. Other types not listed, such as 4 and 23, are simply passed through by the
    // player.
    return type == 1 || type == 2 || (type >= 6 && type <= 14) || (type >= 16 && type <= 20) || type == 22 ||
           (type >= 24 && type <= 26);
}

int* markOf(SceneObjectBase* object)
{
    // The user data is read as an int that makes a rule fire once. For NPCs 0 means untouched and
    // 1 spent; for effects a positive value is pending and -1 is spent.
    return static_cast<int*>(object->getUserData());
}

void send(const std::string& name, void* data = nullptr)
{
    // Contact rules reach this from inside the world step, while Box2D has the world locked, so a
    // listener must put off creating or destroying bodies until the step is over.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
}

// What one contact looks like this step.
struct tagCONTACT_VIEW
{
    b2Vec2 normal;  // from the unit (first object) to the other
    float sep = 0.0f;
    float oldX = 0.0f;
    bool fresh = true;

    // 0.707 is about the sine of 45 degrees, so a steep contact has a normal closer to vertical
    // than to horizontal.
    bool steep() const { return std::fabs(normal.y) > 0.707f; }
    bool flatOn() const { return std::fabs(normal.y) > 0.8f; }
    bool sideOn() const { return std::fabs(normal.x) > 0.8f; }
    // An obstacle contact that has sunk in or come at it from the side.
    bool overlap(float limit) const
    {
        // The limit applies to flat contacts only. With limit 20, a flat contact 12 deep is
        // tolerated, while a side contact 2 deep already counts. A sideways normal from the
        // previous step also counts, even if the contact has turned flat since.
        return (sideOn() && std::fabs(oldX) > 0.707f) || (sideOn() && std::fabs(sep) > 1.0f) ||
               (flatOn() && std::fabs(sep) > limit) || (flatOn() && std::fabs(oldX) > 0.707f);
    }
};

tagCONTACT_VIEW viewOf(b2Contact* contact, bool unitIsA, const b2Manifold* oldManifold)
{
    tagCONTACT_VIEW view;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B, so it is flipped when the unit is B; the
    // rules can then ignore the order of the pair.
    view.normal = unitIsA ? manifold.normal : -manifold.normal;
    // Separations are filled in only for existing contact points, hence the zero without them. PTM
    // scales the value from physics units to the units of the overlap limits.
    view.sep = contact->GetManifold()->pointCount > 0 ? manifold.separations[0] * SceneObjectBase::PTM : 0.0f;
    if (oldManifold != nullptr) {
        // No points in the previous manifold means the pair has just started to touch. Without an
        // old manifold the contact keeps its default of fresh.
        view.fresh = oldManifold->pointCount == 0;
        view.oldX = oldManifold->localNormal.x;
    }
    return view;
}

bool falling(const SceneObjectBase* object)
{
    return object->getVelocity().y < 0.0f;
}

void land(SceneObjectBase* unit, SceneObjectBase* other, b2Contact* contact, const b2Manifold* oldManifold)
{
    if (auto* u = dynamic_cast<UnitBase*>(unit))
        u->onLanding(other, contact, oldManifold);
}

void tileSide(SceneObjectBase* unit, SceneObjectBase* other, b2Contact* contact, const b2Vec2& normal)
{
    auto* u = dynamic_cast<UnitBase*>(unit);
    // A true result from the unit's own tile rule lets it pass through the tile for this step.
    if (u != nullptr && u->onContactWithTile(other, normal))
        contact->SetEnabled(false);
}

// A unit meeting a ground tile: a steep first touch while falling lands it, a
// side touch goes to its tile rule, and a lasting flat contact keeps it landed.
void groundRule(SceneObjectBase* unit, SceneObjectBase* other, b2Contact* contact, const b2Manifold* oldManifold,
                const tagCONTACT_VIEW& view)
{
    if (view.fresh) {
        if (view.steep()) {
            if (falling(unit))
                land(unit, other, contact, oldManifold);
        } else {
            tileSide(unit, other, contact, view.normal);
        }
    } else if (view.flatOn()) {
        land(unit, other, contact, oldManifold);
    }
}

} // namespace

BrakmoorSceneLayer::~BrakmoorSceneLayer()
{
    if (GlobalData::s_pInstance != nullptr)
        GlobalData::s_pInstance->flushUserData();
    if (m_sceneNode != nullptr) {
        // The world holds a raw pointer to this layer, and destroying touching bodies calls
        // EndContact(), so the listener is detached before the scene is taken down.
        if (b2World* world = m_sceneNode->getWorld())
            world->SetContactListener(nullptr);
        m_sceneNode->removeFromParentAndCleanup(true);
        // Balances the retain() in attachScene().
        m_sceneNode->release();
        m_sceneNode = nullptr;
    }
}

bool BrakmoorSceneLayer::init()
{
    if (!SceneLayerBase::init())
        return false;
    WaitForLoading::createPools();

    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    const int mode = data->getGameMode();

    GlobalData::sbStageComplete = false;
    GlobalData::sbAttractive = false;
    GlobalData::scrollingSpeed = GlobalData::normalSpeed;
    GlobalData::basicSpeed = GlobalData::normalSpeed;
    GlobalData::moveSpeed = GlobalData::normalSpeed;
    GlobalData::roleSpeed = GlobalData::normalSpeed;
    data->setDistance(0.0f);
    data->setNumOfDeaths(0);
    data->setNumOfKills(0);
    data->setNumOfRabbits(0);
    data->setNumOfWolves(0);
    data->setNumOfPerfects(0);
    data->setCostOfCoins(0);
    data->setCostOfJewels(0);
    data->setTempCoins(0);
    // Each listed member setter is called with 0, so a new counter that follows the same pattern
    // only needs adding to this list.
    for (auto setter : {&GlobalData::setStatLeafOutput, &GlobalData::setStatBananaOutput,
                        &GlobalData::setStatStoneOutput, &GlobalData::setStatBossOutput,
                        &GlobalData::setStatCarrotOutput, &GlobalData::setStatLv2Output,
                        &GlobalData::setStatLv3Output, &GlobalData::setStatMushroomOutput,
                        &GlobalData::setStatWingOutput, &GlobalData::setStatLeafCollect,
                        &GlobalData::setStatBananaCollect, &GlobalData::setStatStoneCollect,
                        &GlobalData::setStatBossCollect, &GlobalData::setStatCarrotCollect,
                        &GlobalData::setStatLv2Collect, &GlobalData::setStatLv3Collect,
                        &GlobalData::setStatMushroomCollect, &GlobalData::setStatWingCollect,
                        &GlobalData::setStatLeafUse, &GlobalData::setStatBananaUse, &GlobalData::setStatStoneUse,
                        &GlobalData::setStatReviveUse, &GlobalData::setStatCarrotUse, &GlobalData::setStatWingUse})
        (data->*setter)(0);
    data->setStatBeginTime(DataClock::utcSeconds());

    const int runCategory = wolf ? data->getWolfCategory() : data->getRabbitCategory();
    data->setTempCategory(runCategory);
    // Modes above GAME_MODE_STAGE pay the category's spirit cost at the start and pick the picture
    // set at random. Stage runs pay nothing here, tie the set to the chosen side and count a
    // replay of the level instead of the mode.
    if (mode > GlobalData::GAME_MODE_STAGE) {
        GlobalData::sbGobi = randomInt(1, 100) < 50;
        if (LevelConfigDataCategory* entry = LevelConfig::getInstance()->getCategory(runCategory, wolf))
            data->setPhysicalPower(runCategory, wolf, data->getPhysicalPower(runCategory, wolf) - entry->spiritcost);
        data->incrModeReplayTimes(mode, 1, wolf);
    } else {
        GlobalData::sbGobi = wolf;
        data->incrLevelReplayTimes(data->getStageLevel(), 1, wolf);
    }

    listenToCustomEvent(UserEvent::RESTART_GAME, [this](pf::EventCustom* e) { onRestartGameHandler(e); });
    listenToCustomEvent(UserEvent::SHOW_REVIVE, [this](pf::EventCustom* e) { onShowReviveHandler(e); });
    listenToCustomEvent(UserEvent::STAGE_BEGIN, [this](pf::EventCustom* e) { onStageBeginHandler(e); });
    listenToCustomEvent(UserEvent::STAGE_END, [this](pf::EventCustom* e) { onStageEndHandler(e); });
    listenToCustomEvent(UserEvent::QUICK_BUY_HIDE, [this](pf::EventCustom* e) { onQuickBuyHideHandler(e); });

    if (MainPanel* hud = MainPanel::getInstance())
        hud->onNewGameStart();
    return true;
}

void BrakmoorSceneLayer::attachScene(CoreScene* scene, bool rabbitSide)
{
    if (scene == nullptr)
        return;
    m_sceneNode = scene;
    // The extra reference keeps the scene valid for this layer even if it leaves the node tree, up
    // to the destructor.
    m_sceneNode->retain();
    m_sceneNode->createRoles(rabbitSide);
    getContentNode()->addChild(m_sceneNode);
    // The speed factor is a percentage: normalSpeed 500 with factor 120 gives 600. This has to
    // come after init(), which sets basicSpeed back to normalSpeed.
    GlobalData::basicSpeed =
        GlobalData::normalSpeed * static_cast<float>(GlobalData::getInstance()->getSpeedFactor()) * 0.01f;
}

void BrakmoorSceneLayer::listenToContacts()
{
    // Needs attachScene() first; without a scene or world it does nothing, and no contact rule
    // will run.
    if (m_sceneNode != nullptr && m_sceneNode->getWorld() != nullptr)
        m_sceneNode->getWorld()->SetContactListener(this);
}

void BrakmoorSceneLayer::onEnter()
{
    SceneLayerBase::onEnter();
    // The flag is read before it is cleared below: a layer entered with it set starts the music
    // and fades in, any other entry stops the music.
    if (GlobalData::bRainbowMode) {
        GlobalData::playBackgroundMusic(1);
        fadeInProc(kBonusFade, false);
    } else {
        GlobalData::stopBackgroundMusic();
    }
    GlobalData::bRainbowMode = false;
    if (MainPanel* hud = MainPanel::getInstance()) {
        // Leaving the old parent may drop the panel's last reference, so it is held until the new
        // parent has taken it.
        hud->retain();
        hud->removeFromParentAndCleanup(false);
        getContentNode()->addChild(hud, kHudZOrder);
        hud->release();
        hud->onAddedToStage();
    }
}

void BrakmoorSceneLayer::onEnterTransitionDidFinish()
{
    SceneLayerBase::onEnterTransitionDidFinish();
    // spPlayer owns a reference, so the previous player is released before this layer's player is
    // stored and retained.
    if (GlobalData::spPlayer != nullptr) {
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    if (m_sceneNode != nullptr && m_sceneNode->getPlayer() != nullptr) {
        GlobalData::spPlayer = m_sceneNode->getPlayer();
        GlobalData::spPlayer->retain();
    }
    GlobalData::setBackgroundMusicVolume(1.0f, 1);
    if (m_sceneNode != nullptr)
        m_sceneNode->onActiveScene();
    if (MainPanel* hud = MainPanel::getInstance())
        hud->setUseItemBits(MainPanel::USE_ITEM_BIT_LAYER_READY);
    // Sent last, when listeners can already rely on spPlayer and an activated scene.
    send(UserEvent::RETURN_TO_MAINSCENE);
}

void BrakmoorSceneLayer::onExitTransitionDidStart()
{
    // Gives up the shared reference as soon as the layer starts to leave;
    // onEnterTransitionDidFinish() takes it again if the layer comes back.
    if (GlobalData::spPlayer != nullptr) {
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    SceneLayerBase::onExitTransitionDidStart();
}

void BrakmoorSceneLayer::onExit()
{
    SceneLayerBase::onExit();
    // A replace cleans the whole tree: the HUD must not be in it then.
    MainPanel* hud = MainPanel::peekInstance();
    // The parent is compared because another layer's onEnter() may already have claimed the panel,
    // which must then stay where it is.
    if (hud != nullptr && hud->getParent() == getContentNode())
        hud->removeFromParentAndCleanup(false);
}

void BrakmoorSceneLayer::onQuickBuyHideHandler(pf::EventCustom* event)
{
    // Copied first: the id lives in the panel that is removed next.
    const int id = event != nullptr && event->getUserData() != nullptr ? *static_cast<int*>(event->getUserData()) : 0;
    // An event without data gives id 0, which is still passed on to the player after the panel is
    // hidden.
    showQuickBuyPanel(false);
    if (m_sceneNode != nullptr && m_sceneNode->getPlayer() != nullptr)
        m_sceneNode->getPlayer()->quickBuyItem(id);
}

void BrakmoorSceneLayer::prepareScene()
{
    if (MainPanel* hud = MainPanel::getInstance())
        hud->showSuperModeMask(false);
    scheduleDelayedStart();
}

void BrakmoorSceneLayer::delayStartGame(float dt)
{
    // The step has to come before the pause, since runFrameStart() does not step a paused scene
    // once the first landing is over.
    stepSceneOnce(dt);
    holdRun();
}

SceneWrapper* BrakmoorSceneLayer::wrapNewLayer(BrakmoorSceneLayer* (*make)())
{
    SceneWrapper* scene = SceneWrapper::create();
    BrakmoorSceneLayer* layer = make();
    // Null if either part could not be made; replaceWith() ignores null, so a failed build leaves
    // the present scene running.
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

void BrakmoorSceneLayer::replaceWith(SceneWrapper* scene)
{
    if (scene != nullptr)
        pf::Engine::getInstance()->replaceStack(scene);
}

bool BrakmoorSceneLayer::restartCoveredRun(pf::EventCustom* event)
{
    pf::Engine* engine = pf::Engine::getInstance();
    // Searches from the top of the stack down. The test reads i before the decrement, so three
    // scenes are visited as 2, 1, 0 and the unsigned index never wraps inside the loop.
    for (size_t i = engine->getSceneCount(); i-- > 0;) {
        for (pf::Node* child : engine->getScene(i)->getChildren()) {
            if (auto* run = dynamic_cast<BrakmoorSceneLayer*>(child)) {
                // Returns straight after the handler, so the loop does not go on over a child list
                // or scene stack the handler may have changed.
                run->onRestartGameHandler(event);
                return true;
            }
        }
    }
    pf::logError("BrakmoorSceneLayer: a restart with no run layer on the stack is ignored");
    return false;
}

void BrakmoorSceneLayer::scheduleDelayedStart()
{
    scheduleOnce([this](float dt) { delayStartGame(dt); }, kStartDelay, "delayStartGame");
}

void BrakmoorSceneLayer::stepSceneOnce(float dt)
{
    // The qualified call bypasses any override of update() further down, so this step runs only
    // the base work and the scene.
    SceneLayerBase::update(dt);
    if (m_sceneNode != nullptr)
        m_sceneNode->update(dt);
}

void BrakmoorSceneLayer::releaseRun()
{
    // Mirror image of holdRun(): the same pause bits and the opposite event, so a change to one
    // needs the same change in the other.
    resumeGame();
    GlobalData::clearPauseBits(3);
    send(UserEvent::RESUME_GAME);
}

void BrakmoorSceneLayer::holdRun()
{
    pauseGame();
    // The value 3 covers the two lowest bits, including the 1 that runFrameStart() asks about.
    GlobalData::setPauseBits(3);
    send(UserEvent::PAUSE_GAME);
}

void BrakmoorSceneLayer::changeScene(int kind)
{
    SceneLayerBase::changeScene(kind);
    fadeOutProc(kBonusFade, false);
}

void BrakmoorSceneLayer::fadeInBgdMusic(float dt)
{
    // The base step comes first, so the volume is taken from the factor it leaves behind.
    SceneLayerBase::fadeInBgdMusic(dt);
    GlobalData::setBackgroundMusicVolume(getMusicFactor(), 1);
}

void BrakmoorSceneLayer::fadeOutBgdMusic(float dt)
{
    SceneLayerBase::fadeOutBgdMusic(dt);
    GlobalData::setBackgroundMusicVolume(getMusicFactor(), 1);
}

bool BrakmoorSceneLayer::runFrameStart(float dt, bool versus, bool stage)
{
    // The return value tells the caller whether a full frame ran, ending with the scene step. The
    // base update runs even when the result is false.
    SceneLayerBase::update(dt);
    // Until the first landing the scene is stepped so the units can come down, but speed and
    // distance stay as they are.
    if (GlobalData::sbWaitForFirstLanding) {
        if (m_sceneNode != nullptr)
            m_sceneNode->update(dt);
        return false;
    }
    if (GlobalData::anyPauseBitSet(1))
        return false;
    if (versus)
        VersusData::getInstance()->update(dt);
    updateScrollingSpeed(dt);
    const float speed = GlobalData::scrollingSpeed;
    // A stage run ignores speeds of 0.1 or less, while other runs add whatever is left. At speed
    // 400 and dt 0.05 the distance grows by 20.
    if (!stage || std::fabs(speed) > 0.1f) {
        GlobalData* data = GlobalData::getInstance();
        data->setDistance(data->getDistance() + speed * dt);
    }
    if (m_sceneNode == nullptr)
        return false;
    // Stepped after the distance is updated, so the scene sees this frame's value.
    m_sceneNode->update(dt);
    return true;
}

void BrakmoorSceneLayer::updateScrollingSpeed(float dt)
{
    const float n = GlobalData::normalSpeed;
    const float m = GlobalData::moveSpeed;
    float s = GlobalData::scrollingSpeed;
    // Speed may change by twice normalSpeed per second: at normalSpeed 400 and dt 0.05 a step is
    // 40.
    const float step = 2.0f * n * dt;
    GlobalData* data = GlobalData::getInstance();
    const float key = data->getWolfPlayer() ? GlobalData::sKeyPos8 : GlobalData::sKeyPos1;
    const float playerX = m_sceneNode != nullptr ? m_sceneNode->getPlayerPosX() : 0.0f;
    // How far the player stands ahead of (positive) or behind (negative) the key position for the
    // chosen side, measured relative to the scrolled distance.
    const float c = (playerX - data->getDistance()) - key;
    const bool dead = m_sceneNode == nullptr || m_sceneNode->isPlayerDead();
    // Braking uses half a step, so a run at normalSpeed stops in about 1 second after a death and,
    // with the factor 0.4, in about 2.5 seconds after a completed stage. The speed never goes
    // below zero.
    if (dead || GlobalData::sbStageComplete) {
        const float f = GlobalData::sbStageComplete ? 0.4f : 1.0f;
        GlobalData::scrollingSpeed = std::max(0.0f, s - step * 0.5f * f);
        return;
    }
    if (c > 30.0f || c < -30.0f) {
        // The allowed deviation from moveSpeed grows with the player's offset. With normalSpeed
        // and moveSpeed both 400, an offset of 100 gives 85: scrolling may rise to 485 when the
        // player is ahead, or fall to 315 when behind.
        const float d = 0.2f * n + 0.05f * std::fabs(c);
        if (c > 0.0f)
            s = std::min(s + step, m + d);
        else
            s = std::max({s - step, 0.0f, m - d});
        GlobalData::scrollingSpeed = s;
        return;
    }
    const float g = m - s;
    // Within 30 of the key position the speed returns to moveSpeed. Snapping over the last 10 ends
    // the approach exactly: 395 becomes 400.
    if (std::fabs(g) <= 10.0f)
        s = m;
    else if (g > 10.0f)
        s = std::min(s + step, m);
    else
        s = std::max({s - step, 0.0f, m});
    GlobalData::scrollingSpeed = s;
}

void BrakmoorSceneLayer::pushBonusRun(bool wolfSide)
{
    const int kind = getTargetSceneCode();
    pf::Scene* scene = s_bonusRunMaker ? s_bonusRunMaker(kind, wolfSide) : nullptr;
    if (scene == nullptr) {
        pf::logError("BrakmoorSceneLayer: the bonus run of kind %d (%s side) could not be made; a stand-in pops at once",
                     kind, wolfSide ? "wolf" : "rabbit");
        // The stub keeps the usual push and pop sequence going, so this layer is still left and
        // entered again without a real bonus scene.
        scene = createBonusStub();
    }
    if (scene != nullptr)
        pf::Engine::getInstance()->pushScene(scene);
}

namespace {
// Stands in for a bonus run: pops itself on its first frame.
class BonusRunStub : public pf::Scene
{
public:
    static BonusRunStub* create()
    {
        auto* scene = new BonusRunStub();
        if (!scene->init()) {
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
    void onEnter() override
    {
        pf::Scene::onEnter();
        scheduleUpdate();
    }
    void update(float) override
    {
        // Guards against another update before the engine has dropped this scene; a second pop
        // would take the scene below with it.
        if (m_bPopped)
            return;
        m_bPopped = true;
        pf::Engine::getInstance()->popScene();
    }

private:
    bool m_bPopped = false;
};
} // namespace

pf::Scene* BrakmoorSceneLayer::createBonusStub()
{
    return BonusRunStub::create();
}

// ---- Contact rules ---------------------------------------------------------

void BrakmoorSceneLayer::hitOnce(SceneObjectBase* npc, int type)
{
    // Several callbacks can report the same pair, and the mark lets only the first through. An NPC
    // without a mark sends nothing.
    int* mark = markOf(npc);
    if (mark == nullptr || *mark != 0)
        return;
    *mark = 1;
    // The data points at this call's parameter, so listeners must read the type during the
    // dispatch and not keep the pointer.
    send(UserEvent::HIT_NPC, &type);
}

void BrakmoorSceneLayer::pickBonus(SceneObjectBase* player, SceneObjectBase* npc, int type)
{
    int* mark = markOf(npc);
    if (mark == nullptr || *mark != 0)
        return;
    *mark = 1;
    MainPanel* hud = MainPanel::getInstance();
    // While the super mode display is on, the pickup pays 100 coins with an effect above the
    // player's head and starts no bonus run.
    if (hud != nullptr && hud->getSuperModeShowState() != 0) {
        GlobalData* data = GlobalData::getInstance();
        data->incrNumOfCoins(kBonusCoins);
        int coins = kBonusCoins;
        pf::Vec2 at = player->getPosition();
        at.y += data->getWolfPlayer() ? 170.0f : 120.0f;
        // The event carries pointers to two locals, so it is dispatched before they go out of
        // scope.
        ParamEvent event(UserEvent::ADD_COIN_EFFECT, &coins, &at);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        return;
    }
    send(UserEvent::REMOVE_BOMBS_FROM_RIVAL);
    if (type == kNpcMushroom)
        GlobalData::getInstance()->incrNumOfMushrooms(1);
    changeScene(type == kNpcBoss ? 1 : 0);
}

void BrakmoorSceneLayer::PreSolve(b2Contact* contact, const b2Manifold* oldManifold)
{
    // Box2D enables a touching contact again on every update, so a rule that lets objects pass has
    // to switch it off in each step.
    SceneObjectBase* a = SceneObjectBase::fromBody(contact->GetFixtureA()->GetBody());
    SceneObjectBase* b = SceneObjectBase::fromBody(contact->GetFixtureB()->GetBody());
    if (a == nullptr || b == nullptr)
        return;
    const int ca = category(a);
    const int cb = category(b);
    // The order of these tests sets the priority: enemy, player, follower, NPC. An enemy touching
    // the player is handled by contactEnemy() only, and the handler gets the higher-ranking object
    // first. Pairs with none of the four stay solid.
    if (ca == kCatEnemy || cb == kCatEnemy) {
        if (ca == kCatEnemy)
            contactEnemy(contact, a, b, oldManifold);
        else
            contactEnemy(contact, b, a, oldManifold);
    } else if (ca == kCatPlayer || cb == kCatPlayer) {
        if (ca == kCatPlayer)
            contactPlayer(contact, a, b, oldManifold);
        else
            contactPlayer(contact, b, a, oldManifold);
    } else if (ca == kCatFollower || cb == kCatFollower) {
        if (ca == kCatFollower)
            contactFollower(contact, a, b, oldManifold);
        else
            contactFollower(contact, b, a, oldManifold);
    } else if (ca == kCatNpc || cb == kCatNpc) {
        if (ca == kCatNpc)
            contactNpc(contact, a, b, oldManifold);
        else
            contactNpc(contact, b, a, oldManifold);
    }
}

void BrakmoorSceneLayer::contactEnemy(b2Contact* contact, SceneObjectBase* enemy, SceneObjectBase* other,
                                      const b2Manifold* oldManifold)
{
    const bool enemyIsA = SceneObjectBase::fromBody(contact->GetFixtureA()->GetBody()) == enemy;
    const tagCONTACT_VIEW view = viewOf(contact, enemyIsA, oldManifold);
    switch (category(other)) {
    case kCatNpc:
        // Only stumps and rocks can carry an enemy. A first touch from the side is let through,
        // and a lasting contact is dropped once it has sunk in more than 20.
        if (!isBlock(npcType(other))) {
            contact->SetEnabled(false);
        } else if (view.fresh) {
            if (view.steep()) {
                if (falling(enemy))
                    land(enemy, other, contact, oldManifold);
            } else {
                contact->SetEnabled(false);
            }
        } else if (view.overlap(20.0f)) {
            contact->SetEnabled(false);
        }
        break;
    case kCatFollower: contact->SetEnabled(false); break;
    case kCatEffect: {
        int* mark = markOf(other);
        // Marked as spent before sending, so neither a later step nor onceOnlyRules() reports the
        // same effect twice.
        if (mark != nullptr && *mark > 0) {
            *mark = -1;
            int tag = other->getBodyTag();
            send(UserEvent::ENEMY_EFFECT, &tag);
        }
        contact->SetEnabled(false);
        break;
    }
    case kCatDeath:
        if (view.fresh)
            send(UserEvent::ENEMY_FALL_TRAP);
        break;
    case kCatGround:
        groundRule(enemy, other, contact, oldManifold, view);
        break;
    case kCatPlayer: {
        if (!GlobalData::getInstance()->getWolfPlayer()) {
            // The buffs are read from the scene's own enemy, whichever enemy body made the
            // contact; that body is used only when there is no scene.
            const UnitBase* chaser = m_sceneNode != nullptr ? static_cast<const UnitBase*>(m_sceneNode->getEnemy())
                                                            : dynamic_cast<const UnitBase*>(enemy);
            const bool calm = chaser != nullptr && (chaser->hasBuff(kBuffCatch) || chaser->hasBuff(kBuffHappy));
            // The catch needs a first touch, an enemy with neither buff and a player left of the
            // right border. It applies only when the user plays the rabbit; the two bodies pass
            // through each other in any case.
            if (!calm && view.fresh && other->getPositionX() < GlobalData::getInstance()->getRightBorder())
                send(UserEvent::KILL_PLAYER);
        }
        contact->SetEnabled(false);
        break;
    }
    default: contact->SetEnabled(false); break;
    }
}

void BrakmoorSceneLayer::contactPlayer(b2Contact* contact, SceneObjectBase* player, SceneObjectBase* other,
                                       const b2Manifold* oldManifold)
{
    const bool playerIsA = SceneObjectBase::fromBody(contact->GetFixtureA()->GetBody()) == player;
    const tagCONTACT_VIEW view = viewOf(contact, playerIsA, oldManifold);
    switch (category(other)) {
    case kCatNpc: {
        const int type = npcType(other);
        if (type == kNpcMushroom || type == kNpcBoss) {
            pickBonus(player, other, type);
            contact->SetEnabled(false);
        } else if (isBlock(type)) {
            bool hit = false;
            if (view.fresh) {
                // A side touch is a hit only while the player has not passed the block's x. Beyond
                // it, the touch is treated like one from above and can land a falling player.
                if (view.steep() || player->getPositionX() > other->getPositionX()) {
                    if (falling(player))
                        land(player, other, contact, oldManifold);
                } else {
                    hit = true;
                }
            } else {
                hit = view.overlap(10.0f);
            }
            if (hit) {
                hitOnce(other, type);
                contact->SetEnabled(false);
            }
        } else if (isHitType(type)) {
            hitOnce(other, type);
            contact->SetEnabled(false);
        } else {
            contact->SetEnabled(false);
        }
        break;
    }
    case kCatDeath:
        if (view.fresh)
            send(UserEvent::FALL_TRAP);
        break;
    case kCatGround:
        // Unlike groundRule(), a lasting contact does not land the player again.
        if (view.fresh) {
            if (view.steep()) {
                if (falling(player)) {
                    if (m_bItemGuidePending) {
                        // Only the low four guide bits count: flags 0x11 give 1 and keep the jump
                        // button off, 0x12 give 2 and turn it on.
                        if (MainPanel* hud = MainPanel::getInstance())
                            hud->setJumpBtnEnable((GlobalData::getGuideFlags() & 0xFu) > 1);
                    }
                    land(player, other, contact, oldManifold);
                }
            } else {
                tileSide(player, other, contact, view.normal);
            }
        }
        break;
    default: contact->SetEnabled(false); break;
    }
}

void BrakmoorSceneLayer::contactFollower(b2Contact* contact, SceneObjectBase* follower, SceneObjectBase* other,
                                         const b2Manifold* oldManifold)
{
    const bool followerIsA = SceneObjectBase::fromBody(contact->GetFixtureA()->GetBody()) == follower;
    const tagCONTACT_VIEW view = viewOf(contact, followerIsA, oldManifold);
    switch (category(other)) {
    case kCatDeath:
        if (view.fresh) {
            // A RabbitEpigone that reaches a death zone is marked dead and idle directly, with no
            // event sent; other followers are unaffected.
            if (auto* rabbit = dynamic_cast<RabbitEpigone*>(follower)) {
                rabbit->setAlive(false);
                rabbit->setIdle(true);
            }
        }
        break;
    case kCatNpc:
        if (!isBlock(npcType(other))) {
            contact->SetEnabled(false);
        } else if (view.fresh) {
            if (view.steep()) {
                if (falling(follower))
                    land(follower, other, contact, oldManifold);
            } else {
                contact->SetEnabled(false);
            }
        } else {
            // The landing comes before the depth test, and both may apply: a flat contact 35 deep
            // lands the follower and is then switched off.
            if (view.flatOn())
                land(follower, other, contact, oldManifold);
            if (view.overlap(30.0f))
                contact->SetEnabled(false);
        }
        break;
    case kCatGround:
        groundRule(follower, other, contact, oldManifold, view);
        break;
    default: contact->SetEnabled(false); break;
    }
}

void BrakmoorSceneLayer::contactNpc(b2Contact* contact, SceneObjectBase* npc, SceneObjectBase* other,
                                    const b2Manifold* oldManifold)
{
    // Same test for a first touch as in viewOf(); the contact normal is not needed for NPCs.
    const bool fresh = oldManifold == nullptr || oldManifold->pointCount == 0;
    switch (category(other)) {
    case kCatGround:
        // The NPC itself is the event data, so listeners know which one has come down.
        if (fresh && falling(npc))
            send(UserEvent::NPC_LANDING, npc);
        break;
    case kCatDeath:
        if (fresh)
            send(UserEvent::NPC_FALL_TRAP, npc);
        break;
    default: contact->SetEnabled(false); break;
    }
}

void BrakmoorSceneLayer::onceOnlyRules(b2Contact* contact)
{
    // Repeats only the rules that need no old manifold, which the three callers do not receive.
    // Landings, traps, blocks and catching the player therefore stay in PreSolve(), and the marks
    // keep pickups, hits and effects from counting twice.
    SceneObjectBase* a = SceneObjectBase::fromBody(contact->GetFixtureA()->GetBody());
    SceneObjectBase* b = SceneObjectBase::fromBody(contact->GetFixtureB()->GetBody());
    if (a == nullptr || b == nullptr)
        return;
    const int ca = category(a);
    const int cb = category(b);
    if (ca == kCatEnemy || cb == kCatEnemy) {
        SceneObjectBase* other = ca == kCatEnemy ? b : a;
        const int co = category(other);
        if (co == kCatEffect) {
            int* mark = markOf(other);
            if (mark != nullptr && *mark > 0) {
                *mark = -1;
                int tag = other->getBodyTag();
                send(UserEvent::ENEMY_EFFECT, &tag);
                contact->SetEnabled(false);
            }
        } else if (co == kCatFollower || (co == kCatNpc && !isBlock(npcType(other)))) {
            contact->SetEnabled(false);
        }
        return;
    }
    // Pairs of followers, NPCs and ground have no rule that fires once, so they end here.
    if (ca != kCatPlayer && cb != kCatPlayer)
        return;
    SceneObjectBase* player = ca == kCatPlayer ? a : b;
    SceneObjectBase* other = ca == kCatPlayer ? b : a;
    const int co = category(other);
    if (co == kCatNpc) {
        const int type = npcType(other);
        if (type == kNpcMushroom || type == kNpcBoss) {
            pickBonus(player, other, type);
            contact->SetEnabled(false);
        } else if (isHitType(type)) {
            hitOnce(other, type);
            contact->SetEnabled(false);
        }
    } else if (co == kCatEffect || co == kCatFollower) {
        contact->SetEnabled(false);
    }
}

void BrakmoorSceneLayer::BeginContact(b2Contact* contact)
{
    // Box2D calls this before the first PreSolve() of a pair, so a pickup is normally taken here
    // and PreSolve() then finds the mark set. Sensor fixtures never reach PreSolve() at all.
    onceOnlyRules(contact);
}

void BrakmoorSceneLayer::EndContact(b2Contact* contact)
{
    // Also called when a touching body is destroyed, so it can arrive outside a world step.
    onceOnlyRules(contact);
}

void BrakmoorSceneLayer::PostSolve(b2Contact* contact, const b2ContactImpulse*)
{
    // Can run in every step while a pair stays solid, which the marks make harmless for the
    // counts.
    onceOnlyRules(contact);
}
