/*
 * Drives the bonus run from one update per frame: it counts the clock down, scrolls the world by
 * GlobalData::rainbowDistance, steps the physics, then advances units, thrown items and flying
 * coins. A button press goes through useSkill to a delayed call that creates the item; a hit comes
 * back as a custom event that pays coins and launches their flight to the HUD. PreSolve judges
 * contacts during the physics step. Every ending passes through m_nEndFlag: -1 while running, 1
 * once an end is asked for, 0 when the fade-out has begun, after which onFadeOutEnd pops the
 * scene.
 */
#include "SceneLogic/VsBossBase.h"

#include "SceneLogic/BgdLayerScale.h"
#include "SceneLogic/GroundBox.h"
#include "SceneLogic/PhysicsScene.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "hud/IconButton.h"
#include "hud/ProgressBar.h"
#include "hud/PropItemWrapper.h"
#include "hud/UICoinEffect.h"
#include "objects/BossBombBase.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

namespace {

const float kFade = 0.5f;
const float kCloudRate = 0.3f;
const pf::Size kCloudSize(820.0f, 366.0f);
const float kRainbowY = 80.0f;
const float kGroundY = -20.0f;
const float kThrowBuffSeconds = 0.171f;
const float kCatchSeconds = 0.56f;
// Longer than the whole twenty second run, so a caught unit stays bitten until the scene is over.
const float kBittenSeconds = 30.3f;
const float kGuideDelay = 0.5f;
const float kStoneTime = 1.5f;
const float kSecondStoneDelay = 0.3f;
const float kHoldTolerance = 10.0f;
const char* const kButtonSound = "Audio/button.wav";
const char* const kClickSound = "Audio/click.ogg";

// Gives back the one reference the list holds on each node, so it fits only vectors whose nodes
// were retained on entry. The vector is emptied first, so code reached from a node's cleanup finds
// an empty list and not one with released nodes.
template <class T>
void dropAll(std::vector<T*>& nodes)
{
    const std::vector<T*> list = nodes;
    nodes.clear();
    for (T* node : list) {
        node->removeFromParentAndCleanup(true);
        node->release();
    }
}

// Swings the node by the given offset and back without end. The reversed half returns it to where
// it started, so the position does not drift.
void bob(pf::Node* node, const pf::Vec2& by, float seconds)
{
    if (node == nullptr)
        return;
    pf::ActionInterval* move = pf::EaseSineInOut::create(pf::MoveBy::create(seconds, by));
    node->runAction(pf::RepeatForever::create(pf::Sequence::create(move, move->reverse())));
}

void moveTo(pf::Node* node, pf::Node* parent)
{
    if (node == nullptr || parent == nullptr || node->getParent() == parent)
        return;
    // The extra reference keeps the node alive while it has no parent. Cleanup stays off because
    // the node goes on being used, with actions such as the icon's bobbing still running.
    node->retain();
    node->removeFromParentAndCleanup(false);
    parent->addChild(node);
    node->release();
}

} // namespace

VsBossBase::VsBossBase(const tagSIDE& side) : m_side(side)
{
}

