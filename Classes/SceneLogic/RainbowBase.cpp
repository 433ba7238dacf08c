/*
 * Runs a timed coin-collecting screen on top of another run and pops it at the end. Entering takes
 * over the HUD and the GlobalData::spPlayer slot; leaving lets go of both. A subclass places hero
 * and runner, then calls runFrame each frame, which advances GlobalData::rainbowDistance, steps
 * XWorld, moves the units and makes or drops patterns and gold. When time is up and the last
 * pattern is gone, m_fEndRamp runs down and m_nEndFlag starts one fade-out, after which
 * popAfterFadeOut leaves the scene.
 */
#include "SceneLogic/RainbowBase.h"

#include "SceneLogic/BgdLayerScale.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/SceneObjectBase.h"
#include "SceneLogic/XBody.h"
#include "SceneLogic/XWorld.h"
#include "UserEvent.h"
#include "data/CoinArrayData.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "hud/MainPanel.h"
#include "objects/CoinArray.h"
#include "objects/Gold.h"
#include "platform/nodes/DrawNode.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/nodes/Sprite.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace {

const float kFade = 0.5f;
const float kCloudRate = 0.3f;
const pf::Size kCloudSize(820.0f, 366.0f);
const float kRainbowY = 80.0f;
const float kGroundCentreY = 130.0f;
const float kGroundHeight = 100.0f;
const float kGoldY = 520.0f;
const float kGoldR = 48.0f;
const float kGoldOffscreen = 64.0f;
const int kDebugZOrder = 900;

// Expects nodes that carry one reference held by the caller. Detaching comes first because the
// release may destroy the node.
void dropNodes(std::vector<pf::Node*>& nodes)
{
    for (pf::Node* node : nodes) {
        node->removeFromParentAndCleanup(true);
        node->release();
    }
    nodes.clear();
}

} // namespace

