// Coin patterns, the pattern table and the shop rows.
#include <gtest/gtest.h>

#include <string>

#include "DataTestFixture.h"
#include "data/CoinArrayData.h"
#include "data/GlobalData.h"
#include "data/tagSHOP_CONFIG_ITEM.h"
#include "platform/io/FileSystem.h"

namespace
{
pf::ValueMap pattern(int rows, int cols, const std::string& bits)
{
    pf::ValueMap data;
    data["rows"] = pf::Value(rows);
    data["cols"] = pf::Value(cols);
    data["bits"] = pf::Value(bits);
    return data;
}

// The file form of pattern(): the same three keys, held in a "data" dictionary. The table test
// depends on that wrapper, since a file without it takes no slot.
std::string patternPlist(int rows, int cols, const std::string& bits)
{
    return "<plist><dict><key>data</key><dict><key>rows</key><integer>" + std::to_string(rows) +
           "</integer><key>cols</key><integer>" + std::to_string(cols) + "</integer><key>bits</key><string>" + bits +
           "</string></dict></dict></plist>";
}
}  // namespace

class CoinArrayDataTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        pf::FileSystem::getInstance()->createDirectory(m_dir + "Configs");
        // Assets are now looked up in the temporary folder, so a test's own Configs files are the
        // ones loaded. A test has to write them before its first GlobalData::getInstance().
        pf::FileSystem::getInstance()->setAssetRoot(m_dir);
    }
};

// Cells missing from a short text are empty, and any character but '0' makes a coin: "0x9a" gives
// 3. Sizes of 16 rows, 256 columns or no rows give a pattern with no cells at all, even when the
// text holds ones.
TEST_F(CoinArrayDataTest, ParsingSetsTheBitsOfCoinCells)
{
    struct Case
    {
        const char* what;
        int rows;
        int cols;
        const char* bits;
        int coins;
        unsigned cells;
    };
    const Case cases[] = {
        {"2 x 3", 2, 3, "101010", 3, 6},
        {"short text", 2, 3, "11", 2, 6},
        {"any character", 1, 4, "0x9a", 3, 4},
        {"16 rows", 16, 1, "1111111111111111", 0, 0},
        {"256 columns", 1, 256, "1", 0, 0},
        {"no rows", 0, 3, "111", 0, 0},
    };
    for (const Case& c : cases)
    {
        // parseData() hands over a new object even for refused sizes, and the caller deletes it.
        CoinArrayData* data = CoinArrayData::parseData(pattern(c.rows, c.cols, c.bits));
        EXPECT_EQ(data->getNumOfCoins(), c.coins) << c.what;
        EXPECT_EQ(data->getNumOfCells(), c.cells) << c.what;
        delete data;
    }
    CoinArrayData* data = CoinArrayData::parseData(pattern(2, 3, "101010"));
    // Cells are numbered in text order from 0, so "101010" sets the even ones. Cell 6 is one past
    // the end and must read as no coin.
    for (unsigned cell = 0; cell < 6; ++cell)
        EXPECT_EQ(data->TestBit(cell), cell % 2 == 0) << cell;
    EXPECT_FALSE(data->TestBit(6));
    EXPECT_EQ(data->getMaxRows(), 2u);
    EXPECT_EQ(data->getMaxCols(), 3u);
    delete data;
    CoinArrayData* empty = CoinArrayData::parseData(pf::ValueMap());
    EXPECT_FALSE(empty->TestBit(0));
    delete empty;
}

// The slots follow a fixed file order in which 1214 comes twice, once after 1207 and once after
// 1212. A file without usable data leaves no gap: the later ones move up by one slot.
TEST_F(CoinArrayDataTest, TheTableFillsItsSlotsInFileOrder)
{
    const int files[] = {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1201, 1202, 1203,
                         1204, 1205, 1206, 1207, 1209, 1210, 1211, 1212, 1214, 1301, 1302, 1303,
                         1304, 1305, 1306, 1501, 1502, 1503, 1504, 1505, 1506, 1507};
    // Each file's width tells it apart.
    for (int file : files)
    {
        if (file == 1102)
            continue;
        // The column count is the file number's last two digits, so 1214 is 14 wide. 1101 and 1501
        // are both 1 wide, and there the slot number makes the difference.
        writeTempFile("Configs/stage" + std::to_string(file) + ".plist", patternPlist(1, file % 100, "1"));
    }
    writeTempFile("Configs/stage1102.plist", "<plist><dict><key>other</key><integer>1</integer></dict></plist>");
    GlobalData::getInstance();
    EXPECT_EQ(GlobalData::allArrayConfigData[0]->getMaxCols(), 1u);
    EXPECT_EQ(GlobalData::allArrayConfigData[1]->getMaxCols(), 3u) << "1102 lacks data: 1103 moves up";
    EXPECT_EQ(GlobalData::allArrayConfigData[15]->getMaxCols(), 14u) << "1214 after 1207";
    EXPECT_EQ(GlobalData::allArrayConfigData[20]->getMaxCols(), 14u) << "1214 again, moved up";
    EXPECT_EQ(GlobalData::allArrayConfigData[27]->getMaxCols(), 1u) << "1501 moved up";
    EXPECT_EQ(GlobalData::allArrayConfigData[33]->getMaxCols(), 7u);
    // The list above has 34 files. Leaving out 1102 and counting 1214 twice gives 34 again, so
    // slots 0 to 33 are filled and this one stays null.
    EXPECT_EQ(GlobalData::allArrayConfigData[34], nullptr);
}

