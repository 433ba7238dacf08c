/*
 * Checks the free helper functions of foundation/Utils with GoogleTest, mostly by comparing
 * results with literal values worked out by hand. The first group calls helpers for dates,
 * numbers, strings and XML directly; its time zone tests go through inZone, which changes the
 * process-wide TZ setting around a lambda. The second group uses the UtilsEngineTest fixture,
 * because its helpers work on shared engine state such as audio, sprite frames and the release
 * pool. The fixture gives each of those tests a temporary writable folder, then resets the engine
 * and removes the folder afterwards.
 */
#include "foundation/Utils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "data/GlobalData.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/EffectPlayer.h"
#include "platform/base/Random.h"
#include "platform/base/ReleasePool.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/Animate.h"
#include "platform/nodes/Animation.h"
#include "platform/nodes/SpriteFrame.h"
#include "platform/nodes/SpriteFrameCache.h"
#include "platform/nodes/Texture2D.h"
#include "platform/scene/Node.h"
#include "support/GameTestSupport.h"

namespace {

// Runs `body` with the process time zone set to `tz`, restoring the previous one.
template <typename F>
void inZone(const char* tz, F body)
{
    // The value is copied before setenv, which may invalidate the pointer getenv returned.
    // Afterwards old serves only as a flag telling a variable that was unset from one that was set
    // but empty.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", tz, 1);
    tzset();
    body();
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // The C library caches the zone rules, so restoring TZ takes effect for sure only after a
    // second tzset. The body has to return normally for the restore to be reached.
    tzset();
}

// 2024-03-10 00:00:00 UTC.
const std::time_t kDayStart = 1710028800;
// Whole days since the Unix epoch: 1710028800 / 86400 = 19792 exactly.
const int kDayNumber = 19792;

TEST(UtilsTest, DayNumberChangesAtUtcMidnightInEveryZone)
{
    // POSIX zone strings count hours west of UTC, so the sign looks reversed: JST-9 is UTC+9 and
    // EST5 is UTC-5. The list spans UTC-12 to UTC+14 and includes an offset that is not a whole
    // hour.
    for (const char* tz : {"UTC0", "JST-9", "EST5", "NPT-5:45", "LINT-14", "BIT12"}) {
        inZone(tz, [tz] {
            EXPECT_EQ(kDayNumber - 1, localDayAt(kDayStart - 1)) << tz;
            EXPECT_EQ(kDayNumber, localDayAt(kDayStart)) << tz;
            // 86399 is the last second of the same UTC day, so both edges of the day are covered.
            EXPECT_EQ(kDayNumber, localDayAt(kDayStart + 86399)) << tz;
        });
    }
}

TEST(UtilsTest, LocalMidnightEastOfUtcKeepsTheDay)
{
    inZone("JST-9", [] {
        // 15:00 UTC is local midnight in UTC+9.
        const std::time_t localMidnight = kDayStart + 15 * 3600;
        // Both instants lie inside one UTC day, so crossing local midnight must not change the day
        // number.
        EXPECT_EQ(localDayAt(localMidnight - 1), localDayAt(localMidnight));
        // Start of the UTC day plus the local time of day (00:00:00 here).
        EXPECT_EQ(static_cast<int>(kDayStart), localTimeInSecondsAt(localMidnight));
        // The argument is kDayStart + 16 h, which is 01:00 on the next local day in UTC+9. The
        // result is still the start of the UTC day plus one hour of local time, so the date part
        // comes from UTC and the time part from the zone.
        EXPECT_EQ(static_cast<int>(kDayStart) + 3600, localTimeInSecondsAt(kDayStart - 8 * 3600 + 86400));
    });
}

TEST(UtilsTest, ClockFunctionsAgreeWithEachOther)
{
    std::tm tm{};
    const int utc = getDateInfo(tm);
    // getDateInfo stores the full year and a month from 1 to 12, unlike the standard tm, which
    // holds years since 1900 and months from 0.
    EXPECT_GE(tm.tm_year, 2024);
    EXPECT_GE(tm.tm_mon, 1);
    EXPECT_LE(tm.tm_mon, 12);
    // The two calls read the clock separately, so a second may tick over between them.
    EXPECT_LE(std::abs(getUtcTimeInSeconds() - utc), 1);
    // Dividing drops the local time of day, which is under 86400, and leaves the UTC day number.
    EXPECT_EQ(getLocalTimeInSeconds() / 86400, getLocalDay());
    const double us = getCurrentMicroSec();
    EXPECT_GE(us, 0.0);
    EXPECT_LT(us, 1000000.0);
    EXPECT_GE(getNowsecond(), 0);
    EXPECT_LT(getNowsecond(), 86400);
}

TEST(UtilsTest, CloseToValue)
{
    struct Case
    {
        float from, target, speed, dt, expected;
    };
    // A step has the size of speed times dt with the signs ignored. For {10, 0, 4, 0.5} the step
    // is 2, giving 8; in the last row a negative dt still moves 0 by 1 to reach -1.
    const Case cases[] = {
        {0, 10, -5, 1, 5},   // moves toward the target whatever the sign
        {0, 3, -5, 1, 3},    // lands on the target when closer than a step
        {10, 0, 4, 0.5f, 8}, // downward
        {2, 2, 5, 1, 2},     // already there
        {1, 5, 0, 1, 1},     // no speed
        {1, 5, 2, 0, 1},     // no time
        {0, -1, 1, -1, -1},
    };
    for (const Case& c : cases) {
        float v = c.from;
        EXPECT_FLOAT_EQ(c.expected, closeToValue(v, c.target, c.speed, c.dt)) << c.from << "->" << c.target;
        // The helper writes the new value back through its first argument as well as returning it.
        EXPECT_FLOAT_EQ(c.expected, v);
    }
}

TEST(UtilsTest, SplitString)
{
    struct Case
    {
        const char* text;
        const char* separator;
        bool skipEmpty;
        std::vector<std::string> expected;
    };
    // The separator is matched as a whole string, so "::" leaves the single colon in "b:c" alone.
    // Empty text yields one empty piece, or nothing when empty pieces are skipped.
    const Case cases[] = {
        {"a,,b", ",", false, {"a", "", "b"}},
        {"a,,b", ",", true, {"a", "b"}},
        {"", ",", false, {""}},
        {"", ",", true, {}},
        {",a,", ",", false, {"", "a", ""}},
        {",a,", ",", true, {"a"}},
        {"knife,elixir", ",", true, {"knife", "elixir"}},
        {"a::b:c", "::", false, {"a", "b:c"}},
        {"abc", "", false, {"abc"}}, // an empty separator gives the whole text
        {"abc", "", true, {"abc"}},
        {"", "", true, {}},
        {"abc", nullptr, false, {"abc"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out;
        splitString(out, c.text, c.separator, c.skipEmpty);
        // A null char pointer must not be streamed, so the null separator case prints a word
        // instead.
        EXPECT_EQ(c.expected, out) << '"' << c.text << "\" / " << (c.separator ? c.separator : "null");
    }

    std::vector<std::string> kept{"first"};
    splitString(kept, "x|y", "|", false);
    EXPECT_EQ((std::vector<std::string>{"first", "x", "y"}), kept); // appends, never clears
}

TEST(UtilsTest, Utf8ToUrl)
{
    // Encoding works byte by byte with lowercase hex: three bytes of one character, then the
    // space.
    EXPECT_EQ("%e4%b8%ad%20", utf8ToUrl("\xE4\xB8\xAD "));
    EXPECT_EQ("a&b=c", utf8ToUrl("a&b=c"));
    // URL punctuation passes through unchanged, and a lone 0xFF is escaped although it is not
    // valid UTF-8.
    EXPECT_EQ("http://h/p?x=1&y=%ff", utf8ToUrl("http://h/p?x=1&y=\xFF"));
    EXPECT_EQ("", utf8ToUrl(""));
}

TEST(UtilsTest, Utf8CountingAndShortening)
{
    EXPECT_EQ(0, calcCharsOfUtf8(""));
    EXPECT_EQ(3, calcCharsOfUtf8("abc"));
    // Characters of 1, 3, 2 and 4 bytes: ten bytes count as four.
    EXPECT_EQ(4, calcCharsOfUtf8("a\xE4\xB8\xAD\xC3\xA9\xF0\x9F\x90\x87"));
    EXPECT_EQ(1, calcCharsOfUtf8("\x80\x80z")); // stray continuation bytes do not count

    // The literal is split because a hex escape takes in every hex digit that follows; "\xADb"
    // would be read as one escape.
    const std::string five = "\xE4\xB8\xAD" "b\xC3\xA9" "de";
    EXPECT_EQ(5, calcCharsOfUtf8(five));
    // Text over the limit keeps limit - 1 characters and then gets the suffix, so limit 3 keeps
    // two and limit 1 leaves only the suffix. Text that fits, or a limit of 0, comes back
    // unchanged.
    EXPECT_EQ("\xE4\xB8\xAD" "b..", omitUtf8String(five, 3, ".."));
    EXPECT_EQ(five, omitUtf8String(five, 5, ".."));
    EXPECT_EQ(five, omitUtf8String(five, 0, ".."));
    EXPECT_EQ("..", omitUtf8String(five, 1, ".."));
}

TEST(UtilsTest, NumberTexts)
{
    EXPECT_EQ("007", formatNum(7, 3));
    // The width is a minimum: longer numbers are not cut, and a zero or negative width adds no
    // padding.
    EXPECT_EQ("1234", formatNum(1234, 2));
    EXPECT_EQ("5", formatNum(5, -3));
    EXPECT_EQ("4294967295", formatNum(4294967295u, 0));
    EXPECT_EQ("-12", IntToString(-12));
}

TEST(UtilsTest, StringMapLookups)
{
    const StringMap m{{"n", " 42abc"}, {"f", "2.5x"}, {"junk", "zz"}, {"big", "99999999999"}};
    EXPECT_EQ(42, getInt(m, "n", -1));
    // The default applies only when the key is missing or null; a value that is present but not
    // numeric reads as 0.
    EXPECT_EQ(0, getInt(m, "junk", -1));
    EXPECT_EQ(-1, getInt(m, "missing", -1));
    EXPECT_EQ(-1, getInt(m, nullptr, -1));
    // Values beyond the int range are clamped to the maximum rather than wrapped.
    EXPECT_EQ(2147483647, getInt(m, "big", 0));
    EXPECT_FLOAT_EQ(2.5f, getFloat(m, "f", 0));
    EXPECT_FLOAT_EQ(0.0f, getFloat(m, "junk", 1));
    EXPECT_FLOAT_EQ(1.5f, getFloat(m, "missing", 1.5f));
    EXPECT_EQ("zz", getString(m, "junk", "d"));
    EXPECT_EQ("d", getString(m, "missing", "d"));
}

TEST(UtilsTest, XmlPathWalk)
{
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(tinyxml2::XML_SUCCESS,
              doc.Parse("<root><a><b id='0'/><b id='1'/></a><a><b id='2'/><b id='3'/></a><c/></root>"));
    tinyxml2::XMLElement* root = doc.RootElement();

    EXPECT_EQ(root->FirstChildElement("c"), findXmlNode(root, "c", 0));
    EXPECT_EQ(nullptr, findXmlNode(root, "c", 1));
    // A negative index is treated as 0, while one past the last match gives null.
    EXPECT_EQ(findXmlNode(root, "a", 0), findXmlNode(root, "a", -5));
    EXPECT_EQ(nullptr, findXmlNode(static_cast<tinyxml2::XMLElement*>(nullptr), "a", 0));
    EXPECT_EQ(nullptr, findXmlNode(root, nullptr, 0));

    // An empty path returns the starting element whatever the index is.
    EXPECT_EQ(root, findNode(root, {}, 3));
    // The same index at every step: the second <a>, then its second <b>.
    tinyxml2::XMLElement* b = findNode(root, {"a", "b"}, 1);
    ASSERT_NE(nullptr, b);
    EXPECT_STREQ("3", b->Attribute("id"));
    EXPECT_STREQ("0", findNode(root, {"a", "b"}, 0)->Attribute("id"));
    EXPECT_EQ(nullptr, findNode(root, {"missing", "b"}, 0));
    // There are only two <a> elements, so index 2 already fails at the first step.
    EXPECT_EQ(nullptr, findNode(root, {"a", "b"}, 2));
    const tinyxml2::XMLElement* constRoot = root;
    EXPECT_EQ(b, findNode(constRoot, {"a", "b"}, 1));
}

// ---------------------------------------------------------------------------
// Engine-backed helpers

class UtilsEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string folder = GameTestSupport::makeTempFolder("utils");
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // folder.
        ASSERT_FALSE(folder.empty());
        m_folder = folder + "/";
        pf::FileSystem::getInstance()->setWritablePath(m_folder);
    }
    void TearDown() override
    {
        // The tests leave shared state such as the sound switches and cached frames changed, and
        // rely on this call for the clean-up.
        GameTestSupport::resetAll();
        GameTestSupport::removeFolder(m_folder);
    }

    std::string m_folder;
};

TEST_F(UtilsEngineTest, SoundPlayersRespectTheSwitches)
{
    GlobalData* data = GlobalData::getInstance();
    data->setEnableMusic(0);
    data->setEnableSound(0);
    EXPECT_EQ(-1, playBackgroundMusic("Audio/menu.ogg", true));
    EXPECT_EQ(-1, playSoundEffect("Audio/click.ogg", false));
    EXPECT_EQ(-1, playSoundEffect1("Audio/jump.ogg", false));
    // Beyond returning -1, a switched-off player must not leave an entry in the audio engine.
    EXPECT_TRUE(pf::AudioEngine::getAudioIds().empty());

    data->setEnableMusic(1);
    data->setEnableSound(1);
    const int music = playBackgroundMusic("Audio/menu.ogg", true);
    ASSERT_NE(-1, music);
    EXPECT_EQ("Audio/menu.ogg", pf::AudioEngine::getFile(music));
    EXPECT_TRUE(pf::AudioEngine::isLoop(music));
    EXPECT_FLOAT_EQ(1.0f, pf::AudioEngine::getVolume(music));

    const int click = playSoundEffect("Audio/click.ogg", true);
    ASSERT_NE(-1, click);
    EXPECT_FALSE(pf::AudioEngine::isLoop(click)); // never looped
    EXPECT_FLOAT_EQ(1.0f, pf::AudioEngine::getVolume(click));

    const int jump = playSoundEffect1("Audio/jump.ogg", false);
    ASSERT_NE(-1, jump);
    // The id returned by playSoundEffect1 is understood by both AudioEngine and EffectPlayer.
    EXPECT_EQ("Audio/jump.ogg", pf::AudioEngine::getFile(jump));
    EXPECT_FLOAT_EQ(1.0f, pf::EffectPlayer::getInstance()->getEffectPitch(jump));
    EXPECT_FLOAT_EQ(0.0f, pf::EffectPlayer::getInstance()->getEffectPan(jump));
    EXPECT_FLOAT_EQ(1.0f, pf::EffectPlayer::getInstance()->getEffectGain(jump));
}

TEST_F(UtilsEngineTest, RandomNumbersStayInRange)
{
    // A fixed seed makes the sequence repeatable, so the checks that both end values turned up do
    // not depend on luck.
    pf::Random::seed(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = randomInt(-3, -1);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, -1);
        sawLow = sawLow || v == -3;
        sawHigh = sawHigh || v == -1;
        // Reversed bounds are accepted and cover the same range. Integer ranges include both ends,
        // while the float range leaves out its upper end.
        const int w = randomInt(5, 2);
        ASSERT_GE(w, 2);
        ASSERT_LE(w, 5);
        const float f = randomFloat(0.0f, 360.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 360.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
    EXPECT_EQ(4, randomInt(4, 4));
}

TEST_F(UtilsEngineTest, RootSpaceAddsPositionsUpToTheTaggedNode)
{
    pf::Node* root = pf::Node::create();
    pf::Node* mid = pf::Node::create();
    pf::Node* leaf = pf::Node::create();
    root->setTag(5);
    root->setPosition(pf::Vec2{1000, 1000});
    mid->setPosition(pf::Vec2{10, 20});
    leaf->setPosition(pf::Vec2{1, 2});
    root->addChild(mid);
    mid->addChild(leaf);
    // The walk adds (1, 2) and (10, 20) and stops at the node tagged 5 without adding that node's
    // own position.
    EXPECT_EQ((pf::Vec2{11, 22}), convertToRootSpace(leaf, pf::Vec2{0, 0}, 5));
    // No node has tag 99, so the walk runs to the top and root's (1000, 1000) is added too.
    EXPECT_EQ((pf::Vec2{1011, 1022}), convertToRootSpace(leaf, pf::Vec2{0, 0}, 99));
    EXPECT_EQ((pf::Vec2{3, 3}), convertToRootSpace(root, pf::Vec2{3, 3}, 5));
}

TEST_F(UtilsEngineTest, IntToCharLivesUntilTheEndOfTheFrame)
{
    const char* text = IntToChar(-45);
    EXPECT_STREQ("-45", text);
    EXPECT_STREQ("7", IntToChar(7));
    // The second call must not overwrite the first text, so each result needs its own storage.
    EXPECT_STREQ("-45", text);
    // Clearing the pool ends the life of the texts, so they are not read after this point.
    pf::ReleasePool::getInstance()->clear();
}

TEST_F(UtilsEngineTest, FrameAnimationFromANamePattern)
{
    // The frames must be in the cache under these exact names before Creat_Action looks them up by
    // pattern.
    for (const char* name : {"run_0.png", "run_1.png", "run_2.png", "hit3_0.png", "hit3_1.png"}) {
        pf::Texture2D* sheet = pf::Texture2D::create("Images/sheet.png", 64, 64);
        pf::SpriteFrame* frame = pf::SpriteFrame::createWithTexture(sheet, pf::Rect(0, 0, 8, 8));
        ASSERT_NE(nullptr, frame);
        pf::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    }
    pf::Animate* run = Creat_Action("run_%d.png", 2, 111);
    ASSERT_NE(nullptr, run);
    // The second argument is the last index, not a count: 2 gives run_0 to run_2, three frames.
    EXPECT_EQ(3u, run->getAnimation()->getFrames().size());
    EXPECT_FLOAT_EQ(0.15f, run->getAnimation()->getDelayPerUnit());
    EXPECT_EQ(1u, run->getAnimation()->getLoops());

    // With two placeholders the third argument fills the first one and the frame index the second,
    // giving hit3_0 and hit3_1.
    pf::Animate* hit = Creat_Action("hit%d_%d.png", 1, 3);
    ASSERT_NE(nullptr, hit);
    EXPECT_EQ(2u, hit->getAnimation()->getFrames().size());
}

} // namespace
