// The stage file reader: settings, row-to-word conversion, padding, cache, limits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataTestFixture.h"
#include "data/ColumnWord.h"
#include "data/GlobalData.h"
#include "data/StageConfigData.h"
#include "platform/FileSystem.h"

namespace
{
std::string stageXml(const std::string& stageAttributes, const std::string& rows)
{
    return "<root><stage " + stageAttributes + "><grids>" + rows + "</grids></stage></root>";
}

std::string row(int x, const std::string& data)
{
    return "<g x=\"" + std::to_string(x) + "\" d=\"" + data + "\"/>";
}

// Packs through the same ColumnWord::make as the words under test, so expected values follow its
// bit layout instead of repeating it.
unsigned value(unsigned code, unsigned y, int offset = 0)
{
    return ColumnWord::make(code, y, offset);
}
}  // namespace

class StageConfigDataTest : public DataTest
{
protected:
    // The base SetUp comes first because the lines below use m_dir. With m_dir as the asset root,
    // getConfigDataById(7) finds the Xmls/7_stage.xml that a test writes there.
    void SetUp() override
    {
        DataTest::SetUp();
        pf::FileSystem::getInstance()->createDirectory(m_dir + "Xmls");
        pf::FileSystem::getInstance()->setAssetRoot(m_dir);
    }
    // Each call overwrites the same stage.xml, so the returned object must stand on what it has
    // already parsed. EXPECT_TRUE does not stop the test: after a failed parse the caller still
    // gets an object.
    std::unique_ptr<StageConfigData> parse(const std::string& xml)
    {
        auto data = std::make_unique<StageConfigData>();
        EXPECT_TRUE(data->loadAndParse(writeTempFile("stage.xml", xml)));
        return data;
    }
};

TEST_F(StageConfigDataTest, SettingsAndTheirDefaults)
{
    auto full = parse(stageXml("width=\"512\" height=\"7\" startSpeed=\"1.5\" normalSpeed=\"530\" accelerate=\"2\" "
                               "maxSpeed=\"900\" gravity=\"-3884.76\" jumpHeight1=\"250\" jumpHeight2=\"170\"",
                               row(0, "0,2")));
    EXPECT_EQ(full->width, 512);
    EXPECT_EQ(full->height, 7);
    EXPECT_FLOAT_EQ(full->startSpeed, 1.5f);
    EXPECT_FLOAT_EQ(full->normalSpeed, 530.0f);
    EXPECT_FLOAT_EQ(full->maxSpeed, 900.0f);
    EXPECT_FLOAT_EQ(full->gravity, -3884.76f);
    EXPECT_FLOAT_EQ(full->jumpHeight1, 250.0f);
    EXPECT_FLOAT_EQ(full->jumpHeight2, 170.0f);

    // A width that is not a number reads as 0 and the parse still succeeds. Attributes left out
    // take the reader's fallbacks.
    auto bare = parse(stageXml("width=\"abc\"", ""));
    EXPECT_EQ(bare->width, 0);
    EXPECT_FLOAT_EQ(bare->gravity, -981.0f);
    EXPECT_FLOAT_EQ(bare->jumpHeight2, 173.0f);

    // Without a file the object keeps its constructed values, and these differ from the reader's
    // fallbacks: jumpHeight2 is 173.6 here but 173 when only the attribute is absent.
    StageConfigData unread;
    EXPECT_FALSE(unread.loadAndParse(m_dir + "missing.xml"));
    EXPECT_FLOAT_EQ(unread.jumpHeight2, 173.6f);
    EXPECT_TRUE(unread.getColumns().empty());
}

