/*
 * Flies a crow to the left with caws and, for some crows, droppings at random intervals. init()
 * takes a skeleton from the pool and draws the random values; update() waits until the crow
 * reaches the right edge of the screen, then sets its velocity and runs both timers until it
 * passes the left edge. A dropping is only requested here, by an event with its position. The
 * skeleton is released from cleanup() and from the destructor.
 */
#include "objects/Crow.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/SpinePool.h"
#include "foundation/Utils.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/MoveBy.h"
#include "platform/base/Random.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"

#include <box2d/box2d.h>

const char* const Crow::kSkeletonFile = "Spines/wuya/wuya";
const char* const Crow::kCawSound = "Audio/wuya.ogg";
const pf::Vec2 Crow::kDropOffset(30.0f, -38.0f);

namespace {
const char* const kDropKey = "crow_drop";
constexpr float kDropDelay = 0.05f;
constexpr int kDroppingStageLevel = 41;

float nextCawTime()
{
    // Gives 0.3 to 1.8 s between caws.
    return 0.3f + pf::Random::nextFloat(0.0f, 1.5f);
}
}

Crow::Crow()
    : NpcBase(kSkeletonFile, NpcDefine::NPC_TYPE_CROW)
{
}

Crow* Crow::create()
{
    auto* crow = new Crow();
    if (crow->init()) {
        crow->autorelease();
        return crow;
    }
    delete crow;
    return nullptr;
}

Crow::~Crow()
{
    releaseSkeleton();
}

bool Crow::drawDroppings()
{
    GlobalData* data = GlobalData::getInstance();
    if (data->getGameMode() > GlobalData::GAME_MODE_STAGE) {
        // Beyond the stage mode the level plays no part: roughly three crows in ten drop.
        return pf::Random::nextInt(0, 100) < 30;
    }
    const int level = data->getStageLevel();
    // The limit grows by 4 a level: 34 at level 41, 70 at level 50, and 102 at level 58, from
    // where every crow drops.
    return level >= kDroppingStageLevel && pf::Random::nextInt(0, 100) < 4 * level - 130;
}

bool Crow::init()
{
    // No picture child and no start(): the skeleton is the crow.
    if (!pf::Sprite::init()) {
        return false;
    }
    m_pSkeleton = SpinePool::getInstance()->createInstance(kSkeletonFile);
    // Without a skeleton init() still succeeds, and the crow flies and caws unseen.
    if (m_pSkeleton != nullptr) {
        m_pSkeleton->setAnimation(0, "fly", true);
        m_pSkeleton->setPositionY(-20.0f);
        addChild(m_pSkeleton);
    }
    // Drawn once, so a crow either drops throughout its flight or not at all.
    m_bDropsDroppings = drawDroppings();
    m_fDropTimer = pf::Random::nextFloat(0.5f, 1.5f);
    // Negative for leftward flight, and fixed here: a later change of normalSpeed does not reach
    // this crow.
    m_fFlightSpeed = -0.5f * GlobalData::normalSpeed;
    return true;
}

void Crow::configSpineMix(pf::SkeletonNode*, void*)
{
}

void Crow::start()
{
    // Equal relative moves up and down, so the 0.2 s cycle bobs the crow without shifting its
    // height over time.
    runAction(pf::RepeatForever::create(
        pf::Sequence::create(pf::EaseSineInOut::create(pf::MoveBy::create(0.1f, pf::Vec2(0.0f, 6.0f))),
                             pf::EaseSineInOut::create(pf::MoveBy::create(0.1f, pf::Vec2(0.0f, -6.0f))), nullptr)));
}

void Crow::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Crow::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES)) {
        return;
    }
    const float distance = GlobalData::getInstance()->getDistance();
    const float x = getPositionX();
    if (!m_bFlying) {
        if (x < distance + GlobalData::sScreenWidth) {
            m_bFlying = true;
            setVelocity(pf::Vec2(m_fFlightSpeed, 0.0f));
            playSoundEffect(kCawSound, false);
            m_fCawTimer = nextCawTime();
        }
        // Until the crow flies, neither timer runs, so the first dropping is timed from its entry
        // and not from its creation.
        return;
    }
    // Past the left edge the crow keeps its velocity but makes no more sounds or droppings.
    if (x <= distance) {
        return;
    }
    m_fCawTimer -= dt;
    m_fDropTimer -= dt;
    if (m_fCawTimer < 0.0f) {
        m_fCawTimer = nextCawTime();
        playSoundEffect(kCawSound, false);
    }
    if (m_fDropTimer < 0.0f) {
        // Restarted for crows without droppings too; the interval is 1.2 to 2.4 s.
        m_fDropTimer = 1.2f + pf::Random::nextFloat(0.0f, 1.2f);
        if (m_bDropsDroppings) {
            scheduleOnce([this](float step) { delayCreateShit(step); }, kDropDelay, kDropKey);
        }
    }
}

void Crow::delayCreateShit(float)
{
    // Read when the delay is over, so the point follows the crow's flight: at (500, 300) the
    // dropping starts at (530, 262).
    pf::Vec2 point = getPosition() + kDropOffset;
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::NPC_SHIT, &point);
}

void Crow::releaseSkeleton()
{
    releasePooledSkeleton(m_pSkeleton);
}

void Crow::cleanup()
{
    releaseSkeleton();
    NpcBase::cleanup();
}
