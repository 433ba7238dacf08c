/*
 * Drives the message service against a local HTTP server and checks how its channels send, match,
 * retry and drop requests. A test posts messages and runs ticks: a tick sends the front request, a
 * later frame runs its completion, and a following tick delivers the result to the listeners,
 * which the tests read from m_replies. What went out is read from the server's hits. A channel has
 * one request under way at a time, so hit order, queue size and waits can be compared exactly.
 * Waits are counted in simulated seconds.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "NetFixture.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "net/NetMsgBase.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/HttpClient.h"

namespace {

// The sends of the front request(s) as seen from the channel: the seconds each
// failed exchange made the channel wait before its next send. Counted in ticks
// of `dt`, from the tick whose frame ran the completion to the tick that sent.
// Bounded by wall time, not ticks: a loaded machine may take many ticks to answer.
std::vector<float> measureWaits(NetChannel* channel, size_t waits, float dt, const std::function<void()>& tick)
{
    std::vector<float> out;
    // The value -1 means that no wait is being counted. The first send from an idle channel is
    // therefore not recorded, because no exchange came before it.
    int idleTicks = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (out.size() < waits && std::chrono::steady_clock::now() < deadline) {
        const bool wasBusy = channel->isBusy();
        if (wasBusy)
            std::this_thread::yield();
        tick();
        const bool busy = channel->isBusy();
        // The channel was busy before the tick and is idle after it, so the completion ran in this
        // tick and counting starts at 1. A completion and a new send within the same tick would go
        // unseen.
        if (wasBusy && !busy) {
            idleTicks = 1;
        } else if (!wasBusy && !busy && idleTicks > 0) {
            ++idleTicks;
        } else if (!wasBusy && busy && idleTicks > 0) {
            ++idleTicks;
            // The tick of the completion is counted but is not part of the wait, hence the minus
            // one. With dt 0.25 and a wait of 2 s the send happens at count 9, and (9 - 1) * 0.25
            // gives 2.
            out.push_back(static_cast<float>(idleTicks - 1) * dt);
            idleTicks = -1;
        }
    }
    // After the deadline the list is shorter than asked for, and the caller's comparison with its
    // expected waits then fails.
    return out;
}

// One row of the table: the arguments for create(), the properties to add, and the query text that
// these properties must produce, in the order they were added.
struct RequestKind {
    const char* path;
    std::string event;
    int retry;
    std::function<void(NetMsgBase&)> fill;
    const char* query;  // after "msgNo=<n>"
};

} // namespace

TEST_F(NetTest, EveryGameRequestKindGoesOutAsItsGet)
{
    const RequestKind kinds[] = {
        {"/api/users", UserEvent::QUERY_ROLE_INFO, -1, [](NetMsgBase& m) { m.addProp("channel", std::string("unknown")); },
         "&channel=unknown"},
        {"/api/getmygift", UserEvent::GET_MY_GIFT, 5, [](NetMsgBase&) {}, ""},
        {"/api/showmybattlerank", UserEvent::QUERY_MYVERSUS_ORDER, 1, [](NetMsgBase& m) { m.addProp("animalType", 2); },
         "&animalType=2"},
        {"/api/startbattle", UserEvent::START_VERSUS_GAME, 1,
         [](NetMsgBase& m) {
             m.addProp("animalType", 1);
             m.addProp("category", 3);
         },
         "&animalType=1&category=3"},
        {"/api/searchnexttarget", UserEvent::GET_NEW_RIVAL_INFO, 5,
         [](NetMsgBase& m) {
             m.addProp("animalType", 1);
             m.addProp("targetRank", -1);
         },
         "&animalType=1&targetRank=-1"},
        {"/api/saveprocess", UserEvent::NULL_MSG, -1,
         [](NetMsgBase& m) {
             m.setDiscardable(false);
             m.addProp("animalType", 2);
             m.addProp("distance", 1234);
             m.addProp("category", 1);
             m.addProp("roleLevel", 7);
         },
         "&animalType=2&distance=1234&category=1&roleLevel=7"},
        {"/api/finishbattle", UserEvent::NULL_MSG, -1,
         [](NetMsgBase& m) {
             m.setDiscardable(false);
             m.addProp("animalType", 1);
             m.addProp("category", 2);
             m.addProp("level", 9);
             m.addProp("title", 3);
             m.addProp("killed", 4);
             m.addProp("battleId", 77);
         },
         "&animalType=1&category=2&level=9&title=3&killed=4&battleId=77"},
        {"/api/showmydisrank", UserEvent::QUERY_MYDIST_ORDER, 1, [](NetMsgBase& m) { m.addProp("animalType", 2); },
         "&animalType=2"},
        {"/api/showbattlerank", UserEvent::QUERY_RANKING_LIST, 5,
         [](NetMsgBase& m) {
             m.addProp("index", 20);
             m.addProp("size", 20);
             m.addProp("animalType", 2);
         },
         "&index=20&size=20&animalType=2"},
        {"/api/showdistancerank", UserEvent::QUERY_RANKING_LIST, 5,
         [](NetMsgBase& m) {
             m.addProp("index", 0);
             m.addProp("size", 20);
             m.addProp("animalType", 1);
         },
         "&index=0&size=20&animalType=1"},
        // A nickname with non-ASCII letters, blanks and every escaped character.
        {"/api/chgnickname", UserEvent::CHANGE_MY_NICKNAME, 1,
         [](NetMsgBase& m) { m.addProp("nickName", std::string("Zo\xC3\xAB \xE4\xB8\xAD %&=+#?\t")); },
         "&nickName=Zo%c3%ab%20%e4%b8%ad%20%25%26%3D%2B%23%3F%09"},
    };
    // The token is set before anything is posted, yet the first request must still carry the
    // device id. The loop below expects the token from the second request on.
    const std::string device = GlobalData::getUserUniqueId();
    NetMsgBase::s_strUserToken = "tok-1";
    for (const RequestKind& kind : kinds) {
        NetMsgBase* msg = NetMsgBase::create(kind.path, kind.event, kind.retry);
        kind.fill(*msg);
        service()->postMsg(msg);
    }
    const size_t count = sizeof kinds / sizeof kinds[0];
    // The hit count alone is not enough: the server counts a request before the channel has
    // handled the answer and taken the message off its queue.
    ASSERT_TRUE(tickUntil([&] { return m_server.hitCount() == count && game()->getQueueSize() == 0; }));

    std::vector<ServerHit> hits = m_server.hits();
    ASSERT_EQ(count, hits.size());
    // The starting number depends on what ran before, so only the sequence is checked. If the
    // first request has number 12, the third must have 14.
    const int first = std::stoi(hits[0].msgNo);
    for (size_t i = 0; i < count; ++i) {
        const std::string identity = i == 0 ? device : "tok-1";
        EXPECT_EQ("GET", hits[i].method);
        EXPECT_EQ(std::string("/game") + kinds[i].path + "?phoneId=" + identity + "&msgNo=" + std::to_string(first + int(i))
                      + kinds[i].query,
                  hits[i].target);
        // The properties travel in the query alone, so there must be neither a body nor a content
        // type.
        EXPECT_EQ("", hits[i].body);
        EXPECT_EQ(0u, hits[i].contentTypeCount);
    }
    // The nickname request is the last row, and 9 is the length of "nickName=". Passing false
    // stops the decoder from turning a plus sign into a blank, so the round trip shows that the
    // plus itself was escaped.
    EXPECT_EQ("Zo\xC3\xAB \xE4\xB8\xAD %&=+#?\t", httplib::detail::decode_url(
                                                       hits.back().target.substr(hits.back().target.find("nickName=") + 9),
                                                       false));
}

TEST_F(NetTest, MatchedReplyIsDeliveredAsItsEventOnTheNextTick)
{
    listen(UserEvent::GET_MY_GIFT);
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
    // This tick only sends. The completion and the delivery are then stepped separately, to show
    // that they are two stages.
    tick();
    ASSERT_TRUE(game()->isBusy());
    // Frames alone run the completion, which only queues the result ...
    ASSERT_TRUE(framesUntil([&] { return game()->getResultCount() == 1; }));
    EXPECT_TRUE(m_replies.empty());
    EXPECT_EQ(0u, game()->getQueueSize());
    // ... and the service's next tick delivers it.
    service()->advance(0.05f);
    ASSERT_EQ(1u, m_replies.size());
    EXPECT_EQ(UserEvent::GET_MY_GIFT, m_replies[0].eventName);
    EXPECT_TRUE(m_replies[0].hadRoot);
    EXPECT_EQ(0, m_replies[0].rt);
    // The event carries the number of the request it answers, which lets a listener tell replies
    // apart.
    EXPECT_EQ(m_server.hits()[0].msgNo, m_replies[0].msgUid);
    EXPECT_EQ(0u, game()->getResultCount());
}

TEST_F(NetTest, UnmatchedRepliesAreAnsweredWithTheGrowingRetryWait)
{
    // Replies with another number, without one, and a matching one at last.
    const float dt = 0.25f;
    // The responder runs on the server's threads, so the counter is atomic.
    std::atomic<int> answers{0};
    m_server.setResponder([&answers](const ServerHit& hit, httplib::Response& res) {
        const int n = answers++;
        if (n == 0)
            res.set_content("{\"msgNo\":1,\"rt\":0}", "application/json");
        else if (n < 3)
            res.set_content("{\"rt\":0}", "application/json");
        else
            NetTestServer::echo(hit, res);
    });
    listen(UserEvent::GET_MY_GIFT);
    // The request now gets number 0. The first reply names 1 and must not match, and the two
    // replies without a number must not be read as 0, which would match.
    GlobalData::getInstance()->setMsgIdCounter(0);
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, -1));
    std::vector<float> waits = measureWaits(game(), 3, dt, [&] { tick(dt); });
    // The first wait is 2 s and each further failure adds 3 s.
    EXPECT_EQ((std::vector<float>{2, 5, 8}), waits);
    ASSERT_TRUE(tickUntil([&] { return m_replies.size() == 1; }, dt));
    std::vector<ServerHit> hits = m_server.hits();
    ASSERT_EQ(4u, hits.size());
    EXPECT_EQ("0", hits[0].msgNo);
    // The whole target is equal, message number included, so a resend is the same request and not
    // a new one.
    EXPECT_EQ(hits[0].target, hits[3].target);
    EXPECT_EQ(hits[3].msgNo, m_replies[0].msgUid);
    // The match resets the wait.
    EXPECT_FLOAT_EQ(2.0f, game()->getRetryDelay());
}

TEST_F(NetTest, UnmatchedRepliesUseUpTheSendsOfADiscardableRequest)
{
    m_server.setResponder([](const ServerHit&, httplib::Response& res) {
        res.set_content("{\"msgNo\":999999,\"rt\":0}", "application/json");
    });
    // The retry value is the total number of sends, not the number of repeats after the first: 2
    // gives two hits, not three.
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 2));
    ASSERT_TRUE(tickUntil([&] { return game()->getQueueSize() == 0 && !game()->isBusy(); }, 0.5f));
    EXPECT_EQ(2u, m_server.hitCount());
}

TEST_F(NetTest, AnsweredRequestWithoutReplyEventSendsNoEvent)
{
    // Listening under the very name of the empty reply event would catch a delivery that was made
    // by mistake.
    listen(UserEvent::NULL_MSG);
    service()->postMsg(NetMsgBase::create("/api/saveprocess", UserEvent::NULL_MSG, 1));
    ASSERT_TRUE(tickUntil([&] { return game()->getQueueSize() == 0 && !game()->isBusy(); }));
    // Delivery takes place on a tick after the completion, so a few more ticks are run before the
    // absence of an event means anything.
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_TRUE(m_replies.empty());
    EXPECT_EQ(0u, game()->getResultCount());
    EXPECT_EQ(1u, m_server.hitCount());
}

TEST_F(NetTest, NotFoundIsRetriedWithGrowingWaitsUntilTheSendsAreUsed)
{
    const float dt = 0.25f;
    m_server.setResponder([](const ServerHit&, httplib::Response& res) { res.status = 404; });
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
    service()->postMsg(NetMsgBase::create("/api/showmydisrank", UserEvent::QUERY_MYDIST_ORDER, 1));

    // The fifth wait lies between the last send of the first request and the only send of the
    // second. The wait belongs to the channel, so dropping a request does not shorten it for the
    // next one.
    std::vector<float> waits = measureWaits(game(), 5, dt, [&] { tick(dt); });
    EXPECT_EQ((std::vector<float>{2, 5, 8, 11, 14}), waits);
    ASSERT_TRUE(tickUntil([&] { return game()->getQueueSize() == 0 && !game()->isBusy(); }, dt));

    std::vector<ServerHit> hits = m_server.hits();
    ASSERT_EQ(6u, hits.size());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ("/game/api/getmygift", hits[i].path);
    EXPECT_EQ(hits[0].msgNo, hits[4].msgNo);
    EXPECT_EQ("/game/api/showmydisrank", hits[5].path);
    // The dropped request's failure still counted: the next wait would be 17 s.
    EXPECT_FLOAT_EQ(20.0f, game()->getRetryDelay());
}

TEST_F(NetTest, RetryWaitStopsGrowingAt32Seconds)
{
    const float dt = 0.5f;
    m_server.setResponder([](const ServerHit&, httplib::Response& res) { res.status = 404; });
    service()->postMsg(NetMsgBase::create("/api/users", UserEvent::QUERY_ROLE_INFO, -1));
    // Thirteen waits need fourteen sends, which the retry value -1 allows. The wait grows from 2
    // in steps of 3, reaches 32 at the eleventh failure and stays there.
    std::vector<float> waits = measureWaits(game(), 13, dt, [&] { tick(dt); });
    EXPECT_EQ((std::vector<float>{2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 32, 32}), waits);
}

TEST_F(NetTest, ClientSideFailuresDropTheRequestAndPauseOneSecond)
{
    struct Failure {
        const char* label;
        int status;
        const char* body;
    };
    // Server errors keep a non-discardable request: the fault matrix covers them.
    const Failure failures[] = {
        {"success with an empty body", 200, ""},
        {"bad request", 400, ""},
    };
    for (const Failure& f : failures) {
        m_server.setResponder([f](const ServerHit&, httplib::Response& res) {
            res.status = f.status;
            if (*f.body)
                res.set_content(f.body, "application/json");
        });
        // The server's hits add up over both rows, so each row counts from here.
        const size_t before = m_server.hitCount();
        const float dt = 0.25f;
        NetMsgBase* kept = NetMsgBase::create("/api/saveprocess", UserEvent::NULL_MSG, -1);
        // The first request may not be discarded and has no send limit, so only the kind of
        // failure can remove it from the queue.
        kept->setDiscardable(false);
        service()->postMsg(kept);
        service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
        std::vector<float> waits = measureWaits(game(), 1, dt, [&] { tick(dt); });
        // This wait lies between the two requests, not between two sends of the same one, and it
        // is the fixed pause instead of the growing wait.
        EXPECT_EQ((std::vector<float>{1}), waits) << f.label;
        ASSERT_TRUE(tickUntil([&] { return !game()->isBusy(); }, dt));
        EXPECT_EQ(0u, game()->getQueueSize()) << f.label;
        // Each request was sent once: even the non-discardable one is gone.
        EXPECT_EQ(before + 2, m_server.hitCount()) << f.label;
        // A later success still starts the 404 wait from 2 s.
        EXPECT_FLOAT_EQ(2.0f, game()->getRetryDelay()) << f.label;
        // Eight ticks of 0.25 s make 2 s, enough to use up the 1 s pause, so the next row's first
        // send is not delayed by it.
        for (int i = 0; i < 8; ++i)
            tick(dt);
    }
}

TEST_F(NetTest, NothingListeningIsRetriedUntilTheServerIsBack)
{
    const float dt = 0.25f;
    const DeadLocalPort deadPort;
    // Only the game channel is pointed at the dead port. The test server keeps running, and its
    // hit count of 0 shows that nothing reached it.
    game()->setUrlPrefix("http://127.0.0.1:" + std::to_string(deadPort.port()) + "/game");
    listen(UserEvent::GET_MY_GIFT);
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
    // Two waits mean that the third of five sends has started, so the request still has sends left
    // for the server's return.
    std::vector<float> waits = measureWaits(game(), 2, dt, [&] { tick(dt); });
    EXPECT_EQ((std::vector<float>{2, 5}), waits);
    EXPECT_EQ(0u, m_server.hitCount());
    EXPECT_EQ(1u, game()->getQueueSize());

    // The message was posted under the old address, yet it now reaches the test server, so the
    // address is not fixed when a message is posted.
    useTestServer();
    ASSERT_TRUE(tickUntil([&] { return m_replies.size() == 1; }, dt));
    EXPECT_EQ(1u, m_server.hitCount());
    EXPECT_FLOAT_EQ(2.0f, game()->getRetryDelay());
}

TEST_F(NetTest, SlowReplyKeepsTheChannelBusyAndTheNextRequestWaiting)
{
    listen(UserEvent::GET_MY_GIFT);
    listen(UserEvent::QUERY_MYDIST_ORDER);
    // The server counts the request but holds back its answer, so the channel stays busy until
    // release().
    m_server.hold();
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
    service()->postMsg(NetMsgBase::create("/api/showmydisrank", UserEvent::QUERY_MYDIST_ORDER, 1));
    ASSERT_TRUE(tickUntil([&] { return m_server.hitCount() == 1; }));
    // The second request is ready in the queue during these ticks. A second hit would mean that
    // the channel had sent it without waiting for the first answer.
    for (int i = 0; i < 20; ++i)
        tick();
    EXPECT_TRUE(game()->isBusy());
    EXPECT_EQ(1u, m_server.hitCount());
    EXPECT_TRUE(m_replies.empty());

    m_server.release();
    ASSERT_TRUE(tickUntil([&] { return m_replies.size() == 2; }));
    EXPECT_EQ(UserEvent::GET_MY_GIFT, m_replies[0].eventName);
    EXPECT_EQ(UserEvent::QUERY_MYDIST_ORDER, m_replies[1].eventName);
    EXPECT_EQ(2u, m_server.hitCount());
}

TEST_F(NetTest, ExhaustedDiscardableRequestIsDroppedUnsent)
{
    // A retry value of 0 allows no send at all, so this message can only be dropped.
    service()->postMsg(NetMsgBase::create("/api/never", UserEvent::GET_MY_GIFT, 0));
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 1));
    // One tick removes the exhausted message and does nothing more: the channel is not busy and
    // the second message is still queued until a later tick.
    tick();
    EXPECT_FALSE(game()->isBusy());
    EXPECT_EQ(1u, game()->getQueueSize());
    ASSERT_TRUE(tickUntil([&] { return game()->getQueueSize() == 0; }));
    ASSERT_EQ(1u, m_server.hitCount());
    EXPECT_EQ("/game/api/getmygift", m_server.hits()[0].path);
}

TEST_F(NetTest, RepliesWaitWhileTheDispatcherIsDisabled)
{
    listen(UserEvent::GET_MY_GIFT);
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    // A disabled dispatcher does not stop the exchange itself. The reply still arrives, but it
    // stays in the result list, because delivering it now would lose it.
    dispatcher->setEnabled(false);
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
    ASSERT_TRUE(tickUntil([&] { return game()->getResultCount() == 1; }));
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_EQ(1u, game()->getResultCount());
    dispatcher->setEnabled(true);
    // One tick is enough to deliver the stored reply, and the result list must be empty afterwards
    // so that it is not delivered twice.
    tick();
    EXPECT_EQ(1u, m_replies.size());
    EXPECT_EQ(0u, game()->getResultCount());
}

TEST_F(NetTest, LogChannelIsSilentUntilTheLoginGivesAToken)
{
    // The server's clock in the login reply is 30 s ahead of this local time.
    const int localNow = 1700000000;
    actAsLoginHandler(localNow);
    m_server.setResponder([](const ServerHit& hit, httplib::Response& res) {
        if (hit.path == "/game/api/users")
            NetTestServer::echo(hit, res, "{\"token\":\"TK9\",\"serverTime\":1700000030,\"userName\":\"N\"}");
        else
            NetTestServer::echo(hit, res);
    });

    NetMsgBase* stat = NetMsgBase::create("/api/v1/buyitem", UserEvent::NULL_MSG, -1);
    stat->setDiscardable(false);
    stat->setLogMessage(true);
    // At this point the server clock is unknown, so the stamp 1699999900 stays pending in the
    // queued message. After the login it becomes 1699999930.
    stat->getJsonObject()->pushTimeStamp("timeStamp", localNow - 100);
    stat->getJsonObject()->push("it", 11);
    service()->postMsg(stat);
    for (int i = 0; i < 30; ++i)
        tick();
    // The posted message must wait in the queue of the log channel while no token is known.
    EXPECT_EQ(0u, m_server.hitCount());
    EXPECT_EQ(1u, logChannel()->getQueueSize());
    // The log channel does not tick at all: its timer stands still.
    EXPECT_FLOAT_EQ(0.0f, logChannel()->getSendTimer());

    // The login goes through the game channel, which sends without a token. Its reply then
    // supplies the token and the server time that the log channel was waiting for.
    NetMsgBase* login = NetMsgBase::create("/api/users", UserEvent::QUERY_ROLE_INFO, -1);
    login->addProp("channel", std::string("unknown"));
    service()->postMsg(login);
    ASSERT_TRUE(tickUntil([&] { return m_server.hitCount() == 2 && logChannel()->getQueueSize() == 0; }));

    std::vector<ServerHit> hits = m_server.hits();
    EXPECT_EQ("/game/api/users", hits[0].path);
    EXPECT_EQ("/log/api/v1/buyitem", hits[1].path);
    // The log request is identified by the token from the login, although it was posted before
    // that token existed.
    EXPECT_EQ("TK9", hits[1].phoneId);
    EXPECT_EQ("POST", hits[1].method);
    // Stamped before the login, sent after it: shifted by the server's 30 s.
    EXPECT_EQ("{\"timeStamp\":1699999930,\"it\":11}", hits[1].body);
}

TEST_F(NetTest, NeitherTheTokenNorTheUrlReachesTheLog)
{
    actAsLoginHandler(1700000000);
    m_server.setResponder([](const ServerHit& hit, httplib::Response& res) {
        NetTestServer::echo(hit, res, "{\"token\":\"SECRET-TOKEN-42\",\"serverTime\":1700000000}");
    });
    service()->postMsg(NetMsgBase::create("/api/users", UserEvent::QUERY_ROLE_INFO, -1));
    service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
    ASSERT_TRUE(tickUntil([&] { return m_server.hitCount() == 2 && game()->getQueueSize() == 0; }));
    // This shows that the token really was in use. Without it, the searches below would also pass
    // if no token had ever been set.
    ASSERT_EQ("SECRET-TOKEN-42", m_server.hits()[1].phoneId);

    EXPECT_FALSE(logMentions("SECRET-TOKEN-42"));
    EXPECT_FALSE(logMentions("phoneId"));
    EXPECT_FALSE(logMentions(GlobalData::getUserUniqueId()));
    // What is logged instead: the path and the message number.
    EXPECT_TRUE(logMentions("/api/getmygift msgNo " + m_server.hits()[1].msgNo));
}

// ---------------------------------------------------------------------------
// Server faults: every way a server can fail, for a request that may be lost
// and one that must not be.

namespace {

// Answers every connection on 127.0.0.1 with bytes that are not HTTP, then closes.
class GarbageServer {
public:
    // Binding to port 0 lets the system choose a free port, which getsockname then reads back. If
    // a step fails, no thread is started and port() stays 0, which the test checks before it
    // begins.
    GarbageServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), size) != 0 || ::listen(m_fd, 8) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
            return;
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] {
            for (;;) {
                // Once the destructor shuts the socket down, accept fails and the thread ends
                // here.
                const int client = ::accept(m_fd, nullptr, nullptr);
                if (client < 0)
                    return;
                ++m_accepted;
                // The request is read first because closing a socket with unread data can reset
                // the connection, and the client might then lose the garbage bytes.
                char request[4096];
                (void)!::recv(client, request, sizeof request, 0);
                // The send leaves out the terminating zero of the array. MSG_NOSIGNAL keeps a
                // client that has already gone from ending the process with SIGPIPE.
                const char garbage[] = "\x01\x02 definitely not a status line \xff\xfe\r\n\r\n{";
                (void)!::send(client, garbage, sizeof garbage - 1, MSG_NOSIGNAL);
                ::close(client);
            }
        });
    }
    // The order matters: shutdown wakes the blocked accept, join waits for the thread, and only
    // then is the descriptor closed. Closed earlier, its number could be reused while the thread
    // still accepts on it.
    ~GarbageServer()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int port() const { return m_port; }
    int accepted() const { return m_accepted; }

private:
    int m_fd = -1;
    int m_port = 0;
    // The accepting thread increments this while the test thread reads it.
    std::atomic<int> m_accepted{0};
    std::thread m_thread;
};

enum class FaultRule {
    NoResponse,   // retried after the growing wait, kept whatever its kind
    ServerError,  // the same for a request that must not be lost; a discardable one is dropped
    Unmatched,    // a reply that matches no request: sent again after the growing wait
    OverCap,      // a reply above the size bound: an answer, never asked again
};

// One way for a server to fail and the rule that the channel must follow. With hang set, respond
// is null too, but the request goes to the test server, which holds its answer.
struct ServerFault {
    const char* label;
    FaultRule rule;
    NetTestServer::Responder respond;  // null: the garbage server answers
    bool hang;
};

// Sends blanks in chunks of 64 KB without announcing a length, so the client learns the size only
// while it reads. A total of 300 MB would take 4800 chunks, but the stream ends as soon as a write
// fails, for instance when the client hangs up.
void streamBytes(httplib::Response& res, size_t total)
{
    res.set_chunked_content_provider("application/json", [total](size_t offset, httplib::DataSink& sink) {
        const std::string chunk(64 * 1024, ' ');
        if (offset >= total || !sink.write(chunk.data(), chunk.size()))
            sink.done();
        return true;
    });
}

const ServerFault kServerFaults[] = {
    {"hangs until the read time-out", FaultRule::NoResponse, nullptr, true},
    {"answers 500", FaultRule::ServerError,
     [](const ServerHit& hit, httplib::Response& res) {
         // The body is a proper matching reply, so the status alone must make this a failure.
         NetTestServer::echo(hit, res);
         res.status = 500;
     },
     false},
    {"answers 503 without a body", FaultRule::ServerError, [](const ServerHit&, httplib::Response& res) { res.status = 503; },
     false},
    {"answers bytes that are not HTTP", FaultRule::NoResponse, nullptr, false},
    {"answers a 300 MB body", FaultRule::OverCap,
     [](const ServerHit&, httplib::Response& res) { streamBytes(res, 300u * 1024 * 1024); }, false},
    {"declares a 300 MB body", FaultRule::OverCap,
     [](const ServerHit&, httplib::Response& res) {
         // The length is given here, so it is declared in the header before the body starts,
         // unlike in the streamed case above.
         res.set_content_provider(300u * 1024 * 1024, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
             const std::string chunk(64 * 1024, ' ');
             return sink.write(chunk.data(), chunk.size());
         });
     },
     false},
    {"closes the connection mid-reply", FaultRule::NoResponse,
     [](const ServerHit& hit, httplib::Response& res) {
         // The reply promises 1000 bytes, sends the start of a matching answer and then breaks
         // off. The right message number in the part that arrived must not make it count as
         // answered.
         const std::string head = "{\"msgNo\":" + hit.msgNo + ",\"rt\":0,\"da";
         res.set_content_provider(1000, "application/json", [head](size_t, size_t, httplib::DataSink& sink) {
             sink.write(head.data(), head.size());
             return false;
         });
     },
     false},
    {"answers invalid JSON", FaultRule::Unmatched,
     [](const ServerHit& hit, httplib::Response& res) {
         // The message number is right, but the object is never closed, so the text does not
         // parse.
         res.set_content("{\"msgNo\":" + hit.msgNo + ",\"rt\":0,", "application/json");
     },
     false},
    {"answers JSON with wrong types", FaultRule::Unmatched,
     [](const ServerHit& hit, httplib::Response& res) {
         // The digits of the message number are right, but they come as a string, which must not
         // be accepted as a match.
         res.set_content("{\"msgNo\":\"" + hit.msgNo + "\",\"rt\":\"0\",\"data\":[1,2]}", "application/json");
     },
     false},
};

} // namespace

TEST_F(NetTest, ServerFaultMatrix)
{
    const float dt = 0.25f;
    GarbageServer garbage;
    ASSERT_GT(garbage.port(), 0);
    for (const ServerFault& fault : kServerFaults) {
        for (const bool mustKeep : {false, true}) {
            SCOPED_TRACE(std::string(fault.label) + (mustKeep ? ", must not be lost" : ", discardable"));
            // Each case expects its first growing wait to be 2 s, so no wait or queued message
            // from the case before may be left over.
            restartService();
            // The hanging case ends only through this time-out, once for each of its three sends,
            // so it is kept short.
            pf::HttpClient::getInstance()->setTimeoutForRead(1);
            if (fault.respond)
                m_server.setResponder(fault.respond);
            else if (!fault.hang)
                game()->setUrlPrefix("http://127.0.0.1:" + std::to_string(garbage.port()) + "/game");
            if (fault.hang)
                m_server.hold();
            // The test server and the garbage server both live through the whole matrix, so their
            // counters are read as differences from here.
            const size_t hitsBefore = m_server.hitCount();
            const int acceptedBefore = garbage.accepted();

            // The two kinds also differ in their send limit: the discardable message has 5 sends,
            // while the other has -1.
            NetMsgBase* msg = NetMsgBase::create(mustKeep ? "/api/saveprocess" : "/api/getmygift",
                                                 mustKeep ? UserEvent::NULL_MSG : UserEvent::GET_MY_GIFT,
                                                 mustKeep ? -1 : 5);
            msg->setDiscardable(!mustKeep);
            service()->postMsg(msg);

            // The game thread never waits for the server: every tick returns at once.
            double slowestTick = 0.0;
            // Wraps tick() and remembers the longest wall time that one call took. It has the same
            // effect on the service, so measureWaits can use it directly.
            auto timedTick = [&] {
                const auto start = std::chrono::steady_clock::now();
                tick(dt);
                slowestTick = std::max(slowestTick,
                                       std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            };
            // A case talks to only one of the two servers, so the sum gives its sends without
            // asking which one it was.
            auto sends = [&] {
                return (m_server.hitCount() - hitsBefore) + size_t(garbage.accepted() - acceptedBefore);
            };
            if (fault.rule == FaultRule::ServerError && !mustKeep) {
                // Sent once, dropped, and the channel pauses for 1 s.
                ASSERT_TRUE(tickUntil([&] { return game()->getQueueSize() == 0 && !game()->isBusy(); }, dt));
                EXPECT_EQ(1u, sends());
                EXPECT_FLOAT_EQ(2.0f, game()->getRetryDelay());
                // A timer above zero shows that the pause has begun, while the retry delay of 2
                // shows that this failure did not lengthen the growing wait.
                EXPECT_GT(game()->getSendTimer(), 0.0f);
            } else if (fault.rule == FaultRule::OverCap) {
                // Sent once and gone whatever its kind; the queue moves on after 1 s.
                ASSERT_TRUE(tickUntil([&] { return game()->getQueueSize() == 0 && !game()->isBusy(); }, dt));
                EXPECT_EQ(1u, sends());
                EXPECT_FLOAT_EQ(2.0f, game()->getRetryDelay());
                EXPECT_GT(game()->getSendTimer(), 0.0f);
            } else if (fault.rule == FaultRule::Unmatched && !mustKeep) {
                // Sent again after the growing wait until its count of sends is used.
                EXPECT_EQ((std::vector<float>{2, 5, 8, 11}), measureWaits(game(), 4, dt, timedTick));
                ASSERT_TRUE(tickUntil([&] { return game()->getQueueSize() == 0 && !game()->isBusy(); }, dt, 60.0));
                EXPECT_EQ(5u, sends());
                EXPECT_FLOAT_EQ(17.0f, game()->getRetryDelay());
            } else {
                // These requests stay queued, so only the first two waits are measured. The second
                // wait ends with the third send, which must finish before the queue and the three
                // sends are checked.
                EXPECT_EQ((std::vector<float>{2, 5}), measureWaits(game(), 2, dt, timedTick));
                ASSERT_TRUE(tickUntil([&] { return !game()->isBusy(); }, dt, 30.0));
                EXPECT_EQ(1u, game()->getQueueSize());
                EXPECT_EQ(3u, sends());
            }
            // Held requests are let go before the next case, and the echo responder is put back
            // because a case without its own responder does not set one.
            m_server.release();
            EXPECT_LT(slowestTick, 0.5);
            m_server.setResponder([](const ServerHit& hit, httplib::Response& res) { NetTestServer::echo(hit, res); });
        }
    }
}

TEST_F(NetTest, AReplyAboveTheSizeBoundEndsItsRequestAndTheNextGoesOut)
{
    const float dt = 0.25f;
    // Every ranking reply is 2 MB, over the 1 MB bound; the rest are echoed.
    m_server.setResponder([](const ServerHit& hit, httplib::Response& res) {
        if (hit.path == "/game/api/showdistancerank")
            streamBytes(res, 2u * 1024 * 1024);
        else
            NetTestServer::echo(hit, res);
    });
    // The ranking event is listened for as well, so a delivery of the oversized reply would show
    // up as a second entry in m_replies.
    listen(UserEvent::QUERY_RANKING_LIST);
    listen(UserEvent::GET_MY_GIFT);
    for (const bool mustKeep : {false, true}) {
        SCOPED_TRACE(mustKeep ? "must not be lost" : "discardable");
        m_replies.clear();
        {
            // The lines are cleared for each round, so the count at the end covers one oversized
            // reply. The lock is held only for the clearing, not during the ticks.
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_logLines.clear();
        }
        const size_t hitsBefore = m_server.hitCount();
        // With -1 the send limit cannot end this request, so its removal must come from the size
        // of the reply.
        NetMsgBase* ranking = NetMsgBase::create("/api/showdistancerank", UserEvent::QUERY_RANKING_LIST, -1);
        ranking->setDiscardable(!mustKeep);
        service()->postMsg(ranking);
        service()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 1));

        // The single reply belongs to the second request, which can go out only after the first
        // has left the front of the queue.
        ASSERT_TRUE(tickUntil([&] { return m_replies.size() == 1; }, dt));
        EXPECT_EQ(UserEvent::GET_MY_GIFT, m_replies[0].eventName);
        EXPECT_EQ(0u, game()->getQueueSize());
        const std::vector<ServerHit> hits = m_server.hits();
        ASSERT_EQ(hitsBefore + 2, hits.size());
        EXPECT_EQ("/game/api/showdistancerank", hits[hitsBefore].path);
        EXPECT_EQ("/game/api/getmygift", hits[hitsBefore + 1].path);
        // Nothing is left to save, and the oversized reply was logged once.
        std::string saved;
        // A message still waiting in the queue would be written to this text, so an empty result
        // shows that the oversized request will not come back from a saved queue.
        game()->saveMsgQueue(saved);
        EXPECT_EQ("", saved);
        std::lock_guard<std::mutex> lock(m_logMutex);
        int mentions = 0;
        for (const std::string& line : m_logLines)
            mentions += line.find("size bound") != std::string::npos ? 1 : 0;
        EXPECT_EQ(1, mentions);
    }
}