// Columns sit 256 apart and count only when x is below the width, so 0, 256 and 768 remain of the
// five rows. Padding adds 8 columns on the left, down to -2048, and 16 on the right, starting at
// the width rounded up to a multiple of 256. For both 1000 and 1024 that start is 1024, and the
// last column is 1024 + 15 * 256 = 4864.
TEST_F(StageConfigDataTest, ColumnsAreLookedUpBelowTheWidthAndPadded)
{
    struct Case
    {
        int width;
        int firstRight;
    };
    for (const Case c : {Case{1000, 1024}, Case{1024, 1024}})
    {
        auto data = parse(stageXml("width=\"" + std::to_string(c.width) + "\"",
                                   row(0, "0,0") + row(256, "0,1") + row(768, "0,3") + row(1024, "0,1") +
                                       row(300, "0,1")));
        const auto& columns = data->getColumns();
        EXPECT_EQ(columns.count(512), 0u) << "no row, no column";
        EXPECT_EQ(columns.count(300), 0u) << "x not a multiple of 256";
        EXPECT_EQ(columns.begin()->first, -2048);
        EXPECT_EQ(columns.rbegin()->first, c.firstRight + 15 * 256) << c.width;
        EXPECT_EQ(columns.size(), 3u + 8u + 16u) << c.width;
        // The first column is a gap: the left padding is middle ground.
        EXPECT_EQ(columns.at(-256)[1], 2u);
        // The row written at x 1024 is not what is found here: 1024 is not below either width, so
        // this entry is padding.
        EXPECT_EQ(columns.at(c.firstRight)[1], 1u);  // the last ground: 768, class 1
        EXPECT_EQ(columns.at(c.firstRight)[2], 0u);
    }
}

// Word 1 holds the ground, and its height decides the result: code 5 becomes 2 at y 145 but 3 at y
// 201, while code 0 stays a gap at any height tried. In later words the last digits of the code
// are an index that is mapped to another one, with y and offset kept: 2005 becomes 2003, and 2030
// wraps to index 0 and becomes 2008.
TEST_F(StageConfigDataTest, RowValuesBecomeColumnWords)
{
    struct Case
    {
        const char* what;
        // Wide enough for a packed unsigned word, so std::to_string writes it as a positive
        // decimal.
        long long input;
        int index;
        unsigned expected;
    };
    const Case cases[] = {
        {"ground code 5 at 145", value(5, 145), 1, value(2, 145)},
        {"ground at 201", value(5, 201), 1, value(3, 201)},
        {"ground at 60", value(9, 60), 1, value(1, 60)},
        {"ground code 0", value(0, 230), 1, 0},
        {"index 5 is a mushroom", value(2005, 40, 10), 2, value(2003, 40, 10)},
        {"index 16 is a boss slot", 2016, 3, 4048},
        {"a pattern stays", value(1007, 100, -20), 4, value(1007, 100, -20)},
        {"index 30 is index 0", 2030, 5, 2008},
        {"a bare code", 0, 6, 8},
        {"a code past 12 bits", 4017, 7, 0},
    };
    // Each row has eight words. The tested one takes the input, word 1 otherwise holds ground 1,
    // and the rest are 0.
    for (const Case& c : cases)
    {
        std::string data;
        for (int i = 0; i < 8; ++i)
            data += (i ? "," : "") + std::to_string(i == c.index ? c.input : (i == 1 ? 1 : 0));
        auto stage = parse(stageXml("width=\"256\"", row(0, data)));
        // Fatal on purpose: at(0) on the next line needs the column to exist.
        ASSERT_EQ(stage->getColumns().count(0), 1u);
        EXPECT_EQ(stage->getColumns().at(0)[c.index], c.expected) << c.what;
    }

    // Empty pieces are dropped, missing words are 0, extra ones ignored.
    auto stage = parse(stageXml("width=\"512\"", row(0, ",,7,,1,2005") + row(256, "0,1,0,0,0,0,0,2011,2015")));
    // With the empty pieces gone, 7, 1 and 2005 move up to words 0, 1 and 2. Word 3 has no piece
    // and stays 0, unlike the written 0 in the "a bare code" case, which turns into 8.
    const unsigned* words = stage->getColumns().at(0);
    EXPECT_EQ(words[0], 7u);
    EXPECT_EQ(words[1], 1u);
    EXPECT_EQ(words[2], 2003u);
    EXPECT_EQ(words[3], 0u);
    // This 2015 is the converted 2011 of the eighth piece. The ninth piece, also 2015, has no word
    // to go to.
    EXPECT_EQ(stage->getColumns().at(256)[7], 2015u);  // index 11: a rock
}

