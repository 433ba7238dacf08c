// The versus layers' rival search: the ranks asked for, the reply with its
// clamps or the built-in rival, and when the next rival may return.
#include "SceneLogic/RunFixture.h"

#include "UserEvent.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/RabbitVersus.h"
#include "SceneLogic/RivalCycle.h"
#include "SceneLogic/WolfVersus.h"
#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/Json.h"
#include "units/PlayerBase.h"

#include <memory>

namespace {

using RivalCycleTest = RunFixture;

// The event lives on the stack and the parsed tree is disposed right after the dispatch, so a
// listener must copy what it wants before it returns.
void sendReply(const std::string& json)
{
    pf::Json* root = pf::Json::parse(json);
    ParamEvent event(UserEvent::GET_NEW_RIVAL_INFO, nullptr, root);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    pf::Json::dispose(root);
}

// Calls nextTargetRank repeatedly on one cycle with no reply in between, so the climb comes from
// the cycle's own rivalRank. From 5 the targets are 4, 3, 2, 1 and then random ones, while a cycle
// that begins at 1 asks for 0 before it turns random. Ranks of 100000000 and -1 give -1.
TEST_F(RivalCycleTest, TargetRanksClimbThenTurnRandom)
{
    struct Row
    {
        int rank;
        // One entry per successive call on the same cycle.
        std::vector<int> asked;  // -2: any of 2..50
    };
    const Row rows[] = {
        {5, {4, 3, 2, 1, -2, -2}},
        {1, {0, -2}},
        {0, {0, -2}},
        {100000000, {-1, -1}},
        {-1, {-1}},
    };
    for (const Row& row : rows) {
        tagRIVAL_CYCLE cycle;
        cycle.rivalRank = row.rank;
        for (size_t i = 0; i < row.asked.size(); ++i) {
            // The call moves the cycle on, so its result is kept and checked rather than asked for
            // again.
            const int target = cycle.nextTargetRank();
            if (row.asked[i] == -2) {
                EXPECT_GE(target, 2) << row.rank << " #" << i;
                EXPECT_LE(target, 50) << row.rank << " #" << i;
            } else {
                EXPECT_EQ(target, row.asked[i]) << row.rank << " #" << i;
            }
        }
    }
    // The target is written back as the new rivalRank: 5 becomes 4, which is why the next call
    // would ask for 3.
    tagRIVAL_CYCLE five;
    five.rivalRank = 5;
    five.nextTargetRank();
    EXPECT_EQ(five.rivalRank, 4);
}

// Sends the replies through the dispatcher to one live versus layer. The rows share its cycle and
// the rival record, so a field missing from a reply must fall back to its default: "clamped"
// follows "good" and still expects the name "null", not "Kit".
TEST_F(RivalCycleTest, RepliesFillTheRivalRecord)
{
    GlobalData::getInstance()->setGameMode(2);
    GlobalData::getInstance()->setRabbitCategory(2);
    start(RabbitVersus::createScene());
    auto* versus = dynamic_cast<RabbitVersus*>(layer());
    ASSERT_NE(versus, nullptr);
    // Taken once and read after each reply, so replies have to fill this same object.
    RecordItem& rival = VersusData::getInstance()->getRivalRecord();
    struct Row
    {
        const char* name;
        std::string json;
        std::string rivalName;
        int category;
        int level;  // -1: any built-in level
        int rank;
        // Differs from the record's rank for the built-in rival only: the record shows 100000000
        // while the cycle holds -1, from which the next target is -1 again.
        int rivalRank;
    };
    // Category is held to 1..3 and level to 1..255, so 9 and 900 become 3 and 255, and -4 and 0
    // become 1 and 1. A missing rank reads 999999. In the long name the control character is
    // dropped, the invalid byte becomes the three-byte replacement character, and the text is cut
    // to 6 + 58 = 64 bytes.
    const Row rows[] = {
        {"good", R"({"rt":0,"data":{"targetName":"Kit","targetCategory":3,"targetLv":7,"targetTitle":2,"targetKill":5,"targetRank":12}})",
         "Kit", 3, 7, 12, 12},
        {"clamped", R"({"rt":0,"data":{"targetCategory":9,"targetLv":900}})", "null", 3, 255, 999999, 999999},
        {"below range", R"({"rt":0,"data":{"targetCategory":-4,"targetLv":0}})", "null", 1, 1, 999999, 999999},
        {"server error", R"({"rt":3,"data":{"targetName":"Kit"}})", "Varn", 2, -1, 100000000, -1},
        {"no data", R"({"rt":0})", "Varn", 2, -1, 100000000, -1},
        {"hostile name",
         "{\"rt\":0,\"data\":{\"targetName\":\"K\\u0007i\xFFt" + std::string(900000, 'W') + "\"}}",
         "Ki\xEF\xBF\xBDt" + std::string(58, 'W'), 1, 1, 999999, 999999},
    };
    for (const Row& row : rows) {
        sendReply(row.json);
        // A failed reply makes a rival ready too, the built-in one.
        EXPECT_TRUE(versus->getRivalCycle().rivalReady) << row.name;
        EXPECT_EQ(rival.name, row.rivalName) << row.name;
        EXPECT_EQ(rival.getCategory(), row.category) << row.name;
        if (row.level >= 0) {
            EXPECT_EQ(rival.getLevel(), row.level) << row.name;
        } else {
            EXPECT_GE(rival.getLevel(), 1) << row.name;
        }
        EXPECT_EQ(rival.rank, row.rank) << row.name;
        EXPECT_EQ(versus->getRivalCycle().rivalRank, row.rivalRank) << row.name;
    }
}

// Uses a cycle of its own and hands it the failed reply directly, so the layer's cycle plays no
// part in the call. The outcome is read from the shared VersusData record.
TEST_F(RivalCycleTest, ABuiltInRivalOfAMissingCategoryHasLevelOne)
{
    GlobalData::getInstance()->setGameMode(2);
    GlobalData::getInstance()->setWolfCategory(3);
    start(WolfVersus::createScene());
    // The rabbits' grade table without the category: rand(1..0) would be asked for.
    tagRIVAL_CYCLE cycle;
    // Changed only after the scene is up, so the layer is still built with category 3.
    GlobalData::getInstance()->setWolfCategory(7);
    pf::Json* root = pf::Json::parse(R"({"rt":1})");
    ParamEvent event(UserEvent::GET_NEW_RIVAL_INFO, nullptr, root);
    cycle.reply(&event, true);
    pf::Json::dispose(root);
    const RecordItem& rival = VersusData::getInstance()->getRivalRecord();
    EXPECT_EQ(rival.name, "Honey");
    EXPECT_EQ(rival.getLevel(), 1);
}

// The rival returns once the timer has run out, the reply is in and the bite is over, whichever
// comes last. Three seconds are 90 frames, so a reply at frame 30 waits until the update of frame
// 91. A reply at frame 150 finds the timer spent and takes effect at once, and a bite lifted at
// frame 120 holds the rival until then.
TEST_F(RivalCycleTest, TheNextRivalReturnsThreeSecondsAfterTheRequestAtTheEarliest)
{
    struct Row
    {
        const char* name;
        int replyFrame;
        bool bitten;
        int earliest;  // the frame whose update brings the rival back
    };
    // The reply and the buff's end come before that frame's update.
    const Row rows[] = {
        {"reply at 1 s", 30, false, 91},
        {"reply at 5 s", 150, false, 150},
        {"reply while bitten", 30, true, 120},
    };
    for (const Row& row : rows) {
        GlobalData::getInstance()->setGameMode(2);
        VersusData::getInstance()->reset();
        start(RabbitVersus::createScene());
        // Lets the start delay pass before the pause flags and the landing wait are lifted; either
        // gate would keep the run from advancing.
        frames(4);
        GlobalData::setPauseFlags(0);
        GlobalData::sbWaitForFirstLanding = false;
        // In later rows this only sets the count back to 0, so an earlier row's return is not
        // taken for this one's.
        record(UserEvent::REBORN_RIVAL_NOW);
        auto* versus = static_cast<RabbitVersus*>(layer());
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::REQUEST_NEW_RIVAL);
        ASSERT_FLOAT_EQ(versus->getRivalCycle().rivalTimer, 3.0f) << row.name;
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::REQUEST_NEW_RIVAL);
        EXPECT_FLOAT_EQ(versus->getRivalCycle().rivalTimer, 3.0f) << "a second request is ignored";
        int returned = -1;
        // 200 frames leave room beyond the latest expected return at 150; without a return the
        // result stays -1 and the check fails.
        for (int frame = 1; frame <= 200 && returned < 0; ++frame) {
            if (row.bitten && frame == 1)
                core()->getPlayer()->addBuffEx(517, 4.0f, 0, 0);
            if (row.bitten && frame == 120)
                core()->getPlayer()->removeBuff(517);
            if (frame == row.replyFrame)
                sendReply(R"({"rt":0,"data":{"targetRank":40}})");
            // The hero stays put, clear of the rival's reach.
            core()->getPlayer()->locateTo(GlobalData::getInstance()->getDistance() + 512.0f, 400.0f);
            // Only the layer's own update is driven here, so the frame number counts exactly the
            // updates the timer has seen.
            versus->update(kFrame);
            if (countOf(UserEvent::REBORN_RIVAL_NOW) > 0)
                returned = frame;
        }
        EXPECT_EQ(returned, row.earliest) << row.name;
        EXPECT_FLOAT_EQ(versus->getRivalCycle().rivalTimer, tagRIVAL_CYCLE::kIdle) << row.name;
    }
}

} // namespace
