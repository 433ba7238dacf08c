// The ranking panel and list against a game server on 127.0.0.1: the own place,
// the paging script around place 50, the own-row fallback, a failing own-order
// endpoint, hostile replies, the end-of-run rewards and the reload at zero, and
// the ranking screen's way home.
#include "screens/ScreensTest.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "data/RecordItem.h"
#include "hud/PropItemWrapper.h"
#include "net/NetChannel.h"
#include "net/NetService.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"
#include "platform/input/TouchEvent.h"
#include "platform/io/Json.h"
#include "screens/CustomTableView.h"
#include "screens/RankingPanel.h"
#include "screens/RankingTableView.h"
#include "screens/TopRecord.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// One recorded request: the path without the /game prefix, and the query parameters as text. For a
// name sent twice the last value stays.
struct Hit
{
    std::string path;
    std::map<std::string, std::string> params;
    // A missing key gives -1, a value no test expects, so an absent parameter shows up as a failed
    // comparison. The value must be a number, as std::stoi throws on other text.
    int param(const std::string& key) const
    {
        auto found = params.find(key);
        return found == params.end() ? -1 : std::stoi(found->second);
    }
};

// The game server's ranking endpoints. Answers come from replaceable functions
// (path, params) -> "data" JSON text or "" for an rt 1 answer.
class RankServer
{
public:
    using Answer = std::function<std::string(const Hit&)>;

    RankServer()
    {
        // The handler runs on the server's side while the test thread steps frames, so the hit
        // list, the held paths and the answers are shared under m_mutex.
        m_server.server().Get(R"(/game/api/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            Hit hit;
            hit.path = "/api/" + req.matches[1].str();
            for (const auto& p : req.params)
                hit.params[p.first] = p.second;
            Answer answer;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // Logged before the wait below, so a test can see that a held request has arrived
                // while its reply is still outstanding.
                m_hits.push_back(hit);
                // The wait gives up the mutex, which lets hold, release, answer and hits run
                // meanwhile. It ends after 10 s even without a release, so a path left held delays
                // a reply instead of hanging the run.
                m_cv.wait_for(lock, std::chrono::seconds(10), [this, &hit] { return m_held.count(hit.path) == 0; });
                // Looked up after the wait, so an answer replaced while the request was held is
                // the one that gets sent.
                auto found = m_answers.find(hit.path);
                if (found != m_answers.end())
                    answer = found->second;
            }
            // Called on a copy and outside the lock, so a slow answer does not block the test
            // thread. A path with no answer set succeeds with empty data "{}", while an answer
            // returning "" becomes rt 1.
            const std::string data = answer ? answer(hit) : std::string("{}");
            // The request's own number goes back in the reply, unquoted, so it must arrive as a
            // JSON number for the text to parse.
            const std::string msgNo = req.get_param_value("msgNo");
            res.set_content(data.empty() ? "{\"msgNo\":" + msgNo + ",\"rt\":1}"
                                         : "{\"msgNo\":" + msgNo + ",\"rt\":0,\"data\":" + data + "}",
                            "application/json");
        });
        m_port = m_server.start();
    }
    ~RankServer()
    {
        // Loops over a copy because release() erases from m_held, which would invalidate an
        // iterator into the set itself. Handlers still waiting must wake before the server can be
        // stopped promptly.
        for (const std::string& path : std::set<std::string>(m_held))
            release(path);
        // The handler uses the members below: no request may run past them.
        m_server.stop();
    }

    void answer(const std::string& path, const Answer& answer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[path] = answer;
    }
    // Replies for the path stay back from now on; requests already past the wait are not affected.
    void hold(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.insert(path);
    }
    void release(const std::string& path)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_held.erase(path);
        }
        // Notified after the lock's scope has closed, so a woken handler can take the mutex at
        // once.
        m_cv.notify_all();
    }
    // A copy in order of arrival, counted since the server started, so pages[2] is the third
    // request of the whole test and not of the latest step.
    std::vector<Hit> hits(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Hit> found;
        for (const Hit& hit : m_hits)
            if (hit.path == path)
                found.push_back(hit);
        return found;
    }
    std::string prefix() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/game"; }
    int port() const { return m_port; }

