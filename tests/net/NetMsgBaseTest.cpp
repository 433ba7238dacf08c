/*
 * Checks single requests as text, with no server or queue involved: the GET URL, the JSON body,
 * the retry count and the time stamps. Requests are built through NetMsgBase::create and filled
 * with properties, then compared with the exact string that would be sent. The user token and the
 * server clock are static members shared by all requests, so setting them in the middle of a test
 * changes what existing requests produce, and they are reset after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "net/NetMsgBase.h"

namespace {

// No service runs here, so the static token and clock of NetMsgBase and the GlobalData singleton
// are all that has to be reset between tests.
class NetMsgBaseTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        NetMsgBase::resetForTests();
        GlobalData::resetForTests();
    }
};

// One row of the URL table: fill adds the properties to a fresh request numbered 41, and query is
// what must follow the identity.
struct UrlCase {
    const char* label;
    const char* token;
    std::function<void(NetMsgBase&)> fill;
    const char* query;  // everything after "?phoneId=<identity>&"
};

} // namespace

TEST_F(NetMsgBaseTest, BuildsPathIdentityNumberAndProperties)
{
    const UrlCase cases[] = {
        {"no properties", "tok", [](NetMsgBase&) {}, "msgNo=41"},
        {"integer property", "tok", [](NetMsgBase& m) { m.addProp("animalType", 2); }, "msgNo=41&animalType=2"},
        {"float properties times 100, cut toward zero", "tok",
         [](NetMsgBase& m) {
             m.addProp("a", 2.5f);
             // -0.019 times 100 is -1.9, and cutting toward zero gives -1 where rounding down
             // would give -2.
             m.addProp("b", -0.019f);
             m.addProp("c", 0.999f);
         },
         "msgNo=41&a=250&b=-1&c=99"},
        {"text with every escaped character", "tok",
         [](NetMsgBase& m) { m.addProp("nickname", std::string("a%b&c=d+e#f?g")); },
         "msgNo=41&nickname=a%25b%26c%3Dd%2Be%23f%3Fg"},
        {"control characters", "tok", [](NetMsgBase& m) { m.addProp("t", std::string("x\ny\t\x01\x7f")); },
         "msgNo=41&t=x%0Ay%09%01%7F"},
        {"non-ASCII and blanks wait for the whole-URL step", "tok",
         [](NetMsgBase& m) { m.addProp("n", std::string("Zo\xC3\xAB B")); }, "msgNo=41&n=Zo\xC3\xAB B"},
        {"same key twice is sent twice", "tok",
         [](NetMsgBase& m) {
             m.addProp("k", 1);
             m.addProp("k", std::string("1"));
         },
         "msgNo=41&k=1&k=1"},
        {"empty key adds a lone &", "tok",
         [](NetMsgBase& m) {
             // The value 5 is dropped with its empty key and just the separator stays, so the next
             // property produces the double & before z=0.
             m.addProp("", 5);
             m.addProp("z", 0);
         },
         "msgNo=41&&z=0"},
        {"negative integer", "tok", [](NetMsgBase& m) { m.addProp("targetRank", -1); }, "msgNo=41&targetRank=-1"},
    };
    for (const UrlCase& c : cases) {
        NetMsgBase::s_strUserToken = c.token;
        // The request is never posted, so the test keeps ownership and frees it at the end of each
        // round.
        std::unique_ptr<NetMsgBase> msg(NetMsgBase::create("/api/showmydisrank", UserEvent::QUERY_MYDIST_ORDER, 1));
        msg->setMsgUid("41");
        c.fill(*msg);
        EXPECT_EQ(std::string("/api/showmydisrank?phoneId=") + c.token + "&" + c.query, msg->makeGetUrl()) << c.label;
    }
}

TEST_F(NetMsgBaseTest, IdentityIsTheDeviceForTheLoginAndTheTokenOtherwise)
{
    std::unique_ptr<NetMsgBase> other(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
    other->setMsgUid("7");
    // Before the login reply the token is empty.
    EXPECT_EQ("/api/getmygift?phoneId=&msgNo=7", other->makeGetUrl());
    // The token is read when the URL is built, so a request queued before the login carries it.
    NetMsgBase::s_strUserToken = "a&b=c";
    // The token is escaped like a property value: & becomes %26 and = becomes %3D, otherwise it
    // would split into extra parameters.
    EXPECT_EQ("/api/getmygift?phoneId=a%26b%3Dc&msgNo=7", other->makeGetUrl());

    std::unique_ptr<NetMsgBase> login(NetMsgBase::create("/api/users", UserEvent::QUERY_ROLE_INFO, -1));
    login->setMsgUid("8");
    const std::string device = GlobalData::getUserUniqueId();
    // An empty id would let the comparison below pass without showing that the device was used.
    ASSERT_FALSE(device.empty());
    EXPECT_EQ("/api/users?phoneId=" + device + "&msgNo=8", login->makeGetUrl());
}

TEST_F(NetMsgBaseTest, WholeUrlEncodesHighBytesAndBlanks)
{
    NetMsgBase::s_strUserToken = "T1";
    std::unique_ptr<NetMsgBase> msg(NetMsgBase::create("/api/changename", UserEvent::NULL_MSG, 1));
    msg->setMsgUid("3");
    // Mixes bytes for the two escaping steps. addProp's escaping turns & and ? into upper-case %26
    // and %3F; utf8ToUrl then turns the blank and the high bytes into %20 and lower-case hex such
    // as %e4, leaving the existing percent signs alone.
    msg->addProp("nickname", std::string("\xE4\xB8\xAD Zo\xC3\xAB&?"));
    EXPECT_EQ("http://h:1/p/api/changename?phoneId=T1&msgNo=3&nickname=%e4%b8%ad%20Zo%c3%ab%26%3F",
              utf8ToUrl("http://h:1/p" + msg->makeGetUrl()));
}

TEST_F(NetMsgBaseTest, CreateAndSendCounting)
{
    // NULL_MSG as the event means that no result is wanted, while a new request is discardable and
    // bodiless by default.
    std::unique_ptr<NetMsgBase> quiet(NetMsgBase::create("/api/saveprocess", UserEvent::NULL_MSG, 5));
    EXPECT_FALSE(quiet->needResult());
    EXPECT_TRUE(quiet->isDiscardable());
    EXPECT_FALSE(quiet->isLogMessage());
    EXPECT_FALSE(quiet->hasBody());
    EXPECT_EQ("", quiet->getJsonData());

    // Seven decrements on a count of 5 stop at 0. Going below would reach -1, which stands for
    // unlimited retries.
    for (int i = 0; i < 7; ++i)
        quiet->decrRetryTimes();
    EXPECT_EQ(0, quiet->getRetryTimes());

    std::unique_ptr<NetMsgBase> unlimited(NetMsgBase::create("/api/x", UserEvent::GET_MY_GIFT, -1));
    EXPECT_TRUE(unlimited->needResult());
    // Unlimited is a fixed value: counting down leaves -1 as it is.
    unlimited->decrRetryTimes();
    EXPECT_EQ(-1, unlimited->getRetryTimes());

    std::unique_ptr<NetMsgBase> kept(NetMsgBase::create("/api/x", UserEvent::NULL_MSG, 3));
    // A request that must not be discarded does not use up its retries, so the count stays at 3.
    kept->setDiscardable(false);
    kept->decrRetryTimes();
    EXPECT_EQ(3, kept->getRetryTimes());

    // Asking for the body makes the request a POST, even with an empty body.
    kept->getJsonObject();
    EXPECT_TRUE(kept->hasBody());
    EXPECT_EQ("{}", kept->getJsonData());

    // A default-constructed request, unlike one from create, starts with an empty URL suffix and
    // one retry.
    NetMsgBase restored;
    EXPECT_EQ(1, restored.getRetryTimes());
    EXPECT_FALSE(restored.needResult());
    EXPECT_EQ("logMsg=0&urlSuffix=", restored.getArgs());
}

TEST_F(NetMsgBaseTest, TimeStampPropertiesShiftOnceTheServerClockIsKnown)
{
    std::unique_ptr<NetMsgBase> msg(NetMsgBase::create("/api/x", UserEvent::NULL_MSG, 1));
    msg->setMsgUid("1");
    msg->addTimeStamp("ts", 1000);
    msg->addTimeStamp("ts", 2000);  // the first stamp under a key wins
    msg->addProp("n", 1000);
    // Body stamps wait for the clock just as URL stamps do, while the plain property n with the
    // same value 1000 must never move.
    msg->getJsonObject()->pushTimeStamp("bt", 500);
    msg->updateAllTimeStamps();  // no clock yet: nothing moves
    EXPECT_EQ("/api/x?phoneId=&msgNo=1&ts=1000&n=1000", msg->makeGetUrl());
    EXPECT_TRUE(msg->hasPendingTimeStamp("ts"));

    NetMsgBase::s_iServerTime = 5000;
    // From here stamps move by -100: ts goes from 1000 to 900 and bt from 500 to 400.
    NetMsgBase::s_deltaSeconds = -100;
    msg->updateAllTimeStamps();
    // The first call clears the pending marks, so this second one changes nothing; without that,
    // ts would drop to 800.
    msg->updateAllTimeStamps();
    EXPECT_EQ("/api/x?phoneId=&msgNo=1&ts=900&n=1000", msg->makeGetUrl());
    EXPECT_EQ("{\"bt\":400}", msg->getJsonData());
    EXPECT_FALSE(msg->hasPendingTimeStamp("ts"));

    // With the clock known every call adds a shifted property.
    msg->addTimeStamp("ts", 1000);
    // The first-stamp-wins rule holds only while a stamp is pending. Now 1000 and 1001 are both
    // appended, as 900 and 901, beside the earlier ts.
    msg->addTimeStamp("ts", 1001);
    EXPECT_EQ("/api/x?phoneId=&msgNo=1&ts=900&n=1000&ts=900&ts=901", msg->makeGetUrl());
}
