/*
 * Checks the JSON parser through the tree of nodes it returns, its typed getters and its refusal
 * of bad text. A parsed root owns its whole tree and is held in a JsonPtr, while the nodes reached
 * through getItem, getArrayItem, child and next are borrowed and go with the root. Getters take a
 * default and return it for a missing or unsuitable member, and text that cannot be parsed yields
 * a null root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/io/Json.h"

using pf::Json;

namespace {

// Releases the tree through Json::dispose instead of delete. unique_ptr does not call it for a
// null root, so a failed parse needs no special care.
struct JsonDeleter {
    void operator()(Json* json) const { Json::dispose(json); }
};
using JsonPtr = std::unique_ptr<Json, JsonDeleter>;

JsonPtr parse(const std::string& text)
{
    return JsonPtr(Json::parse(text));
}

} // namespace

TEST(JsonTest, ReadsMembersOfAReplyWithDefaults)
{
    JsonPtr root = parse(R"({"msgNo":12,"rt":0,"data":{"token":"t0k","serverTime":1700000000,"ratio":2.5,)"
                         R"("flag":true,"none":null,"name":"\u4e2d \"q\""}})");
    ASSERT_TRUE(root);
    EXPECT_EQ(Json::Type::Object, root->type);
    // Counts direct members: msgNo, rt and data, not those nested in data.
    EXPECT_EQ(3, root->size);
    EXPECT_EQ(12, root->getInt("msgNo", -1));
    EXPECT_EQ(-1, root->getInt("missing", -1));

    Json* data = root->getItem("data");
    ASSERT_NE(nullptr, data);
    EXPECT_EQ("data", data->name);
    EXPECT_EQ("t0k", data->getString("token", ""));
    EXPECT_EQ(1700000000, data->getInt("serverTime", 0));
    EXPECT_FLOAT_EQ(2.5f, data->getFloat("ratio", 0.0f));
    // Numbers convert on reading: 2.5 is cut to 2, and a true flag reads as 1.
    EXPECT_EQ(2, data->getInt("ratio", 0));
    EXPECT_EQ(1, data->getInt("flag", 0));
    EXPECT_EQ("\xE4\xB8\xAD \"q\"", data->getString("name", ""));
    // Members of the wrong kind read as the default.
    EXPECT_EQ("dflt", data->getString("serverTime", "dflt"));
    EXPECT_EQ(7, data->getInt("token", 7));
    EXPECT_EQ(7, data->getInt("none", 7));
    EXPECT_EQ(Json::Type::Null, data->getItem("none")->type);
    // Names are matched exactly.
    EXPECT_EQ(nullptr, data->getItem("Token"));
    // Asking a string node for a member gives null, so a lookup on the wrong kind of node does no
    // harm.
    EXPECT_EQ(nullptr, data->getItem("token")->getItem("x"));
}

TEST(JsonTest, WalksArraysInOrder)
{
    JsonPtr root = parse(R"({"list":[{"it":1,"num":120},{"it":2,"num":3},"x",4]})");
    ASSERT_TRUE(root);
    Json* list = root->getItem("list");
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(Json::Type::Array, list->type);
    EXPECT_EQ(4, list->size);

    int count = 0;
    // Elements hang off child and are chained by next up to a null, and the chain must agree with
    // size.
    for (Json* item = list->child; item; item = item->next)
        ++count;
    EXPECT_EQ(4, count);

    EXPECT_EQ(120, list->getArrayItem(0)->getInt("num", 0));
    EXPECT_EQ(2, list->getArrayItem(1)->getInt("it", 0));
    EXPECT_EQ(Json::Type::String, list->getArrayItem(2)->type);
    EXPECT_EQ("x", list->getArrayItem(2)->valueString);
    EXPECT_EQ(4, list->getArrayItem(3)->valueInt);
    // Four elements have the indices 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(nullptr, list->getArrayItem(4));
    EXPECT_EQ(nullptr, list->getArrayItem(-1));
    // Arrays have no named members.
    EXPECT_EQ(nullptr, list->getItem("it"));
}

TEST(JsonTest, NumbersBeyondIntSaturate)
{
    JsonPtr root = parse(R"({"big":1e12,"small":-1e12,"neg":-42})");
    ASSERT_TRUE(root);
    EXPECT_EQ(2147483647, root->getInt("big", 0));
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be a
    // plain negated int literal.
    EXPECT_EQ(-2147483647 - 1, root->getInt("small", 0));
    EXPECT_EQ(-42, root->getInt("neg", 0));
}

TEST(JsonTest, InvalidTextGivesNull)
{
    const char* const invalid[] = {
        "",
        "   ",
        "{",
        "{\"a\":}",
        "{\"a\":1}x",
        "{'a':1}",
        "[1,2,]",
        "not json",
        "{\"a\":\"unterminated}",
    };
    for (const char* text : invalid)
        EXPECT_EQ(nullptr, Json::parse(text)) << text;

    // Surrounding blanks are fine; so is a bare value.
    JsonPtr padded = parse("  {\"a\":1}\r\n");
    ASSERT_TRUE(padded);
    EXPECT_EQ(1, padded->getInt("a", 0));
    JsonPtr bare = parse("5");
    ASSERT_TRUE(bare);
    EXPECT_EQ(Json::Type::Number, bare->type);
}

TEST(JsonTest, DeepNestingIsParsedAndFreed)
{
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "{\"a\":";
    text += "1";
    for (int i = 0; i < 500; ++i)
        text += "}";
    JsonPtr root = parse(text);
    ASSERT_TRUE(root);
    const Json* node = root.get();
    // The root is the first of 500 nested objects, so 499 steps lead to the innermost, whose
    // member is the number 1.
    for (int i = 0; i < 499; ++i)
        node = node->getItem("a");
    EXPECT_EQ(1, node->getInt("a", 0));

    // Nesting beyond the parser's limit is refused rather than overflowing the stack.
    std::string tooDeep(5000, '[');
    tooDeep += std::string(5000, ']');
    // The brackets are balanced and would be valid at a lower depth, so it is the depth that gets
    // the text refused.
    EXPECT_EQ(nullptr, Json::parse(tooDeep));
}