VsBossBase::~VsBossBase()
{
    for (IconButton** button : {&m_pBtn1, &m_pBtn2}) {
        if (*button != nullptr) {
            (*button)->release();
            *button = nullptr;
        }
    }
    // spPlayer carries a reference of its own, separate from m_pPlayer's. It is given up here only
    // while it still points at this run's hero; a player set by another scene is left alone.
    if (GlobalData::spPlayer != nullptr && GlobalData::spPlayer == m_pPlayer) {
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    removeAllChildrenWithCleanup(true);
    // The world goes first: every owner still holding a body drops it then.
    delete m_pPhysics;
    m_pPhysics = nullptr;
    m_pWorld = nullptr;
    dropAll(m_vecThrown);
    dropAll(m_vecCoinEffects);
    // The members are cleared before the first release, so nothing that runs while a unit is
    // destroyed can reach a dead one through them.
    SceneObjectBase* units[] = {m_pPlayer, m_pBoss, m_pGroundBox};
    m_pPlayer = nullptr;
    m_pBoss = nullptr;
    m_pGroundBox = nullptr;
    for (SceneObjectBase* unit : units) {
        if (unit != nullptr)
            unit->release();
    }
}

bool VsBossBase::init()
{
    if (!SceneLayerBase::init())
        return false;
    // The world has to exist before the ground box and the units, which get their bodies in it.
    // When init stops early, the destructor copes with members that are still null.
    m_pPhysics = new PhysicsScene();
    m_pWorld = m_pPhysics->getWorld();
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
    // A missing sky, cloud or rainbow picture is tolerated, but later code uses m_pWorldLayer
    // without a null test, so the run cannot go on without it.
    if (m_pEffectLayer == nullptr || m_pWorldLayer == nullptr)
        return false;
    content->addChild(m_pEffectLayer, 50);
    content->addChild(m_pWorldLayer, 100);
    m_pRainbow = pf::Sprite::create("caihong.png");
    if (m_pRainbow != nullptr) {
        m_pRainbow->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
        const float picture = m_pRainbow->getContentSize().width;
        // Stretches the picture to the screen width: 960 px on a 1280 px screen gives a scale of
        // 1.33. An empty picture keeps its scale, as the division would fail.
        if (picture > 0.0f)
            m_pRainbow->setScaleX(w / picture);
        m_pRainbow->setPositionY(kRainbowY);
        m_pWorldLayer->addChild(m_pRainbow);
    }

    m_pGroundBox = GroundBox::create();
    if (m_pGroundBox == nullptr)
        return false;
    m_pGroundBox->retain();
    m_pGroundBox->initPhysicsBody(m_pWorld);
    m_pGroundBox->locateTo(0.0f, kGroundY);
    m_pWorldLayer->addChild(m_pGroundBox);

    initUiLayer();
    listenToCustomEvent(UserEvent::GET_COIN_ANIMATION, [this](pf::EventCustom* e) { onCoinAnimationHandler(e); });
    listenToCustomEvent(UserEvent::ADD_COIN_EFFECT, [this](pf::EventCustom* e) { onAddCoinEffectHandler(e); });
    listenToCustomEvent(UserEvent::BOSS_STONE_EFFECT, [this](pf::EventCustom* e) { onBossStoneEffectHandler(e); });
    listenToCustomEvent(UserEvent::BOSS_SCENE_END, [this](pf::EventCustom* e) { onBossSceneEndHandler(e); });
    return true;
}

// The reference taken here is the one the destructor releases through m_pPlayer or m_pBoss, so the
// side layer has to store the unit in one of them.
void VsBossBase::placeUnit(SceneObjectBase* unit, float x)
{
    unit->retain();
    unit->setPosition(x, 320.0f);
    unit->initPhysicsBody(m_pWorld);
    unit->locateTo(x, 320.0f);
    m_pWorldLayer->addChild(unit, kUnitZOrder);
}

// ---- The run's own HUD ---------------------------------------------------------

void VsBossBase::initUiLayer()
{
    const pf::Size& win = ZorvaneGame::getWinSize();
    const float w = win.width;
    const float h = win.height;
    m_pUILayer = pf::Sprite::create();
    getContentNode()->addChild(m_pUILayer, 100);

    // Portrait and HP bar belong to the boss, so the picture follows the opposite of the hero's
    // side.
    const char* portrait = m_side.wolf ? "Images/ui/skarrow.png" : "Images/ui/pelvor.png";
    if (pf::Sprite* face = pf::Sprite::create(portrait)) {
        face->setPosition(m_side.wolf ? pf::Vec2(0.55f * w - 265.0f, h - 50.0f) : pf::Vec2(0.55f * w - 250.0f, h - 40.0f));
        m_pUILayer->addChild(face);
    }
    m_pHPBar = ProgressBar::create();
    if (m_pHPBar != nullptr) {
        m_pHPBar->setSize(400, 29);
        // runSideRules shows the boss HP times ten, so a full bar means 100 HP.
        m_pHPBar->setMax(1000.0f);
        m_pHPBar->setValue(1000.0f);
        m_pHPBar->setPosition(0.55f * w, h - 50.0f);
        m_pUILayer->addChild(m_pHPBar);
    }
    if (pf::Button* pause = pf::Button::create("Images/ui/btnPause.png", "Images/ui/btnPause.png", "")) {
        pause->setPressedActionEnabled(true);
        pause->setZoomScale(-0.2f);
        pause->addClickEventListener([this](pf::Ref* sender) { pauseCallback(sender); });
        pause->setPosition(w - 64.0f, h - 64.0f);
        m_pUILayer->addChild(pause);
    }

    // The counter starts from the total the player already has and then grows as
    // GET_COIN_ANIMATION events arrive, while the real total is raised at once in addCoinEffect.
    m_nCoinsAtStart = GlobalData::getInstance()->getNumOfCoins();
    struct tagCOUNTER
    {
        PropItemWrapper** slot;
        const char* icon;
        int start;
        float labelX;
        pf::Vec2 at;
        bool floating;
    };
    // Each row names the member that receives its counter. If create fails the member stays null,
    // which is why the code that updates the coin and timer counters tests for it.
    const tagCOUNTER counters[] = {
        {&m_pCoinCounter, "Images/specie.png", m_nCoinsAtStart, 30.0f, pf::Vec2(48.0f, h - 48.0f), true},
        {&m_pReviveCounter, "Images/elixir.png", GlobalData::getInstance()->getNumOfRevives(), 30.0f,
         pf::Vec2(276.0f, h - 48.0f), true},
        {&m_pTimerCounter, "Images/ui/titleCD.png", int(m_fTimeLeft), 60.0f, pf::Vec2(1010.0f, h - 48.0f), false},
    };
    for (const tagCOUNTER& c : counters) {
        PropItemWrapper* counter = PropItemWrapper::create();
        if (counter == nullptr)
            continue;
        counter->setArgs(c.icon, c.start, "%d");
        if (counter->getLabel() != nullptr)
            counter->getLabel()->setPositionX(c.labelX);
        if (c.floating)
            counter->setDir(pf::Vec2(1.0f, -2.0f));
        counter->setPosition(c.at);
        m_pUILayer->addChild(counter);
        *c.slot = counter;
    }

    struct tagTHROW_BUTTON
    {
        IconButton** slot;
        const char* icon;
        float x;
        bool first;
    };
    const tagTHROW_BUTTON buttons[] = {{&m_pBtn1, "Images/peach.png", 100.0f, true},
                                       {&m_pBtn2, "Images/knife.png", w - 100.0f, false}};
    for (const tagTHROW_BUTTON& b : buttons) {
        IconButton* button = IconButton::create("Images/ui/btnAttack.png", "Images/ui/btnAttack.png", "");
        if (button == nullptr)
            continue;
        // The buttons move between the HUD and the guide layer, so the scene holds them by a
        // reference of its own, released in the destructor.
        button->retain();
        *b.slot = button;
        button->setPressedActionEnabled(true);
        button->setZoomScale(-0.2f);
        button->setTouchRect(pf::Rect(0.0f, 0.0f, 400.0f, 400.0f));
        button->setScale(0.8f);
        if (pf::Sprite* icon = pf::Sprite::create(b.icon)) {
            icon->setPosition(106.0f, 98.0f);
            icon->setScale(1.5f);
            button->setIcon(icon);
            bob(icon, pf::Vec2(0.0f, 10.0f), 0.3f);
        }
        // The click handler outlives this loop and its local table, so it captures a copy of the
        // flag and not the row.
        const bool first = b.first;
        button->addClickEventListener([this, first](pf::Ref* sender) {
            if (first)
                onClickBtn1Handler(sender);
            else
                onClickBtn2Handler(sender);
        });
        button->setPosition(b.x, 100.0f);
        m_pUILayer->addChild(button);
    }

    // The guide bit is set at the first throw press, so the guide comes up only for a player who
    // has never thrown here.
    if ((GlobalData::getGuideFlags() & kGuideBit) == 0)
        showGuide();
}

void VsBossBase::showGuide()
{
    const pf::Size& win = ZorvaneGame::getWinSize();
    const float w = win.width;
    const float h = win.height;
    // While this is set, update returns before the clock and the physics, so reading the guide
    // costs no time.
    m_bGuideShown = true;
    m_pGuideLayer = pf::Sprite::create();
    getPanelRoot()->addChild(m_pGuideLayer);

    if (pf::Button* dimmer = pf::Button::create("Images/ui/black.png")) {
        // The scales assume a 64 px picture: a 1280 x 720 window gives 20 x 11.25, just enough to
        // cover it.
        dimmer->setScale(w / 64.0f, h / 64.0f);
        dimmer->setOpacity(192);
        dimmer->setZoomScale(0.2f);
        dimmer->setPosition(w / 2.0f, h / 2.0f);
        m_pGuideLayer->addChild(dimmer);
    }
    struct tagHINT
    {
        pf::Node** slot;
        float x;
        float sign;
    };
    // The sign mirrors one hint into the other. For the left one, -1 turns the arrow by +90
    // degrees, sets it at x -30 and swings it out to -60, while the text is anchored at its left
    // edge and so extends towards the middle of the screen.
    const tagHINT hints[] = {{&m_pLeftHint, 0.2f * w, -1.0f}, {&m_pRightHint, 0.8f * w, 1.0f}};
    for (const tagHINT& hint : hints) {
        pf::Node* node = pf::Node::create();
        node->setPosition(hint.x, 100.0f);
        m_pGuideLayer->addChild(node);
        *hint.slot = node;
        if (pf::Sprite* arrow = pf::Sprite::create("Images/ui/btnGuide.png")) {
            arrow->setRotation(-90.0f * hint.sign);
            arrow->setPositionX(30.0f * hint.sign);
            bob(arrow, pf::Vec2(30.0f * hint.sign, 0.0f), 0.25f);
            node->addChild(arrow);
        }
        if (pf::Sprite* text = pf::Sprite::create("Images/ui/notesClick.png")) {
            text->setAnchorPoint(hint.sign < 0.0f ? pf::Vec2(0.0f, 0.5f) : pf::Vec2(1.0f, 0.5f));
            text->setScale(0.7f);
            node->addChild(text);
        }
    }
    // The buttons join the guide layer after the dimmer, so they lie above it and remain the part
    // that can be pressed.
    moveTo(m_pBtn1, m_pGuideLayer);
    moveTo(m_pBtn2, m_pGuideLayer);
    // The buttons stay disabled until onEnterTransitionDidFinish sees this flag and schedules
    // delayShowGuide half a second later, so a stray touch during the transition cannot dismiss
    // the guide unread.
    m_bGuidePending = true;
    enableButtons(false);
}

void VsBossBase::enableButtons(bool enabled)
{
    if (m_pBtn1 != nullptr)
        m_pBtn1->setEnabled(enabled);
    if (m_pBtn2 != nullptr)
        m_pBtn2->setEnabled(enabled);
}

void VsBossBase::delayShowGuide(float)
{
    enableButtons(true);
}

// Both throw buttons come through here on each press. Without a guide on screen it only plays the
// sound.
void VsBossBase::pressThrowButton()
{
    playSoundEffect1(kButtonSound, false);
    if (m_pGuideLayer == nullptr)
        return;
    // The first press ends the guide for good.
    m_bGuideShown = false;
    GlobalData::setGuideFlags(GlobalData::getGuideFlags() | kGuideBit);
    // The buttons must leave before the guide layer is removed, or they would be taken off the
    // screen along with it. The hints are its children and go with it, hence the cleared pointers.
    moveTo(m_pBtn1, m_pUILayer);
    moveTo(m_pBtn2, m_pUILayer);
    pf::Sprite* guide = m_pGuideLayer;
    m_pGuideLayer = nullptr;
    m_pLeftHint = nullptr;
    m_pRightHint = nullptr;
    guide->removeFromParentAndCleanup(true);
}

// The press that closes the guide also throws, so the player's first tap is not wasted.
void VsBossBase::onClickBtn1Handler(pf::Ref*)
{
    pressThrowButton();
    useSkill(9);
}

void VsBossBase::onClickBtn2Handler(pf::Ref*)
{
    pressThrowButton();
    useSkill(11);
}

void VsBossBase::pauseCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    GlobalData::setPauseBits(7);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::PAUSE_GAME);
}

