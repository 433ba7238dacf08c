// The course planners on injected chunks, the column queries and block merging.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SceneLogic/BlockSet.h"
#include "SceneLogic/InfinityModeAI.h"
#include "SceneLogic/SceneAI.h"
#include "SceneLogic/StageModeAI.h"
#include "SceneLogic/VersusModeAI.h"
#include "WorldTestFixture.h"
#include "data/ColumnWord.h"

namespace
{
// A chunk of `width` px whose columns carry `id` in word 0 (which nothing reads)
// and `ground` in word 1; `skip` leaves one offset without a column.
StageConfigData* chunk(int id, int width, unsigned ground = 3, int skip = -1)
{
    StageConfigData* data = new StageConfigData();
    data->width = width;
    for (int offset = 0; offset < width; offset += 256)
    {
        if (offset == skip)
            continue;
        unsigned* words = new unsigned[8]();
        words[0] = unsigned(id);
        words[1] = ground;
        words[2] = 2011;
        data->getColumns()[offset] = words;
    }
    // Lead-in and run-out columns outside the width are not laid.
    unsigned* pad = new unsigned[8]();
    pad[1] = 1;
    data->getColumns()[-256] = pad;
    return data;
}

std::vector<StageConfigData*> pool(std::initializer_list<int> ids, int width = 2048)
{
    std::vector<StageConfigData*> chunks;
    for (int id : ids)
        chunks.push_back(chunk(id, width));
    return chunks;
}

// Word 0 of the column at x, or -1 when there is none.
int idAt(const SceneAI& planner, int x)
{
    auto found = planner.getColInfo()->find(x);
    return found == planner.getColInfo()->end() ? -1 : int(found->second[0]);
}

// A planner-less map for the column queries.
class MapPlanner : public SceneAI
{
public:
    // The free functions findSpawnDot and calcOpenSpaceWidth take no planner: they ask the current
    // one, which the planner constructed last becomes. Pointing colInfo at this map is all they
    // need to read it.
    MapPlanner() { colInfo = &map; }
    ~MapPlanner() override
    {
        for (auto& entry : map)
            delete[] entry.second;
    }
    void put(int x, unsigned ground, std::vector<unsigned> objects = {})
    {
        unsigned*& words = map[x];
        // A new key starts as a null pointer, so the first put allocates the column. A second put
        // keeps the array, replaces the ground and leaves object words it does not name. At most
        // six objects fit after the first two words.
        if (!words)
            words = new unsigned[8]();
        words[1] = ground;
        for (size_t i = 0; i < objects.size(); ++i)
            words[2 + i] = objects[i];
    }
    ColumnMap map;
};
}  // namespace

class SceneAITest : public WorldTest
{
};

TEST_F(SceneAITest, TheRunUpComesFirstThenTheChunks)
{
    InfinityModeAI planner(pool({11}), pool({21}), pool({31}));
    EXPECT_EQ(SceneAI::GetSceneAI(), &planner);
    planner.generateGround(0, false);
    EXPECT_EQ(planner.getCursor(), 1792);
    const auto& map = *planner.getColInfo();
    EXPECT_EQ(map.begin()->first, -2048);
    for (int x = -2048; x < 1536; x += 256)
        EXPECT_EQ(map.at(x)[1], 2u) << x;
    EXPECT_EQ(map.at(1536)[1], 0u);
    EXPECT_EQ(map.size(), 15u);

    planner.generateGround(0, false);
    EXPECT_EQ(idAt(planner, 1792), 11);
    EXPECT_EQ(idAt(planner, 1792 + 1792), 11);
    EXPECT_EQ(map.at(1792 + 2048)[1], 0u) << "a gap after the chunk";
    EXPECT_EQ(planner.getCursor(), 1792 + 2048 + 256);
    EXPECT_EQ(map.count(1792 - 256), 1u);  // the run-up's gap, not the chunk's lead-in

    // Nothing more while the course reaches two screen widths ahead.
    const size_t columns = map.size();
    // The cursor stands at 4096, so x is 1535 and the 2560 px needed ahead end at 4095, one pixel
    // short of it.
    planner.generateGround(planner.getCursor() - 2561, false);
    EXPECT_EQ(map.size(), columns);
}

TEST_F(SceneAITest, RandomAndOrderedChunksAlternateAndTheOrderRestarts)
{
    InfinityModeAI planner(pool({11}), pool({21, 22}), pool({31}));
    planner.generateGround(0, false);
    std::vector<int> laid;
    for (int i = 0; i < 6; ++i)
    {
        const int at = planner.getCursor();
        // Asking at the cursor itself leaves no course ahead, so each call lays one chunk. The
        // random pool holds a single chunk to make its pick certain; the ordered pool moves on
        // only in its own turns.
        planner.generateGround(at, false);
        laid.push_back(idAt(planner, at));
    }
    EXPECT_EQ(laid, (std::vector<int>{11, 21, 11, 22, 11, 21}));
}

