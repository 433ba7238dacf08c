/*
 * Boots the game and reacts when the app goes to the background and comes back. Launch works in a
 * fixed order: view and design resolution, audio, the table of singletons, the bonus run hook,
 * then the first scene, whose layer uses several of those singletons as soon as it is initialized.
 * A new singleton that the first scene needs therefore belongs in the table.
 */
#include "AppDelegate.h"

#include "ComLogoScene.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/RabbitRainbow.h"
#include "SceneLogic/RabbitVsBoss.h"
#include "SceneLogic/WolfRainbow.h"
#include "SceneLogic/WolfVsBoss.h"
#include "SceneWrapper.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/DebugOutput.h"
#include "foundation/TextConfig.h"
#include "net/NetService.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"

bool ISTEACH_JUMP = false;

namespace {

// Game pause flags (1, 2 and 4) that keep the music paused on coming back.
constexpr unsigned kGamePauseMask = 7;
constexpr unsigned kBackgroundMusicFlag = 1;

// GlobalData reads the visible size, so it comes after the design resolution.
const std::vector<AppDelegate::tagLAUNCH_STEP> kLaunchSteps = {
    {"GlobalData", [] { GlobalData::getInstance(); }},
    {"VersusData", [] { VersusData::getInstance(); }},
    {"TextConfig", [] { TextConfig::getInstance(); }},
    {"NetService", [] { NetService::getInstance(); }},
    {"ZorvaneGame", [] { ZorvaneGame::getInstance(); }},
};

} // namespace

const std::vector<AppDelegate::tagLAUNCH_STEP>& AppDelegate::getLaunchSteps()
{
    return kLaunchSteps;
}

pf::Scene* AppDelegate::createBonusRun(int kind, bool wolfSide)
{
    // Just the value 1 selects the boss run; 0, 2 or a negative kind ends up in the rainbow run
    // below.
    if (kind == 1)
        return wolfSide ? WolfVsBoss::createScene() : RabbitVsBoss::createScene();
    return wolfSide ? WolfRainbow::createScene() : RabbitRainbow::createScene();
}

void AppDelegate::initViewAttributes()
{
    // Four color channels of 8 bits, 24 depth bits and 8 stencil bits make 64 bits per pixel.
    pf::ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    pf::View::setContextAttributes(attributes);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    pf::Engine* engine = pf::Engine::getInstance();
    // A view that is already installed is kept; otherwise one of the design size, 1280 by 720, is
    // created.
    if (engine->getView() == nullptr) {
        engine->setView(pf::View::create("Zorvane", pf::Rect(0.0f, 0.0f, kDesignWidth, kDesignHeight)));
    }
    engine->getView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, pf::ResolutionPolicy::SHOW_ALL);
    engine->setNotificationNode(DebugOutput::getInstance());
    // 1/30 s is about 33 ms a frame, so 30 frames a second.
    engine->setAnimationInterval(static_cast<float>(1.0 / 30.0));
    pf::AudioEngine::lazyInit();

    for (const tagLAUNCH_STEP& step : kLaunchSteps) {
        // Logged before the step runs, so if a constructor hangs or crashes, the last name in the
        // log is the one at fault.
        pf::logDebug("launch: %s", step.name);
        step.create();
    }

    // bonusRunMaker() gives an assignable reference; the pointer has to be in place before a run
    // layer asks for a bonus run.
    BrakmoorSceneLayer::bonusRunMaker() = &AppDelegate::createBonusRun;

    ISTEACH_JUMP = false;
    engine->runWithScene(ComLogoScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    pf::Engine::getInstance()->stopAnimation();
    GlobalData::setBackgroundMusicPauseBits(kBackgroundMusicFlag);
    NetService::onEnterBackground();
}

void AppDelegate::applicationWillEnterForeground()
{
    pf::Engine::getInstance()->startAnimation();
    // With one of the game pause flags set, music flag 1 stays as it is, so returning to the app
    // does not start music over a paused game.
    if (!GlobalData::anyPauseBitSet(kGamePauseMask)) {
        GlobalData::clearBackgroundMusicPauseBits(kBackgroundMusicFlag);
    }
}