private:
    // Declared first and therefore destroyed last, after the mutex, the condition and the maps
    // that its handler uses. That is why the destructor stops it by hand.
    LoopbackServer m_server;
    int m_port = -1;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<Hit> m_hits;
    std::set<std::string> m_held;
    std::map<std::string, Answer> m_answers;
};

// One entry of a "ranks" array. The name is pasted in unescaped, so JSON escapes in it reach the
// parser as escapes; an empty name becomes "p" and the rank, such as "p48".
std::string row(int rank, int dist, bool me, const std::string& name = "")
{
    return "{\"rank\":" + std::to_string(rank) + ",\"nDist\":" + std::to_string(dist) + ",\"name\":\"" +
           (name.empty() ? "p" + std::to_string(rank) : name) + "\",\"animal\":2,\"me\":" + (me ? "1" : "0") + "}";
}

// 200 players by distance, the player at place 50 (marked "me" unless told not).
std::string distancePage(const Hit& hit, int period = 7, int seconds = 100, bool markMe = true)
{
    std::string rows;
    const int index = hit.param("index");
    const int size = hit.param("size");
    // index 48 with size 10 gives places 48 to 57, index 198 gives 198 to 200, and an index past
    // 200 gives an empty array. Distances fall by 10 a place, so place 50 has 99500.
    for (int rank = index; rank < index + size && rank <= 200; ++rank)
        rows += (rows.empty() ? "" : ",") + row(rank, 100000 - rank * 10, markMe && rank == 50);
    return "{\"rankDiffTime\":" + std::to_string(seconds) + ",\"rankId\":" + std::to_string(period) + ",\"ranks\":[" +
           rows + "]}";
}

// Fixture that points the game channel at a fresh RankServer for each test and starts in the
// endless mode on the wolf side. Tests swap answers or hold paths, then step frames to let
// requests and replies through.
class RankingTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        ASSERT_GT(server.port(), 0);
        ZorvaneGame::getInstance();
        // Has to come before a panel is opened, since opening one leads to requests on this
        // channel.
        NetService::getInstance()->getGameChannel()->setUrlPrefix(server.prefix());
        GlobalData* data = GlobalData::getInstance();
        data->setGameMode(GlobalData::GAME_MODE_INFINITY);
        data->setWolfPlayer(true);
        // Agrees with distancePage: place 50 there has 100000 - 50 * 10 = 99500. The two sources
        // must match, as tests check the same labels whichever of them supplied the place.
        server.answer("/api/showmydisrank", [](const Hit&) {
            return std::string("{\"rankId\":7,\"distance\":99500,\"rank\":50}");
        });
        server.answer("/api/showdistancerank", [](const Hit& hit) { return distancePage(hit); });
    }

    // Ticks the game object until the game channel is idle with nothing queued,
    // waiting (bounded) for each reply on the engine's thread.
    void serve(int rounds = 40)
    {
        NetChannel* channel = NetService::getInstance()->getGameChannel();
        for (int i = 0; i < rounds; ++i) {
            // One frame runs before the idle test, so work that is due in the next frame is not
            // missed. With 40 rounds of 0.05 s, at most 2 s of game time pass here.
            frames(1, 0.05f);
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (channel->isBusy() && std::chrono::steady_clock::now() < limit) {
                // Frames of zero length handle replies without moving game time on, so a slow
                // machine does not set off the 1.0 s own-row fallback or shorten a countdown.
                frames(1, 0.0f);
                std::this_thread::yield();
            }
            // All three must be clear: a reply may have left the channel idle while its result is
            // unhandled, or while the next request is still queued.
            if (!channel->isBusy() && channel->getQueueSize() == 0 && channel->getResultCount() == 0)
                return;
        }
    }

    // Steps frames until `path` has been asked `count` times in all; the replies
    // that come meanwhile are handled.
    void serveUntilAsked(const std::string& path, size_t count)
    {
        NetChannel* channel = NetService::getInstance()->getGameChannel();
        for (int i = 0; i < 40 && server.hits(path).size() < count; ++i) {
            frames(1, 0.05f);
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // Ends as soon as the server has logged the request, even though the channel stays
            // busy. With a held path serve() would sit out its time limit here.
            while (channel->isBusy() && server.hits(path).size() < count && std::chrono::steady_clock::now() < limit) {
                frames(1, 0.0f);
                std::this_thread::yield();
            }
        }
        // The count covers the whole test, so a request too many fails as well as a missing one.
        ASSERT_EQ(server.hits(path).size(), count);
    }

    RankingPanel* open(int argument)
    {
        // The tests pass 0 for the ranking screen, 1 for the end of a run with its score
        // countdown, and 2 for the panel that grants the versus rewards.
        RankingPanel* panel = RankingPanel::create();
        panel->initWithArgs(argument);
        m_scene->addChild(panel);
        return panel;
    }

    // A finger drags the list by dy (positive pushes the rows up).
    static void drag(RankingTableView* list, float dy)
    {
        pf::EventDispatcher* d = pf::Engine::getInstance()->getEventDispatcher();
        // Starts low in the list for an upward drag and high for a downward one, so the touch
        // begins on the table and moves across it. The point is in table space and converted to
        // the world.
        const pf::Vec2 start = list->getTable()->convertToWorldSpace(pf::Vec2(260.0f, dy > 0 ? 60.0f : 340.0f));
        d->dispatchTouch(pf::TouchPhase::BEGAN, 1, start);
        // Ten equal moves, so a drag of 700 goes in steps of 70 and the list sees a movement
        // instead of a single jump.
        for (int i = 1; i <= 10; ++i)
            d->dispatchTouch(pf::TouchPhase::MOVED, 1, start + pf::Vec2(0.0f, dy * static_cast<float>(i) / 10.0f));
        d->dispatchTouch(pf::TouchPhase::ENDED, 1, start + pf::Vec2(0.0f, dy));
    }

    // The places in the order the list holds them, which lets one comparison check content and
    // sorting together.
    static std::vector<int> ranks(const RankingTableView* list)
    {
        std::vector<int> out;
        for (const RecordItem* r : list->getRows())
            out.push_back(r->rank);
        return out;
    }

    RankServer server;
};