// ---- Entering and leaving ---------------------------------------------------

void VsBossBase::onEnter()
{
    SceneLayerBase::onEnter();
    // If the mode is already on when the scene is entered, the music start, the fade-in and
    // delayStart are skipped, so such an entry does not reset the time left.
    const bool wasActive = GlobalData::bRainbowMode;
    if (!wasActive) {
        GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_RAINBOW);
        // The music begins silent and is brought to full volume when the transition has finished.
        GlobalData::setBackgroundMusicVolume(0.0f, GlobalData::BGD_MUSIC_RAINBOW);
        fadeInProc(kFade, false);
    }
    GlobalData::bRainbowMode = true;
    GlobalData::rainbowDistance = 0.0f;
    if (!wasActive)
        delayStart(0.0f);
}

void VsBossBase::onEnterTransitionDidFinish()
{
    SceneLayerBase::onEnterTransitionDidFinish();
    // Makes this run's hero the global player and gives up the reference to the previous one. Even
    // if both are the same object, the release cannot free it, since m_pPlayer holds a reference
    // of its own.
    if (GlobalData::spPlayer != nullptr) {
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    if (m_pPlayer != nullptr) {
        GlobalData::spPlayer = m_pPlayer;
        GlobalData::spPlayer->retain();
    }
    GlobalData::setBackgroundMusicVolume(1.0f, GlobalData::BGD_MUSIC_RAINBOW);
    if (m_bGuidePending) {
        m_bGuidePending = false;
        scheduleOnce([this](float dt) { delayShowGuide(dt); }, kGuideDelay, "delayShowGuide");
    }
}

void VsBossBase::onExitTransitionDidStart()
{
    SceneLayerBase::onExitTransitionDidStart();
    // The global reference ends as soon as the scene starts to leave, so the scene that follows
    // does not find this hero in spPlayer. The hero itself lives on through m_pPlayer.
    if (GlobalData::spPlayer != nullptr) {
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    GlobalData::clearPauseBits(3);
}

void VsBossBase::onFadeOutEnd()
{
    SceneLayerBase::onFadeOutEnd();
    pf::Engine::getInstance()->popScene();
}

// Sets the clock and the end ramp to their full values. Until m_bStarted is set here, update does
// nothing beyond the base layer's part.
void VsBossBase::delayStart(float)
{
    GlobalData::clearPauseBits(3);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESUME_GAME);
    m_fTimeLeft = kRunSeconds;
    m_fEndRamp = 1.0f;
    m_bStarted = true;
}

// ---- Frame ------------------------------------------------------------------

void VsBossBase::update(float dt)
{
    SceneLayerBase::update(dt);
    if (!m_bStarted || m_bGuideShown)
        return;
    m_fTimeLeft -= dt;
    advanceDelayCall(dt);
    // The cast cuts towards zero, so 19.98 seconds left shows 19. The label is touched only when
    // the whole second changes, and max keeps it at 0 once the clock runs below -1.
    const int seconds = int(m_fTimeLeft);
    if (seconds != m_nLastSeconds) {
        m_nLastSeconds = seconds;
        if (m_pTimerCounter != nullptr)
            m_pTimerCounter->setNum(std::max(seconds, 0), 0.0f, false, false);
    }
    // After the time is out the run goes on for about one more second while the ramp falls from 1
    // to 0, which lets the last throws land. Only then is the end requested, and the test for a
    // negative flag keeps it from being requested twice.
    if (m_fTimeLeft < 0.0f) {
        m_fEndRamp -= dt;
        if (m_fEndRamp < 0.0f && m_nEndFlag < 0) {
            m_nEndFlag = 1;
            enableButtons(false);
        }
        m_fEndRamp = std::max(m_fEndRamp, 0.0f);
    } else {
        // If an event puts time back on the clock during the ramp, the ramp climbs again at the
        // same rate up to 1.
        m_fEndRamp = std::min(m_fEndRamp + dt, 1.0f);
    }
    float& distance = GlobalData::rainbowDistance;
    // The course moves at one and a half times the normal speed: 400 px/s at a 0.02 s frame adds
    // 12 px. It stands still until the first landing.
    if (!GlobalData::sbWaitForFirstLanding)
        distance += GlobalData::normalSpeed * dt * 1.5f;
    if (m_pCloudLayer != nullptr)
        m_pCloudLayer->scrollManually(dt);
    // The world layer slides left by the distance while the rainbow and the ground box are moved
    // right by the same amount, so both stay put on the screen. The ground has to be moved before
    // the physics step, so that the units stand on it at its new place.
    m_pWorldLayer->setPosition(-distance, -GlobalData::getInstance()->getVertPosY());
    if (m_pRainbow != nullptr)
        m_pRainbow->setPositionX(distance);
    m_pGroundBox->locateTo(distance, kGroundY);

    // PreSolve runs inside this call, so buffs and landings from contacts are already set when the
    // hero and the boss update below.
    m_pPhysics->advance(dt);
    if (m_pPlayer != nullptr)
        m_pPlayer->update(dt);
    if (m_pBoss != nullptr)
        m_pBoss->update(dt);
    updateSkills(dt);
    updateCoinEffects(dt);
    // Done after all updates so that nodes and bodies agree at the end of the frame. Static bodies
    // are skipped, and so are bodies that no scene object owns.
    for (b2Body* body = m_pWorld->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() == b2_staticBody)
            continue;
        if (SceneObjectBase* object = SceneObjectBase::fromBody(body))
            object->synchPos(body);
    }
    // Setting the flag to 0 makes the fade start once: the tests that raise it to 1 ask for a
    // negative value, which it no longer has.
    if (m_nEndFlag >= 1) {
        m_nEndFlag = 0;
        fadeOutProc(kFade, false);
    }
}