TEST_F(SceneAITest, ACaveFollowsTwelveChunksOf2048)
{
    InfinityModeAI planner(pool({11}), pool({21}), pool({31, 32}));
    planner.generateGround(0, false);
    for (int i = 0; i < 12; ++i)
        planner.generateGround(planner.getCursor(), false);
    // The countdown starts at 23850 and loses each chunk's width but not the gap's: 23850 - 12 *
    // 2048 = -726. After eleven chunks it was still 1322, so the twelfth makes the cave due.
    EXPECT_EQ(planner.getCaveCountdown(), -726);
    EXPECT_FALSE(planner.getChangeFlag1());
    const int caveAt = planner.getCursor();
    planner.generateGround(caveAt, false);
    EXPECT_GE(idAt(planner, caveAt), 31);
    EXPECT_EQ(planner.getCaveCountdown(), 23850);
    EXPECT_EQ(planner.caveBeginX(), caveAt);
    EXPECT_EQ(planner.caveEndX(), caveAt + 2048);
    // The cave includes its start but not its end, so the gap column that follows at caveAt + 2048
    // is already outside.
    EXPECT_TRUE(planner.isInCave(caveAt + 2047));
    EXPECT_FALSE(planner.isInCave(caveAt + 2048));
    EXPECT_TRUE(planner.getChangeFlag1());
    EXPECT_TRUE(planner.getChangeFlag2());
    // The cave does not count, and the alternation goes on where it stopped.
    const int next = planner.getCursor();
    planner.generateGround(next, false);
    // Twelve chunks were six full pairs, so the turn after the cave is the random pool's.
    EXPECT_EQ(idAt(planner, next), 11);
    EXPECT_EQ(planner.getCaveCountdown(), 23850 - 2048);
}

TEST_F(SceneAITest, ChunkColumnsMissingOrPastTheLastTileOfTheWidth)
{
    // The chunk has columns at 0, 512 and 768, but only the whole tiles of its width are laid: 0,
    // 256 and 512.
    std::vector<StageConfigData*> randomChunks = {chunk(11, 1000, 3, 256)};
    InfinityModeAI planner(randomChunks, pool({21}), pool({31}));
    planner.generateGround(0, false);
    planner.generateGround(1792, false);
    const auto& map = *planner.getColInfo();
    EXPECT_EQ(map.at(1792 + 256)[1], 2u) << "no column: middle ground";
    EXPECT_EQ(map.at(1792 + 256)[2], 0u) << "and no objects";
    // Width 1000: the cursor moves 768, so the gap takes the place of column 768.
    EXPECT_EQ(planner.getCursor(), 1792 + 768 + 256);
    EXPECT_EQ(map.at(1792 + 768)[1], 0u);
}

TEST_F(SceneAITest, EmptyPoolsPassTheirTurnOn)
{
    std::vector<StageConfigData*> none;
    {
        // No caves: a cave's turn becomes an ordinary one.
        InfinityModeAI planner(pool({11}, 8192), pool({21}, 8192), none);
        planner.generateGround(0, false);
        std::vector<int> laid;
        // Three chunks of 8192 take the countdown from 23850 to -726, so the fourth turn is the
        // cave's. With no caves it goes to the ordered pool, and the alternation is not disturbed.
        for (int i = 0; i < 5; ++i)
        {
            const int at = planner.getCursor();
            planner.generateGround(at, false);
            laid.push_back(idAt(planner, at));
        }
        EXPECT_EQ(laid, (std::vector<int>{11, 21, 11, 21, 11}));
        EXPECT_FALSE(planner.getChangeFlag1());
    }
    {
        InfinityModeAI planner(none, pool({21}), none);
        planner.generateGround(0, false);
        planner.generateGround(1792, false);
        planner.generateGround(planner.getCursor(), false);
        EXPECT_EQ(idAt(planner, 1792), 21);
        EXPECT_EQ(idAt(planner, 1792 + 2048 + 256), 21);
    }
    {
        InfinityModeAI planner(none, none, none);
        planner.generateGround(0, false);
        planner.generateGround(1792, false);
        planner.generateGround(1792 + 2048, false);
        // With nothing to lay, a turn becomes 2048 px of flat ground without a gap column, so two
        // turns move the cursor by 4096 and not by 4608.
        EXPECT_EQ(planner.getCursor(), 1792 + 4096);
        for (int x = 1792; x < 1792 + 4096; x += 256)
            EXPECT_EQ(planner.getColInfo()->at(x)[1], 2u) << x;
        int logged = 0;
        for (const std::string& line : warnings())
            logged += line.find("no chunks") != std::string::npos;
        EXPECT_EQ(logged, 1);
    }
}