TEST_F(RankingTest, OwnPlaceFiftyPagesBelowAndAboveWithoutDoubledRows)
{
    RankingPanel* panel = open(0);
    serve();
    RankingTableView* list = panel->getList();
    auto pages = server.hits("/api/showdistancerank");
    ASSERT_EQ(pages.size(), 1u);
    // Paging starts two places above the own one, 50 - 2 = 48, and the next page follows at 48 +
    // 10 = 58.
    EXPECT_EQ(pages[0].param("index"), 48);
    EXPECT_EQ(pages[0].param("size"), 10);
    EXPECT_EQ(pages[0].param("animalType"), 2);
    EXPECT_EQ(list->getNextIndex(), 58);
    EXPECT_EQ(list->getLowestRank(), 48);
    EXPECT_EQ(list->getHighestRank(), 57);
    ASSERT_EQ(list->getRows().size(), 10u);
    EXPECT_TRUE(list->getRows()[2]->ownEntry);  // the own row third from the top
    EXPECT_EQ(panel->getOrderLabel()->getString(), "50");
    EXPECT_EQ(panel->getScoreLabel()->getString(), "99500");
    frames(60, 0.05f);  // the board has dropped in

    // Far enough to pull past the last row, which is what asks for the page below.
    drag(list, 700.0f);
    serve();
    pages = server.hits("/api/showdistancerank");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].param("index"), 58);
    EXPECT_EQ(list->getRows().size(), 20u);
    frames(10, 0.05f);

    // Back to the top, then pull down there: the ten places above arrive and the
    // rows on screen stay where they are.
    list->getTable()->setContentOffset(list->getTable()->minContainerOffset());
    // Holding the page gives time to measure where the first row rests before ten rows are put in
    // above it.
    server.hold("/api/showdistancerank");
    drag(list, -60.0f);
    frames(10, 0.05f);  // the rows have sprung back; the page is on its way
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits in real time without stepping frames: the request has left already and what remains is
    // for the server to log it.
    while (server.hits("/api/showdistancerank").size() < 3u && std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
    ASSERT_EQ(server.hits("/api/showdistancerank").size(), 3u);
    // A row outside the view may have no cell, so this is checked before its position is read.
    ASSERT_NE(list->getTable()->cellAtIndex(0), nullptr);
    ASSERT_EQ(list->getRows()[0]->rank, 48);
    // World position of place 48 as row 0. Once places 38 to 47 are in, the same place is row 10
    // and must still be within 1 unit of this height.
    const float firstRowY = list->getTable()->cellAtIndex(0)->convertToWorldSpace(pf::Vec2()).y;
    server.release("/api/showdistancerank");
    serve();
    pages = server.hits("/api/showdistancerank");
    EXPECT_EQ(pages[2].param("index"), 38);
    EXPECT_EQ(pages[2].param("size"), 10);
    ASSERT_EQ(list->getRows().size(), 30u);
    // Paging up by ten also sets the next index back, from 68 to 48, so the next downward pages
    // ask again for places the list holds.
    EXPECT_EQ(list->getNextIndex(), 48);
    ASSERT_EQ(list->getRows()[10]->rank, 48);
    ASSERT_NE(list->getTable()->cellAtIndex(10), nullptr);
    EXPECT_NEAR(list->getTable()->cellAtIndex(10)->convertToWorldSpace(pf::Vec2()).y, firstRowY, 1.0f);
    frames(10, 0.05f);

    drag(list, 3000.0f);
    serve();
    pages = server.hits("/api/showdistancerank");
    ASSERT_EQ(pages.size(), 4u);
    // Places 48 to 57 come a second time and must replace or be skipped: the list keeps its 30
    // rows, 38 to 67.
    EXPECT_EQ(pages[3].param("index"), 48);
    std::vector<int> seen = ranks(list);
    // A set drops duplicates, so equal sizes mean that no place occurs twice.
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), seen.size());
    EXPECT_EQ(seen.size(), 30u);
    frames(10, 0.05f);
    drag(list, 3000.0f);
    serve();
    pages = server.hits("/api/showdistancerank");
    ASSERT_EQ(pages.size(), 5u);
    // The index moves on by a page even when the last one brought nothing new; otherwise paging
    // would ask for 48 for ever.
    EXPECT_EQ(pages[4].param("index"), 58);

    // Sorted by distance, the scroll bar within its range.
    for (size_t i = 1; i < list->getRows().size(); ++i)
        EXPECT_TRUE(RankingTableView::compareItems(list->getRows()[i - 1], list->getRows()[i]));
    EXPECT_GE(list->getScrollBar()->getPositionY(), 32.0f);
    EXPECT_LE(list->getScrollBar()->getPositionY(), 398.0f);
}

