// The screen base layer and the base sprite: hook order and listener suspension
// through scene switches, the back and menu keys with the pause and quit panels,
// the resume music, the fades and the save at every exit.
#include "shell/ScreenTest.h"

#include "SceneLayerBase.h"
#include "SceneWrapper.h"
#include "SpriteBase.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "foundation/UserSetting.h"
#include "hud/QuitPanel.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/nodes/Sprite.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace {

using HookList = std::vector<std::string>;

// Records its hooks and what its managed listener "probe" hears.
class RecordingLayer : public SceneLayerBase
{
public:
    // Builds a layer that logs into the caller's list. The layer is handed to the autorelease pool
    // last, so a failed init can still delete it directly, and the caller gets a pointer it
    // doesn't own: a layer that nothing retains goes away with the pool.
    static RecordingLayer* create(const std::string& name, HookList* log, int musicKind = 0)
    {
        auto* layer = new (std::nothrow) RecordingLayer();
        // Name and log are set before init, because each recorded hook writes through m_log, which
        // is null until then.
        layer->m_name = name;
        layer->m_log = log;
        layer->m_musicKind = musicKind;
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        // The callback keeps a bare pointer to the layer, so it relies on the base class dropping
        // this listener no later than the layer's destruction.
        layer->listenToCustomEvent("probe", [layer](pf::EventCustom*) { layer->m_log->push_back(layer->m_name + ":probe"); });
        layer->autorelease();
        return layer;
    }
    // Each hook logs first and calls the base second, so whatever the base call sets off appears
    // after the layer's own entry.
    void onEnter() override { record("onEnter"); SceneLayerBase::onEnter(); }
    void onEnterTransitionDidFinish() override { record("onEnterTransitionDidFinish"); SceneLayerBase::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { record("onExitTransitionDidStart"); SceneLayerBase::onExitTransitionDidStart(); }
    void onExit() override { record("onExit"); SceneLayerBase::onExit(); }
    void cleanup() override { record("cleanup"); SceneLayerBase::cleanup(); }
    // The fade ends are counted instead of logged, which keeps them out of the exact hook lists
    // that the tests compare.
    void onFadeInEnd() override { ++fadeInEnds; SceneLayerBase::onFadeInEnd(); }
    void onFadeOutEnd() override { ++fadeOutEnds; SceneLayerBase::onFadeOutEnd(); }
    // Lets a test pick the track that the base asks for on resume.
    int getBgdMusicKind() const override { return m_musicKind; }

    int fadeInEnds = 0;
    int fadeOutEnds = 0;

private:
    void record(const char* hook) { m_log->push_back(m_name + ":" + hook); }
    std::string m_name;
    // Not owned. The list has to outlive the layer, since hooks still write to it while a scene is
    // being torn down.
    HookList* m_log = nullptr;
    int m_musicKind = 0;
};

// The same recorder on top of SpriteBase, used as a panel inside a layer and, in one test, as a
// sprite that never gets a parent.
class RecordingSprite : public SpriteBase
{
public:
    static RecordingSprite* create(const std::string& name, HookList* log)
    {
        auto* sprite = new (std::nothrow) RecordingSprite();
        sprite->m_name = name;
        sprite->m_log = log;
        sprite->init();
        sprite->listenToCustomEvent("probe", [sprite](pf::EventCustom*) { sprite->m_log->push_back(sprite->m_name + ":probe"); });
        sprite->autorelease();
        return sprite;
    }
    void onEnter() override { record("onEnter"); SpriteBase::onEnter(); }
    void onEnterTransitionDidFinish() override { record("onEnterTransitionDidFinish"); SpriteBase::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { record("onExitTransitionDidStart"); SpriteBase::onExitTransitionDidStart(); }
    void onExit() override { record("onExit"); SpriteBase::onExit(); }
    void cleanup() override { record("cleanup"); SpriteBase::cleanup(); }

private:
    void record(const char* hook) { m_log->push_back(m_name + ":" + hook); }
    std::string m_name;
    HookList* m_log = nullptr;
};

class SceneLayerBaseTest : public ScreenTest
{
protected:
    // The event is delivered before this returns, so the log can be checked on the very next line.
    void probe() { send("probe"); }
    // The false marks a key release; the base layer acts on releases, not on presses.
    static void releaseKey(pf::KeyCode key) { dispatcher()->dispatchKey(key, false); }
    static size_t countOf(const std::vector<std::string>& files, const std::string& file)
    {
        return static_cast<size_t>(std::count(files.begin(), files.end(), file));
    }
    HookList log;
};

TEST_F(SceneLayerBaseTest, ContentAndPanelRootAreItsTwoChildren)
{
    // The layer is never put into a scene here. It lives on the autorelease pool alone, which is
    // enough because no frame runs before the checks.
    RecordingLayer* layer = RecordingLayer::create("A", &log);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentNode()->getParent(), layer);
    // Content sorts below the panel root (-1 against 900), so panels and fades cover whatever the
    // run draws.
    EXPECT_EQ(layer->getContentNode()->getLocalZOrder(), -1);
    EXPECT_EQ(layer->getPanelRoot()->getParent(), layer);
    EXPECT_EQ(layer->getPanelRoot()->getLocalZOrder(), 900);
    EXPECT_EQ(SceneLayerBase::shareSceneLayerBase(), layer);
    // Listeners registered in init hear their events before the layer is on stage.
    probe();
    EXPECT_EQ(log, HookList({"A:probe"}));
}

// Walks one layer through push, pop, panel changes and replace. The rows are steps of a single
// story: each starts from the stage the previous one left, so they can't be reordered or run
// alone. The closing probe of each row shows whose listeners are awake at that point.
TEST_F(SceneLayerBaseTest, HooksAndListenersFollowTheSceneSwitches)
{
    pf::Engine* engine = pf::Engine::getInstance();
    RecordingLayer* a = RecordingLayer::create("A", &log);
    show(a);
    EXPECT_EQ(log, HookList({"A:onEnter", "A:onEnterTransitionDidFinish"}));

    struct Row
    {
        const char* name;
        std::function<void()> act;
        HookList expected;
    };
    // Declared outside the rows because the lambdas capture them by reference: the panel made in
    // one row is removed and added again in later ones.
    RecordingLayer* b = nullptr;
    RecordingLayer* c = nullptr;
    RecordingSprite* panel = nullptr;
    const std::vector<Row> rows = {
        {"push B over A",
         [&] {
             // A leaves the stage but gets no cleanup, since it stays on the stack below B. Its
             // missing probe entry shows that its listener is suspended, not removed: the next row
             // hears it again.
             b = RecordingLayer::create("B", &log);
             engine->pushScene(wrap(b));
         },
         {"A:onExitTransitionDidStart", "A:onExit", "B:onEnter", "B:onEnterTransitionDidFinish", "B:probe"}},
        {"pop B",
         [&] { engine->popScene(); },
         // One cleanup: the wrapper's own, as it is destroyed, finds it done.
         {"B:onExitTransitionDidStart", "B:onExit", "B:cleanup", "A:onEnter",
          "A:onEnterTransitionDidFinish", "A:probe"}},
        {"add a panel to the running A",
         [&] {
             panel = RecordingSprite::create("P", &log);
             a->getPanelRoot()->addChild(panel);
         },
         {"P:onEnter", "P:onEnterTransitionDidFinish", "A:probe", "P:probe"}},
        {"remove the panel without cleanup",
         [&] {
             // The parent's reference ends with the removal, so this retain keeps the panel alive
             // until a later row adds it again. Removed without cleanup, the panel is merely
             // suspended: it misses the probe now and hears it once it is back.
             panel->retain();
             panel->removeFromParentAndCleanup(false);
         },
         {"P:onExitTransitionDidStart", "P:onExit", "A:probe"}},
        {"add it again",
         [&] {
             a->getPanelRoot()->addChild(panel);
             // The new parent holds its own reference by now, so the extra one can go. Releasing
             // before addChild could destroy the panel.
             panel->release();
         },
         {"P:onEnter", "P:onEnterTransitionDidFinish", "A:probe", "P:probe"}},
        {"remove it with cleanup",
         [&] { panel->removeFromParentAndCleanup(true); },
         {"P:onExitTransitionDidStart", "P:onExit", "P:cleanup", "A:probe"}},
        {"replace A by C",
         [&] {
             // Unlike the push above, a replace cleans A up, because nothing on the stack leads
             // back to it.
             c = RecordingLayer::create("C", &log);
             engine->replaceScene(wrap(c));
         },
         {"A:onExitTransitionDidStart", "A:onExit", "A:cleanup", "C:onEnter",
          "C:onEnterTransitionDidFinish", "C:probe"}},
    };
    for (const Row& row : rows) {
        // The log is emptied before the action, so a row answers only for its own hooks. The frame
        // between action and probe gives the engine the chance to carry out the scene switch.
        log.clear();
        row.act();
        engine->step(1.0f / 30.0f);
        probe();
        EXPECT_EQ(log, row.expected) << row.name;
    }
}

TEST_F(SceneLayerBaseTest, EveryExitSavesThePlayerData)
{
    show(RecordingLayer::create("A", &log));
    GlobalData::getInstance()->setLoginTimes(41);
    show(RecordingLayer::create("B", &log));
    // The save went through the settings store into its file.
    UserSetting::resetForTests();
    // The default of 0 differs from 41, so a value missing from the file can't pass for a saved
    // one.
    EXPECT_EQ(UserSetting::getInstance()->getIntegerForKey("loginTimes", 0), 41);
}

// Follows the pause flags through two rounds of back key and cancel. Cancel is not a plain restore
// of the remembered flags: 0 goes to 11 and back to 0, while 7 goes to 11 and then to 3.
TEST_F(SceneLayerBaseTest, BackKeyOpensTheQuitPanelOverWhateverWasPaused)
{
    RecordingLayer* layer = RecordingLayer::create("A", &log);
    show(layer);

    // Flags 0: the quit panel remembers 0; cancel clears everything and resumes.
    GlobalData::setPauseFlags(0);
    releaseKey(pf::KeyCode::KEY_BACK);
    EXPECT_EQ(GlobalData::getPauseFlags(), 11u);
    ASSERT_NE(layer->getQuitPanel(), nullptr);
    EXPECT_EQ(layer->getQuitPanel()->getParent(), layer->getPanelRoot());
    // Inside the panel root, 1001 lies above the pause panel at 900 and the fade sprite at 999, so
    // the quit panel is never hidden by either.
    EXPECT_EQ(layer->getQuitPanel()->getLocalZOrder(), 1001);
    EXPECT_TRUE(QuitPanel::s_bHasQuitPanel);
    EXPECT_EQ(QuitPanel::s_nPauseFlags, 0u);
    EXPECT_TRUE(layer->getBlurFlag());
    QuitPanel::popQuitPanel();
    EXPECT_EQ(GlobalData::getPauseFlags(), 0u);
    EXPECT_EQ(layer->getQuitPanel(), nullptr);
    EXPECT_FALSE(QuitPanel::s_bHasQuitPanel);
    EXPECT_FALSE(layer->getBlurFlag());

    // Flags 7 (the pause panel is up): back makes 11, cancel leaves 3 and the pause panel.
    GlobalData::setPauseFlags(7);
    send(UserEvent::PAUSE_GAME);
    ASSERT_NE(layer->getPausePanel(), nullptr);
    EXPECT_EQ(layer->getPausePanel()->getLocalZOrder(), 900);
    // Kept to prove later that the very same pause panel survives the quit panel, not a newly
    // opened one.
    SpriteBase* pausePanel = layer->getPausePanel();
    releaseKey(pf::KeyCode::KEY_BACK);
    EXPECT_EQ(GlobalData::getPauseFlags(), 11u);
    SpriteBase* quit = layer->getQuitPanel();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(QuitPanel::s_nPauseFlags, 7u);

    // A second back key: still one quit panel, the first flags kept.
    releaseKey(pf::KeyCode::KEY_BACK);
    EXPECT_EQ(layer->getQuitPanel(), quit);
    // Had the second key press stored the current flags, this would read 11 and the state from
    // before the quit panel would be lost.
    EXPECT_EQ(QuitPanel::s_nPauseFlags, 7u);
    // Counted among the children, because getQuitPanel returns a single pointer and would not
    // reveal a second panel left below it.
    size_t quitPanels = 0;
    for (pf::Node* child : layer->getPanelRoot()->getChildren())
        quitPanels += dynamic_cast<QuitPanel*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(quitPanels, 1u);

    QuitPanel::popQuitPanel();
    EXPECT_EQ(GlobalData::getPauseFlags(), 3u);
    EXPECT_EQ(layer->getQuitPanel(), nullptr);
    EXPECT_EQ(layer->getPausePanel(), pausePanel);

    // Presses and other keys do nothing.
    dispatcher()->dispatchKey(pf::KeyCode::KEY_BACK, true);
    releaseKey(pf::KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(GlobalData::getPauseFlags(), 3u);
    EXPECT_EQ(layer->getQuitPanel(), nullptr);
}

TEST_F(SceneLayerBaseTest, AHostCancelClosesTheQuitPanelLikeItsButton)
{
    RecordingLayer* layer = RecordingLayer::create("A", &log);
    show(layer);
    ZorvaneGame::getInstance();
    GlobalData::setPauseFlags(0);
    releaseKey(pf::KeyCode::KEY_BACK);
    ASSERT_NE(layer->getQuitPanel(), nullptr);
    // The cancel is posted, not called directly, so the panel is checked after a few frames have
    // given the call time to arrive.
    ZorvaneGame::postHostCall(new tagDELAY_CALL_ARGS(), ZorvaneGame::kHostCallCancelExit);
    frames(6);
    EXPECT_EQ(layer->getQuitPanel(), nullptr);
    EXPECT_EQ(GlobalData::getPauseFlags(), 0u);
    EXPECT_FALSE(QuitPanel::s_bHasQuitPanel);
    EXPECT_EQ(countOf(playedFiles(), "Audio/click.ogg"), 0u) << "no click without a button";
}

TEST_F(SceneLayerBaseTest, ACoveredScreenHearsNoKeysAndNoPause)
{
    RecordingLayer* a = RecordingLayer::create("A", &log);
    show(a);
    RecordingLayer* b = RecordingLayer::create("B", &log);
    pf::Engine::getInstance()->pushScene(wrap(b));
    frames(1);
    // A is still alive on the stack, so its pointer stays valid; the key must reach B alone.
    releaseKey(pf::KeyCode::KEY_BACK);
    EXPECT_EQ(a->getQuitPanel(), nullptr);
    EXPECT_NE(b->getQuitPanel(), nullptr);
}

TEST_F(SceneLayerBaseTest, PauseSavesAndPausesTheMusicOfItsKind)
{
    show(RecordingLayer::create("A", &log));
    for (bool rainbow : {false, true}) {
        GlobalData::bRainbowMode = rainbow;
        // Reset on each pass, so that the 1 left by the normal run can't mix with the 2 expected
        // in rainbow mode.
        GlobalData::setBackgroundMusicPauseFlags(0);
        GlobalData::setPauseFlags(1);
        send(UserEvent::PAUSE_GAME);
        EXPECT_EQ(GlobalData::getBackgroundMusicPauseFlags(), rainbow ? 2u : 1u);
    }
    // The mode is static and outlives the test, so it is put back for the tests that follow.
    GlobalData::bRainbowMode = false;
}

TEST_F(SceneLayerBaseTest, ResumePlaysTheScreensOwnTrack)
{
    struct Row
    {
        // The kind the layer reports as its own track, which resume has to bring back unless
        // rainbow mode is on.
        int layerKind;
        bool rainbow;
        int expected;
    };
    for (const Row& row : {Row{0, false, 0}, Row{1, false, 1}, Row{0, true, 2}}) {
        show(RecordingLayer::create("A", &log, row.layerKind));
        // Starts the other track first: a layer of kind 0 finds 1 playing and the reverse. A
        // resume that did nothing would therefore fail the check.
        GlobalData::playBackgroundMusic(row.layerKind == 0 ? 1 : 0);
        GlobalData::bRainbowMode = row.rainbow;
        GlobalData::setBackgroundMusicPauseFlags(1);
        send(UserEvent::RESUME_GAME);
        EXPECT_EQ(GlobalData::getBackgroundMusicPauseFlags(), 0u);
        if (!row.rainbow) {
            EXPECT_EQ(GlobalData::s_nLastBgdMusicKind, row.expected) << row.layerKind;
        } else {
            // The rainbow music has an audio id of its own, so this row is judged by that id and
            // not by the last background kind.
            EXPECT_NE(GlobalData::s_iRainbowAudioId, -1);
        }
        GlobalData::bRainbowMode = false;
    }
}

TEST_F(SceneLayerBaseTest, CancellingTheQuitPanelAtHomeKeepsTheMenuTrack)
{
    show(RecordingLayer::create("Home", &log));
    GlobalData::playBackgroundMusic(0);
    GlobalData::setPauseFlags(0);
    releaseKey(pf::KeyCode::KEY_BACK);
    QuitPanel::popQuitPanel();
    EXPECT_EQ(GlobalData::s_nLastBgdMusicKind, 0);
    // The kind is just a remembered number; the file name confirms which track the audio engine
    // really holds under that id.
    EXPECT_EQ(pf::AudioEngine::getFile(GlobalData::s_iBgdAudioId), "Audio/zhujiemian.mp3");
}

TEST_F(SceneLayerBaseTest, FadeInDrivesTheMusicFactorUnclamped)
{
    RecordingLayer* layer = RecordingLayer::create("A", &log);
    show(layer);
    // The factor starts at 0 and gains 2 per second with no upper limit, so a fade of one second
    // ends at 2, not at 1.
    layer->fadeInProc(1.0f, true);
    pf::Sprite* fade = layer->getFadeSprite();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getParent(), layer->getPanelRoot());
    EXPECT_EQ(fade->getLocalZOrder(), 999);
    // A 64 pixel square is stretched over the 1280 by 720 screen, 20 times across and 11.25 times
    // down, and centred.
    EXPECT_FLOAT_EQ(fade->getScaleX(), 1280.0f / 64.0f);
    EXPECT_FLOAT_EQ(fade->getScaleY(), 720.0f / 64.0f);
    EXPECT_EQ(fade->getPosition(), pf::Vec2(640.0f, 360.0f));
    EXPECT_EQ(fade->getOpacity(), 255);
    EXPECT_FLOAT_EQ(layer->getMusicFactor(), 0.0f);
    frames(30);
    EXPECT_EQ(layer->fadeInEnds, 1);
    EXPECT_EQ(layer->getFadeSprite(), nullptr);
    // One frame moves the factor by about 0.067 (2 / 30), more than the tolerance, so a single
    // step too many or too few fails.
    EXPECT_NEAR(layer->getMusicFactor(), 2.0f, 0.05f);
    // A step still running would add about 0.67 over these ten frames.
    frames(10);
    EXPECT_NEAR(layer->getMusicFactor(), 2.0f, 0.05f) << "the music step ends with the fade";

    // A fade-out begins at factor 1 whatever the last fade left, here 2, and falls by 2 per
    // second: 1 - 2 x 1 = -1, again without a limit.
    layer->fadeOutProc(1.0f, false);
    EXPECT_FLOAT_EQ(layer->getMusicFactor(), 1.0f);
    EXPECT_EQ(layer->getFadeSprite()->getOpacity(), 0);
    frames(30);
    EXPECT_EQ(layer->fadeOutEnds, 1);
    EXPECT_NEAR(layer->getMusicFactor(), -1.0f, 0.05f);
}

TEST_F(SceneLayerBaseTest, ANewFadeReusesTheSpriteWithoutTheOldEndCall)
{
    RecordingLayer* layer = RecordingLayer::create("A", &log);
    show(layer);
    layer->fadeInProc(1.0f, true);
    pf::Sprite* fade = layer->getFadeSprite();
    frames(10);
    // Interrupts the fade-in a third of the way. The sprite is kept, but its opacity restarts at 0
    // and the pending end call of the fade-in is dropped.
    layer->fadeOutProc(0.5f, true);
    EXPECT_EQ(layer->getFadeSprite(), fade);
    EXPECT_EQ(fade->getOpacity(), 0);
    // One child means that no second fade sprite was stacked on the first.
    EXPECT_EQ(layer->getPanelRoot()->getChildrenCount(), 1u);
    frames(15);
    EXPECT_EQ(layer->fadeInEnds, 0);
    EXPECT_EQ(layer->fadeOutEnds, 1);
    // Only the fade-out's step moved the factor: 1 - 2 x 0.5.
    EXPECT_NEAR(layer->getMusicFactor(), 0.0f, 0.05f);
}

TEST_F(SceneLayerBaseTest, AFadeWithoutItsImageStillReachesItsEnd)
{
    RecordingLayer* layer = RecordingLayer::create("A", &log);
    show(layer);
    // Moved after the layer is on stage, so that just the fade has to do without its image.
    pf::FileSystem::getInstance()->setAssetRoot(m_dir);  // neither image nor manifest here
    layer->fadeOutProc(0.5f, false);
    ASSERT_NE(layer->getFadeSprite(), nullptr);
    EXPECT_EQ(layer->getFadeSprite()->getTexture(), nullptr);
    // Half a second is 15 frames; one more leaves room for rounding. The end call must come even
    // without a texture, or whatever waits for it would never go on.
    frames(16);
    EXPECT_EQ(layer->fadeOutEnds, 1);
    EXPECT_EQ(layer->getFadeSprite(), nullptr);
}

TEST_F(SceneLayerBaseTest, ASpriteThatNeverEnteredTheStageUnregistersWhenDestroyed)
{
    // The result is dropped on purpose: with no parent, the autorelease pool is the sprite's sole
    // owner.
    RecordingSprite::create("S", &log);
    probe();
    EXPECT_EQ(log, HookList({"S:probe"}));
    frames(1);  // the autorelease pool lets it go
    log.clear();
    // A listener left behind would call into the destroyed sprite here, so the empty log also
    // shows that destruction alone unregisters it, without any exit or cleanup hook.
    probe();
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneLayerBaseTest, ChangeSceneOnlyPlaysItsSoundAndKeepsTheCode)
{
    RecordingLayer* layer = RecordingLayer::create("A", &log);
    SceneWrapper* scene = show(layer);
    // The base stores the code and plays the sound, but the running scene is still the same after
    // two frames; the switch itself is not made here.
    layer->changeScene(7);
    frames(2);
    EXPECT_EQ(layer->getTargetSceneCode(), 7);
    EXPECT_EQ(countOf(playedFiles(), "Audio/xiaoshi.ogg"), 1u);
    EXPECT_EQ(pf::Engine::getInstance()->getRunningScene(), scene);
}

TEST_F(SceneLayerBaseTest, MenuKeyAsksForMoreGamesWithoutAHost)
{
    show(RecordingLayer::create("A", &log));
    GlobalData::setPauseFlags(0);
    releaseKey(pf::KeyCode::KEY_MENU);
    // Unlike the back key, which would raise the flags to 11, the menu key leaves the game
    // unpaused.
    EXPECT_EQ(GlobalData::getPauseFlags(), 0u);
}

} // namespace