TEST_F(SceneAITest, VersusTurnsFlatFarOutOnlyAsTheViewNeedsIt)
{
    VersusModeAI planner(pool({11}), pool({21}), pool({31}));
    planner.generateGround(0, false);
    planner.generateGround(0, false);
    EXPECT_EQ(planner.getEndPosX(), planner.getCursor());
    // Jump far ahead as if the run had gone on.
    while (planner.getCursor() < 319536 + 2560)
        planner.generateGround(planner.getCursor() - 10, false);
    const int x = 319536;
    const int before = planner.getCursor();
    const size_t columns = planner.getColInfo()->size();
    planner.generateGround(x, false);
    EXPECT_EQ(planner.getCursor(), before) << "the course already reaches far enough";
    EXPECT_EQ(planner.getColInfo()->size(), columns);

    // Only 2000 px of course now lie ahead, under the 2560 needed, and x is past 319536: the
    // planner adds flat, empty ground instead of a chunk.
    planner.generateGround(before - 2000, false);
    EXPECT_EQ(planner.getCursor(), SceneAI::floorToTile(before + 2048));
    for (int c = before; c < planner.getCursor(); c += 256)
    {
        EXPECT_EQ(planner.getColInfo()->at(c)[1], 2u);
        EXPECT_EQ(planner.getColInfo()->at(c)[2], 0u);
    }
}

TEST_F(SceneAITest, TheCurrentPlannerIsClearedOnlyByItself)
{
    pf::Vec2 out;
    EXPECT_EQ(SceneAI::GetSceneAI(), nullptr);
    EXPECT_FALSE(findSpawnDot(0, out, true, 6, 2, false));
    EXPECT_EQ(calcOpenSpaceWidth(0, true, 600.0f), 0.0f);
    auto first = std::make_unique<MapPlanner>();
    {
        MapPlanner second;
        EXPECT_EQ(SceneAI::GetSceneAI(), &second);
        // The older planner goes while the newer one is current. Its destructor may clear the
        // current pointer only if that pointer is itself, or replacing a planner would leave the
        // new one unreachable for the column queries.
        first.reset();
        EXPECT_EQ(SceneAI::GetSceneAI(), &second);
    }
    EXPECT_EQ(SceneAI::GetSceneAI(), nullptr);

    StageModeAI stage;
    // A true result does not mean that data was loaded: for stage 999 both pointers stay null. The
    // planner is still the current one, so the queries must also cope with null columns.
    EXPECT_TRUE(stage.loadStage(999));
    EXPECT_EQ(stage.getColInfo(), nullptr);
    EXPECT_EQ(stage.getConfigData(), nullptr);
    EXPECT_FALSE(findSpawnDot(0, out, true, 6, 2, false));
    EXPECT_EQ(calcOpenSpaceWidth(0, true, 600.0f), 0.0f);
}

TEST_F(SceneAITest, SpawnDotsNeedARunOfGround)
{
    MapPlanner map;
    // Walking backward from 768: ground, gap, ground, ground.
    map.put(768, 2);
    map.put(512, 0);
    // An object carries its kind, a height and an x offset from the column. The 2005 with offset
    // 40 moves this column's dot to (296, 402).
    map.put(256, 3, {ColumnWord::make(2011, 300, -10), ColumnWord::make(2005, 230, 40)});
    map.put(0, 3);
    map.put(-256, 1);
    struct Case
    {
        const char* what;
        int x;
        bool forward;
        int maxCols;
        int needRun;
        bool useLast;
        bool found;
        pf::Vec2 out;
    };
    const Case cases[] = {
        {"backward, last: on the stump", 768, false, 8, 2, true, true, pf::Vec2(0, 230)},
        {"backward, first", 700, false, 8, 2, false, true, pf::Vec2(256 + 40, 230 + 172)},
        {"forward from -256", -300, true, 6, 2, false, true, pf::Vec2(-256, 60)},
        {"forward, last", -300, true, 6, 2, true, true, pf::Vec2(0, 230)},
        {"too few columns", 768, false, 3, 2, true, false, pf::Vec2()},
        {"the map ends", 768, true, 6, 2, true, false, pf::Vec2()},
    };
    // Backward from 768 the gap at 512 breaks the run, so 256 and 0 are the two columns needed;
    // with only three columns allowed the search ends at 256 with a run of one. A change of height
    // does not break a run: -256 at 60 and 0 at 230 count together.
    for (const Case& c : cases)
    {
        pf::Vec2 out(-1, -1);
        EXPECT_EQ(findSpawnDot(c.x, out, c.forward, c.maxCols, c.needRun, c.useLast), c.found) << c.what;
        if (c.found)
        {
            EXPECT_EQ(out, c.out) << c.what;
        }
    }
}