TEST_F(RankingTest, TheOwnRowStandsInWhenTheListIsLateAndGivesWayToIt)
{
    // Held before the panel opens, so the first page cannot arrive ahead of the fallback.
    server.hold("/api/showdistancerank");
    RankingPanel* panel = open(0);
    RankingTableView* list = panel->getList();
    // The own order arrives; the page does not.
    serveUntilAsked("/api/showdistancerank", 1);
    frames(25, 0.05f);  // past 1.0 s without the page
    ASSERT_EQ(list->getRows().size(), 1u);
    EXPECT_EQ(list->getRows()[0]->rank, 1);
    EXPECT_TRUE(list->getRows()[0]->ownEntry);
    EXPECT_EQ(list->getRows()[0]->distance, 99500);
    EXPECT_EQ(RankingPanel::m_nMyOrder, 1);
    EXPECT_NE(panel->getMedal(), nullptr);
    EXPECT_FALSE(list->isFallbackPending());

    // The page with place 1 replaces the own row.
    server.answer("/api/showdistancerank", [](const Hit&) {
        return std::string("{\"rankId\":7,\"ranks\":[") + row(1, 200000, false, "first") + "," + row(2, 150000, false) + "]}";
    });
    server.release("/api/showdistancerank");
    serve();
    ASSERT_EQ(list->getRows().size(), 2u);
    EXPECT_EQ(list->getRows()[0]->name, "first");
    EXPECT_FALSE(list->getRows()[0]->ownEntry);
}

