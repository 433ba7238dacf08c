/*
 * Passes JSON text straight to SkeletonData::parse, without files or an engine, and checks both
 * outcomes: an object that can be queried, or null together with an error message. The accepted
 * input is deliberately untidy, to show that parsing removes repeated skins and sorts events. The
 * rejected inputs each break one rule, and the last test marks the smallest description that still
 * passes.
 */
#include "platform/skeleton/SkeletonData.h"

#include <gtest/gtest.h>

#include <string>

using pf::SkeletonData;

namespace {

TEST(SkeletonDataTest, ParsesAnimationsEventsAndSkins)
{
    // Carries a repeated "sk1" and an event list with the later event first, so both the removal
    // of duplicates and the sorting have something to do.
    const std::string json = R"({
        "name": "sk",
        "skins": ["default", "sk1", "sk1", "sk2"],
        "animations": [
            {"name": "run", "duration": 0.5},
            {"name": "throw", "duration": 0.6, "events": [
                {"name": "late", "time": 0.6, "string": "end"},
                {"name": "release", "time": 0.3, "int": 7, "float": 1.5}
            ]}
        ]})";
    std::string error;
    auto data = SkeletonData::parse(json, &error);
    // Stops here on failure, since the lines below dereference data, and prints the parser's own
    // message.
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->getName(), "sk");
    // The second "sk1" is dropped and the order of first appearance is kept.
    EXPECT_EQ(data->getSkins(), (std::vector<std::string>{"default", "sk1", "sk2"}));
    EXPECT_TRUE(data->hasSkin("sk2"));
    EXPECT_FALSE(data->hasSkin("sk9"));
    ASSERT_EQ(data->getAnimations().size(), 2u);
    EXPECT_EQ(data->findAnimation("nope"), nullptr);

    const pf::SkeletonAnimation* run = data->findAnimation("run");
    ASSERT_NE(run, nullptr);
    EXPECT_FLOAT_EQ(run->duration, 0.5f);
    EXPECT_TRUE(run->events.empty());

    // Named thr because throw is a C++ keyword.
    const pf::SkeletonAnimation* thr = data->findAnimation("throw");
    ASSERT_NE(thr, nullptr);
    // The size must hold before the events are indexed below.
    ASSERT_EQ(thr->events.size(), 2u);
    // Sorted by time whatever the file's order.
    EXPECT_EQ(thr->events[0].name, "release");
    EXPECT_FLOAT_EQ(thr->events[0].time, 0.3f);
    EXPECT_EQ(thr->events[0].intValue, 7);
    EXPECT_FLOAT_EQ(thr->events[0].floatValue, 1.5f);
    // Keyed at 0.6 in a 0.6 s animation: a time equal to the duration is accepted, and only a
    // later one is an error.
    EXPECT_EQ(thr->events[1].name, "late");
    EXPECT_EQ(thr->events[1].stringValue, "end");
    // An event keyed at the very end stays within the float duration.
    EXPECT_LE(thr->events[1].time, thr->duration);
}

TEST(SkeletonDataTest, RejectsBrokenDescriptions)
{
    struct Case {
        const char* what;
        const char* json;
    };
    // Apart from its one fault, a row is kept plain so that the fault alone causes the rejection.
    // "skin not text", for instance, has a valid empty animation list, and "event after the end"
    // puts 1.5 s into a 1 s animation.
    const Case cases[] = {
        {"not JSON", "{\"animations\": ["},
        {"not an object", "[1, 2]"},
        {"no animations", "{\"skins\": [\"default\"]}"},
        {"animations not a list", "{\"animations\": {\"run\": 1}}"},
        {"animation without name", "{\"animations\": [{\"duration\": 1}]}"},
        {"animation without duration", "{\"animations\": [{\"name\": \"run\"}]}"},
        {"negative duration", "{\"animations\": [{\"name\": \"run\", \"duration\": -1}]}"},
        {"text duration", "{\"animations\": [{\"name\": \"run\", \"duration\": \"1\"}]}"},
        {"repeated name", "{\"animations\": [{\"name\": \"a\", \"duration\": 1}, {\"name\": \"a\", \"duration\": 2}]}"},
        {"event after the end",
         "{\"animations\": [{\"name\": \"a\", \"duration\": 1, \"events\": [{\"name\": \"e\", \"time\": 1.5}]}]}"},
        {"event without time",
         "{\"animations\": [{\"name\": \"a\", \"duration\": 1, \"events\": [{\"name\": \"e\"}]}]}"},
        {"skin not text", "{\"skins\": [3], \"animations\": []}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that a message left by an earlier row cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_EQ(SkeletonData::parse(c.json, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST(SkeletonDataTest, EmptyAnimationListAndNoSkinsAreValid)
{
    // An empty list is valid while a missing "animations" key is not, as the rejected cases show.
    // The error argument may be left out.
    auto data = SkeletonData::parse("{\"animations\": []}");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->getAnimations().empty());
    EXPECT_TRUE(data->getSkins().empty());
}

} // namespace