void VsBossBase::runSideRules(float bossHP)
{
    if (m_pHPBar != nullptr)
        m_pHPBar->setValue(bossHP * 10.0f);
    if (m_pPlayer == nullptr || m_pBoss == nullptr)
        return;
    const float distance = GlobalData::rainbowDistance;
    const float w = GlobalData::sScreenWidth;
    const float px = m_pPlayer->getPositionX();
    const float bx = m_pBoss->getPositionX();
    // An escaped boss ends the run without the one second ramp; the next update sees the flag and
    // starts the fade.
    if (m_side.wolf && bx > distance + GlobalData::sKeyPos9 && m_nEndFlag < 0)
        m_nEndFlag = 1;

    // A catch needs both units free of these buffs and on the screen. While the boss is dead,
    // fallen or already catching, or the hero is bitten, fallen or dead, no new one begins.
    const bool bossFree = !(m_pBoss->hasBuff(BUFF_DEAD) || m_pBoss->hasBuff(BUFF_CATCH) || m_pBoss->hasBuff(BUFF_FELL));
    const bool playerFree =
        !(m_pPlayer->hasBuff(BUFF_BITTEN) || m_pPlayer->hasBuff(BUFF_FELL) || m_pPlayer->hasBuff(BUFF_DEAD));
    const auto onScreen = [distance, w](float x) { return x > distance && x < distance + w; };
    if (bossFree && playerFree && onScreen(px) && onScreen(bx)) {
        // The rabbit side's boss catches from behind; the wolf hero catches the boss ahead.
        const float gap = m_side.wolf ? bx - px : px - bx;
        // The gap is negative when the catcher has run past the other unit, and then nothing
        // happens. On the rabbit side a hero at 900 and a boss at 750 give 150, which is below 200
        // and so a catch.
        if (gap >= 0.0f && gap < kCatchDistance) {
            UnitBase* catcher = m_side.wolf ? static_cast<UnitBase*>(m_pPlayer) : m_pBoss;
            UnitBase* caught = m_side.wolf ? static_cast<UnitBase*>(m_pBoss) : m_pPlayer;
            catcher->addBuffEx(BUFF_CATCH, kCatchSeconds, 0, 0);
            caught->addBuffEx(BUFF_BITTEN, kBittenSeconds, 0, 0);
            enableButtons(false);
        }
    }

    // Pins the hero to a fixed share of the screen: with a share of 0.8, a width of 1280 and a
    // distance of 500 the target is 1524. Drift of up to 10 px is left to the physics, and the
    // height is never touched, so jumps and falls go on.
    const float target = m_side.playerScreenShare * w + distance;
    if (std::fabs(m_pPlayer->getPositionX() - target) > kHoldTolerance)
        m_pPlayer->locateTo(target, m_pPlayer->getPositionY());
}