TEST_F(RankingTest, AFirstPageAfterTheStandInDropsItAndShowsTheOwnPlace)
{
    // With the own row marked the order comes from it, else from the own-order reply.
    for (bool markMe : {true, false}) {
        server.answer("/api/showdistancerank",
                      [markMe](const Hit& hit) { return distancePage(hit, 7, 100, markMe); });
        server.hold("/api/showdistancerank");
        // Hits add up over both passes of the loop, so the wait below is for one more than were
        // there before.
        const size_t asked = server.hits("/api/showdistancerank").size();
        RankingPanel* panel = open(0);
        RankingTableView* list = panel->getList();
        serveUntilAsked("/api/showdistancerank", asked + 1);
        frames(25, 0.05f);  // past 1.0 s: the own row stands in at place 1
        ASSERT_EQ(ranks(list), (std::vector<int>{1})) << markMe;
        ASSERT_EQ(RankingPanel::m_nMyOrder, 1) << markMe;

        server.release("/api/showdistancerank");
        serve();
        EXPECT_EQ(ranks(list), (std::vector<int>{48, 49, 50, 51, 52, 53, 54, 55, 56, 57})) << markMe;
        for (const RecordItem* r : list->getRows())
            EXPECT_EQ(r->ownEntry, markMe && r->rank == 50) << markMe << " " << r->rank;
        EXPECT_EQ(RankingPanel::m_nMyOrder, 50) << markMe;
        EXPECT_EQ(panel->getOrderLabel()->getString(), "50") << markMe;
        EXPECT_TRUE(panel->getOrderLabel()->isVisible()) << markMe;
        EXPECT_EQ(panel->getMedal(), nullptr) << markMe;
        // Taken down so that the first pass's panel sends and handles nothing during the second.
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(RankingTest, ALatePageWhilePagingClaimsNoPlace)
{
    RankingPanel* panel = open(0);
    serve();
    RankingTableView* list = panel->getList();
    ASSERT_EQ(list->getRows().size(), 10u);
    frames(60, 0.05f);  // the board has dropped in

    server.hold("/api/showdistancerank");
    drag(list, 700.0f);
    serveUntilAsked("/api/showdistancerank", 2);
    frames(25, 0.05f);  // past 1.0 s without the page below
    // The own-row fallback belongs to the first page. With rows on screen a late page leaves the
    // list, the order 50 and the missing medal as they are.
    EXPECT_FALSE(list->isFallbackPending());
    EXPECT_EQ(RankingPanel::m_nMyOrder, 50);
    EXPECT_EQ(panel->getOrderLabel()->getString(), "50");
    EXPECT_EQ(panel->getMedal(), nullptr);
    EXPECT_EQ(ranks(list).front(), 48);
    EXPECT_EQ(list->getRows().size(), 10u);

    server.release("/api/showdistancerank");
    serve();
    EXPECT_EQ(list->getRows().size(), 20u);
    EXPECT_EQ(RankingPanel::m_nMyOrder, 50);
}

TEST_F(RankingTest, AnotherPeriodAfterTheReloadReplacesTheRowsWithoutAsking)
{
    int changes = 0;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(UserEvent::RANK_ID_CHANGE,
                                                                      [&changes](pf::EventCustom*) { ++changes; });
    // Static and shared by panels and lists, so it is set here to make the first reply, for period
    // 7, count as the known period.
    RankingPanel::s_nLastRankId = 7;
    RankingTableView* list = RankingTableView::create();
    m_scene->addChild(list);
    // Feeds the list directly, without the server or a panel. The list reads the tree during the
    // call and the caller disposes of it afterwards.
    auto reply = [list](int period, int from) {
        std::string rows;
        for (int rank = from; rank < from + 10; ++rank)
            rows += (rows.empty() ? "" : ",") + row(rank, 100000 - rank * 10, false);
        pf::Json* root =
            pf::Json::parse("{\"data\":{\"rankId\":" + std::to_string(period) + ",\"ranks\":[" + rows + "]}}");
        list->handleReply(root);
        pf::Json::dispose(root);
    };
    NetChannel* channel = NetService::getInstance()->getGameChannel();
    // Compared again at the end: none of the period changes may have queued a request from the
    // list itself.
    const size_t queued = channel->getQueueSize();
    reply(7, 1);
    ASSERT_EQ(list->getRows().size(), 10u);
    reply(9, 1);  // a new period: cleared, the panel asked to reload
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_EQ(changes, 1);
    reply(9, 1);  // the own order did not bring it: the list's period is taken
    EXPECT_EQ(list->getRows().size(), 10u);
    EXPECT_EQ(RankingPanel::s_nLastRankId, 9);

    // The one reload has been prompted already, so a third period swaps the rows at once. Places
    // 21 to 30 replace 1 to 10 and the event count stays at 1.
    reply(11, 21);
    EXPECT_EQ(ranks(list), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    EXPECT_EQ(list->getLowestRank(), 21);
    EXPECT_EQ(RankingPanel::s_nLastRankId, 11);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(channel->getQueueSize(), queued);
}

TEST_F(RankingTest, AReplyKeepsAtMostTenRows)
{
    server.answer("/api/showdistancerank", [](const Hit&) {
        std::string rows;
        // Fourteen rows where ten were asked for: the first ten are kept and places 11 to 14 are
        // dropped.
        for (int rank = 1; rank <= 14; ++rank)
            rows += (rows.empty() ? "" : ",") + row(rank, 100000 - rank * 10, false);
        return "{\"rankId\":7,\"ranks\":[" + rows + "]}";
    });
    RankingPanel* panel = open(0);
    serve();
    EXPECT_EQ(ranks(panel->getList()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(RankingTest, ANewPeriodReloadsOnceAndAFailingOwnOrderCannotLoopIt)
{
    int prompts = 0;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(UserEvent::RANK_ID_CHANGE,
                                                                      [&prompts](pf::EventCustom*) { ++prompts; });
    // The own order always fails; the list names period 9.
    server.answer("/api/showmydisrank", [](const Hit&) { return std::string(); });
    server.answer("/api/showdistancerank", [](const Hit& hit) { return distancePage(hit, 9); });
    RankingPanel* panel = open(0);
    serve(200);
    // Another 5 s of game time in which a repeated reload would show. The page's countdown of 100
    // s is far from its end and cannot cause one.
    frames(100, 0.05f);
    serve(200);
    EXPECT_EQ(prompts, 1);
    // Two requests each: the first pair, then the pair from the single reload. The second list
    // reply is taken with its period 9 instead of prompting again.
    EXPECT_EQ(server.hits("/api/showmydisrank").size(), 2u);
    EXPECT_EQ(server.hits("/api/showdistancerank").size(), 2u);
    EXPECT_EQ(RankingPanel::s_nLastRankId, 9);
    // The second list reply is shown, from place 1.
    EXPECT_EQ(panel->getList()->getRows().size(), 10u);
    EXPECT_EQ(panel->getList()->getLowestRank(), 1);
}

TEST_F(RankingTest, HostileRepliesStayWithinBounds)
{
    server.answer("/api/showmydisrank", [](const Hit&) {
        // The largest int as the own place, where adding a page size would overflow; it has to be
        // rejected before it is used to work out an index.
        return std::string("{\"rankId\":7,\"distance\":5,\"rank\":2147483647}");
    });
    std::string longName;
    for (int i = 0; i < 100; ++i)
        longName += "\xC3\xA9";  // 200 bytes of two-byte characters
    // Written as JSON escapes, so the parser turns them into real control characters in the
    // reply's names.
    longName += "\\u0001\\n";
    server.answer("/api/showdistancerank", [longName](const Hit&) {
        std::string rows;
        // Both edges of the valid range 1 to 100000000: -5, 0, 2147483647 and 100000001 must go,
        // while 100000000 and 3 must stay.
        const int extremes[] = {-5, 0, 2147483647, 100000001, 100000000, 3};
        for (int rank : extremes)
            rows += (rows.empty() ? "" : ",") + row(rank, 10, false, longName);
        for (int i = 0; i < 5000; ++i)
            rows += "," + row(10 + i, 10, false);
        return "{\"rankDiffTime\":2147483647,\"rankId\":7,\"ranks\":[" + rows + "]}";
    });
    RankingPanel* panel = open(0);
    serve();
    // The own place is out of range: no place, which the distance ranking shows
    // as order 1 with the champion medal; the list from place 1.
    EXPECT_NE(panel->getMedal(), nullptr);
    EXPECT_EQ(panel->getOrderLabel()->getString(), "1");
    EXPECT_FALSE(panel->getOrderLabel()->isVisible());
    EXPECT_EQ(server.hits("/api/showdistancerank")[0].param("index"), 1);
    RankingTableView* list = panel->getList();
    ASSERT_LE(list->getRows().size(), 10u);
    std::set<int> kept;
    for (const RecordItem* r : list->getRows()) {
        EXPECT_GE(r->rank, 1);
        EXPECT_LE(r->rank, 100000000);
        // The limit counts bytes. 64 bytes hold 32 of the two-byte characters, so the cut does not
        // split one.
        EXPECT_LE(r->name.size(), 64u);
        // Read as unsigned char because the bytes of a two-byte character are above 0x7F and would
        // be negative in a signed char, failing the comparison.
        for (unsigned char c : r->name)
            EXPECT_GE(c, 0x20);
        kept.insert(r->rank);
    }
    EXPECT_EQ(kept.count(100000000), 1u);
    EXPECT_EQ(kept.count(3), 1u);
    EXPECT_EQ(list->getHighestRank(), 100000000);
    // The reply claims 2147483647 seconds; the countdown is capped at 30 days, 2592000 s, with one
    // second of margin.
    EXPECT_LE(panel->getCountdown(), 30.0f * 86400.0f + 1.0f);
    EXPECT_EQ(RankingTableView::cleanName(longName).size(), 64u);
}

TEST_F(RankingTest, TheBattleRankingShowsTitlesAndUnknownTitlesShowNothing)
{
    GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_VERSUS);
    server.answer("/api/showmybattlerank", [](const Hit&) {
        return std::string("{\"rankId\":7,\"title\":999,\"killed\":12,\"rank\":2}");
    });
    server.answer("/api/showbattlerank", [](const Hit&) {
        return std::string("{\"rankId\":7,\"ranks\":[{\"rank\":1,\"killed\":30,\"title\":3},"
                           "{\"rank\":2,\"killed\":12,\"title\":999,\"me\":1}]}");
    });
    RankingPanel* panel = open(0);
    serve();
    EXPECT_EQ(panel->getTitleBadge(), nullptr);  // no picture for title 999
    ASSERT_NE(panel->getMedal(), nullptr);
    EXPECT_FALSE(panel->getOrderLabel()->isVisible());
    EXPECT_FALSE(panel->getScoreLabel()->isVisible());
    // Place 2 less the two rows above it would give 0; the index does not go below 1.
    EXPECT_EQ(server.hits("/api/showbattlerank")[0].param("index"), 1);
    EXPECT_EQ(panel->getList()->getRows().size(), 2u);
}

TEST_F(RankingTest, EndOfRunRewards)
{
    GlobalData* data = GlobalData::getInstance();
    struct Case
    {
        const char* name;
        int distance;
        bool wolf;
        int factor;
        int coins;
    };
    // The wolf gets one coin for each full 10 of distance, 1234 giving 123 and 9 giving 0, even
    // with factor 0. For the rabbit factor 0 pays nothing, however far the run went.
    const Case cases[] = {{"wolf 1234", 1234, true, 0, 123}, {"wolf 9", 9, true, 0, 0},
                          {"rabbit factor 0", 5000, false, 0, 0}, {"rabbit factor 150", 1000, false, 150, 150}};
    for (const Case& c : cases)
        EXPECT_EQ(RankingPanel::endlessCoins(c.distance, c.wolf, c.factor), c.coins) << c.name;

    // One day's counts and the reward rows expected from them. xs and ys go together by index, and
    // empty lists mean that no reward node is made.
    struct Day
    {
        const char* name;
        int times;
        int kills;
        std::vector<float> ys;
        std::vector<float> xs;
    };
    // Four battles give two rows and 30 kills give one. Rows are 140 apart and centred on y 360,
    // so two stand at 430 and 290 and three at 500, 360 and 220; x alternates between 358.4 and
    // 258.4.
    const Day days[] = {
        {"third battle", 3, 0, {}, {}},
        {"fourth battle", 4, 0, {430.0f, 290.0f}, {358.4f, 258.4f}},
        {"both", 4, 30, {500.0f, 360.0f, 220.0f}, {358.4f, 258.4f, 358.4f}},
        {"kills only", 1, 31, {360.0f}, {358.4f}},
    };
    data->setGameMode(GlobalData::GAME_MODE_VERSUS);
    for (const Day& day : days) {
        data->setLastVersusDay(DataClock::dayNumber());
        // The stage end has counted this battle and its kills already.
        data->setTodayVersusTimes(day.times);
        // The reward marks are cleared for each case, since the case before may have set them and
        // would block this one.
        data->setTodayVersusTimesReward(0);
        data->setTodayVersusKills(day.kills);
        data->setTodayVersusKillsReward(0);
        const int coins = data->getNumOfCoins();
        RankingPanel* panel = open(2);
        // Checked before a frame runs: the 288 coins are granted on opening and do not depend on
        // the rows' animation.
        EXPECT_EQ(data->getNumOfCoins(), coins + (day.times >= 4 ? 288 : 0)) << day.name;
        pf::Node* rewards = panel->getRewardNode();
        if (day.ys.empty()) {
            EXPECT_EQ(rewards, nullptr) << day.name;
            continue;
        }
        ASSERT_NE(rewards, nullptr) << day.name;
        // 4 s, enough for the rows to reach the places compared below.
        frames(40, 0.1f);
        ASSERT_EQ(rewards->getChildrenCount(), day.ys.size()) << day.name;
        for (size_t i = 0; i < day.ys.size(); ++i) {
            pf::Node* r = rewards->getChildByName("row" + std::to_string(i));
            EXPECT_NEAR(r->getPositionX(), day.xs[i], 0.01f) << day.name << i;
            EXPECT_NEAR(r->getPositionY(), day.ys[i], 0.01f) << day.name << i;
        }
        // A later battle of that day grants nothing more.
        const int after = data->getNumOfCoins();
        // The same counts again, but with the reward marks left by the first panel, so neither
        // rows nor coins may come a second time.
        RankingPanel* again = open(2);
        EXPECT_EQ(again->getRewardNode(), nullptr) << day.name;
        EXPECT_EQ(data->getNumOfCoins(), after);
        panel->removeFromParentAndCleanup(true);
        again->removeFromParentAndCleanup(true);
    }
    // "both": the fourth battle's rows are energy 100 with "%d%%" and coins.
}

TEST_F(RankingTest, TheEndOfARunReloadsOnceWhenTheCountdownEnds)
{
    server.answer("/api/showdistancerank", [](const Hit& hit) { return distancePage(hit, 7, 2); });
    RankingPanel* endOfRun = open(1);
    serve();
    // The countdown runs one second longer than the reply's 2 s, hence 3 with a little room for
    // frames already stepped.
    EXPECT_NEAR(endOfRun->getCountdown(), 3.0f, 0.2f);
    EXPECT_NE(endOfRun->getScoreCountdownLabel(), nullptr);
    // 70 frames of 0.05 s are 3.5 s, just past the end of the 3 s countdown.
    frames(70, 0.05f);
    serve();
    EXPECT_EQ(server.hits("/api/showmydisrank").size(), 2u);
    frames(70, 0.05f);
    serve();
    EXPECT_EQ(server.hits("/api/showmydisrank").size(), 2u);  // later countdowns only count
    endOfRun->removeFromParentAndCleanup(true);

    // Argument 0 adds its own opening request, the third in all. Its countdown ends as well but
    // does not reload, so the count stays there.
    RankingPanel* screen = open(0);
    serve();
    frames(70, 0.05f);
    serve();
    EXPECT_EQ(server.hits("/api/showmydisrank").size(), 3u);
    EXPECT_EQ(screen->getScoreCountdownLabel(), nullptr);
}

TEST_F(RankingTest, HomeFromTheRankingScreenKeepsTheStackDepth)
{
    int heroChoices = 0;
    // A counting factory takes the place of the hero choice. Its scene is empty, which the last
    // check uses to recognise it.
    ZorvaneGame::registerScene(3, [&heroChoices] {
        ++heroChoices;
        return pf::Scene::create();
    });
    pf::Engine* engine = pf::Engine::getInstance();
    const size_t depth = engine->getSceneCount();
    for (int visit = 0; visit < 3; ++visit) {
        engine->pushScene(TopRecord::createScene());
        frames(1);
        ASSERT_EQ(engine->getSceneCount(), depth + 1);
        auto* layer = dynamic_cast<TopRecord*>(engine->getRunningScene()->getChildren().front());
        ASSERT_NE(layer, nullptr);
        // Called directly with no sender, so the test does not depend on where the button is.
        layer->getPanel()->onClickHomeBtnHandler(nullptr);
        frames(2);
        // The push made it depth + 1. Going home must take that level away again, or the stack
        // would grow with each visit.
        EXPECT_EQ(engine->getSceneCount(), depth) << visit;
    }
    EXPECT_EQ(heroChoices, 3);
    EXPECT_TRUE(engine->getRunningScene()->getChildren().empty());  // the hero choice's stand-in
}

} // namespace
