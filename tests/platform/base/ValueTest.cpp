/*
 * Checks the variant value type: conversions between its kinds, access to nested lists and maps,
 * and what copying, assigning and moving do to the contents. Conversions never fail here; a kind
 * that has no sensible answer yields zero, false or something empty. The ownership tests build
 * nested values, because the inner ones are where shared or freed storage would show.
 */
#include "platform/base/Value.h"

#include <gtest/gtest.h>

#include <string>

using pf::Value;
using pf::ValueList;
using pf::ValueMap;

namespace {

// One stored value and what each of the four scalar conversions must make of it.
struct ConversionCase {
    const char* label;
    Value value;
    int asInt;
    double asDouble;
    bool asBool;
    const char* asString;
};

} // namespace

TEST(ValueTest, ConversionTable)
{
    // Integers truncate toward zero, so -2.75 gives -2, and clamp, so 1e12 gives 2147483647. Text
    // is read as a number where it can be: "37.5" gives 37 as an int. As a bool, "knife" is true
    // although its number is 0, while "0" and "false" are false.
    const ConversionCase cases[] = {
        {"none", Value(), 0, 0.0, false, ""},
        {"int", Value(-12), -12, -12.0, true, "-12"},
        {"zero int", Value(0), 0, 0.0, false, "0"},
        {"float", Value(2.75f), 2, 2.75, true, "2.75"},
        {"negative float truncates", Value(-2.75f), -2, -2.75, true, "-2.75"},
        {"double", Value(0.1), 0, 0.1, true, "0.1"},
        {"huge double clamps", Value(1e12), 2147483647, 1e12, true, "1e+12"},
        {"true", Value(true), 1, 1.0, true, "true"},
        {"false", Value(false), 0, 0.0, false, "false"},
        {"numeric string", Value("37.5"), 37, 37.5, true, "37.5"},
        {"string zero", Value("0"), 0, 0.0, false, "0"},
        {"string false", Value("false"), 0, 0.0, false, "false"},
        {"empty string", Value(""), 0, 0.0, false, ""},
        {"word", Value(std::string("knife")), 0, 0.0, true, "knife"},
        {"list", Value(ValueList{Value(1)}), 0, 0.0, false, ""},
        {"map", Value(ValueMap{{"a", Value(1)}}), 0, 0.0, false, ""},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, ContainersOnlyFromTheirOwnType)
{
    const Value list(ValueList{Value(1), Value("two")});
    const Value map(ValueMap{{"k", Value(3)}});
    EXPECT_EQ(list.asValueList().size(), 2u);
    // Asking for the wrong container gives an empty one, so a caller that must tell the two apart
    // has to check the type.
    EXPECT_TRUE(list.asValueMap().empty());
    EXPECT_EQ(map.asValueMap().at("k").asInt(), 3);
    EXPECT_TRUE(map.asValueList().empty());
    EXPECT_TRUE(Value(5).asValueList().empty());
    EXPECT_TRUE(Value().isNull());
    EXPECT_FALSE(Value(0).isNull());
}

TEST(ValueTest, CopiesAreDeep)
{
    Value original(ValueMap{{"inner", Value(ValueList{Value(1)})}});
    Value copy = original;
    // Overwriting the original gives up its map. The copy must own the inner list as well, or the
    // next lines would read lost storage.
    original = Value(7);
    ASSERT_EQ(copy.getType(), Value::Type::MAP);
    EXPECT_EQ(copy.asValueMap().at("inner").asValueList()[0].asInt(), 1);
    EXPECT_EQ(original.asInt(), 7);
}

TEST(ValueTest, AssigningAPartOfItselfIsSafe)
{
    Value v(ValueMap{{"child", Value(ValueMap{{"leaf", Value("x")}})}});
    // The source is a part of the value being replaced, so the assignment must secure it before
    // the old contents go.
    v = v.asValueMap().at("child");
    EXPECT_EQ(v.asValueMap().at("leaf").asString(), "x");

    Value list(ValueList{Value(ValueList{Value(4)})});
    // The same for lists: [[4]] becomes [4].
    list = list.asValueList()[0];
    EXPECT_EQ(list.asValueList().at(0).asInt(), 4);
}

TEST(ValueTest, MovedFromValueIsNull)
{
    Value source("text");
    Value target(std::move(source));
    EXPECT_EQ(target.asString(), "text");
    // The move must also change the source's type, since taking just the text would leave an empty
    // string and not null.
    EXPECT_TRUE(source.isNull()); // NOLINT(bugprone-use-after-move)
}