// ---- Throws -----------------------------------------------------------------

void VsBossBase::useSkill(int kind)
{
    if (m_pPlayer != nullptr)
        m_pPlayer->addBuffEx(BUFF_THROW, kThrowBuffSeconds, 0, 0);
    // The wait is counted by advanceDelayCall in update, so a pending throw stands still whenever
    // update returns early. The kind travels along as the call's int value.
    delayCall(m_side.throwDelay, [this](void* data, int value) { delayCreateEffectItem(data, value); }, nullptr,
              kind);
}

void VsBossBase::delayCreateEffectItem(void*, int kind)
{
    // The hero is looked up when the delay ends, not when the button is pressed, so the item
    // leaves from where he is by then.
    if (m_pPlayer == nullptr)
        return;
    BossBombBase* item = BossBombBase::create(kind);
    if (item == nullptr)
        return;
    // This reference belongs to m_vecThrown and is given back by updateSkills or dropAll.
    item->retain();
    item->initPhysicsBody(m_pWorld);
    const pf::Vec2 at = m_pPlayer->getPosition() + m_side.throwOffset;
    item->locateTo(at.x, at.y);
    m_vecThrown.push_back(item);
    m_pWorldLayer->addChild(item);
}

void VsBossBase::delaySecondStone(void*, int kind)
{
    useSkill(kind);
}

