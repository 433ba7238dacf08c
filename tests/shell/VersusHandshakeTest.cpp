// The game object's server dialogue: the login reply, the versus start
// handshake with its states, and replies that come when nobody waits.
#include "shell/ScreenTest.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/UserSetting.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"

#include <string>
#include <vector>

namespace {

// Feeds server replies in as events, so no server takes part. Progress is read from the game's
// three waiting flags, the length of the game channel's queue and the codes of the scenes that
// were built.
class VersusHandshakeTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        game = ZorvaneGame::getInstance();
        ASSERT_NE(game, nullptr);
        for (int code : {int(SCENE_RABBIT_VERSUS), int(SCENE_WOLF_VERSUS)}) {
            ZorvaneGame::registerScene(code, [this, code] {
                built.push_back(code);
                return pf::Scene::create();
            });
        }
        // The blank scene gives a later switch something to replace. The queue is counted last,
        // after one frame, so that messages from the start-up are not taken for messages of the
        // handshake.
        pf::Engine::getInstance()->runWithScene(pf::Scene::create());
        frames(1);
        sentBefore = queued();
    }
    // Comparing this with an earlier count shows how many messages a step added, which holds as
    // long as unanswered messages stay in the queue.
    size_t queued() { return NetService::getInstance()->getGameChannel()->getQueueSize(); }
    // Ends the wait at once by sending the time-out event, without stepping through the waiting
    // time. The two ints only have to live until the dispatch returns.
    void timeout()
    {
        int a = 0;
        int b = 0;
        ParamEvent event(UserEvent::WAITING_PANEL_TIMEOUT, &a, &b);
        dispatcher()->dispatchEvent(&event);
    }

    ZorvaneGame* game = nullptr;
    std::vector<int> built;
    size_t sentBefore = 0;
};

TEST_F(VersusHandshakeTest, InitQueuesTheGiftQuery)
{
    EXPECT_EQ(sentBefore, 1u);
    // This count changes whenever the game object gains or loses a custom listener.
    EXPECT_EQ(game->getCustomListeners().getActiveCount(), 7u);
}

TEST_F(VersusHandshakeTest, LoginReplyTakesTokenClockAndName)
{
    sendReply(UserEvent::QUERY_ROLE_INFO,
              "{\"rt\":3,\"data\":{\"userName\":\"Ila\",\"token\":\"abc\",\"serverTime\":1900000000}}");
    // The reply's rt of 3 does not keep its data from being taken, unlike the rival reply, where a
    // nonzero rt leads to the default rival.
    EXPECT_EQ(VersusData::getInstance()->getPlayerRecord().name, "Ila");
    EXPECT_EQ(NetMsgBase::s_strUserToken, "abc");
    EXPECT_EQ(NetMsgBase::s_iServerTime, 1900000000);
    // The difference is server time minus client time, so adding it to a client time gives the
    // server's clock.
    EXPECT_EQ(NetMsgBase::s_deltaSeconds, 1900000000 - NetMsgBase::s_iClientTime);
    EXPECT_EQ(UserSetting::getInstance()->getStringForKey("nickname", ""), "Ila");

    // "data" without "token" clears it; no "data" changes nothing.
    sendReply(UserEvent::QUERY_ROLE_INFO, "{\"rt\":0,\"data\":{\"userName\":\"Ila\"}}");
    EXPECT_EQ(NetMsgBase::s_strUserToken, "");
    NetMsgBase::s_strUserToken = "kept";
    sendReply(UserEvent::QUERY_ROLE_INFO, "{\"rt\":0}");
    sendReply(UserEvent::QUERY_ROLE_INFO, "");
    EXPECT_EQ(NetMsgBase::s_strUserToken, "kept");
}

