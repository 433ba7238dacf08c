/*
 * Follows requests through the whole service: posting, saving to the queue file, loading after a
 * restart and delivery to the in-process server. Most tests compare exact text, either the bytes
 * of the file or the target and body the server received. Requests split into a game and a log
 * channel, and each test reaches its end state by ticking until hits arrive or queues empty.
 * Token, server clock and message counter are shared state that a test sets before the step that
 * reads them. Files are read back through readFile, which waits for the writer first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "net/NetMsgBase.h"
#include "net/StatInfo.h"
#include "net/TextEscape.h"
#include "platform/scene/Engine.h"
#include "platform/io/FileSystem.h"
#include "platform/io/FileWriter.h"
#include "platform/io/Json.h"

namespace {

// The folder comes from a macro set by the build, so the fixtures are found whatever the working
// directory is.
const std::string kFixtureDir = std::string(ZORVANE_TEST_FIXTURES) + "/net/";

std::string readFixture(const std::string& name)
{
    // Binary mode keeps the \r line ends of the queue format untouched, which the byte comparisons
    // need.
    std::ifstream in(kFixtureDir + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

JsonObject* member(int it, int num)
{
    // "it" is pushed before "num", and that order shows in the text, as in {"it":"1","num":"5"}.
    JsonObject* m = new JsonObject();
    m->push("it", it);
    m->push("num", num);
    return m;
}

// The requests of the fixture "msg_first_run.bin", built through the model as a
// first run would have queued them before the user-info reply arrived.
void postFirstRunRequests(NetService* service)
{
    // postMsg numbers the requests from here: 10042 for saveprocess up to 10046 for buyitem.
    // Setting the counter inside this function keeps the numbers fixed even if something was
    // posted before.
    GlobalData::getInstance()->setMsgIdCounter(10042);

    NetMsgBase* save = NetMsgBase::create("/api/saveprocess", UserEvent::NULL_MSG, -1);
    // Without this the request would count as discardable and be left out of the saved file.
    save->setDiscardable(false);
    save->addProp("animalType", 2);
    save->addProp("distance", 1234);
    save->addProp("category", 1);
    save->addProp("roleLevel", 7);
    service->postMsg(save);

    NetMsgBase* finish = NetMsgBase::create("/api/finishbattle", UserEvent::NULL_MSG, -1);
    finish->setDiscardable(false);
    // Holds characters special to XML, to URLs or to both, plus a tab, so that one value exercises
    // the escaping of the file and of the query.
    finish->addProp("note", std::string("a&b <c> \"d\"\te%&=+#?"));
    // The server clock is not known yet, so this stamp is saved as pending and can still be
    // shifted in a later run.
    finish->addTimeStamp("startAt", 1700000000);
    finish->addProp("battleId", 99);
    service->postMsg(finish);

    NetMsgBase* login = NetMsgBase::create("/api/v1/login", UserEvent::NULL_MSG, -1);
    login->setDiscardable(false);
    // Selects the log channel; the two requests above stay on the game channel.
    login->setLogMessage(true);
    JsonObject* lb = login->getJsonObject();
    lb->pushTimeStamp("timeStamp", 1700000100);
    lb->push("loginTimes", 3);
    lb->push("t1Cat1Lv", 1);
    lb->push("t1Cat2Lv", 2);
    lb->push("t1Cat3Lv", 3);
    lb->push("t2Cat1Lv", 4);
    lb->push("t2Cat2Lv", 5);
    lb->push("t2Cat3Lv", 6);
    service->postMsg(login);

    NetMsgBase* stat = NetMsgBase::create("/api/v1/gamestat", UserEvent::NULL_MSG, -1);
    stat->setDiscardable(false);
    stat->setLogMessage(true);
    JsonObject* sb = stat->getJsonObject();
    sb->push("gameMode", 1);
    sb->pushTimeStamp("bt", 1700000200);
    sb->pushTimeStamp("et", 1700000295);
    sb->push("duration", 95);
    sb->push("stageIndex", 0);
    sb->push("pass", 1);
    sb->push("replay", 4);
    // The groups are added as lefts, produces, collects, uses, yet the reloaded body is sent with
    // collects, lefts, produces, uses. Expected text must follow that order and not the order of
    // these calls.
    sb->addMultiObjs("lefts", {member(1, 120), member(2, 3)});
    sb->addMultiObjs("produces", {member(1, 7)});
    sb->addMultiObjs("collects", {member(1, 5)});
    sb->addMultiObjs("uses", {member(1, 0), member(2, 9)});
    service->postMsg(stat);

    NetMsgBase* buy = NetMsgBase::create("/api/v1/buyitem", UserEvent::NULL_MSG, -1);
    buy->setDiscardable(false);
    buy->setLogMessage(true);
    buy->getJsonObject()->push("it", 11);
    buy->getJsonObject()->push("cnt", 1);
    buy->getJsonObject()->push("src", 1101);
    service->postMsg(buy);
}

void copyFixtureToQueueFile(const std::string& name, const std::string& target)
{
    // Overwriting lets the fixture replace a queue file that is already there.
    std::filesystem::copy_file(kFixtureDir + name, target, std::filesystem::copy_options::overwrite_existing);
}

} // namespace

TEST_F(NetTest, SaveWritesTheQueueFileByteForByte)
{
    // Discardable requests are never saved; the game channel comes before the log channel.
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
    // Four kinds of content meet here: plain properties, escaped text, pending stamps and nested
    // groups. The gift request posted before them must leave no trace in the file.
    postFirstRunRequests(service());
    service()->saveMsgQueue();
    EXPECT_EQ(readFixture("msg_first_run.bin"), readFile(queueFilePath()));
    // Written through a temporary file that does not stay behind.
    EXPECT_FALSE(std::filesystem::exists(queueFilePath() + ".tmp"));
}

TEST_F(NetTest, AnEmptyQueueSavesThreeLines)
{
    service()->saveMsgQueue();
    // Lines are parted by a bare \r and nothing follows the closing tag, so a request's text
    // brings its own leading \r.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<root version=\"1.0.0\">\r</root>", readFile(queueFilePath()));
}

TEST_F(NetTest, TheFixtureLoadsIntoItsRequests)
{
    copyFixtureToQueueFile("msg_first_run.bin", queueFilePath());
    // Requests queued before the load stay ahead of the restored ones.
    service()->postMsg(NetMsgBase::create("/api/users", UserEvent::QUERY_ROLE_INFO, -1));
    service()->loadMsgQueue();
    // One request posted here plus two restored ones; the three others carry the log mark.
    EXPECT_EQ(3u, game()->getQueueSize());
    EXPECT_EQ(3u, logChannel()->getQueueSize());

    // Their content is what the servers receive: restored properties are texts
    // (the same query), restored body values are quoted texts, stamps stay pending.
    NetMsgBase::s_strUserToken = "TK";
    ASSERT_TRUE(tickUntil([&] { return m_server.hitCount() == 6; }));
    // A hit is counted when the server receives the request, but the request leaves its queue only
    // once the reply has been handled, so the queues need a wait of their own.
    ASSERT_TRUE(tickUntil([&] { return game()->getQueueSize() == 0 && logChannel()->getQueueSize() == 0; }));
    std::vector<ServerHit> hits = m_server.hits();
    std::vector<std::string> game;
    std::vector<std::string> log;
    for (const ServerHit& hit : hits)
        (hit.path.rfind("/game", 0) == 0 ? game : log).push_back(hit.target + " " + hit.body);
    ASSERT_EQ(3u, game.size());
    // Only the start is compared, because the login identifies itself with the id of the device.
    EXPECT_EQ(0u, game[0].find("/game/api/users?phoneId="));
    // The blank at the end is the separator added above, followed by an empty body.
    EXPECT_EQ("/game/api/saveprocess?phoneId=TK&msgNo=10042&animalType=2&distance=1234&category=1&roleLevel=7 ", game[1]);
    // Property escaping covers &, %, =, +, #, ? and the tab; the blank becomes %20 in the
    // whole-URL step, and the quotes and angle brackets pass unchanged.
    EXPECT_EQ("/game/api/finishbattle?phoneId=TK&msgNo=10043&note=a%26b%20<c>%20\"d\"%09e%25%26%3D%2B%23%3F"
              "&startAt=1700000000&battleId=99 ",
              game[2]);
    ASSERT_EQ(3u, log.size());
    // No server clock was set, so the pending stamps go out with the values they were queued with,
    // here 1700000100.
    EXPECT_EQ("/log/api/v1/login?phoneId=TK&msgNo=10044 {\"timeStamp\":1700000100,\"loginTimes\":\"3\",\"t1Cat1Lv\":\"1\","
              "\"t1Cat2Lv\":\"2\",\"t1Cat3Lv\":\"3\",\"t2Cat1Lv\":\"4\",\"t2Cat2Lv\":\"5\",\"t2Cat3Lv\":\"6\"}",
              log[0]);
    EXPECT_EQ("/log/api/v1/gamestat?phoneId=TK&msgNo=10045 {\"gameMode\":\"1\",\"bt\":1700000200,\"et\":1700000295,"
              "\"duration\":\"95\",\"stageIndex\":\"0\",\"pass\":\"1\",\"replay\":\"4\","
              "\"collects\":[{\"it\":\"1\",\"num\":\"5\"}],\"lefts\":[{\"it\":\"1\",\"num\":\"120\"},{\"it\":\"2\",\"num\":\"3\"}],"
              "\"produces\":[{\"it\":\"1\",\"num\":\"7\"}],\"uses\":[{\"it\":\"1\",\"num\":\"0\"},{\"it\":\"2\",\"num\":\"9\"}]}",
              log[1]);
    EXPECT_EQ("/log/api/v1/buyitem?phoneId=TK&msgNo=10046 {\"it\":\"11\",\"cnt\":\"1\",\"src\":\"1101\"}", log[2]);
}

TEST_F(NetTest, SavingRestoredRequestsReproducesTheExpectedBytes)
{
    copyFixtureToQueueFile("msg_first_run.bin", queueFilePath());
    service()->loadMsgQueue();
    // The file is left as it was until the next save.
    EXPECT_EQ(readFixture("msg_first_run.bin"), readFile(queueFilePath()));
    // The second save differs from the first file because the integers came back as texts, hence a
    // fixture of its own.
    service()->saveMsgQueue();
    // Restored properties are texts now; pending stamps are still marked.
    EXPECT_EQ(readFixture("msg_restored.bin"), readFile(queueFilePath()));
}

TEST_F(NetTest, RequestsSavedAfterTheServerClockCarryShiftedStamps)
{
    NetMsgBase::s_iServerTime = 1700000500;
    // The clock is known before the stamp is pushed, so 1700000000 becomes 1700000500 at once and
    // is saved as a plain int with no pending mark.
    NetMsgBase::s_deltaSeconds = 500;
    GlobalData::getInstance()->setMsgIdCounter(7);
    NetMsgBase* msg = NetMsgBase::create("/api/v1/logout", UserEvent::SEND_LOGOUT_MSG, -1);
    msg->setDiscardable(false);
    msg->setLogMessage(true);
    msg->getJsonObject()->pushTimeStamp("timeStamp", 1700000000);
    msg->getJsonObject()->push("duration", 60);
    service()->postMsg(msg);
    service()->saveMsgQueue();
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<root version=\"1.0.0\">\r"
              "<msg url=\"/api/v1/logout\" msgUid=\"7\" logMsg=\"1\" netTime=\"1\">\r<jsonobj name=\"\">\r"
              "<prop name=\"timeStamp\" type=\"int\" value=\"1700000500\"/>\r"
              "<prop name=\"duration\" type=\"int\" value=\"60\"/>\r</jsonobj>\r</msg>\r</root>",
              readFile(queueFilePath()));

    // Read back in a run whose clock differs, the stamp is not shifted again.
    restartService();
    NetMsgBase::s_iServerTime = 1;
    // If the stamp were shifted again, the body would show 1700001500. It comes back as a quoted
    // text, so it is no longer a stamp at all.
    NetMsgBase::s_deltaSeconds = 1000;
    NetMsgBase::s_strUserToken = "T";
    service()->loadMsgQueue();
    ASSERT_TRUE(tickUntil([&] { return m_server.hitCount() == 1; }));
    EXPECT_EQ("{\"timeStamp\":\"1700000500\",\"duration\":\"60\"}", m_server.hits()[0].body);
}

TEST_F(NetTest, UnreadableQueueFilesRestoreNothing)
{
    // Covers empty text, text that is not XML, a file cut off after an opened request, a lone
    // declaration and wrongly nested tags. The cut and the badly nested file both name a request,
    // and still nothing of it may be queued.
    const std::string bad[] = {
        "",
        "not xml at all",
        "<?xml version=\"1.0\"?>\r<root version=\"1.0.0\">\r<msg url=\"/a\" msgUid=\"1\" logMsg=\"0\" netTime=\"0\">",
        "<?xml version=\"1.0\"?>",
        "<root><msg url=\"/a\" msgUid=\"1\"></root>",
    };
    for (const std::string& text : bad) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load reads it.
        std::ofstream(queueFilePath(), std::ios::binary) << text;
        service()->loadMsgQueue();
        EXPECT_EQ(0u, game()->getQueueSize()) << text;
        EXPECT_EQ(0u, logChannel()->getQueueSize()) << text;
    }
    std::filesystem::remove(queueFilePath());
    // A missing file is an ordinary case, as on a first run, and also restores nothing.
    service()->loadMsgQueue();
    EXPECT_EQ(0u, game()->getQueueSize());
}

TEST_F(NetTest, ElementsWithMissingPartsAreReadLeniently)
{
    // The element's own name does not matter, but its parts do. A property lacking name or value
    // is dropped, and so are a nested body or an array without a name, together with their
    // content. The named empty body stays as "c":{}, and the array keeps its one jsonobj and skips
    // the other element, giving "arr":[{}].
    std::ofstream(queueFilePath(), std::ios::binary)
        << "<root><anything url=\"/api/a\" msgUid=\"5\" logMsg=\"1\">"
           "<prop name=\"k\"/><prop value=\"v\"/><prop name=\"n\" value=\"1\" ts=\"1\"/>"
           "<jsonobj><prop name=\"x\" value=\"y\"/><jsonobj><prop name=\"lost\" value=\"1\"/></jsonobj>"
           "<jsonobj name=\"c\"/><array><jsonobj/></array><array name=\"arr\"><jsonobj/><other/></array></jsonobj>"
           "</anything><msg/></root>";
    service()->loadMsgQueue();
    // logMsg="1" sends the first element to the log channel; the bare msg element has no such mark
    // and lands in the game channel.
    ASSERT_EQ(1u, logChannel()->getQueueSize());
    ASSERT_EQ(1u, game()->getQueueSize());
    NetMsgBase::s_strUserToken = "T";
    // The element without a number matches no reply and goes out again and again.
    ASSERT_TRUE(tickUntil([&] { return logChannel()->getQueueSize() == 0 && m_server.hitCount() >= 2; }));
    // How often the numberless request was sent depends on timing, so each hit is checked by its
    // path instead of by a total.
    for (const ServerHit& hit : m_server.hits()) {
        if (hit.path == "/log/api/a")
            EXPECT_EQ("/log/api/a?phoneId=T&msgNo=5&n=1 {\"x\":\"y\",\"c\":{},\"arr\":[{}]}", hit.target + " " + hit.body);
        else
            EXPECT_EQ("/game?phoneId=T&msgNo=", hit.target);
    }
}

TEST_F(NetTest, TextValuesSurviveTheFileUnchanged)
{
    // "&amp;" has to be escaped once more in the file, otherwise it would come back as a plain &.
    // The control characters are given with an explicit length of 6: three letters and three
    // bytes.
    const std::string values[] = {
        "plain", "a&b", "<tag attr=\"x\">", "it's", "line1\nline2\r\n", "tab\there", "\xE4\xB8\xAD\xC3\xAB", "&amp;",
        std::string("ctl\x01\x1f\x7f", 6),
    };
    GlobalData::getInstance()->setMsgIdCounter(1);
    for (const std::string& value : values) {
        NetMsgBase* msg = NetMsgBase::create("/api/x", UserEvent::NULL_MSG, -1);
        msg->setDiscardable(false);
        msg->addProp("v", value);
        // The same value also goes into the body, so the file's escaping is checked for both
        // places that hold text.
        msg->getJsonObject()->push("v", value);
        service()->postMsg(msg);
    }
    service()->saveMsgQueue();
    restartService();
    service()->loadMsgQueue();
    ASSERT_EQ(sizeof values / sizeof values[0], game()->getQueueSize());
    service()->saveMsgQueue();
    // This file already comes from restored requests. Loading and saving it once more must give
    // the same bytes, which shows that escaping does not pile up with each run.
    const std::string first = readFile(queueFilePath());
    restartService();
    service()->loadMsgQueue();
    service()->saveMsgQueue();
    EXPECT_EQ(first, readFile(queueFilePath()));

    NetMsgBase::s_strUserToken = "T";
    const size_t count = sizeof values / sizeof values[0];
    ASSERT_TRUE(tickUntil([&] { return m_server.hitCount() == count; }));
    std::vector<ServerHit> hits = m_server.hits();
    for (size_t i = 0; i < count; ++i) {
        // Skips the three characters of "&v=" and decodes the rest. The false argument keeps a +
        // as it is instead of turning it into a blank.
        EXPECT_EQ(values[i], httplib::detail::decode_url(hits[i].target.substr(hits[i].target.find("&v=") + 3), false))
            << i;
        // One channel sends its requests in order, so hit i belongs to value i.
        EXPECT_EQ("{\"v\":\"" + TextEscape::jsonString(values[i]) + "\"}", hits[i].body) << i;
    }
}

TEST_F(NetTest, AFailedSaveKeepsTheOldFile)
{
    copyFixtureToQueueFile("msg_first_run.bin", queueFilePath());
    // A folder in the temporary file's place makes the write fail.
    std::filesystem::create_directory(queueFilePath() + ".tmp");
    service()->saveMsgQueue();
    // New content goes to the temporary file first, so when that write fails the old queue file
    // has not been touched.
    EXPECT_EQ(readFixture("msg_first_run.bin"), readFile(queueFilePath()));
}

TEST_F(NetTest, GoingToTheBackgroundSavesTheQueue)
{
    NetService::resetForTests();
    // With no service instance there is nothing to save, and the static call must not write an
    // empty file over a possible earlier queue.
    NetService::onEnterBackground();
    EXPECT_FALSE(std::filesystem::exists(queueFilePath()));

    // Creates the service again through getInstance, so the second call has a queue to save.
    useTestServer();
    NetMsgBase* msg = NetMsgBase::create("/api/saveprocess", UserEvent::NULL_MSG, -1);
    msg->setDiscardable(false);
    service()->postMsg(msg);
    NetService::onEnterBackground();
    EXPECT_NE(std::string::npos, readFile(queueFilePath()).find("<msg url=\"/api/saveprocess\""));
}

TEST_F(NetTest, NonDiscardableRequestsReachTheServerAfterARestart)
{
    // First run: nothing is listening, the login never answers.
    const DeadLocalPort deadPort;
    const std::string dead = "http://127.0.0.1:" + std::to_string(deadPort.port());
    // Both channels get a port where nobody listens, so each attempt of the first run fails.
    game()->setUrlPrefix(dead + "/game");
    logChannel()->setUrlPrefix(dead + "/log");
    // The source of the login stamp: the 1700000000 set here shows up as 1700000040 in the second
    // run.
    GlobalData::getInstance()->setLoginTimeStamp(1700000000);
    service()->postMsg(NetMsgBase::create("/api/users", UserEvent::QUERY_ROLE_INFO, -1));
    NetMsgBase* save = NetMsgBase::create("/api/saveprocess", UserEvent::NULL_MSG, -1);
    save->setDiscardable(false);
    save->addProp("distance", 1234);
    service()->postMsg(save);
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
    StatInfo::statLogin();
    StatInfo::statLogout();
    for (int i = 0; i < 200; ++i)
        tick();
    // 200 ticks of 0.05 are ten seconds of game time, and all three requests are still queued,
    // including the gift request with its limit of 5.
    ASSERT_EQ(3u, game()->getQueueSize());
    ASSERT_EQ(2u, logChannel()->getQueueSize());
    // Three of the five are written: saveprocess and the two statistics. The login and the gift
    // request are discardable and end with this run.
    service()->saveMsgQueue();

    // Second run: the server answers the login with a token and its clock.
    restartService();
    const int localNow = 1800000000;
    // Registered after the restart, because the engine with its dispatcher has been reset. From
    // the reply the handler derives a delta of 1800000040 - 1800000000 = 40.
    actAsLoginHandler(localNow);
    // The saved logout request named this event, so recording it can show that the restored copy
    // delivers none.
    listen(UserEvent::SEND_LOGOUT_MSG);
    m_server.setResponder([](const ServerHit& hit, httplib::Response& res) {
        if (hit.path == "/game/api/users")
            NetTestServer::echo(hit, res, "{\"token\":\"TK2\",\"serverTime\":1800000040}");
        else
            NetTestServer::echo(hit, res);
    });
    // Posted before the load so that it stays at the head of the game queue; the restored requests
    // need the token from its reply.
    service()->postMsg(NetMsgBase::create("/api/users", UserEvent::QUERY_ROLE_INFO, -1));
    service()->loadMsgQueue();
    ASSERT_TRUE(tickUntil([&] {
        // Four hits are the new login plus the three restored requests.
        return m_server.hitCount() == 4 && game()->getQueueSize() == 0 && logChannel()->getQueueSize() == 0;
    }));

    std::vector<ServerHit> gameHits;
    std::vector<ServerHit> logHits;
    for (const ServerHit& hit : m_server.hits())
        (hit.path.rfind("/game", 0) == 0 ? gameHits : logHits).push_back(hit);
    ASSERT_EQ(2u, gameHits.size());
    ASSERT_EQ(2u, logHits.size());
    EXPECT_EQ("/game/api/users", gameHits[0].path);
    EXPECT_EQ("/game/api/saveprocess", gameHits[1].path);
    // The token was not stored with the request: it is the one handed out in this second run.
    EXPECT_NE(std::string::npos, gameHits[1].target.find("phoneId=TK2&"));
    EXPECT_NE(std::string::npos, gameHits[1].target.find("&distance=1234"));
    EXPECT_EQ("/log/api/v1/login", logHits[0].path);
    // The log channel carries the token too, although the login went through the game channel.
    EXPECT_EQ("TK2", logHits[0].phoneId);
    // Stamped in the first run, shifted by the second run's 40 s.
    EXPECT_EQ(0u, logHits[0].body.find("{\"timeStamp\":1700000040,")) << logHits[0].body;
    EXPECT_EQ("/log/api/v1/logout", logHits[1].path);
    // A restored request delivers no event, though it named one before the save.
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_TRUE(m_replies.empty());
}

TEST_F(NetTest, TheNewestThousandStatisticsAreSaved)
{
    GlobalData::getInstance()->setMsgIdCounter(0);
    // Fifty more than the limit of 1000, posted to one channel, so that numbers 0 to 49 have to
    // go.
    for (int i = 0; i < 1050; ++i) {
        NetMsgBase* stat = NetMsgBase::create("/api/v1/gamestat", UserEvent::NULL_MSG, -1);
        stat->setDiscardable(false);
        stat->setLogMessage(true);
        stat->getJsonObject()->push("seq", static_cast<int32_t>(i));
        service()->postMsg(stat);
    }
    // This local hides the fixture's game(), which is why the check below goes through this->.
    NetMsgBase* game = NetMsgBase::create("/api/saveprocess", UserEvent::NULL_MSG, -1);
    game->setDiscardable(false);
    service()->postMsg(game);
    service()->saveMsgQueue();

    restartService();
    service()->loadMsgQueue();
    EXPECT_EQ(1000u, logChannel()->getQueueSize());
    // The limit concerns the statistics; the game request numbered 1050 is kept beside the full
    // thousand.
    EXPECT_EQ(1u, this->game()->getQueueSize());
    // Numbered 0 to 1049 in posting order: 0 to 49 are the ones left out.
    const std::string text = readFile(queueFilePath());
    // 49 and 50 are the two sides of the cut, so being off by one in either direction fails here.
    EXPECT_EQ(std::string::npos, text.find("msgUid=\"49\""));
    EXPECT_NE(std::string::npos, text.find("msgUid=\"50\""));
    EXPECT_NE(std::string::npos, text.find("msgUid=\"1049\""));
    EXPECT_NE(std::string::npos, text.find("msgUid=\"1050\""));
}

TEST_F(NetTest, SaveSyncsTheNewFileBeforeTheRenameAndTheFolderAfterIt)
{
    NetMsgBase* save = NetMsgBase::create("/api/saveprocess", UserEvent::NULL_MSG, -1);
    save->setDiscardable(false);
    service()->postMsg(save);
    // Known old content makes it possible to tell whether a sync happened before or after the
    // rename.
    std::ofstream(queueFilePath(), std::ios::binary) << "old";

    std::vector<std::string> synced;
    std::vector<std::string> queueFileAtSync;
    // Called on the writer's thread: reads the file as it stands at each sync.
    pf::FileWriter::getInstance()->setSyncObserver([&](const std::string& path) {
        // The vectors are filled on the writer's thread and read on this one only after drain has
        // returned.
        synced.push_back(path);
        std::ifstream in(queueFilePath(), std::ios::binary);
        queueFileAtSync.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    service()->saveMsgQueue();
    ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
    // The observer refers to local variables, so it is removed before they go out of scope.
    pf::FileWriter::getInstance()->setSyncObserver(nullptr);

    // Data first, then the folder entry. If the rename came before the file's sync, a power loss
    // could leave the new name on incomplete content.
    ASSERT_EQ((std::vector<std::string>{queueFilePath() + ".tmp", m_dir}), synced);
    // At the first sync the queue file still holds the old text; at the second, on the folder, the
    // rename has already put the new one in place.
    EXPECT_EQ("old", queueFileAtSync[0]);
    EXPECT_NE(std::string::npos, queueFileAtSync[1].find("/api/saveprocess"));
    EXPECT_FALSE(std::filesystem::exists(queueFilePath() + ".tmp"));
}

TEST_F(NetTest, ABodyNameInTheFileIsIgnored)
{
    // The name on the outermost body has no place in the JSON sent, whereas the same attribute on
    // the nested body becomes its key.
    std::ofstream(queueFilePath(), std::ios::binary)
        << "<root><msg url=\"/api/v1/login\" msgUid=\"7\" logMsg=\"1\" netTime=\"1\">"
           "<jsonobj name=\"outer\"><prop name=\"a\" value=\"1\"/><jsonobj name=\"inner\"/></jsonobj></msg></root>";
    service()->loadMsgQueue();
    NetMsgBase::s_strUserToken = "T";
    ASSERT_TRUE(tickUntil([&] { return logChannel()->getQueueSize() == 0; }));
    ASSERT_EQ(1u, m_server.hitCount());
    const std::string body = m_server.hits()[0].body;
    EXPECT_EQ("{\"a\":\"1\",\"inner\":{}}", body);
    // Parsing the received text confirms that it is valid JSON and not merely the expected string.
    pf::Json* parsed = pf::Json::parse(body.c_str());
    EXPECT_NE(nullptr, parsed);
    pf::Json::dispose(parsed);
}

TEST_F(NetTest, RestoredNumbersAreNeverHandedOutAgain)
{
    // After a load the counter is the larger of its old value and the highest usable restored
    // number plus one.
    struct Case {
        const char* label;
        int counter;  // before the load
        int expected; // after it
    };
    // The file holds 20017 and numbers the counter cannot take.
    const Case cases[] = {
        {"counter reset to the first number", GlobalData::kFirstMsgId, 20018},
        {"counter equal to a restored number", 20017, 20018},
        {"counter already above", 30000, 30000},
    };
    for (const Case& c : cases) {
        // "x9" is not a number and 99999999999 exceeds a 32-bit int, so neither moves the counter.
        // 12 is usable but lower than 20017, so the result is 20018 although 12 comes last.
        std::ofstream(queueFilePath(), std::ios::binary)
            << "<root><msg url=\"/a\" msgUid=\"20017\" logMsg=\"0\"/><msg url=\"/b\" msgUid=\"x9\" logMsg=\"0\"/>"
               "<msg url=\"/c\" msgUid=\"99999999999\" logMsg=\"1\"/><msg url=\"/d\" msgUid=\"12\" logMsg=\"1\"/></root>";
        GlobalData::getInstance()->setMsgIdCounter(c.counter);
        service()->loadMsgQueue();
        EXPECT_EQ(c.expected, GlobalData::getInstance()->getMsgIdCounter()) << c.label;
        // Posting one more request shows that the counter is what new numbers are taken from. Its
        // number is read before any tick could send the request.
        NetMsgBase* next = NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 1);
        service()->postMsg(next);
        EXPECT_EQ(std::to_string(c.expected), next->getMsgUid()) << c.label;
        // Starts the next case with empty queues; the file is rewritten at the top of the loop.
        restartService();
    }
}

TEST_F(NetTest, AQueueFileSavesTheSameTextOnEveryLoadAndSave)
{
    // Found by fuzzing: a name given twice in one element (or in two bodies of
    // one request, which merged), once as a pending time stamp, lent its mark to
    // the other value and changed it on the next save.
    const std::string inputs[] = {readFixture("msg_repeated_name.bin"), readFixture("msg_two_bodies.bin"),
                                  readFixture("msg_first_run.bin")};
    for (const std::string& input : inputs) {
        std::string saved[2];
        std::string text = input;
        // The first round loads the input and the second loads what the first one saved.
        for (std::string& out : saved) {
            std::vector<NetMsgBase*> gameMsgs;
            std::vector<NetMsgBase*> logMsgs;
            NetService::parseMsgQueue(text, gameMsgs, logMsgs);
            NetChannel gameChannel;
            NetChannel logChannel;
            // The channel takes over the parsed requests, so they are not deleted in this loop,
            // unlike those at the end of the test, which reach no channel.
            gameChannel.loadMsgQueue(gameMsgs);
            logChannel.loadMsgQueue(logMsgs);
            // Rebuilds the frame of the queue file by hand. The opening line has no \r at its end
            // because each saved request begins with one.
            out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<root version=\"1.0.0\">";
            gameChannel.saveMsgQueue(out);
            logChannel.saveMsgQueue(out);
            out += "\r</root>";
            text = out;
        }
        // The two saves are compared with each other and not with the input, since the first load
        // may drop repeated names or turn integers into texts.
        EXPECT_EQ(saved[0], saved[1]);
    }
    // The first of the repeated names is the one kept.
    std::vector<NetMsgBase*> gameMsgs;
    std::vector<NetMsgBase*> logMsgs;
    // Parsed once more without channels, to look at the body directly.
    NetService::parseMsgQueue(inputs[0], gameMsgs, logMsgs);
    ASSERT_EQ(1u, logMsgs.size());
    // The lone byte \xe4 is not valid UTF-8 and is still passed on unchanged. The kept value is
    // quoted, so it is an ordinary text with no stamp mark.
    EXPECT_EQ("{\"bt\":\"1\xe4\"}", logMsgs[0]->getJsonData());
    for (NetMsgBase* msg : logMsgs)
        delete msg;
    for (NetMsgBase* msg : gameMsgs)
        delete msg;
}