TEST_F(StageConfigDataTest, TheCacheReadsOnceAndHandsOutCopies)
{
    writeTempFile("Xmls/7_stage.xml", stageXml("width=\"512\" normalSpeed=\"530\"", row(0, "0,1") + row(256, "0,2")));
    StageConfigData* a = StageConfigData::getConfigDataById(7);
    ASSERT_NE(a, nullptr);
    // The file changes between the two calls, so a second read would show as width 256 instead of
    // 512.
    writeTempFile("Xmls/7_stage.xml", stageXml("width=\"256\"", row(0, "0,3")));
    StageConfigData* b = StageConfigData::getConfigDataById(7);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 512);
    // Writing through one copy must not reach the other: b still has ground 1, and the two column
    // arrays have different addresses. The caller owns both copies and deletes them.
    a->getColumns().at(0)[1] = 3;
    EXPECT_EQ(b->getColumns().at(0)[1], 1u);
    EXPECT_NE(a->getColumns().at(0), b->getColumns().at(0));
    delete a;
    delete b;
    EXPECT_EQ(StageConfigData::getConfigDataById(0), nullptr);
}

TEST_F(StageConfigDataTest, UnusableStagesAreNoData)
{
    struct Case
    {
        const char* what;
        const char* text;  // null: no file
    };
    // The table keeps only the c_str() pointers, so these strings must outlive it.
    const std::string noColumns = stageXml("width=\"512\"", "");
    const std::string noWidth = stageXml("width=\"0\"", row(0, "0,1"));
    const std::string tooWide = stageXml("width=\"1048577\"", row(0, "0,1"));
    const Case cases[] = {
        {"missing", nullptr},
        {"no columns", noColumns.c_str()},
        {"no width", noWidth.c_str()},
        {"too wide", tooWide.c_str()},
    };
    // Each case gets its own id, 41 to 44, so that no cached result of another case can answer for
    // it.
    int id = 40;
    for (const Case& c : cases)
    {
        ++id;
        if (c.text)
            writeTempFile("Xmls/" + std::to_string(id) + "_stage.xml", c.text);
        EXPECT_EQ(StageConfigData::getConfigDataById(id), nullptr) << c.what;
    }
    // The largest accepted width, 1048576, is one below the refused "too wide" case.
    writeTempFile("Xmls/50_stage.xml", stageXml("width=\"1048576\"", row(0, "0,1")));
    StageConfigData* widest = StageConfigData::getConfigDataById(50);
    EXPECT_NE(widest, nullptr);
    delete widest;
}

// The stage's gravity is given as positive 981 and still ends up negative. The expected jump speed
// agrees with sqrt(2 * 981 * 248), about 697.55, with jumpHeight1 left at its constructed value.
TEST_F(StageConfigDataTest, AStageSpeedOfZeroKeepsTheCurrentOne)
{
    StageConfigData stage;
    stage.normalSpeed = 0.0f;
    stage.gravity = 981.0f;
    // A recognisable value set beforehand, so that keeping it can be told from overwriting it with
    // the stage's 0.
    GlobalData::normalSpeed = 600.0f;
    GlobalData::calcJumpSpeeds(stage);
    EXPECT_FLOAT_EQ(GlobalData::normalSpeed, 600.0f);
    EXPECT_FLOAT_EQ(GlobalData::sGravity, -981.0f);
    EXPECT_NEAR(GlobalData::sJumpSpeed1, 697.55f, 0.01f);
    stage.normalSpeed = 530.0f;
    GlobalData::calcJumpSpeeds(stage);
    EXPECT_FLOAT_EQ(GlobalData::moveSpeed, 530.0f);
}
