// The host wrappers against real Java classes: every call, every default, and
// the text conversion between Java strings and UTF-8.
#include "JavaBridge.h"
#include "ZorvaneGame.h"
#include "jni/JvmEnvironment.h"
#include "platform/io/FileSystem.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

namespace {

// Runs one table of wrapper calls against several hosts: one that answers each row, one without
// the methods, a class that does not exist, and no Java VM at all. A row holds both the answer and
// the default, so the same calls serve for success and failure. FullHost records what it is asked,
// and takeCalls() reads and empties that record, which shows whether a wrapper reached Java. The
// VM, the host class and the cached channel id are static, so the fixture sets them up anew for
// each test.
class HostWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
        JavaBridge::setJavaVM(jvmtest::vm());
        useHost(jvmtest::kFullHost);
        // FullHost keeps its answers across tests; start each from the same ones.
        JavaBridge::callVoid("setChannelAnswers", "(Ljava/lang/String;)V", {std::string("chan-1")});
        // Throws away calls left over from before, so a test starts with an empty record.
        takeCalls();
        // An id kept from an earlier test would otherwise be returned without asking Java.
        ZorvaneGame::s_strChannelUniqueId.clear();
    }
    void TearDown() override
    {
        useHost(jvmtest::kFullHost);
        takeCalls();
        JavaBridge::setHostClass(JavaBridge::kDefaultHostClass);
        // The VM goes after takeCalls(), which still needs it.
        JavaBridge::setJavaVM(nullptr);
        GameTestSupport::resetAll();
    }

    static void useHost(const char* cls) { JavaBridge::setHostClass(cls); }

    // What FullHost recorded since the last take.
    static std::string takeCalls()
    {
        // The record sits in FullHost whichever host a test has chosen, so the class is switched
        // for this one call and then put back.
        const std::string host = JavaBridge::getHostClass();
        JavaBridge::setHostClass(jvmtest::kFullHost);
        // The fallback text tells a failed call from an empty record.
        std::string calls = JavaBridge::callString("takeCalls").value_or("<missing>");
        JavaBridge::setHostClass(host);
        return calls;
    }
};

// One wrapper with its results as text, so that strings, numbers, flags and void calls fit one
// table. A void wrapper gives an empty string with or without a host, so hostCall alone shows that
// it reached Java.
struct WrapperCase
{
    const char* name;
    std::function<std::string()> call;
    std::string hostResult;     // with FullHost
    std::string hostCall;       // what FullHost recorded
    std::string defaultResult;  // with BareHost
};

std::string b(bool v) { return v ? "true" : "false"; }

std::vector<WrapperCase> wrapperCases()
{
    const std::string writable = pf::FileSystem::getInstance()->getWritablePath();
    // Several recorded calls are separated by a newline: createDataFile asks for the folder first,
    // then for the file.
    return {
        {"getPlayerName", [] { return ZorvaneGame::getPlayerName(); }, "Zo\xC3\xAB \xE5\x90\x8D\xE5\x89\x8D \xF0\x9F\x98\x80",
         "getPlayerName", ZorvaneGame::kDefaultUserId},
        {"getUniqueId", [] { return JavaBridge::getUniqueId(); }, "dev-42", "getUniqueId", ZorvaneGame::kDefaultUserId},
        {"getExternalStorageDirectory", [] { return ZorvaneGame::getExternalStorageDirectory(); },
         "/tmp/zorv \xE5\xAD\x98\xE5\x82\xA8/", "getExternalStorageDirectory", writable},
        {"getSdcardDirectory", [] { return ZorvaneGame::getSdcardDirectory(); }, "/sd//", "getSdcardDirectory", writable},
        {"getApplicationName", [] { return ZorvaneGame::getApplicationName(); }, "Zorvane Test", "getApplicationName",
         "Zorvane"},
        {"hasSdcard", [] { return b(ZorvaneGame::hasSdcard()); }, "true", "hasSdcard", "false"},
        {"createDataDir", [] { return b(ZorvaneGame::createDataDir("/x/\xC3\xA9t\xC3\xA9")); }, "true",
         "createDirectory /x/\xC3\xA9t\xC3\xA9", "false"},
        {"createDataFile", [] { return b(ZorvaneGame::createDataFile("/x/", "f.bin")); }, "true",
         "createDirectory /x/\ncreateFile /x/|f.bin", "false"},
        {"getPackageName", [] { return ZorvaneGame::getPackageName(); }, "org.zorvane.test", "getCurPackageName",
         ZorvaneGame::kDefaultPackageName},
        {"getVersionName", [] { return ZorvaneGame::getVersionName(); }, "2.3.4", "getVersionName", "1.0.0"},
        {"getVersionCode", [] { return std::to_string(ZorvaneGame::getVersionCode()); }, "7", "getVersionCode", "1"},
        {"getChannelUniqueId", [] { return ZorvaneGame::getChannelUniqueId(); }, "chan-1", "getChannelUniqueId", ""},
        {"getMusicEnabledFlag", [] { return std::to_string(ZorvaneGame::getMusicEnabledFlag()); }, "0",
         "getMusicEnabledFlag", "1"},
        {"allowFinish", [] { ZorvaneGame::allowFinish(); return std::string(); }, "", "allowFinish", ""},
        {"viewMoreGames", [] { ZorvaneGame::viewMoreGames(); return std::string(); }, "", "viewMoreGames", ""},
        {"moreGame", [] { JavaBridge::moreGame(); return std::string(); }, "", "moreGame", ""},
        {"gameMenuCanvas", [] { ZorvaneGame::gameMenuCanvas(); return std::string(); }, "", "gameMenuCanvas", ""},
        {"Level_Begin", [] { ZorvaneGame::TalkingSDK_Level_Begin(0, 12); return std::string(); }, "", "Level_Begin 0 12", ""},
        {"level_Completed", [] { ZorvaneGame::TalkingSDK_level_Completed(1, 0); return std::string(); }, "",
         "level_Completed 1 0", ""},
        {"level_Failed", [] { ZorvaneGame::TalkingSDK_level_Failed(0, 3, 2); return std::string(); }, "",
         "level_Failed 0 3 2", ""},
        {"ShiJian", [] { ZorvaneGame::TalkingSDK_ShiJian(105); return std::string(); }, "", "ShiJian 105", ""},
    };
}