RainbowBase::~RainbowBase()
{
    if (m_pGroundBody != nullptr) {
        // The body has to leave XWorld before it is deleted, or XWorld would be left pointing at
        // freed memory.
        XWorld::removeBody(m_pGroundBody);
        delete m_pGroundBody;
        m_pGroundBody = nullptr;
    }
    // Cleared only while it is still ours, since another screen may have set its own node by now.
    if (XWorld::s_pDebugNode == m_pDebugNode)
        XWorld::setDebugNode(nullptr);
    // Only our own hero: the run below may hold the slot again by now.
    if (GlobalData::spPlayer != nullptr && GlobalData::spPlayer == m_pPlayer) {
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    // The nodes move to a local list and the members are emptied first, so code that runs during
    // the removal and looks at this object finds no dying nodes.
    std::vector<pf::Node*> nodes(m_vecCoinArrays.begin(), m_vecCoinArrays.end());
    nodes.insert(nodes.end(), m_vecGold.begin(), m_vecGold.end());
    m_vecCoinArrays.clear();
    m_vecGold.clear();
    if (m_pRunner != nullptr)
        nodes.push_back(m_pRunner);
    if (m_pPlayer != nullptr)
        nodes.push_back(m_pPlayer);
    m_pRunner = nullptr;
    m_pPlayer = nullptr;
    dropNodes(nodes);
    MainPanel* hud = MainPanel::peekInstance();
    // The HUD outlives this screen, so it is detached without cleanup before the removal below
    // cleans up all remaining children.
    if (hud != nullptr && hud->getParent() == getContentNode())
        hud->removeFromParentAndCleanup(false);
    removeAllChildrenWithCleanup(true);
}

bool RainbowBase::init()
{
    if (!SceneLayerBase::init())
        return false;
    setTag(kLayerTag);
    const float w = GlobalData::sScreenWidth;
    pf::Node* content = getContentNode();

    if (pf::Sprite* sky = pf::Sprite::create("heavenBgd2.jpg")) {
        sky->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
        content->addChild(sky);
    }
    m_pCloudLayer = BgdLayerScale::create("yun.png", kCloudRate, kCloudSize);
    if (m_pCloudLayer != nullptr)
        content->addChild(m_pCloudLayer);
    m_pEffectLayer = pf::Sprite::create();
    m_pWorldLayer = pf::Sprite::create();
    // Sky, clouds and rainbow may be missing and are checked where they are used, but without
    // these two layers init fails.
    if (m_pEffectLayer == nullptr || m_pWorldLayer == nullptr)
        return false;
    content->addChild(m_pEffectLayer, 50);
    content->addChild(m_pWorldLayer, 100);

    m_pRainbow = pf::Sprite::create("caihong.png");
    if (m_pRainbow != nullptr) {
        m_pRainbow->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
        const float picture = m_pRainbow->getContentSize().width;
        // Stretches the picture over the screen width: 500 wide on a screen of 1000 gives a scale
        // of 2. The test keeps a zero width out of the division.
        if (picture > 0.0f)
            m_pRainbow->setScaleX(w / picture);
        m_pRainbow->setPositionY(kRainbowY);
        m_pWorldLayer->addChild(m_pRainbow);
    }

    m_pGroundNode = pf::Node::create();
    m_pWorldLayer->addChild(m_pGroundNode);
    m_pGroundBody = new XBody(pf::Rect(0.5f * w, kGroundCentreY, w, kGroundHeight));
    m_pGroundBody->setTag(XWorld::kGroundTag);
    m_pGroundBody->setNode(m_pGroundNode);
    XWorld::addBody(m_pGroundBody);

    m_pDebugNode = pf::DrawNode::create();
    XWorld::setDebugNode(m_pDebugNode);
    m_pGroundNode->addChild(m_pDebugNode, kDebugZOrder);

    listenToCustomEvent(UserEvent::RESTART_GAME, [this](pf::EventCustom* e) { onRestartGameHandler(e); });
    listenToCustomEvent(UserEvent::SHOW_REVIVE, [this](pf::EventCustom* e) { onShowReviveHandler(e); });
    listenToCustomEvent(UserEvent::STAGE_BEGIN, [this](pf::EventCustom* e) { onStageBeginHandler(e); });
    listenToCustomEvent(UserEvent::STAGE_END, [this](pf::EventCustom* e) { onStageEndHandler(e); });
    return true;
}

void RainbowBase::onRestartGameHandler(pf::EventCustom* event)
{
    BrakmoorSceneLayer::restartCoveredRun(event);
}

// The member holds its own reference beside the world layer's, and the destructor gives it back.
// Call this once per layer, because m_pPlayer is overwritten without a release.
void RainbowBase::placePlayer(PlayerBase* player, float x)
{
    if (player == nullptr)
        return;
    m_pPlayer = player;
    m_pPlayer->retain();
    m_pPlayer->initPhysicsBody(nullptr);
    m_pPlayer->setPosition(x, 320.0f);
    m_pWorldLayer->addChild(m_pPlayer, kUnitZOrder);
}

void RainbowBase::placeRunner(EnemyBase* runner, float x)
{
    if (runner == nullptr)
        return;
    m_pRunner = runner;
    m_pRunner->retain();
    m_pRunner->initPhysicsBody(nullptr);
    m_pRunner->setPosition(x, 320.0f);
    m_pWorldLayer->addChild(m_pRunner, kUnitZOrder);
}

// ---- Entering and leaving ---------------------------------------------------

void RainbowBase::onEnter()
{
    SceneLayerBase::onEnter();
    // Read before the flag is set below. If the mode was already on, music, fade-in and delayStart
    // are skipped, so the time left and the end ramp are not reset.
    const bool wasActive = GlobalData::bRainbowMode;
    if (!wasActive) {
        GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_RAINBOW);
        // Starts silent; fadeInBgdMusic raises the volume with the music factor, and
        // onEnterTransitionDidFinish sets it to full.
        GlobalData::setBackgroundMusicVolume(0.0f, GlobalData::BGD_MUSIC_RAINBOW);
        fadeInProc(kFade, false);
    }
    GlobalData::bRainbowMode = true;
    GlobalData::rainbowDistance = 0.0f;
    if (MainPanel* hud = MainPanel::getInstance()) {
        // The old parent may hold the last reference to the HUD, so this retain keeps it alive
        // until the new parent has it. Cleanup stays off because the HUD goes on working here.
        hud->retain();
        hud->removeFromParentAndCleanup(false);
        getContentNode()->addChild(hud, kHudZOrder);
        hud->release();
        hud->onAddedToStage();
    }
    if (!wasActive)
        delayStart(0.0f);
}