TEST_F(VersusHandshakeTest, EveryNameFromTheServerIsKeptCleanAndBounded)
{
    // 900 000 bytes with a control character, a C1 control and a bad byte.
    const std::string hostile = "I\\u0001l\\u0085a\xFF" + std::string(900000, 'W');
    // Both control characters are dropped and the bad byte becomes the three-byte replacement
    // character U+FFFD. With "Ila" and 58 letters that makes 3 + 3 + 58 = 64 bytes.
    const std::string kept = "Ila\xEF\xBF\xBD" + std::string(58, 'W');
    RecordItem& player = VersusData::getInstance()->getPlayerRecord();
    RecordItem& rival = VersusData::getInstance()->getRivalRecord();

    sendReply(UserEvent::QUERY_ROLE_INFO, "{\"rt\":0,\"data\":{\"userName\":\"" + hostile + "\",\"token\":\"t\"}}");
    EXPECT_EQ(player.name, kept);
    EXPECT_EQ(UserSetting::getInstance()->getStringForKey("nickname", ""), kept);

    // Without the clearing, the name left by the login reply would satisfy the next check even if
    // the rank reply set nothing.
    player.name.clear();
    sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"rt\":0,\"data\":{\"name\":\"" + hostile + "\"}}");
    EXPECT_EQ(player.name, kept);

    // The rival's name is only reached by walking the handshake: the start waits for the own rank,
    // that reply leads to the wait for the battle id, and the battle id to the wait for the rival.
    ZorvaneGame::startVersusBattle();
    sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"rt\":0}");
    sendReply(UserEvent::START_VERSUS_GAME, "{\"rt\":0,\"data\":{\"battleId\":31}}");
    ASSERT_TRUE(game->isAwaitingRival());
    sendReply(UserEvent::GET_NEW_RIVAL_INFO, "{\"rt\":0,\"data\":{\"targetName\":\"" + hostile + "\"}}");
    frames(1);
    EXPECT_EQ(rival.name, kept);
}

TEST_F(VersusHandshakeTest, OwnRankFillsThePlayerRecordAndStartsTheBattleWhenAwaited)
{
    GlobalData::getInstance()->setWolfPlayer(true);
    ZorvaneGame::startVersusBattle();
    EXPECT_TRUE(game->isAwaitingMyOrder());
    EXPECT_EQ(queued(), sentBefore + 1);
    sendReply(UserEvent::QUERY_MYVERSUS_ORDER,
              "{\"rt\":0,\"data\":{\"category\":2,\"level\":5,\"name\":\"abc\",\"rank\":17,\"title\":3,"
              "\"animal\":2,\"killed\":40}}");
    // A reference, so the checks after the second reply see the record's new values.
    const RecordItem& player = VersusData::getInstance()->getPlayerRecord();
    // Category and level share one number, category * 256 + level: 2 * 256 + 5 = 517.
    EXPECT_EQ(player.categoryLevel, 517);
    EXPECT_EQ(player.name, "abc");
    EXPECT_EQ(player.rank, 17);
    EXPECT_EQ(player.title, 3);
    EXPECT_TRUE(player.wolfSide);
    EXPECT_EQ(player.kills, 40);
    EXPECT_FALSE(game->isAwaitingMyOrder());
    EXPECT_TRUE(game->isAwaitingBattleId());
    // One message for the rank query and one for the battle start, which goes out only when the
    // awaited rank has come.
    EXPECT_EQ(queued(), sentBefore + 2);

    // Not awaited (asked by the ranking panel): the record only.
    sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"data\":{\"name\":\"xyz\"}}");
    EXPECT_EQ(player.name, "xyz");
    // Fields absent from the data fall back to defaults instead of keeping the former values: rank
    // 17 becomes 100000000, and category 1 with level 1 gives 1 * 256 + 1 = 257.
    EXPECT_EQ(player.rank, 100000000);
    EXPECT_EQ(player.categoryLevel, 257);
    EXPECT_EQ(queued(), sentBefore + 2);
}