TEST_F(SceneAITest, OpenSpaceEndsAtObstaclesStepsGapsAndTheMapEnd)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, unsigned>> grounds;
        std::vector<unsigned> objectsAt0;
        int x;
        bool forward;
        float maxDist;
        // Distance from x to the first edge met. Columns are centred on their key, so a step or
        // gap at 256 begins at 128, and flat ground up to 512 gives 640. The result is not cut to
        // maxDist: with 300 allowed, 128 is too little and 384 comes back.
        float width;
    };
    // The near edge of an object counts, not its centre: 100 px ahead leaves 61 for this rock, and
    // 100 px behind leaves 42 for the stump when looking backward.
    const unsigned rock100 = ColumnWord::make(2015, 145, 100);
    const unsigned stumpBehind = ColumnWord::make(2005, 145, -100);
    const Case cases[] = {
        {"next column higher", {{0, 2}, {256, 3}}, {}, 0, true, 1200, 128},
        {"a rock 100 px ahead", {{0, 2}, {256, 2}}, {rock100}, 0, true, 1200, 61},
        {"a stump behind is ignored", {{0, 2}, {256, 2}, {512, 2}}, {stumpBehind}, 0, true, 1200, 640},
        {"a stump behind, backward", {{-256, 2}, {0, 2}}, {stumpBehind}, 0, false, 1200, 42},
        {"a gap ahead", {{0, 2}, {256, 0}}, {}, 0, true, 1200, 128},
        {"maxDist reached", {{0, 1}, {256, 1}, {512, 1}, {768, 1}}, {}, 0, true, 300, 384},
        {"starting on a gap", {{0, 0}}, {}, 0, true, 1200, 0},
    };
    for (const Case& c : cases)
    {
        MapPlanner map;
        for (const auto& g : c.grounds)
            map.put(g.first, g.second);
        // Puts column 0 a second time to add its objects, reading the ground back from word 1.
        // Each case must therefore list column 0 in its grounds, or the lookup yields a null
        // array.
        map.put(0, map.map[0][1], c.objectsAt0);
        EXPECT_FLOAT_EQ(calcOpenSpaceWidth(c.x, c.forward, c.maxDist), c.width) << c.what;
    }
}

TEST_F(SceneAITest, BlocksMergeOnlyCloseOnesOfOneHeight)
{
    struct Case
    {
        const char* what;
        std::vector<std::tuple<float, float, int>> items;
        std::vector<std::pair<float, float>> result;
    };
    const Case cases[] = {
        {"150 px apart", {{300, 145, 5}, {150, 145, 5}}, {{97, 353}}},
        {"200 px apart", {{0, 145, 5}, {200, 145, 5}}, {{-53, 53}, {147, 253}}},
        {"stump and rock", {{0, 145, 5}, {100, 145, 15}}, {{-53, 53}, {58, 142}}},
        {"two heights", {{0, 145, 5}, {100, 230, 5}}, {{-53, 53}, {47, 153}}},
        {"a chain of three", {{0, 60, 15}, {120, 60, 15}, {240, 60, 15}}, {{-42, 282}}},
    };
    for (const Case& c : cases)
    {
        BlockSet set;
        for (const auto& item : c.items)
            set.addItem(std::get<0>(item), std::get<1>(item), std::get<2>(item));
        // Kind 5 reaches 53 px to either side and kind 15 reaches 42. At 150 px two of kind 5
        // leave a gap of 44, within 64, and merge; at 200 px the gap is 94 and they stay apart.
        // Kind and height must match too, even where blocks overlap as in the two heights row.
        set.combineItems(64);
        ASSERT_EQ(set.getResult().size(), c.result.size()) << c.what;
        for (size_t i = 0; i < c.result.size(); ++i)
        {
            EXPECT_FLOAT_EQ(set.getResult()[i]->left, c.result[i].first) << c.what;
            EXPECT_FLOAT_EQ(set.getResult()[i]->right, c.result[i].second) << c.what;
        }
    }
    BlockSet other;
    BlockItem* odd = other.addItem(5, 6, 7);
    // Kind 7 gets no edges from its position: left and top are 0 although it was added at (5, 6).
    EXPECT_EQ(odd->left, 0.0f);
    EXPECT_EQ(odd->top, 0.0f);
    EXPECT_TRUE(odd->intersect(*odd, 0));
}