void RainbowBase::onEnterTransitionDidFinish()
{
    SceneLayerBase::onEnterTransitionDidFinish();
    // The slot owns one reference, so the previous hero's is given back before ours is taken. This
    // holds even if our hero is already in the slot, because m_pPlayer has a reference of its own.
    if (GlobalData::spPlayer != nullptr) {
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    if (m_pPlayer != nullptr) {
        GlobalData::spPlayer = m_pPlayer;
        GlobalData::spPlayer->retain();
    }
    GlobalData::setBackgroundMusicVolume(1.0f, GlobalData::BGD_MUSIC_RAINBOW);
    MainPanel::setEffectLayer(m_pEffectLayer);
    if (MainPanel* hud = MainPanel::peekInstance())
        hud->clearUseItemBits(MainPanel::USE_ITEM_BIT_LAYER_READY);
}

void RainbowBase::onExitTransitionDidStart()
{
    SceneLayerBase::onExitTransitionDidStart();
    if (GlobalData::spPlayer != nullptr) {
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    // Taken back only if it is still ours, so a layer set by another screen stays in place.
    if (MainPanel::getEffectLayer() == m_pEffectLayer)
        MainPanel::setEffectLayer(nullptr);
}

void RainbowBase::onExit()
{
    SceneLayerBase::onExit();
    // The pop cleans our tree: the HUD goes back untouched.
    MainPanel* hud = MainPanel::peekInstance();
    if (hud != nullptr && hud->getParent() == getContentNode())
        hud->removeFromParentAndCleanup(false);
}

// Until m_bStarted is set here, update returns before it moves anything or uses up time. The ramp
// starts full at 1, which gives the run about a second between its last pattern and the fade-out.
void RainbowBase::delayStart(float)
{
    GlobalData::clearPauseBits(3);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESUME_GAME);
    m_fTimeLeft = kRunSeconds;
    m_fEndRamp = 1.0f;
    m_bStarted = true;
}

void RainbowBase::pauseGame()
{
    SceneLayerBase::pauseGame();
    if (m_pPlayer != nullptr)
        m_pPlayer->setEnable(false);
}

void RainbowBase::resumeGame()
{
    // The reverse of pauseGame: the hero is enabled before the base resumes, just as it is
    // disabled after the base has paused.
    if (m_pPlayer != nullptr)
        m_pPlayer->setEnable(true);
    SceneLayerBase::resumeGame();
}

void RainbowBase::fadeInBgdMusic(float dt)
{
    SceneLayerBase::fadeInBgdMusic(dt);
    GlobalData::setBackgroundMusicVolume(getMusicFactor(), GlobalData::BGD_MUSIC_RAINBOW);
}

void RainbowBase::fadeOutBgdMusic(float dt)
{
    SceneLayerBase::fadeOutBgdMusic(dt);
    GlobalData::setBackgroundMusicVolume(getMusicFactor(), GlobalData::BGD_MUSIC_RAINBOW);
}

void RainbowBase::popAfterFadeOut()
{
    // The qualified name matters: RabbitRainbow overrides onFadeOutEnd to call this method, so a
    // virtual call would recurse without end.
    SceneLayerBase::onFadeOutEnd();
    pf::Engine::getInstance()->popScene();
}

// ---- Frame ------------------------------------------------------------------

void RainbowBase::update(float dt)
{
    SceneLayerBase::update(dt);
    if (!m_bStarted)
        return;
    float& distance = GlobalData::rainbowDistance;
    // The run goes at one and a half times normal speed: 300 with a dt of 0.02 adds 9.
    distance += GlobalData::normalSpeed * dt * 1.5f;
    if (m_pCloudLayer != nullptr)
        m_pCloudLayer->scrollManually(dt);
    m_pWorldLayer->setPosition(-distance, -GlobalData::getInstance()->getVertPosY());
    if (m_pRainbow != nullptr)
        m_pRainbow->setPositionX(distance);
    // The world layer sits at minus the distance, so adding the distance back keeps the ground,
    // like the rainbow above, still on the screen: at 400 it is -400 + 400 = 0.
    m_pGroundNode->setPositionX(distance);

    m_fTimeLeft -= dt;
    // The end needs both the time used up and no pattern left. The ramp then falls from 1 to 0 in
    // a second; while a pattern remains it climbs back, up to 1 at most.
    if (m_fTimeLeft < 0.0f && m_vecCoinArrays.empty()) {
        m_fEndRamp -= dt;
        // Only a negative flag is raised, so the end is signalled once. A ramp of 0.01 with a dt
        // of 0.02 falls to -0.01, sets the flag to 1 and is then clamped to 0.
        if (m_fEndRamp < 0.0f && m_nEndFlag < 0)
            m_nEndFlag = 1;
        m_fEndRamp = std::max(m_fEndRamp, 0.0f);
    } else {
        m_fEndRamp = std::min(m_fEndRamp + dt, 1.0f);
    }
}

void RainbowBase::runFrame(float dt, float runnerScreenX)
{
    if (GlobalData::sbWaitForFirstLanding) {
        // A dt of 0 lays out the layers without using up distance or time, while XWorld gets the
        // real dt so that the hero can come down. The class is named because subclasses call
        // runFrame from their own update, and a virtual call would loop back here.
        RainbowBase::update(0.0f);
        XWorld::update(dt);
        return;
    }
    if (GlobalData::anyPauseBitSet(1))
        return;
    RainbowBase::update(dt);
    XWorld::update(dt);
    const float distance = GlobalData::rainbowDistance;
    // Pins the runner to a fixed place on the screen: a screen x of 200 at a distance of 1000 is a
    // world x of 1200.
    if (m_pRunner != nullptr)
        m_pRunner->setPositionX(runnerScreenX + distance);
    if (m_pPlayer != nullptr)
        m_pPlayer->update(dt);
    // Updates may take pickups away from the lists' nodes, never from the lists.
    const std::vector<CoinArray*> arrays = m_vecCoinArrays;
    for (CoinArray* array : arrays)
        array->update(dt);
    const std::vector<Gold*> gold = m_vecGold;
    for (Gold* piece : gold)
        piece->update(dt);
    // Dropping comes after all the updates, so each pickup has had its update for this frame
    // before it is judged. Emptying the pattern list is also what lets update run the end ramp
    // down.
    removeInvisibleCoinArray();
    removeInvisibleNpc();

    if (m_fTimeLeft > 0.0f) {
        if (GlobalData::sScreenWidth + distance > m_fNextArrayX)
            GenerateCoinArray(m_fNextArrayX);
    } else if (m_nEndFlag >= 1) {
        // Time stays used up on later frames, so the flag is taken back before the fade starts; at
        // 0 update no longer raises it, and the fade is not started twice.
        m_nEndFlag = 0;
        fadeOutProc(kFade, false);
    }
}

// ---- Patterns and gold --------------------------------------------------------

void RainbowBase::GenerateCoinArray(float x)
{
    // The comparison below is strict: with 50 coins remaining, a pattern of 49 is a candidate and
    // one of 50 is not.
    const int remaining = kCoinBudget - m_nCoinsPlaced;
    std::vector<int> eligible;
    for (int i = 0; i < GlobalData::numOfCoinArrayConfigs && i < GlobalData::kNumOfArrayConfigSlots; ++i) {
        // An empty slot (a pattern file that did not load) is no candidate.
        const CoinArrayData* data = GlobalData::allArrayConfigData[i];
        if (data != nullptr && data->getNumOfCoins() < remaining)
            eligible.push_back(i);
    }
    // m_fNextArrayX stays as it was, so runFrame asks again on later frames while time is left.
    if (eligible.empty())
        return;
    // Both bounds of the draw are valid indices, which is why an empty list has to be turned away
    // first.
    const int index = eligible[size_t(randomInt(0, int(eligible.size()) - 1))];
    const CoinArrayData* data = GlobalData::allArrayConfigData[index];
    const float width = float(data->getMaxCols()) * CoinArray::COIN_SIZE;

    CoinArray* array = CoinArray::create(1);
    if (array == nullptr)
        return;
    array->SetArrayType(index);
    array->setPosition(x, kPatternY);
    m_nCoinsPlaced += data->getNumOfCoins();
    array->retain();
    m_vecCoinArrays.push_back(array);
    m_pWorldLayer->addChild(array);

    // The next pattern starts one gap past this one's right edge, and the gold is centred in that
    // gap. With x 1500, a width of 600 and a gap of 400, the next x is 2500 and the gold's centre
    // 2300.
    m_fNextArrayX = x + width + kPatternGap;
    const float cx = m_fNextArrayX - kPatternGap * 0.5f;
    const float cy = kGoldY;
    const float r = kGoldR;
    // 0.866 is half the square root of 3, which makes the group of three an equilateral triangle:
    // its sides are 2 * 48 = 96 and its height 2h is about 83.
    const float h = kGoldR * 0.866f;
    std::vector<pf::Vec2> spots;
    switch (randomInt(1, 4)) {
    case 1:
        spots = {{cx, cy}};
        break;
    case 2:
        spots = {{cx - r, cy}, {cx + r, cy}};
        break;
    case 3:
        spots = {{cx, cy + h}, {cx - r, cy - h}, {cx + r, cy - h}};
        break;
    default:
        spots = {{cx - r, cy + r}, {cx + r, cy + r}, {cx - r, cy - r}, {cx + r, cy - r}};
        break;
    }
    for (const pf::Vec2& spot : spots) {
        Gold* piece = Gold::create();
        // A piece that cannot be made is left out, and the rest of the group is still placed.
        if (piece == nullptr)
            continue;
        piece->setPosition(spot);
        // The list's own reference, given back in removeInvisibleNpc or the destructor.
        piece->retain();
        m_vecGold.push_back(piece);
        m_pWorldLayer->addChild(piece);
    }
}

void RainbowBase::removeInvisibleCoinArray()
{
    const float left = GlobalData::rainbowDistance + GlobalData::sKeyPosM;
    // Goes from the back so that erasing shifts only entries already visited: three entries are
    // taken as 2, 1, 0, and an empty list ends at once.
    for (size_t i = m_vecCoinArrays.size(); i-- > 0;) {
        CoinArray* array = m_vecCoinArrays[i];
        // A pattern goes once its right edge is behind the line: with the line at 900, one ending
        // at 800 is dropped and one ending at exactly 900 stays.
        if (left > array->getPositionX() + array->getTotalWidth()) {
            m_vecCoinArrays.erase(m_vecCoinArrays.begin() + long(i));
            array->removeFromParentAndCleanup(true);
            array->release();
        }
    }
}

void RainbowBase::removeInvisibleNpc()
{
    const float left = GlobalData::rainbowDistance - kGoldOffscreen;
    for (size_t i = m_vecGold.size(); i-- > 0;) {
        Gold* piece = m_vecGold[i];
        // A piece whose checkState is false goes at once. Otherwise it stays while isEffect holds,
        // even off the screen, or while it is right of the line: at a distance of 1000 that line
        // is 936.
        if (piece->checkState() && (piece->isEffect() || piece->getPositionX() > left))
            continue;
        m_vecGold.erase(m_vecGold.begin() + long(i));
        piece->removeFromParentAndCleanup(true);
        piece->release();
    }
}

// ---- Contacts (no world of this screen reports them) ---------------------------

void RainbowBase::PreSolve(b2Contact* contact, const b2Manifold* oldManifold)
{
    SceneObjectBase* a = SceneObjectBase::fromBody(contact->GetFixtureA()->GetBody());
    SceneObjectBase* b = SceneObjectBase::fromBody(contact->GetFixtureB()->GetBody());
    if (a == nullptr || b == nullptr)
        return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // The tag packs a class above the low byte and a type inside it: 0x0502 is class 5, type 2.
    const int ca = a->getBodyTag() >> 8;
    const int cb = b->getBodyTag() >> 8;
    // No points in the old manifold means the bodies were not touching in the previous step, which
    // keeps a landing from being reported again while the unit stands.
    const bool fresh = oldManifold == nullptr || oldManifold->pointCount == 0;
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    // Either fixture may belong to the wanted class, so both are tried; if both match, a becomes
    // the unit.
    const auto pairOf = [&](int wanted, SceneObjectBase*& unit, SceneObjectBase*& other) {
        if (ca == wanted) {
            unit = a;
            other = b;
            return true;
        }
        if (cb == wanted) {
            unit = b;
            other = a;
            return true;
        }
        return false;
    };
    SceneObjectBase* unit = nullptr;
    SceneObjectBase* other = nullptr;
    if (pairOf(2, unit, other)) {
        const int co = other->getBodyTag() >> 8;
        if (co == 1) {
            // A landing takes a new touch, a downward speed and a normal within about 45 degrees
            // of vertical, 0.707 being the cosine. The absolute value is needed because the normal
            // points from A to B, so its sign depends on the fixture order.
            if (fresh && std::fabs(manifold.normal.y) > 0.707f && unit->getVelocity().y < 0.0f)
                dispatcher->dispatchCustomEvent(UserEvent::LANDING);
        } else if (co == 5) {
            int type = other->getBodyTag() & 0xFF;
            // These types return before the contact is disabled, so it stays solid for them.
            if (type < 1 || type > 22 || type == 3 || type == 4 || type == 5 || type == 15 || type == 21)
                return;
            int* mark = static_cast<int*>(other->getUserData());
            // The mark lets an object report its hit once; one without user data reports none. The
            // event gets the address of the local type, which is valid only during the dispatch.
            if (mark != nullptr && *mark == 0) {
                *mark = 1;
                dispatcher->dispatchCustomEvent(UserEvent::HIT_NPC, &type);
            }
            // Box2D enables the contact anew each step, so this has to be repeated even for an
            // object already marked.
            contact->SetEnabled(false);
        }
    } else if (pairOf(3, unit, other)) {
        if ((other->getBodyTag() >> 8) == 1) {
            if (fresh && std::fabs(manifold.normal.y) > 0.707f && unit->getVelocity().y < 0.0f)
                dispatcher->dispatchCustomEvent(UserEvent::ENEMY_LANDING);
        } else {
            // Class 3 passes through everything that reaches this branch except class 1. A pair of
            // classes 2 and 3 is taken by the first branch and stays solid.
            contact->SetEnabled(false);
        }
    }
}