void VsBossBase::updateSkills(float dt)
{
    // Walks from the newest item to the oldest, so erasing one does not shift those still to be
    // visited. An item whose advance returns false is finished and leaves the list, the layer and
    // memory together.
    for (size_t i = m_vecThrown.size(); i-- > 0;) {
        BossBombBase* item = m_vecThrown[i];
        if (!item->advance(m_pBoss, dt)) {
            m_vecThrown.erase(m_vecThrown.begin() + long(i));
            item->removeFromParentAndCleanup(true);
            item->release();
        }
    }
}

// Drops only the items already in flight. A throw still waiting in its delayed call is not
// cancelled and can add an item afterwards.
void VsBossBase::clearSkills()
{
    dropAll(m_vecThrown);
}

// ---- Coins for hits ---------------------------------------------------------------

void VsBossBase::onAddCoinEffectHandler(pf::EventCustom* event)
{
    if (event == nullptr || event->getUserData() == nullptr || m_pBoss == nullptr)
        return;
    // Copied at once: it lives in the sender's frame.
    const int kind = *static_cast<const int*>(event->getUserData());
    // Raises the starting point from the boss's origin to its body; a wolf gets a higher point
    // than the other bosses.
    const pf::Vec2 offset = m_pBoss->isWolf() ? pf::Vec2(40.0f, 170.0f) : pf::Vec2(0.0f, 100.0f);
    addCoinEffect(kind, m_pBoss->getPosition() + offset);
}