TEST_F(HostWrapperTest, EveryWrapperCallsItsMethodAndPassesItsResult)
{
    for (const WrapperCase& c : wrapperCases()) {
        SCOPED_TRACE(c.name);
        // Otherwise the channel row could be served from the cached id and record no call.
        ZorvaneGame::s_strChannelUniqueId.clear();
        EXPECT_EQ(c.call(), c.hostResult);
        // Taking the record also empties it, so the next row sees its own calls alone.
        EXPECT_EQ(takeCalls(), c.hostCall);
    }
}

TEST_F(HostWrapperTest, EveryWrapperGivesItsDefaultWhenTheMethodIsMissing)
{
    // Two ways to miss a method: the class lacks it, or the class itself cannot be found.
    for (const char* host : {jvmtest::kBareHost, "org/zorvane/test/NoSuchHost"}) {
        useHost(host);
        for (const WrapperCase& c : wrapperCases()) {
            SCOPED_TRACE(std::string(host) + " " + c.name);
            EXPECT_EQ(c.call(), c.defaultResult);
        }
    }
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(HostWrapperTest, WithoutJvmEveryWrapperGivesItsDefault)
{
    JavaBridge::setJavaVM(nullptr);
    for (const WrapperCase& c : wrapperCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.defaultResult);
    }
    // The VM must be back before takeCalls(), which would otherwise give "<missing>".
    JavaBridge::setJavaVM(jvmtest::vm());
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(HostWrapperTest, PartialHostMixesAnswersAndDefaults)
{
    useHost(jvmtest::kPartialHost);
    // Present: the slash is appended.
    EXPECT_EQ(ZorvaneGame::getExternalStorageDirectory(), "/data/partial/");
    // Another signature ("()Z" for "()I") counts as missing.
    EXPECT_FALSE(ZorvaneGame::hasSdcard());
    // A method that throws gives the default, and the next call still works.
    EXPECT_EQ(ZorvaneGame::getPlayerName(), ZorvaneGame::kDefaultUserId);
    // JNI allows hardly any calls while an exception is pending, so this works only if the bridge
    // cleared the one thrown just before.
    EXPECT_EQ(ZorvaneGame::getExternalStorageDirectory(), "/data/partial/");
    // No createFile, but createDirectory: true once the folder was created.
    const int before = JavaBridge::callInt("createdCount", "()I").value_or(-1);
    EXPECT_TRUE(ZorvaneGame::createDataFile("/data/partial/x/", "a.bin"));
    // If createdCount were missing, both reads would give -1 and the check would fail, since it
    // then expects 0.
    EXPECT_EQ(JavaBridge::callInt("createdCount", "()I").value_or(-1), before + 1);
}

TEST_F(HostWrapperTest, ChannelIdIsAskedUntilTheFirstNonEmptyAnswer)
{
    // The bars split this into "", "", "chan-9" and "other", one answer for each question.
    ASSERT_TRUE(JavaBridge::callVoid("setChannelAnswers", "(Ljava/lang/String;)V", {std::string("||chan-9|other")}));
    EXPECT_EQ(ZorvaneGame::getChannelUniqueId(), "");
    EXPECT_EQ(ZorvaneGame::getChannelUniqueId(), "");
    EXPECT_EQ(ZorvaneGame::getChannelUniqueId(), "chan-9");
    EXPECT_EQ(ZorvaneGame::getChannelUniqueId(), "chan-9");
    EXPECT_EQ(ZorvaneGame::s_strChannelUniqueId, "chan-9");
    // Four calls asked Java three times: the fourth came from the cached id, so "other" was never
    // fetched.
    EXPECT_EQ(JavaBridge::callInt("channelAskCount", "()I").value_or(-1), 3);
}

TEST_F(HostWrapperTest, ArgumentsThatDoNotFitTheSignatureCallNothing)
{
    // JNI itself does not check arguments against a signature, and a mismatch is undefined
    // behaviour, so the bridge has to refuse: a number for a string, no argument, one too many,
    // and a signature without its opening bracket.
    EXPECT_FALSE(JavaBridge::callInt("codePoints", "(Ljava/lang/String;)I", {5}).has_value());
    EXPECT_FALSE(JavaBridge::callInt("codePoints", "(Ljava/lang/String;)I").has_value());
    EXPECT_FALSE(JavaBridge::callVoid("TalkingSDK_ShiJian", "(I)V", {1, 2}));
    EXPECT_FALSE(JavaBridge::callVoid("TalkingSDK_ShiJian", "I)V", {1}));
    EXPECT_EQ(takeCalls(), "");
}

// The count is made on the Java side and so checks the way in; the round trip checks both ways.
struct TextCase
{
    const char* name;
    std::string utf8;
    int codePoints;
    std::string back;  // what a round trip through Java gives
};

TEST_F(HostWrapperTest, TextCrossesTheBridgeAsUtf8)
{
    // Malformed bytes are replaced one by one: the truncated E5 90 gives two U+FFFD, the encoded
    // surrogate ED A0 80 three. The astral character counts as 1 although Java stores it as two
    // UTF-16 units. The text with a nul is built with its length, 3, because a plain literal would
    // end at the nul.
    const TextCase cases[] = {
        {"ascii", "plain", 5, "plain"},
        {"empty", "", 0, ""},
        {"latin", "\xC3\xA9t\xC3\xA9", 3, "\xC3\xA9t\xC3\xA9"},
        {"cjk", "\xE5\x90\x8D\xE5\x89\x8D", 2, "\xE5\x90\x8D\xE5\x89\x8D"},
        {"astral", "\xF0\x9F\x98\x80", 1, "\xF0\x9F\x98\x80"},
        {"embedded nul", std::string("a\0b", 3), 3, std::string("a\0b", 3)},
        {"stray continuation byte", "a\x80z", 3, "a\xEF\xBF\xBDz"},
        {"truncated sequence", "a\xE5\x90", 3, "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong slash", "\xC0\xAF", 2, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"encoded surrogate", "\xED\xA0\x80", 3, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JavaBridge::callInt("codePoints", "(Ljava/lang/String;)I", {c.utf8}).value_or(-1), c.codePoints);
        EXPECT_EQ(JavaBridge::callString("echo", "(Ljava/lang/String;)Ljava/lang/String;", {c.utf8}).value_or("<missing>"),
                  c.back);
    }
}

TEST_F(HostWrapperTest, LoneSurrogatesFromJavaBecomeReplacementCharacters)
{
    JNIEnv* env = JavaBridge::getEnv();
    ASSERT_NE(env, nullptr);
    // A high surrogate without its partner, a low one without its partner, then a proper pair: the
    // first two become U+FFFD, the pair one four-byte character.
    const jchar units[] = {u'a', 0xD83D, u'b', 0xDE00, 0xD83D, 0xDE00};
    jstring s = env->NewString(units, 6);
    // The literal is split because b is a hex digit and would be read as part of the escape before
    // it.
    EXPECT_EQ(JavaBridge::toUtf8(env, s), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xF0\x9F\x98\x80");
    env->DeleteLocalRef(s);
    EXPECT_EQ(JavaBridge::toUtf8(env, nullptr), "");
}

TEST_F(HostWrapperTest, AThreadOfItsOwnIsAttachedForItsCalls)
{
    std::string name;
    // A JNIEnv is valid on one thread only, so the bridge has to attach this new thread before it
    // can call Java.
    std::thread worker([&] {
        name = ZorvaneGame::getPlayerName();
    });
    // After the join, name can be read here without a race.
    worker.join();
    EXPECT_EQ(name, "Zo\xC3\xAB \xE5\x90\x8D\xE5\x89\x8D \xF0\x9F\x98\x80");
    EXPECT_EQ(takeCalls(), "getPlayerName");
}

} // namespace
