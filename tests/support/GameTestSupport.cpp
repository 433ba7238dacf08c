/*
 * Gives the game fixtures a clean process state around each test. A set-up makes a temporary
 * folder and the design view before the game data exists; the teardown runs the full reset and
 * only then removes the folder. The state lives in the singletons of the game and platform, so the
 * order inside the reset matters more than the single calls.
 */
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "SceneLayerBase.h"
#include "SceneLogic/XWorld.h"
#include "ZorvaneGame.h"
#include "data/ConditionSet.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/NpcDefine.h"
#include "data/StageConfigData.h"
#include "data/VersusData.h"
#include "foundation/AtlasImage.h"
#include "foundation/DebugOutput.h"
#include "foundation/GameServerConfig.h"
#include "foundation/SpinePool.h"
#include "foundation/TextConfig.h"
#include "foundation/UserSetting.h"
#include "hud/QuitPanel.h"
#include "hud/MainPanel.h"
#include "platform/Node.h"
#include "net/NetMsgBase.h"
#include "objects/Coin.h"
#include "net/NetService.h"
#include "platform/AudioEngine.h"
#include "platform/EffectPlayer.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/SpriteFrameCache.h"
#include "platform/View.h"
#include "screens/LoginReward.h"
#include "screens/RankingPanel.h"

namespace {
// Shared by the making and the removing of folders, so that the guard on removal matches exactly
// what was made.
const std::string kTempPrefix = "/tmp/zorvane-";
} // namespace

void GameTestSupport::resetAll()
{
    // The game object first: it holds on to the services below.
    ZorvaneGame::resetForTests();
    NetService::resetForTests();
    NetMsgBase::resetForTests();
    // The published hero holds a reference the statics' reset would drop unreleased.
    if (GlobalData::spPlayer != nullptr) {
        // Gives back the reference first, then clears the pointer so that nothing later in the
        // reset finds a released hero.
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    GlobalData::resetForTests();
    VersusData::resetForTests();
    LevelConfig::resetForTests();
    StageConfigData::resetForTests();
    NpcDefine::resetForTests();
    XWorld::removeAllBodies();
    MainPanel::destroyInstance();
    Coin::resetForTests();
    ConditionSet::resetForTests();
    TextConfig::resetForTests();
    GameServerConfig::resetForTests();
    UserSetting::resetForTests();
    DataClock::resetForTests();
    SceneLayerBase::resetForTests();
    QuitPanel::resetForTests();
    LoginReward::resetForTests();
    RankingPanel::resetForTests();
    // The overlay writes its log file on the way out, so before the file system.
    DebugOutput::resetForTests();
    SpinePool::resetForTests();
    AtlasImage::removeAllAtlasImages();

    pf::HttpClient::resetForTests();
    pf::EffectPlayer::resetForTests();
    pf::AudioEngine::resetForTests();
    pf::SpriteFrameCache::resetForTests();
    pf::Engine::resetForTests();
    pf::View::resetContextAttributesForTests();
    pf::FileSystem::getInstance()->resetForTests();
    // The log goes last, so that lines written during the resets above still reach the sink the
    // test installed.
    pf::resetLogForTests();
}

std::string GameTestSupport::makeTempFolder(const std::string& name)
{
    // The name "save" gives "/tmp/zorvane-save-XXXXXX"; mkdtemp replaces the six X in place, so
    // the text must be writable and the finished path is read back from it.
    std::string pattern = kTempPrefix + name + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder like " << pattern;
        return std::string();
    }
    return pattern;
}

// An empty path and "/" both differ from the prefix, and the bare prefix "/tmp/zorvane-" is turned
// away by the length test, as it names no folder made here.
void GameTestSupport::removeFolder(const std::string& path)
{
    // Only what makeTempFolder made: a fixture whose set-up failed early must not
    // remove whatever its still empty or bare "/" folder text names.
    if (path.compare(0, kTempPrefix.size(), kTempPrefix) != 0 || path.size() <= kTempPrefix.size())
        return;
    // With an error code the call reports file errors there instead of throwing, so a teardown
    // goes on even when a file cannot be deleted.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void GameTestSupport::useDesignView()
{
    // The view has the same size as the design, so both ratios (1280/1280 and 720/720) are 1: one
    // design unit is one view pixel and show-all leaves no bars.
    pf::View* view = pf::View::create("Zorvane", pf::Rect(0, 0, 1280, 720));
    view->setDesignResolutionSize(1280, 720, pf::ResolutionPolicy::SHOW_ALL);
    pf::Engine::getInstance()->setView(view);
}
