/*
 * Checks the variant cell and the two containers built on it. The first tests store each kind of
 * value in a cell and read back its type number, length and text, then show which kinds are
 * copied. The list tests use the same type numbers to check what was kept: AnyValueList refuses a
 * name it already holds, and VarList drops null or empty input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "net/AnyValueList.h"
#include "net/VALUE_DATA_UNIT.h"
#include "net/VarList.h"

namespace {

// One store call and what the cell must report afterwards. The type is the cell's kind number, and
// 0 means that it holds nothing.
struct KindCase {
    const char* label;
    std::function<void(VALUE_DATA_UNIT&)> store;
    int32_t type;
    int32_t len;
    const char* text;
};

} // namespace

TEST(VALUE_DATA_UNITTest, EachKindStoresAndWritesItsValue)
{
    // Static, so the lambdas in the table can use it without a capture.
    static const char bytes[3] = {1, 2, 3};
    // Length is 0 for numbers and pointers. Text counts its closing zero, so "abc" gives 4, as
    // does a single three-byte character; raw bytes count just themselves. Floating values are
    // written with five decimals, so -0.123456 becomes -0.12346. Null text, null bytes and a size
    // of 0 leave the cell at type 0.
    const KindCase cases[] = {
        {"none", [](VALUE_DATA_UNIT&) {}, 0, 0, ""},
        {"int8", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<int8_t>(-5)); }, 1, 0, "-5"},
        {"int16", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<int16_t>(-300)); }, 2, 0, "-300"},
        {"int32", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<int32_t>(-70000)); }, 3, 0, "-70000"},
        {"int64", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<int64_t>(-5000000000LL)); }, 4, 0, "-5000000000"},
        {"uint8", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<uint8_t>(250)); }, 5, 0, "250"},
        {"uint16", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<uint16_t>(65000)); }, 6, 0, "65000"},
        {"uint32", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<uint32_t>(4000000000u)); }, 7, 0, "4000000000"},
        {"uint64", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<uint64_t>(18000000000000000000ull)); }, 8, 0,
         "18000000000000000000"},
        {"float", [](VALUE_DATA_UNIT& c) { c.setValue(1.5f); }, 9, 0, "1.50000"},
        {"double", [](VALUE_DATA_UNIT& c) { c.setValue(-0.123456); }, 10, 0, "-0.12346"},
        {"text", [](VALUE_DATA_UNIT& c) { c.setValue("abc"); }, 11, 4, "abc"},
        {"text object", [](VALUE_DATA_UNIT& c) { c.setValue(std::string("\xE4\xB8\xAD")); }, 11, 4, "\xE4\xB8\xAD"},
        {"null text", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<const char*>(nullptr)); }, 0, 0, ""},
        {"bytes", [](VALUE_DATA_UNIT& c) { c.setValue(bytes, 3); }, 12, 3, ""},
        {"null bytes", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<const void*>(nullptr), 3); }, 0, 0, ""},
        {"no bytes", [](VALUE_DATA_UNIT& c) { c.setValue(bytes, 0); }, 0, 0, ""},
        {"pointer", [](VALUE_DATA_UNIT& c) { c.setValue(static_cast<void*>(const_cast<char*>(bytes))); }, 13, 0, ""},
    };
    for (const KindCase& k : cases) {
        VALUE_DATA_UNIT cell;
        // A text before every store shows that setValue frees and resets first.
        cell.setValue("previous");
        // The store of this case does nothing, so without the reset the cell would still hold
        // "previous" with type 11.
        if (std::string(k.label) == "none")
            cell.reset();
        k.store(cell);
        EXPECT_EQ(k.type, cell.getType()) << k.label;
        EXPECT_EQ(k.len, cell.getLength()) << k.label;
        EXPECT_EQ(k.text, cell.toText()) << k.label;
    }
}

TEST(VALUE_DATA_UNITTest, OwnsCopiesOfTextAndBytes)
{
    char text[] = "live";
    unsigned char block[2] = {7, 8};
    VALUE_DATA_UNIT textCell(text);
    VALUE_DATA_UNIT byteCell(block, 2);
    // The sources change after the cells are built. A cell that had kept only the address would
    // now read "Xive" or 0.
    text[0] = 'X';
    block[0] = 0;
    EXPECT_EQ("live", textCell.getText());
    EXPECT_NE(static_cast<const void*>(block), byteCell.getPointer());
    EXPECT_EQ(7, static_cast<const unsigned char*>(byteCell.getPointer())[0]);

    // A lone void pointer is kept as an address, not copied, so the cell gives back the block's
    // own address. The caller's memory must outlive any use of it.
    VALUE_DATA_UNIT pointerCell(static_cast<void*>(block));
    EXPECT_EQ(static_cast<const void*>(block), pointerCell.getPointer());
}

TEST(AnyValueListTest, FirstValueUnderANameStays)
{
    AnyValueList list;
    EXPECT_TRUE(list.push("a", 1));
    EXPECT_TRUE(list.push("b", "text"));
    // A taken name is refused whatever the type of the new value, and the stored 1 stays.
    EXPECT_FALSE(list.push("a", 2));
    EXPECT_FALSE(list.push("a", "other"));
    ASSERT_EQ(2u, list.getValues().size());
    EXPECT_EQ("a", list.getValues()[0]->getName());
    EXPECT_EQ("1", list.findValue("a")->getValue().toText());
    EXPECT_EQ(11, list.findValue("b")->getValue().getType());

    // Clearing also frees the names, so "a" can be pushed again.
    list.clear();
    EXPECT_TRUE(list.getValues().empty());
    EXPECT_EQ(nullptr, list.findValue("a"));
    EXPECT_TRUE(list.push("a", 3));
}

TEST(VarListTest, AppendsOneCellPerPushAndSkipsEmptyTextAndBytes)
{
    VarList list;
    // Values are pushed through the interface and read back from the concrete list.
    IVarList& facade = list;
    facade.pushInt8(1);
    facade.pushUint64(2);
    facade.pushDouble(0.5);
    facade.pushString(std::string("s"));
    facade.pushString(static_cast<const char*>(nullptr));
    facade.pushBinary("ab", 2);
    facade.pushBinary(nullptr, 2);
    facade.pushBinary("ab", 0);
    facade.pushPointer(&list);
    // Nine pushes leave six cells in push order. The null string, the null block and the block of
    // size 0 add nothing, not even an empty cell.
    const int32_t kinds[] = {1, 8, 10, 11, 12, 13};
    ASSERT_EQ(6u, list.getItems().size());
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(kinds[i], list.getItems()[i]->getType()) << i;
    facade.clear();
    EXPECT_TRUE(list.getItems().empty());
}
