/*
 * Plays skeleton animations on numbered tracks and compares the exact order of the start, event,
 * complete and end notices. The fixture's listeners write each notice as a line of text into
 * m_log, and tests clear that log to look at one stretch only. Most tests call update on the node
 * directly in frames of 1/30 s, so times turn into frame counts; two put a node on a scene and let
 * the engine step it. The last test leaves the fixture aside and loads the game's own skeletons.
 */
#include "platform/skeleton/SkeletonNode.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pf::Engine;
using pf::SkeletonNode;
using pf::TrackItem;

namespace {

const std::string kFixtures = std::string(ZORVANE_TEST_FIXTURES) + "/platform/skeletons/";
// 15 frames make the 0.5 s of "jump" and 30 make one pass of "walk".
constexpr float kFrame = 1.0f / 30.0f;

// probe: "walk" 1 s with events "step" at 0 and "half" at 0.5, "jump" 0.5 s,
// "idle" 2 s, "blink" 0 s; skins "default" and "red".
class SkeletonNodeTest : public ::testing::Test {
protected:
    // The created node belongs to the pool, which an engine step drains, so the fixture retains it
    // for the whole test. If the assertion fails, the test body is skipped but TearDown still
    // runs, which is why it checks for null.
    void SetUp() override
    {
        m_node = SkeletonNode::createWithFiles(kFixtures + "probe.json", kFixtures + "probe.atlas");
        ASSERT_NE(m_node, nullptr);
        m_node->retain();
        m_node->setStartListener([this](TrackItem* e) { record("start", e); });
        m_node->setEndListener([this](TrackItem* e) { record("end", e); });
        // The loop count already includes the pass that has just finished, so the first pass logs
        // "#1".
        m_node->setCompleteListener(
            [this](TrackItem* e) { m_log.push_back("complete:" + e->getAnimationName() + "#" +
                                                   std::to_string(e->getLoopCount())); });
        m_node->setEventListener([this](TrackItem*, const pf::SkeletonEvent& ev) { m_log.push_back("event:" + ev.name); });
    }
    // The node is released before the engine it ran under is reset.
    void TearDown() override
    {
        if (m_node) m_node->release();
        Engine::resetForTests();
    }

    // "end:<ending>@<current>" shows which entry the track held during the notice.
    void record(const char* what, TrackItem* entry)
    {
        // For an end notice the track is queried from inside the callback. A plain end reads
        // "end:jump@jump"; a track emptied too early would read "end:jump@none", and one already
        // switched would name the new animation.
        std::string line = std::string(what) + ":" + entry->getAnimationName();
        if (std::string(what) == "end") {
            TrackItem* current = m_node->getCurrent(entry->getTrackIndex());
            line += "@" + (current ? current->getAnimationName() : std::string("none"));
        }
        m_log.push_back(line);
    }
    // Feeds the time in separate frames rather than one large step, so the tests can pin down the
    // frame in which a notice comes.
    void steps(int count, float dt = kFrame)
    {
        for (int i = 0; i < count; ++i) m_node->update(dt);
    }

