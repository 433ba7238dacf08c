// What a save costs: one player-data save with every record filled (all stage
// stars and replays of both sides, five distance records, every counter and
// unlock), and one save of a message queue holding 200 statistics messages.
// Both write real files in a temporary folder, as the game does. The game
// thread pays only the hand-over to the file writer; the "durable" figure also
// waits for the writer to have the file on disk.
#include <benchmark/benchmark.h>

#include <string>

#include "data/GlobalData.h"
#include "net/NetService.h"
#include "net/StatInfo.h"
#include "platform/io/FileWriter.h"
#include "support/BenchWorkspace.h"

namespace {

constexpr int kStageLevels = 45;
constexpr int kQueuedStatistics = 200;

void fillPlayerRecord(GlobalData* data)
{
    for (int side = 0; side < 2; ++side) {
        const bool wolf = side == 1;
        data->setWolfPlayer(wolf);
        for (int level = 1; level <= kStageLevels; ++level) {
            data->setLevelStars(level, 1 + level % 3);
            data->setLevelReplayTimes(level, 3 + level, wolf);
        }
        for (int mode = 0; mode < 3; ++mode)
            data->setModeReplayTimes(mode, 7 + mode, wolf);
        for (int category = 1; category <= 3; ++category) {
            data->unlockRoleCategory(category, wolf);
            data->setRoleCategoryLevel(category, 20 + category, wolf);
            data->setPhysicalPower(category, wolf, 640 + category);
        }
        data->setStageLevel(kStageLevels);
        data->setUnlockedLevel(kStageLevels);
        for (int run = 1; run <= GlobalData::kNumOfRecords; ++run) {
            data->setDistance(10000.0f * static_cast<float>(run + side));
            data->updateRecords();
        }
    }
    data->setNumOfCoins(987654);
    data->incrNumOfJewels(4321);
    data->setNumOfApples(11);
    data->setNumOfBananas(12);
    data->setNumOfCarrots(13);
    data->setNumOfLeaves(14);
    data->setNumOfMeats(15);
    data->setNumOfStones(16);
    data->setNumOfRevives(17);
    data->setInfinityMode(1);
    data->setVersusMode(1);
    data->setLoginTimes(321);
    data->setUnlockedItemNames({"knife", "elixir", "leaf", "banana", "stone", "carrot", "meat"});
}

void BM_FlushUserData(benchmark::State& state)
{
    BenchWorkspace workspace("saves");
    GlobalData* data = GlobalData::getInstance();
    fillPlayerRecord(data);
    for (auto _ : state)
        data->flushUserData();
    pf::FileWriter::getInstance()->drain();
}
BENCHMARK(BM_FlushUserData)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_FlushUserDataDurable(benchmark::State& state)
{
    BenchWorkspace workspace("saves");
    GlobalData* data = GlobalData::getInstance();
    fillPlayerRecord(data);
    for (auto _ : state) {
        data->flushUserData();
        pf::FileWriter::getInstance()->drain();
    }
}
BENCHMARK(BM_FlushUserDataDurable)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_SaveMessageQueue(benchmark::State& state)
{
    BenchWorkspace workspace("queue");
    GlobalData* data = GlobalData::getInstance();
    fillPlayerRecord(data);
    // Without a user token the log channel keeps every statistics message queued.
    for (int i = 0; i < kQueuedStatistics; ++i) {
        switch (i % 4) {
        case 0: StatInfo::statGameDetail(i % 8 == 0); break;
        case 1: StatInfo::statLogin(); break;
        case 2: StatInfo::statBuyItemTry(1 + i % 7, 1101); break;
        default: StatInfo::statBuyItemResult(1 + i % 7, 1102, true); break;
        }
    }
    NetService* service = NetService::getInstance();
    state.counters["messages"] = static_cast<double>(service->getLogChannel()->getQueueSize());
    for (auto _ : state)
        service->saveMsgQueue();
    pf::FileWriter::getInstance()->drain();
}
BENCHMARK(BM_SaveMessageQueue)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

} // namespace

BENCHMARK_MAIN();