void VsBossBase::addCoinEffect(int kind, const pf::Vec2& position)
{
    const int coins = kind == 7 ? 100 : (kind == 9 ? 2 : 1);
    // The money is paid before any coin flies, so a coin that cannot be created or is dropped
    // early costs the player nothing.
    GlobalData::getInstance()->incrNumOfCoins(coins);

    float middle = position.x;
    if (m_pPlayer != nullptr && m_pBoss != nullptr)
        middle = (m_pPlayer->getPositionX() + m_pBoss->getPositionX()) * 0.5f;
    // The world layer scrolls and the HUD layer does not, so points are taken through world space
    // to land at the same spot on the screen.
    const auto toUi = [this](const pf::Vec2& p) {
        return m_pUILayer->convertToNodeSpace(m_pWorldLayer->convertToWorldSpace(p));
    };
    const pf::Vec2 top = toUi(pf::Vec2(middle, 720.0f));
    const pf::Vec2 hit = toUi(position);

    // The coins are split so that value times count equals the payment. 100 coins fly as ten coins
    // worth 10, spaced 384 apart, from 1728 left to 1728 right of the middle; 2 coins aim 400 to
    // either side; a single coin aims straight at the middle.
    const int value = coins > 10 ? 10 : 1;
    const int count = coins > 10 ? coins / 10 : coins;
    const float spacing = coins <= 2 ? 800.0f : 3840.0f / float(count);
    float x = top.x - float(count - 1) * spacing * 0.5f;
    for (int i = 0; i < count; ++i, x += spacing) {
        pf::Vec2 direction = pf::Vec2(x, top.y) - hit;
        // Only the direction is wanted, so it is cut to length 1. If the hit lies exactly on the
        // target the length is 0 and the division is skipped.
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        if (length > 0.0f)
            direction = direction * (1.0f / length);
        UICoinEffect* coin = UICoinEffect::create();
        if (coin == nullptr)
            continue;
        coin->initWidthArgs(value, direction, randomFloat(150.0f, 500.0f));
        coin->setPosition(hit);
        coin->retain();
        m_vecCoinEffects.push_back(coin);
        m_pUILayer->addChild(coin);
    }
}

void VsBossBase::updateCoinEffects(float dt)
{
    // Goes backwards for the same reason as updateSkills. A negative state marks a coin whose
    // flight is over.
    for (size_t i = m_vecCoinEffects.size(); i-- > 0;) {
        UICoinEffect* coin = m_vecCoinEffects[i];
        coin->update(dt);
        if (coin->getState() < 0) {
            m_vecCoinEffects.erase(m_vecCoinEffects.begin() + long(i));
            coin->removeFromParentAndCleanup(true);
            coin->release();
        }
    }
}

void VsBossBase::clearCoinEffects()
{
    dropAll(m_vecCoinEffects);
}

void VsBossBase::onCoinAnimationHandler(pf::EventCustom* event)
{
    const int* value = event != nullptr ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (value == nullptr || m_pCoinCounter == nullptr)
        return;
    const int n = *value;
    m_pCoinCounter->incrNum(n, 0.0f, n > 1);
}

