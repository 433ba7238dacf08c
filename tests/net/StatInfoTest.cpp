/*
 * Follows statistics from the game's figures to the HTTP requests that reach the local test
 * server. The tests fill GlobalData and the static NetMsgBase values, post through StatInfo, then
 * tick until the server has counted the expected requests. They compare targets, headers and JSON
 * bodies, and check that unsent or refused messages stay on the log channel. The user token has to
 * be set before a test can expect a request to arrive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "net/NetMsgBase.h"
#include "net/StatInfo.h"

namespace {

// One statistic: post creates the message, and body builds the JSON expected if the message was
// made in the given second. The path is relative to the log prefix.
struct StatCase {
    const char* label;
    const char* path;
    std::function<void()> post;
    // The body for the UTC second at which the message was made.
    std::function<std::string(int now)> body;
};

// Values differ within each list of figures and rise in the order the lists are sent, so a swapped
// or dropped entry changes the body. The outputs are 11 to 19, the collects 21 to 29 and the uses
// 31 to 37.
void setFigures(GlobalData* d)
{
    d->setLoginTimeStamp(1700000000);
    d->setLoginTimes(3);
    for (int category = 1; category <= 3; ++category) {
        // Levels stored with false go out as the t1 fields (1, 2, 3), those stored with true as
        // the t2 fields (11, 12, 13).
        d->setRoleCategoryLevel(category, category, false);
        d->setRoleCategoryLevel(category, 10 + category, true);
    }
    d->setGameMode(GlobalData::GAME_MODE_VERSUS);
    d->setStatBeginTime(1700000100);
    // The two replay counts are reported as one sum: 4 + 5 gives the "replay":9 expected for the
    // versus run.
    d->setModeReplayTimes(GlobalData::GAME_MODE_VERSUS, 4, false);
    d->setModeReplayTimes(GlobalData::GAME_MODE_VERSUS, 5, true);
    d->setNumOfCoins(100);
    d->setNumOfLeaves(1);
    d->setNumOfBananas(2);
    d->setNumOfStones(3);
    d->setNumOfRevives(4);
    d->setStatLeafOutput(11);
    d->setStatBananaOutput(12);
    d->setStatStoneOutput(13);
    d->setStatBossOutput(14);
    d->setStatCarrotOutput(15);
    d->setStatLv2Output(16);
    d->setStatLv3Output(17);
    d->setStatMushroomOutput(18);
    d->setStatWingOutput(19);
    d->setStatLeafCollect(21);
    d->setStatBananaCollect(22);
    d->setStatStoneCollect(23);
    d->setStatBossCollect(24);
    d->setStatCarrotCollect(25);
    d->setStatLv2Collect(26);
    d->setStatLv3Collect(27);
    d->setStatMushroomCollect(28);
    d->setStatWingCollect(29);
    d->setStatLeafUse(31);
    d->setStatBananaUse(32);
    d->setStatStoneUse(33);
    d->setStatReviveUse(34);
    d->setStatCarrotUse(35);
    d->setStatWingUse(36);
    d->setCostOfCoins(37);
}

// Builds a JSON array whose "it" numbers count from 1, not 0: {100, 1} becomes
// [{"it":1,"num":100},{"it":2,"num":1}]. An empty list gives [].
std::string members(const std::vector<int>& figures)
{
    std::string out = "[";
    for (size_t i = 0; i < figures.size(); ++i)
        out += (i ? ",{\"it\":" : "{\"it\":") + std::to_string(i + 1) + ",\"num\":" + std::to_string(figures[i]) + "}";
    return out + "]";
}

} // namespace

TEST_F(NetTest, StatisticsGoOutAsPostsWithTheirBodies)
{
    // The server clock is known: stamps go out shifted by 25 s, durations are not.
    const int delta = 25;
    // The token goes out as the phoneId query parameter, which the target check below relies on.
    NetMsgBase::s_strUserToken = "TKS";
    NetMsgBase::s_iServerTime = 1700000025;
    NetMsgBase::s_deltaSeconds = delta;
    setFigures(GlobalData::getInstance());

    const std::string shiftedLogin = std::to_string(1700000000 + delta);
    const StatCase cases[] = {
        {"login", "/api/v1/login", [] { StatInfo::statLogin(); },
         [shiftedLogin](int) {
             // This body does not depend on the current second: the stored login stamp 1700000000
             // goes out as 1700000025.
             return "{\"timeStamp\":" + shiftedLogin
                    + ",\"loginTimes\":3,\"t1Cat1Lv\":1,\"t1Cat2Lv\":2,\"t1Cat3Lv\":3,\"t2Cat1Lv\":11,\"t2Cat2Lv\":12,"
                      "\"t2Cat3Lv\":13}";
         }},
        {"logout", "/api/v1/logout", [] { StatInfo::statLogout(); },
         [delta](int now) {
             // The duration is taken between two unshifted times. A message made at 1800000000
             // carries the stamp 1800000025 but the duration 100000000.
             return "{\"timeStamp\":" + std::to_string(now + delta) + ",\"duration\":" + std::to_string(now - 1700000000)
                    + "}";
         }},
        {"buy try", "/api/v1/buyitem", [] { StatInfo::statBuyItemTry(11, 1101); },
         [](int) { return std::string("{\"it\":11,\"cnt\":1,\"src\":1101}"); }},
        {"buy paid", "/api/v1/buyitemrt", [] { StatInfo::statBuyItemResult(9, 1102, true); },
         [](int) { return std::string("{\"it\":9,\"cnt\":1,\"src\":1102,\"rt\":0}"); }},
        {"buy unpaid", "/api/v1/buyitemrt", [] { StatInfo::statBuyItemResult(7, 1101, false); },
         [](int) { return std::string("{\"it\":7,\"cnt\":1,\"src\":1101,\"rt\":1}"); }},
        {"versus run", "/api/v1/gamestat", [] { StatInfo::statGameDetail(true); },
         [delta](int now) {
             // The start stamp 1700000100 goes out as 1700000125. The argument true becomes
             // "pass":1, and a versus run reports stage index 0.
             return "{\"gameMode\":2,\"bt\":" + std::to_string(1700000100 + delta) + ",\"et\":"
                    + std::to_string(now + delta) + ",\"duration\":" + std::to_string(now - 1700000100)
                    + ",\"stageIndex\":0,\"pass\":1,\"replay\":9,\"collects\":"
                    + members({21, 22, 23, 24, 25, 26, 27, 28, 29}) + ",\"lefts\":" + members({100, 1, 2, 3, 4})
                    + ",\"produces\":" + members({11, 12, 13, 14, 15, 16, 17, 18, 19})
                    + ",\"uses\":" + members({31, 32, 33, 34, 35, 36, 37}) + "}";
         }},
    };

    // Hits add up over the whole table, so the case at index i waits for i + 1 requests and reads
    // hit i.
    size_t index = 0;
    for (const StatCase& c : cases) {
        // The message takes its time somewhere between these two readings, so a second may tick
        // over without failing the test.
        const int before = getUtcTimeInSeconds();
        c.post();
        const int after = getUtcTimeInSeconds();
        // The server counts a request before it answers, so the count alone may be reached while
        // the message is still queued. Waiting for the empty queue as well keeps the cases apart.
        ASSERT_TRUE(tickUntil([&] { return m_server.hitCount() == index + 1 && logChannel()->getQueueSize() == 0; }))
            << c.label;
        const ServerHit hit = m_server.hits()[index++];
        EXPECT_EQ("POST", hit.method) << c.label;
        // The message number is taken from the request itself, so this fixes the prefix, the path
        // and the parameter order, but not the number's value.
        EXPECT_EQ(std::string("/log") + c.path + "?phoneId=TKS&msgNo=" + hit.msgNo, hit.target) << c.label;
        EXPECT_EQ(1u, hit.contentTypeCount) << c.label;
        EXPECT_EQ("application/json; charset=utf-8", hit.contentType) << c.label;
        bool matched = false;
        // Tries each second from before to after; one exact match is enough. Bodies without a time
        // are the same on each pass.
        for (int now = before; now <= after; ++now)
            matched = matched || hit.body == c.body(now);
        EXPECT_TRUE(matched) << c.label << ": " << hit.body << " vs " << c.body(before);
    }
    // Statistics go to the log server only.
    EXPECT_EQ(0u, game()->getQueueSize());
}

TEST_F(NetTest, StageRunStatisticsNameTheStageAndItsReplays)
{
    NetMsgBase::s_strUserToken = "T";
    GlobalData* d = GlobalData::getInstance();
    d->setGameMode(GlobalData::GAME_MODE_STAGE);
    d->setStageLevel(12);
    // The two counts of level 12 add up to the 8 expected below. The mode's own count of 50 is
    // there to show up if the wrong counter is used.
    d->setLevelReplayTimes(12, 2, false);
    d->setLevelReplayTimes(12, 6, true);
    d->setModeReplayTimes(GlobalData::GAME_MODE_STAGE, 50, false);
    StatInfo::statGameDetail(false);
    ASSERT_TRUE(tickUntil([&] { return m_server.hitCount() == 1; }));
    const std::string body = m_server.hits()[0].body;
    // Only a fragment is compared, because the full body also holds times that change from run to
    // run.
    EXPECT_NE(std::string::npos, body.find(",\"stageIndex\":12,\"pass\":0,\"replay\":8,")) << body;
}

TEST_F(NetTest, StatisticsAreKeptUntilSentAndNeverGivenUp)
{
    // Before the login: pending stamps, queued on the log channel, saved at exit.
    GlobalData::getInstance()->setLoginTimeStamp(1700000000);
    StatInfo::statLogin();
    StatInfo::statBuyItemTry(11, 1101);
    for (int i = 0; i < 20; ++i)
        tick();
    EXPECT_EQ(0u, m_server.hitCount());
    ASSERT_EQ(2u, logChannel()->getQueueSize());
    // Saving leaves the stamp at its raw 1700000000 with ts set to 1, whereas the first test sees
    // the same stamp sent with the 25 s added.
    service()->saveMsgQueue();
    const std::string saved = readFile(queueFilePath());
    EXPECT_NE(std::string::npos, saved.find("<prop name=\"timeStamp\" type=\"int\" value=\"1700000000\" ts=\"1\"/>"));
    EXPECT_NE(std::string::npos, saved.find("<msg url=\"/api/v1/buyitem\""));

    // A 404 keeps them; they are not counted down.
    m_server.setResponder([](const ServerHit&, httplib::Response& res) { res.status = 404; });
    // Set only after the 404 responder is in place; an echo reply would let the messages leave the
    // queue.
    NetMsgBase::s_strUserToken = "T";
    // Two messages are queued, so a third request proves that at least one was sent again after
    // its 404.
    ASSERT_TRUE(tickUntil([&] { return m_server.hitCount() >= 3; }, 0.5f));
    EXPECT_EQ(2u, logChannel()->getQueueSize());
}