TEST_F(CoinArrayDataTest, ShopRowsByNameWithTheLaterRowKept)
{
    writeTempFile("Configs/store.plist",
                  "<plist><dict><key>numOfItems</key><integer>3</integer>"
                  "<key>item_1_name</key><string>knife</string><key>item_1_price</key><integer>100</integer>"
                  "<key>item_1_costType</key><integer>1</integer>"
                  "<key>item_2_name</key><string>knife</string><key>item_2_price</key><integer>120</integer>"
                  "<key>item_3_price</key><integer>5</integer>"
                  "</dict></plist>");
    GlobalData* data = GlobalData::getInstance();
    tagSHOP_CONFIG_ITEM* knife = data->getShopConfigItemByName("knife");
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->price, 120);
    // The index is the item number less one, so 1 means item_2 won. Its costType is 0 because
    // nothing is carried over from the replaced row, which had 1.
    EXPECT_EQ(knife->index, 1);
    EXPECT_EQ(knife->costType, 0);
    tagSHOP_CONFIG_ITEM* unnamed = data->getShopConfigItemByName("");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->index, 2);
    EXPECT_EQ(data->getShopConfigItemByName("peach"), nullptr);
}

TEST_F(CoinArrayDataTest, NoShopFileGivesNoRows)
{
    EXPECT_EQ(GlobalData::getInstance()->getShopConfigItemByName("knife"), nullptr);
}

// The row count comes from the file and can be far larger than the rows present. Results must be
// as if each row up to the count had been read, without stepping through two billion of them.
TEST_F(CoinArrayDataTest, AHugeRowCountReadsOnlyTheRowsTheFileHolds)
{
    const std::string rows = "<key>item_1_name</key><string>knife</string><key>item_1_price</key><integer>100</integer>"
                             "<key>item_2_name</key><string>peach</string><key>item_2_costType</key><integer>1</integer>"
                             "<key>item_01_name</key><string>gourd</string><key>item_x_name</key><string>gourd</string>";
    // Rows within the count that have no name share one entry, and the last of them is kept. With
    // a count of 2147483647 that is index 2147483646, or 2147483645 when the very last row is
    // named. A count of 1 leaves out peach, a negative count gives no rows, and an item number too
    // large for an int is not taken as a row.
    const struct
    {
        std::string count;
        std::string extra;    // further keys of the file
        int knife, peach;     // their row index, -1 when absent
        int unnamed;          // the unnamed row's index, -1 when absent
        int unnamedPrice;
        int elixir;
    } cases[] = {
        {"2147483647", "", 0, 1, 2147483646, 0, -1},
        {"1000000000", "", 0, 1, 999999999, 0, -1},
        {"2", "", 0, 1, -1, 0, -1},
        {"1", "", 0, -1, -1, 0, -1},
        {"-2147483648", "", -1, -1, -1, 0, -1},
        {"2147483647", "<key>item_2147483647_name</key><string>elixir</string>", 0, 1, 2147483645, 0, 2147483646},
        {"4", "<key>item_4_name</key><string>elixir</string>", 0, 1, 2, 0, 3},
        {"4", "<key>item_3_price</key><integer>9</integer><key>item_4_name</key><string>elixir</string>", 0, 1, 2, 9, 3},
        {"3", "<key>item_99999999999_name</key><string>elixir</string>", 0, 1, 2, 0, -1},
    };
    // Looks the row up afresh on each call, since every case loads the shop table again.
    auto indexOf = [](const std::string& name) {
        const tagSHOP_CONFIG_ITEM* row = GlobalData::getInstance()->getShopConfigItemByName(name);
        return row != nullptr ? row->index : -1;
    };
    for (const auto& c : cases)
    {
        writeTempFile("Configs/store.plist", "<plist><dict><key>numOfItems</key><integer>" + c.count + "</integer>" +
                                                 rows + c.extra + "</dict></plist>");
        // Each load must replace the rows of the one before: peach is present in the third case
        // and has to be gone in the fourth.
        GlobalData::getInstance()->loadShopConfig();
        const std::string where = c.count + " " + c.extra;
        EXPECT_EQ(indexOf("knife"), c.knife) << where;
        EXPECT_EQ(indexOf("peach"), c.peach) << where;
        EXPECT_EQ(indexOf(""), c.unnamed) << where;
        EXPECT_EQ(indexOf("elixir"), c.elixir) << where;
        // "item_01_name" and "item_x_name" are not the keys of any row, so their gourd must not
        // turn up, whatever the count.
        EXPECT_EQ(indexOf("gourd"), -1) << where;
        if (c.peach >= 0)
        {
            EXPECT_EQ(GlobalData::getInstance()->getShopConfigItemByName("peach")->costType, 1) << where;
        }
        if (c.unnamed >= 0)
        {
            // The price shows which row was kept: 9 when item_3 has a price but no name, and 0
            // when the row has no keys at all.
            EXPECT_EQ(GlobalData::getInstance()->getShopConfigItemByName("")->price, c.unnamedPrice) << where;
        }
    }
}
