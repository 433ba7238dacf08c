/*
 * Checks the exact text that JsonObject writes, who owns children after an add, and how time
 * stamps are shifted to the server clock. Most cases build an object, write it with toJsonString()
 * and compare whole strings, so order and number format count too. The time stamp tests also set
 * the static clock fields of NetMsgBase, which the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/JsonObject.h"
#include "net/NetMsgBase.h"

namespace {

// Returns a heap object that the caller must hand to addMultiObjs(), which owns it once the add
// succeeds.
JsonObject* member(int it, int num)
{
    JsonObject* m = new JsonObject();
    m->push("it", it);
    m->push("num", num);
    return m;
}

// One row of the table: build fills an empty object, json is the exact text expected from it, and
// label names the row when it fails.
struct WriteCase {
    const char* label;
    std::function<void(JsonObject&)> build;
    const char* json;
};

class JsonObjectTest : public ::testing::Test {
protected:
    // The clock fields are static. Left set, they would make a later test shift its stamps at once
    // instead of leaving them pending.
    void TearDown() override { NetMsgBase::resetForTests(); }
};

} // namespace

TEST_F(JsonObjectTest, WritesValuesChildrenAndArraysInTheirOrder)
{
    const WriteCase cases[] = {
        {"empty", [](JsonObject&) {}, "{}"},
        {"empty child", [](JsonObject& o) { o.addSingleObj("c", new JsonObject()); }, "{\"c\":{}}"},
        {"values in insertion order",
         [](JsonObject& o) {
             o.push("gameMode", 1);
             o.push("duration", 95);
             o.addMultiObjs("lefts", {member(1, 120), member(2, 3)});
         },
         "{\"gameMode\":1,\"duration\":95,\"lefts\":[{\"it\":1,\"num\":120},{\"it\":2,\"num\":3}]}"},
        {"first push under a name stays",
         [](JsonObject& o) {
             o.push("a", 1);
             o.push("a", 2);
         },
         "{\"a\":1}"},
        {"arrays after values and children, by name",
         [](JsonObject& o) {
             // The calls run in nearly the reverse of the written order: v comes out first, then
             // child, then the arrays sorted as collects, lefts, uses.
             o.addMultiObjs("uses", {member(1, 1)});
             o.addMultiObjs("lefts", {member(1, 2)});
             o.addMultiObjs("collects", {member(1, 3)});
             JsonObject* child = new JsonObject();
             child->push("k", 9);
             o.addSingleObj("child", child);
             o.push("v", 0);
         },
         "{\"v\":0,\"child\":{\"k\":9},\"collects\":[{\"it\":1,\"num\":3}],\"lefts\":[{\"it\":1,\"num\":2}],"
         "\"uses\":[{\"it\":1,\"num\":1}]}"},
        {"empty array", [](JsonObject& o) { o.addMultiObjs("none", {}); }, "{\"none\":[]}"},
        {"nested children",
         [](JsonObject& o) {
             JsonObject* a = new JsonObject();
             JsonObject* b = new JsonObject();
             b->push("deep", -1);
             a->addSingleObj("b", b);
             o.addSingleObj("a", a);
         },
         "{\"a\":{\"b\":{\"deep\":-1}}}"},
        {"number kinds",
         [](JsonObject& o) {
             // Floats and doubles are written with five decimals, so 1.5f becomes 1.50000.
             o.push("f", 1.5f);
             o.push("d", 2.0);
             // The next two values do not fit a signed 32-bit integer, so a narrowing conversion
             // would show up in the text.
             o.push("i64", static_cast<int64_t>(-9000000000LL));
             o.push("u32", static_cast<uint32_t>(4000000000u));
             // An int8_t is a character type in C++, but it must be written as the number -1.
             o.push("i8", static_cast<int8_t>(-1));
         },
         "{\"f\":1.50000,\"d\":2.00000,\"i64\":-9000000000,\"u32\":4000000000,\"i8\":-1}"},
        {"text quoted, escaped as JSON needs",
         [](JsonObject& o) {
             // The UTF-8 bytes pass through unchanged, while the quotes, the backslash and the
             // line break are escaped. The next push shows that names are escaped as well.
             o.push("name", "Zo\xC3\xAB \"the\" \\ one\n");
             o.push("q\"k", "v");
         },
         "{\"name\":\"Zo\xC3\xAB \\\"the\\\" \\\\ one\\n\",\"q\\\"k\":\"v\"}"},
        {"kinds the game never writes become null",
         [](JsonObject& o) {
             static const char block[2] = {1, 2};
             o.push("bytes", block, 2);
             o.push("ptr", static_cast<void*>(nullptr));
         },
         "{\"bytes\":null,\"ptr\":null}"},
    };
    for (const WriteCase& c : cases) {
        JsonObject object;
        c.build(object);
        EXPECT_EQ(c.json, object.toJsonString()) << c.label;
        // Writing clears the members' names, so a second write is the same.
        EXPECT_EQ(c.json, object.toJsonString()) << c.label;
    }
}

TEST_F(JsonObjectTest, RefusedChildrenAndArraysStayWithTheCaller)
{
    JsonObject object;
    // The unique_ptr stays the owner while get() only lends the pointer. If a refused add kept it,
    // the object would be deleted twice.
    auto kept = std::make_unique<JsonObject>();
    EXPECT_FALSE(object.addSingleObj("", kept.get()));
    EXPECT_FALSE(object.addSingleObj("c", nullptr));
    EXPECT_TRUE(object.addSingleObj("c", new JsonObject()));
    // A name can be used for one child only. The refused object is left untouched, so its own name
    // is still empty.
    EXPECT_FALSE(object.addSingleObj("c", kept.get()));
    EXPECT_EQ("", kept->getName());

    auto m1 = std::make_unique<JsonObject>();
    EXPECT_FALSE(object.addMultiObjs("", {m1.get()}));
    EXPECT_TRUE(object.addMultiObjs("arr", {new JsonObject()}));
    EXPECT_FALSE(object.addMultiObjs("arr", {m1.get()}));
    EXPECT_EQ("{\"c\":{},\"arr\":[{}]}", object.toJsonString());
}

TEST_F(JsonObjectTest, TimeStampsWaitForTheServerClockAndShiftOnce)
{
    // A stamp sits at each level, in the object, in its child and in an array item, so one call on
    // the outer object has to reach all three.
    JsonObject object;
    object.pushTimeStamp("bt", 1000);
    object.push("n", 5);
    JsonObject* child = new JsonObject();
    child->pushTimeStamp("ct", 2000);
    object.addSingleObj("c", child);
    JsonObject* item = new JsonObject();
    item->pushTimeStamp("at", 3000);
    object.addMultiObjs("arr", {item});

    // Before the clock is known nothing moves.
    object.updateAllTimeStamps();
    EXPECT_TRUE(object.hasPendingTimeStamp("bt"));
    EXPECT_EQ("{\"bt\":1000,\"n\":5,\"c\":{\"ct\":2000},\"arr\":[{\"at\":3000}]}", object.toJsonString());

    NetMsgBase::s_iServerTime = 1030;
    NetMsgBase::s_deltaSeconds = 30;
    object.updateAllTimeStamps();
    // The second call must change nothing: 1000 becomes 1030 once, not 1060, because the first
    // call cleared the pending entry.
    object.updateAllTimeStamps();
    EXPECT_FALSE(object.hasPendingTimeStamp("bt"));
    EXPECT_EQ("{\"bt\":1030,\"n\":5,\"c\":{\"ct\":2030},\"arr\":[{\"at\":3030}]}", object.toJsonString());

    // Once the clock is known a stamp is shifted at once and leaves nothing pending.
    JsonObject later;
    later.pushTimeStamp("bt", 1000);
    EXPECT_FALSE(later.hasPendingTimeStamp("bt"));
    later.updateAllTimeStamps();
    EXPECT_EQ("{\"bt\":1030}", later.toJsonString());
}

TEST_F(JsonObjectTest, PendingEntryIsSetEvenWhenThePushIsIgnored)
{
    JsonObject object;
    object.push("t", 7);
    // The name is taken, so the value stays 7 and 1000 is ignored, but the name is still marked as
    // pending. The later update therefore shifts the 7 by 10 and gives 17.
    object.pushTimeStamp("t", 1000);
    EXPECT_TRUE(object.hasPendingTimeStamp("t"));
    // A server time of 1 is already enough for the clock to count as known.
    NetMsgBase::s_iServerTime = 1;
    NetMsgBase::s_deltaSeconds = 10;
    object.updateAllTimeStamps();
    EXPECT_EQ("{\"t\":17}", object.toJsonString());
}