void VsBossBase::onBossStoneEffectHandler(pf::EventCustom* event)
{
    if (event == nullptr || event->getUserData() == nullptr)
        return;
    const int value = *static_cast<const int*>(event->getUserData());
    playSoundEffect(kClickSound, false);
    m_fTimeLeft = kStoneTime;
    enableButtons(false);
    useSkill(7);
    if (value == 15)
        delayCall(kSecondStoneDelay, [this](void* data, int kind) { delaySecondStone(data, kind); }, nullptr, 7);
}

void VsBossBase::onBossSceneEndHandler(pf::EventCustom*)
{
    // Does not end the scene at once: the next update takes the clock below 0, and the ramp there
    // still grants about a second before the fade.
    m_fTimeLeft = 0.0f;
}

// ---- Contacts (inside the step) ---------------------------------------------

void VsBossBase::PreSolve(b2Contact* contact, const b2Manifold* oldManifold)
{
    SceneObjectBase* a = SceneObjectBase::fromBody(contact->GetFixtureA()->GetBody());
    SceneObjectBase* b = SceneObjectBase::fromBody(contact->GetFixtureB()->GetBody());
    if (a == nullptr || b == nullptr)
        return;
    // The part of the tag above the low eight bits is the body's category: a ground tile with tag
    // 256 gives 1. The tests below treat 2 as the hero and 3 as the boss, and contacts with
    // neither keep their normal collision.
    const int ca = a->getBodyTag() >> 8;
    const int cb = b->getBodyTag() >> 8;
    SceneObjectBase* player = ca == 2 ? a : (cb == 2 ? b : nullptr);
    SceneObjectBase* boss = ca == 3 ? a : (cb == 3 ? b : nullptr);
    if (player == nullptr && boss == nullptr)
        return;
    // An old manifold without points means the two were not touching in the previous step, so this
    // is the first moment of the contact.
    const bool fresh = oldManifold == nullptr || oldManifold->pointCount == 0;
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();

    if (player != nullptr && boss != nullptr) {
        auto* unit = dynamic_cast<UnitBase*>(boss);
        if (!m_side.wolf && unit != nullptr && !unit->hasBuff(BUFF_CATCH) && !unit->hasBuff(BUFF_HAPPY) && fresh &&
            player->getPositionX() < GlobalData::getInstance()->getRightBorder())
            dispatcher->dispatchCustomEvent(UserEvent::KILL_PLAYER);
        // The hero and the boss pass through each other on both sides. Box2D keeps a contact
        // disabled for the current step only, so this has to be repeated on each call.
        contact->SetEnabled(false);
        return;
    }

    SceneObjectBase* self = player != nullptr ? player : boss;
    SceneObjectBase* other = self == a ? b : a;
    auto* unit = dynamic_cast<UnitBase*>(self);
    const int co = other->getBodyTag() >> 8;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // From the unit towards the other body.
    const b2Vec2 normal = self == a ? manifold.normal : -manifold.normal;
    const float ny = std::fabs(normal.y);

    // A normal steeper than 45 degrees counts as floor: (0.6, 0.8) is a landing, (0.8, 0.6) is the
    // side of a tile. A new floor contact lands the unit only while it falls, so one on its way up
    // is not stopped. For a side, a true answer from onContactWithTile lets the unit pass. In a
    // contact that goes on, only the boss reports landings, and only on nearly level ground.
    if (co == 1 && unit != nullptr) {
        if (!fresh) {
            if (boss != nullptr && ny > 0.8f)
                unit->onLanding(other, contact, oldManifold);
        } else if (ny > 0.707f) {
            if (unit->getVelocity().y < 0.0f)
                unit->onLanding(other, contact, oldManifold);
        } else {
            contact->SetEnabled(!unit->onContactWithTile(other, normal));
        }
        return;
    }
    // The mark is set to -1 at the first touch, so an item that overlaps the boss for several
    // steps is reported once. The tag is passed by address from this frame, so a listener has to
    // copy it during the dispatch.
    if (boss != nullptr && co == 6) {
        int* mark = static_cast<int*>(other->getUserData());
        if (mark != nullptr && *mark > 0) {
            *mark = -1;
            int tag = other->getBodyTag();
            dispatcher->dispatchCustomEvent(UserEvent::ENEMY_EFFECT, &tag);
        }
    }
    // Apart from the ground nothing may push the hero or the boss; items touch them, are reported
    // above and fly on through.
    contact->SetEnabled(false);
}