TEST_F(VersusHandshakeTest, TheRivalReplySwitchesToTheSidesVersusRun)
{
    // One rival reply with the record it must leave; `word` is the expected category * 256 +
    // level, and `wolf` decides which scene must be built.
    struct Row
    {
        const char* name;
        bool wolf;
        std::string rivalReply;
        std::string rivalName;
        int word;
        int rank;
    };
    // A reply with no rt, a nonzero rt or no data gives the default rival "Hey". Accepted data
    // without a name or rank gives "null" and 999999. Category is held to 1..3 and level to
    // 1..255, so 9 and 300 become 3 * 256 + 255 = 1023, while -2 and 0 become 257.
    const std::vector<Row> rows = {
        {"rival", false,
         "{\"rt\":0,\"data\":{\"targetCategory\":3,\"targetLv\":9,\"targetName\":\"Rook\",\"targetTitle\":4,"
         "\"targetKill\":6,\"targetRank\":12}}",
         "Rook", 3 * 256 + 9, 12},
        {"no rt", true, "{\"data\":{\"targetName\":\"Rook\"}}", "Hey", 257, 100000000},
        {"error", false, "{\"rt\":5,\"data\":{\"targetName\":\"Rook\"}}", "Hey", 257, 100000000},
        {"no data", true, "{\"rt\":0}", "Hey", 257, 100000000},
        {"out of range", false, "{\"rt\":0,\"data\":{\"targetCategory\":9,\"targetLv\":300}}", "null",
         3 * 256 + 255, 999999},
        {"below range", false, "{\"rt\":0,\"data\":{\"targetCategory\":-2,\"targetLv\":0}}", "null", 257, 999999},
    };
    for (const Row& row : rows) {
        // The rows share one fixture, so the list is emptied to show that each row builds exactly
        // one scene. Every row does build one, even where the reply is refused.
        built.clear();
        GlobalData::getInstance()->setWolfPlayer(row.wolf);
        ZorvaneGame::startVersusBattle();
        sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"rt\":0}");
        sendReply(UserEvent::START_VERSUS_GAME, "{\"rt\":0,\"data\":{\"battleId\":31}}");
        EXPECT_TRUE(game->isAwaitingRival()) << row.name;
        EXPECT_EQ(VersusData::getInstance()->getBattleId(), 31) << row.name;
        sendReply(UserEvent::GET_NEW_RIVAL_INFO, row.rivalReply);
        frames(1);
        const RecordItem& rival = VersusData::getInstance()->getRivalRecord();
        EXPECT_EQ(rival.name, row.rivalName) << row.name;
        EXPECT_EQ(rival.categoryLevel, row.word) << row.name;
        EXPECT_EQ(rival.rank, row.rank) << row.name;
        EXPECT_EQ(built, std::vector<int>({row.wolf ? int(SCENE_WOLF_VERSUS) : int(SCENE_RABBIT_VERSUS)})) << row.name;
        EXPECT_FALSE(game->isAwaitingRival()) << row.name;
    }
}

TEST_F(VersusHandshakeTest, RepliesAfterTheTimeOutChangeNoScene)
{
    // The wait runs out at each step of the handshake; the late replies do nothing.
    for (int step = 0; step < 3; ++step) {
        // Step 0 times out while waiting for the own rank, step 1 while waiting for the battle id
        // and step 2 while waiting for the rival.
        ZorvaneGame::startVersusBattle();
        if (step >= 1)
            sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"rt\":0}");
        if (step >= 2)
            sendReply(UserEvent::START_VERSUS_GAME, "{\"rt\":0,\"data\":{\"battleId\":1}}");
        timeout();
        EXPECT_FALSE(game->isAwaitingMyOrder());
        EXPECT_FALSE(game->isAwaitingBattleId());
        EXPECT_FALSE(game->isAwaitingRival());
        // Counted after the time-out, because the start and the accepted replies queue messages of
        // their own.
        const size_t before = queued();
        // 99 differs from the id 2 in the late reply, so an overwritten battle id would show.
        VersusData::getInstance()->setBattleId(99);
        sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"rt\":0}");
        sendReply(UserEvent::START_VERSUS_GAME, "{\"rt\":0,\"data\":{\"battleId\":2}}");
        sendReply(UserEvent::GET_NEW_RIVAL_INFO, "{\"rt\":0,\"data\":{}}");
        frames(1);
        EXPECT_EQ(queued(), before) << step;
        EXPECT_EQ(VersusData::getInstance()->getBattleId(), 99) << step;
        EXPECT_TRUE(built.empty()) << step;
    }
}

TEST_F(VersusHandshakeTest, AStartReplyWithoutDataEndsTheHandshake)
{
    ZorvaneGame::startVersusBattle();
    sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"rt\":0}");
    const size_t before = queued();
    // With no battle id to go on with, the game neither queues another message nor waits for a
    // rival, so the rival reply that follows must build no scene.
    sendReply(UserEvent::START_VERSUS_GAME, "{\"rt\":0}");
    EXPECT_EQ(queued(), before);
    EXPECT_FALSE(game->isAwaitingRival());
    sendReply(UserEvent::GET_NEW_RIVAL_INFO, "{\"rt\":0,\"data\":{}}");
    frames(1);
    EXPECT_TRUE(built.empty());
}

TEST_F(VersusHandshakeTest, TwoStartsBeforeTheFirstReplySendOneBattleStart)
{
    ZorvaneGame::startVersusBattle();
    ZorvaneGame::startVersusBattle();
    // Each start queues its own rank query. The first reply ends the wait and queues the battle
    // start; the second finds nobody waiting, so the total is three messages more, not four.
    EXPECT_EQ(queued(), sentBefore + 2);
    sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"rt\":0}");
    sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"rt\":0}");
    EXPECT_EQ(queued(), sentBefore + 3);
}

} // namespace