    SkeletonNode* m_node = nullptr;
    std::vector<std::string> m_log;
};

using Log = std::vector<std::string>;

TEST_F(SkeletonNodeTest, MissingOrBrokenFilesGiveNull)
{
    struct Case {
        const char* what;
        std::string json;
        std::string atlas;
    };
    const Case cases[] = {
        {"no json", kFixtures + "nope.json", kFixtures + "probe.atlas"},
        {"no atlas", kFixtures + "probe.json", kFixtures + "nope.atlas"},
        {"broken json", kFixtures + "broken.json", kFixtures + "broken.atlas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SkeletonNode::createWithFiles(c.json, c.atlas), nullptr);
    }
}

TEST_F(SkeletonNodeTest, OneShotCompletesThenEndsWhileStillCurrent)
{
    // The start notice is sent from inside setAnimation, so it is in the log before any update.
    TrackItem* entry = m_node->setAnimation(0, "jump", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(m_node->getCurrent(0), entry);
    EXPECT_FLOAT_EQ(entry->getDuration(), 0.5f);
    EXPECT_EQ(m_log, (Log{"start:jump"}));
    // 14 frames are about 0.467 s, just short of the end, so nothing new may be logged.
    steps(14);
    EXPECT_EQ(m_log, (Log{"start:jump"}));
    steps(1); // 15 frames of 1/30 s: 0.5 s
    EXPECT_EQ(m_log, (Log{"start:jump", "complete:jump#1", "end:jump@jump"}));
    // The entry was current during its end notice; the track is emptied only afterwards.
    EXPECT_EQ(m_node->getCurrent(0), nullptr);
    // Another second on the empty track must not repeat complete or end.
    steps(30);
    EXPECT_EQ(m_log.size(), 3u);
}

TEST_F(SkeletonNodeTest, LoopCompletesEveryPassWithItsEvents)
{
    m_node->setAnimation(0, "walk", true);
    // The frame that reaches 1 s finishes the pass and also opens the next, so the "step" event at
    // time 0 of the second pass follows the complete notice within the same update.
    steps(30); // exactly one pass
    EXPECT_EQ(m_log, (Log{"start:walk", "event:step", "event:half", "complete:walk#1", "event:step"}));
    m_log.clear();
    // Two more passes. The log opens with "half" because the second pass's "step" was already sent
    // by the previous stretch.
    steps(60);
    EXPECT_EQ(m_log, (Log{"event:half", "complete:walk#2", "event:step", "event:half", "complete:walk#3",
                          "event:step"}));
    TrackItem* current = m_node->getCurrent(0);
    ASSERT_NE(current, nullptr);
    // Track time runs on across passes instead of wrapping: 90 frames give 3.0 s, not 0.
    EXPECT_NEAR(current->getTrackTime(), 3.0f, 1e-4);
    EXPECT_EQ(current->getLoopCount(), 3);
}

TEST_F(SkeletonNodeTest, ReplaceEndsTheOldWhileCurrentThenStartsTheNew)
{
    m_node->setAnimation(0, "walk", true);
    // Leaves walk 0.1 s into its pass, so replacing it logs an end but no complete.
    steps(3);
    m_log.clear();
    // Both notices are sent during this call: first the old entry's end, then the new entry's
    // start.
    TrackItem* jump = m_node->setAnimation(0, "jump", false);
    EXPECT_EQ(m_log, (Log{"end:walk@walk", "start:jump"}));
    EXPECT_EQ(m_node->getCurrent(0), jump);
    EXPECT_FLOAT_EQ(jump->getTrackTime(), 0.0f);
}

TEST_F(SkeletonNodeTest, QueuedEntryFollowsAfterThePassLessTheMix)
{
    struct Case {
        const char* what;
        float mix;
        int framesBeforeSwitch; // frames of 1/30 s until idle starts
    };
    // The switch comes at the duration less the mix: 0.5 s is 15 frames, and 0.5 - 0.2 = 0.3 s is
    // 9.
    const Case cases[] = {{"no mix", 0.0f, 15}, {"mix 0.2", 0.2f, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The looping idle of the previous row would otherwise still occupy the track.
        m_node->clearTracks();
        m_node->setMixDuration("jump", "idle", c.mix);
        EXPECT_FLOAT_EQ(m_node->getMixDuration("jump", "idle"), c.mix);
        m_node->setAnimation(0, "jump", false);
        // With no delay given, the entry gets one worked out from the jump before it and the mix,
        // so the mix has to be set before this call.
        TrackItem* idle = m_node->addAnimation(0, "idle", true);
        ASSERT_NE(idle, nullptr);
        EXPECT_NEAR(idle->getDelay(), 0.5f - c.mix, 1e-6);
        m_log.clear();
        // Stops one frame early to show that the switch does not come too soon.
        steps(c.framesBeforeSwitch - 1);
        EXPECT_EQ(m_node->getCurrent(0)->getAnimationName(), "jump");
        steps(1);
        EXPECT_EQ(m_node->getCurrent(0), idle);
        EXPECT_FLOAT_EQ(idle->getMixDuration(), c.mix);
        EXPECT_EQ(m_log.back(), "start:idle");
        // Searched for rather than compared as a whole log, because the rows differ: without a mix
        // jump reaches its end and also completes, while with the mix it is cut off at 0.3 s.
        EXPECT_NE(std::find(m_log.begin(), m_log.end(), "end:jump@jump"), m_log.end());
    }
}

TEST_F(SkeletonNodeTest, QueueRunsInOrderAndSetAnimationDropsIt)
{
    m_node->setAnimation(0, "jump", false);
    m_node->addAnimation(0, "jump", false);
    // The explicit 0.25 s counts from the start of the entry before it, the second jump, not from
    // the moment of queuing.
    m_node->addAnimation(0, "idle", true, 0.25f);
    steps(15);
    EXPECT_EQ(m_log, (Log{"start:jump", "complete:jump#1", "end:jump@jump", "start:jump"}));
    // 7 frames are 0.233 s and 8 are 0.267 s, so the eighth is the first past the delay.
    steps(8); // 0.25 s into the second jump
    EXPECT_EQ(m_node->getCurrent(0)->getAnimationName(), "idle");

    m_node->clearTracks();
    m_node->setAnimation(0, "jump", false);
    m_node->addAnimation(0, "idle", true);
    m_log.clear();
    m_node->setAnimation(0, "walk", true); // the queued idle goes without notices
    // 1.5 s is well past the 0.5 s at which the queued idle would have started, so a leftover
    // queue would show in the log.
    steps(45);
    for (const std::string& line : m_log) EXPECT_EQ(line.find("idle"), std::string::npos) << line;
}

TEST_F(SkeletonNodeTest, FinishedOneShotHoldsUntilALaterQueuedEntryStarts)
{
    // idle waits 1 s after the 0.5 s jump started: the jump stays current meanwhile.
    m_node->setAnimation(0, "jump", false);
    TrackItem* idle = m_node->addAnimation(0, "idle", true, 1.0f);
    ASSERT_NE(idle, nullptr);
    // About 0.667 s: jump has completed, but its end notice is held back because another entry is
    // still waiting.
    steps(20);
    ASSERT_NE(m_node->getCurrent(0), nullptr);
    EXPECT_EQ(m_node->getCurrent(0)->getAnimationName(), "jump");
    EXPECT_EQ(m_log, (Log{"start:jump", "complete:jump#1"}));
    // Frame 30 brings the total to 1 s, and only now does jump end, directly before idle starts.
    steps(10);
    EXPECT_EQ(m_node->getCurrent(0), idle);
    EXPECT_EQ(m_log, (Log{"start:jump", "complete:jump#1", "end:jump@jump", "start:idle"}));
}

TEST_F(SkeletonNodeTest, ClearTrackEndsTheCurrentEntry)
{
    // Uses track 1 with track 0 empty: a track needs no lower one in use.
    m_node->setAnimation(1, "idle", true);
    m_log.clear();
    m_node->clearTrack(1);
    EXPECT_EQ(m_log, (Log{"end:idle@idle"}));
    EXPECT_EQ(m_node->getCurrent(1), nullptr);
    m_node->clearTrack(1); // nothing left to end
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(SkeletonNodeTest, TracksRunSideBySide)
{
    m_node->setAnimation(0, "walk", true);
    // Leaves a gap at track 1. After 0.5 s the jump has emptied track 2, while the loop on track 0
    // goes on and the gap still reads as empty.
    m_node->setAnimation(2, "jump", false);
    steps(15);
    EXPECT_EQ(m_node->getCurrent(0)->getAnimationName(), "walk");
    EXPECT_EQ(m_node->getCurrent(2), nullptr);
    EXPECT_EQ(m_node->getCurrent(1), nullptr);
}

TEST_F(SkeletonNodeTest, TimeScaleScalesEveryStep)
{
    struct Case {
        float scale;
        int framesToEnd; // for the 0.5 s jump; 0: never
    };
    // At scale 2 a frame advances 1/15 s: 7 frames give 0.467 s and 8 give 0.533 s, hence 8. At
    // 0.5 a frame is 1/60 s, so the jump takes 30.
    const Case cases[] = {{1.0f, 15}, {2.0f, 8}, {0.5f, 30}, {0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        m_node->setTimeScale(c.scale);
        EXPECT_FLOAT_EQ(m_node->getTimeScale(), c.scale);
        m_node->setAnimation(0, "jump", false);
        int frames = 0;
        // The cap of 100 frames stops the loop at scale 0, where the entry never ends; the check
        // below then turns a still current entry into the table's 0.
        while (m_node->getCurrent(0) && frames < 100) {
            m_node->update(kFrame);
            ++frames;
        }
        EXPECT_EQ(m_node->getCurrent(0) ? 0 : frames, c.framesToEnd);
        m_node->clearTracks();
    }
    // A negative scale is raised to 0, so tracks can stand still but not run backwards.
    m_node->setTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(m_node->getTimeScale(), 0.0f);
}

TEST_F(SkeletonNodeTest, ZeroLengthOneShotCompletesAndEndsOnItsFirstStep)
{
    // With a length of 0 s the entry is at its end from the outset, and one update must still
    // bring both notices, once each.
    m_node->setAnimation(0, "blink", false);
    m_node->update(kFrame);
    EXPECT_EQ(m_log, (Log{"start:blink", "complete:blink#1", "end:blink@blink"}));
}

TEST_F(SkeletonNodeTest, UnknownNamesAreHarmless)
{
    std::vector<std::string> warnings;
    // The sink refers to the local vector, so it has to be taken off again before the test
    // returns.
    pf::setLogSink([&warnings](pf::LogLevel level, const std::string& line) {
        if (level == pf::LogLevel::Warn) warnings.push_back(line);
    });
    TrackItem* walk = m_node->setAnimation(0, "walk", true);
    EXPECT_EQ(m_node->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(m_node->addAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(m_node->setAnimation(-1, "walk", true), nullptr);
    // Tracks count from 0, so kMaxTracks is itself the first index past the end.
    EXPECT_EQ(m_node->setAnimation(SkeletonNode::kMaxTracks, "walk", true), nullptr);
    EXPECT_EQ(m_node->getCurrent(0), walk);
    // A mix that names an unknown animation is not stored, and the pair still reads 0.
    m_node->setMixDuration("walk", "fly", 0.3f);
    EXPECT_FLOAT_EQ(m_node->getMixDuration("walk", "fly"), 0.0f);

    EXPECT_TRUE(m_node->setSkin("red"));
    EXPECT_FALSE(m_node->setSkin("blue"));
    EXPECT_EQ(m_node->getSkin(), "red");
    // A null name takes the skin off and counts as success, unlike the unknown "blue", which fails
    // and leaves "red" in place.
    EXPECT_TRUE(m_node->setSkin(static_cast<const char*>(nullptr)));
    EXPECT_EQ(m_node->getSkin(), "");
    m_node->setToSetupPose();
    EXPECT_EQ(m_node->getCurrent(0), walk);
    pf::setLogSink(nullptr);
    // One warning for each refused call: "fly" set and queued, the two bad track indexes, the mix
    // with "fly", and the skin "blue".
    EXPECT_EQ(warnings.size(), 6u);
    // None of the refused calls ended or restarted walk.
    EXPECT_EQ(m_log, (Log{"start:walk"}));
}

TEST_F(SkeletonNodeTest, ListenersMayChangeTheTrack)
{
    // An end listener that starts something else while the old entry ends.
    m_node->setEndListener([this](TrackItem* e) {
        record("end", e);
        if (e->getAnimationName() == "jump") m_node->setAnimation(0, "idle", true);
    });
    // When the jump runs out, its end listener calls setAnimation on the same track, while the
    // node is still about to empty that track.
    m_node->setAnimation(0, "jump", false);
    steps(15);
    EXPECT_EQ(m_log, (Log{"start:jump", "complete:jump#1", "end:jump@jump", "start:idle"}));
    // The listener's idle is the later request: it stays instead of the clear.
    ASSERT_NE(m_node->getCurrent(0), nullptr);
    EXPECT_EQ(m_node->getCurrent(0)->getAnimationName(), "idle");

    // The same while a replace ends the old entry: the listener's choice wins.
    m_log.clear();
    // Ends the listener's idle and puts jump back. The listener reacts only to jump, so nothing
    // else starts here.
    m_node->setAnimation(0, "jump", false);
    m_log.clear();
    // Ending jump makes the listener start idle within this call. The walk asked for here gives
    // way and never sends a start notice.
    TrackItem* walk = m_node->setAnimation(0, "walk", true);
    EXPECT_EQ(m_log, (Log{"end:jump@jump", "start:idle"}));
    EXPECT_NE(m_node->getCurrent(0), walk);
    EXPECT_EQ(m_node->getCurrent(0)->getAnimationName(), "idle");

    // A complete listener that replaces the looping entry stops its pass at once.
    m_node->setEndListener([this](TrackItem* e) { record("end", e); });
    // Clearing comes after the plain end listener is back, and the log is emptied next, so idle's
    // end notice does not reach the comparison.
    m_node->clearTracks();
    m_log.clear();
    m_node->setCompleteListener([this](TrackItem* e) {
        m_log.push_back("complete:" + e->getAnimationName());
        if (e->getAnimationName() == "walk") m_node->setAnimation(0, "jump", false);
    });
    m_node->setAnimation(0, "walk", true);
    steps(30);
    // In an undisturbed loop "event:step" would follow the complete notice in this same frame;
    // here walk has been replaced by then, so the event must not appear.
    EXPECT_EQ(m_log, (Log{"start:walk", "event:step", "event:half", "complete:walk", "end:walk@walk", "start:jump"}));
    EXPECT_EQ(m_node->getCurrent(0)->getAnimationName(), "jump");
}

TEST_F(SkeletonNodeTest, ListenerMayDropTheLastReference)
{
    pf::Scene* scene = pf::Scene::create();
    Engine::getInstance()->runWithScene(scene);
    Engine::getInstance()->step(0.0f);
    // A separate node, not retained, unlike the fixture's m_node.
    SkeletonNode* node = SkeletonNode::createWithFiles(kFixtures + "probe.json", kFixtures + "probe.atlas");
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    int completes = 0;
    node->setCompleteListener([&completes](TrackItem* e) {
        ++completes;
        EXPECT_EQ(e->getAnimationName(), "jump");
    });
    // Removal drops the scene's reference while the node is still inside its own update. The node
    // has to last until that update is done with it.
    node->setEndListener([node](TrackItem*) { node->removeFromParent(); });
    node->setAnimation(0, "jump", false);
    Engine::getInstance()->step(0.0f); // drains the pool: the scene holds the only reference
    // 20 frames are about 0.667 s, past the end of the jump. From then on node may be gone, so
    // only the scene and the counter are looked at.
    for (int i = 0; i < 20; ++i) Engine::getInstance()->step(kFrame);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SkeletonNodeTest, SteppedByTheEngineWhileOnStage)
{
    pf::Scene* scene = pf::Scene::create();
    Engine* engine = Engine::getInstance();
    engine->runWithScene(scene);
    engine->step(0.0f);
    scene->addChild(m_node);
    // Idle is 2 s long, so the two stretches of 30 frames on stage add up to exactly one run. Time
    // spent off stage would end it early.
    m_node->setAnimation(0, "idle", false);
    for (int i = 0; i < 30; ++i) engine->step(kFrame);
    EXPECT_NEAR(m_node->getCurrent(0)->getTrackTime(), 1.0f, 1e-4);

    // Off stage (taken out without cleanup, as a pool does) it holds still…
    m_node->removeFromParentAndCleanup(false);
    for (int i = 0; i < 30; ++i) engine->step(kFrame);
    EXPECT_NEAR(m_node->getCurrent(0)->getTrackTime(), 1.0f, 1e-4);
    // …and goes on when shown again, also after a cleanup.
    scene->addChild(m_node);
    // Removed with cleanup this time and added back: the engine has to step the node again
    // although cleanup took place.
    m_node->removeFromParent();
    scene->addChild(m_node);
    for (int i = 0; i < 30; ++i) engine->step(kFrame);
    EXPECT_EQ(m_node->getCurrent(0), nullptr);
    EXPECT_EQ(m_log.back(), "end:idle@idle");

    // Drawn as one quad of its atlas page, standing on its origin.
    m_node->setPosition(100, 50);
    // Recording is switched on before the step whose quads are read.
    engine->getHeadlessBackend()->setRecording(true);
    engine->step(0.0f);
    const pf::HeadlessBackend* backend = engine->getHeadlessBackend();
    ASSERT_EQ(backend->getQuadCount(), 1u);
    EXPECT_EQ(backend->getQuads()[0].texture->getPath(), kFixtures + "probe.png");
    // The quad runs from (36, 50) to (164, 114), which is 128 x 64. It is centred on the node's x,
    // 100 - 64 and 100 + 64, and its lower edge lies at the node's y of 50.
    EXPECT_EQ(backend->getQuads()[0].corners[0], pf::Vec2(36, 50));
    EXPECT_EQ(backend->getQuads()[0].corners[2], pf::Vec2(164, 114));
}

// Every skeleton the game names, with the animations and skins it asks for.
TEST(AuthoredSkeletonsTest, EveryGameSkeletonLoads)
{
    // Both hero skeletons must offer this same list, as the first two cases share it.
    const std::vector<std::string> heroAnimations = {
        "run", "rush", "jump", "roll", "fall", "impact", "idle", "happy", "laugh", "scare",
        "tumble", "hit", "caster", "fly", "turnhead", "throw", "catch", "start"};
    struct Case {
        std::string name;
        std::vector<std::string> animations;
        std::vector<std::string> skins;
    };
    std::vector<Case> cases = {
        {"Spines/skarrow/sk", heroAnimations, {"sk1", "sk2", "sk3"}},
        {"Spines/pelvor/pv", heroAnimations, {"pv1", "pv2", "pv3"}},
        {"Spines/shield/skeleton", {"shieldNormal", "shieldCrash"}, {}},
        {"Spines/wuya/wuya", {"fly"}, {}},
        {"Spines/qingwa/skeleton", {"idle", "jump", "fall"}, {}},
    };
    // Adds six portraits whose folder and file share a name, such as
    // "Spines/portrait/skdj1/skdj1". Their one animation is spelled "IDLE", in capitals.
    for (const char* side : {"skdj", "pvdj"}) {
        for (int c = 1; c <= 3; ++c) {
            const std::string n = side + std::to_string(c);
            cases.push_back({"Spines/portrait/" + n + "/" + n, {"IDLE"}, {}});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Relative names resolve against the asset root (the game's Resources).
        SkeletonNode* node = SkeletonNode::createWithFiles(c.name + ".json", c.name + ".atlas", 1.0f);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->getSkeletonData().hasSkin("default"));
        for (const std::string& skin : c.skins) EXPECT_TRUE(node->getSkeletonData().hasSkin(skin)) << skin;
        for (const std::string& anim : c.animations) {
            const pf::SkeletonAnimation* a = node->findAnimation(anim);
            ASSERT_NE(a, nullptr) << anim;
            // A length of 0 loads without error, as the probe's "blink" does, so it has to be
            // ruled out separately here.
            EXPECT_GT(a->duration, 0.0f) << anim;
        }
        EXPECT_FALSE(node->getAtlasPage().empty());
    }
    // This test has no fixture to tear down, so it resets the engine itself.
    Engine::resetForTests();
}

} // namespace
