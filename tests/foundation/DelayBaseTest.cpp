/*
 * Drives the delayed-call mix-in by hand: a test schedules callbacks, advances time with explicit
 * steps and reads from a log which ones fired and in what order. A tick lowers the remaining times
 * and fires what has reached zero. Most cases change the list from inside a callback, by adding,
 * clearing, ticking again or deleting the owner, since these are the moments when the walk over
 * the items could go wrong. The result of a tick is true while the owner still exists and false
 * once a callback has deleted it.
 */
#include "foundation/DelayBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An owner of the mix-in, as the game's classes carry it.
class Owner : public DelayBase
{
public:
    std::vector<std::string> log;

    // Schedules a call that records its name and then runs `then`.
    void after(float seconds, const std::string& name, std::function<void()> then = nullptr)
    {
        delayCall(
            seconds,
            [this, name, then](void*, int) {
                log.push_back(name);
                if (then)
                    then();
            },
            nullptr, 0);
    }
};

TEST(DelayBaseTest, DueCallsFireOnTheNextTickWhateverTheStep)
{
    struct Case
    {
        float delay, dt;
        bool fires;
    };
    const Case cases[] = {
        {0.0f, 0.0f, true},  {-1.0f, 0.0f, true}, {0.5f, 0.5f, true}, // exactly 0 left fires
        {0.5f, 0.25f, false}, {0.1f, 1.0f, true},
    };
    for (const Case& c : cases) {
        Owner o;
        o.after(c.delay, "x");
        o.advanceDelayCall(c.dt);
        EXPECT_EQ(c.fires ? 1u : 0u, o.log.size()) << c.delay << " / " << c.dt;
        EXPECT_EQ(c.fires ? 0u : 1u, o.getDelayItemCount());
    }
}

TEST(DelayBaseTest, CallsDueTogetherFireInSchedulingOrderAndAreRemoved)
{
    Owner o;
    o.after(0.3f, "c");
    o.after(0.1f, "a");
    o.after(0.2f, "b");
    o.after(5.0f, "late");
    o.advanceDelayCall(0.5f);
    // After 0.5 s the delays 0.3, 0.1 and 0.2 are all due, and they fire in the order they were
    // scheduled, not by delay. "late" has 4.5 s left.
    EXPECT_EQ((std::vector<std::string>{"c", "a", "b"}), o.log);
    EXPECT_EQ(1u, o.getDelayItemCount());
    o.advanceDelayCall(0.5f);
    EXPECT_EQ(3u, o.log.size());
}

TEST(DelayBaseTest, TickOnAnEmptyListDoesNothing)
{
    Owner o;
    EXPECT_TRUE(o.advanceDelayCall(1.0f));
    EXPECT_EQ(0u, o.getDelayItemCount());
    EXPECT_FALSE(o.isTicking());
}

TEST(DelayBaseTest, CallsAddedDuringATickStartOnTheNextOne)
{
    Owner o;
    o.after(0.0f, "first", [&o] { o.after(0.0f, "added"); });
    o.after(0.0f, "second");
    o.advanceDelayCall(1.0f);
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), o.log);
    EXPECT_EQ(1u, o.getDelayItemCount());
    // The new call was not lowered by the tick that added it.
    o.advanceDelayCall(0.0f);
    EXPECT_EQ((std::vector<std::string>{"first", "second", "added"}), o.log);
    EXPECT_EQ(0u, o.getDelayItemCount());
}

TEST(DelayBaseTest, AClearDuringATickKeepsOnlyWhatWasAddedAfterIt)
{
    Owner o;
    o.after(0.0f, "a", [&o] { o.after(0.0f, "added-before-clear"); });
    o.after(0.0f, "b", [&o] {
        o.removeAllDelayCallItems();
        o.after(0.0f, "added-after-clear");
    });
    o.after(0.0f, "c"); // cleared before the walk reached it
    o.after(9.0f, "pending");
    // "a" fires and queues an add. "b" then clears everything, that add, "c" and "pending"
    // included, and queues a new call, which is the one item left for the next tick.
    o.advanceDelayCall(0.0f);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), o.log);
    EXPECT_EQ(1u, o.getDelayItemCount());
    o.advanceDelayCall(0.0f);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "added-after-clear"}), o.log);
    EXPECT_EQ(0u, o.getDelayItemCount());
}

TEST(DelayBaseTest, NestedTickNeverFiresAnItemTwice)
{
    Owner o;
    // The outer item is still in its callback when the nested tick walks the list, so that tick
    // has to skip it or it would call itself without end.
    o.after(0.0f, "outer", [&o] {
        EXPECT_TRUE(o.advanceDelayCall(1.0f)); // due "inner" fires here, "outer" is skipped
        EXPECT_TRUE(o.isTicking());
        o.after(0.0f, "from-nested");
    });
    o.after(0.5f, "inner");
    o.after(3.0f, "slow");
    o.advanceDelayCall(0.25f);
    EXPECT_EQ((std::vector<std::string>{"outer", "inner"}), o.log);
    EXPECT_FALSE(o.isTicking());
    // Both ticks lowered "slow": 3 - 1 - 0.25 leaves 1.75; the nested add waits for the next tick.
    EXPECT_EQ(2u, o.getDelayItemCount());
    // "from-nested" is due at once, while "slow" goes from 1.75 to 0.75.
    o.advanceDelayCall(1.0f);
    EXPECT_EQ((std::vector<std::string>{"outer", "inner", "from-nested"}), o.log);
    // Exactly the time left on "slow", and zero left counts as due.
    o.advanceDelayCall(0.75f);
    EXPECT_EQ((std::vector<std::string>{"outer", "inner", "from-nested", "slow"}), o.log);
    EXPECT_EQ(0u, o.getDelayItemCount());
}

TEST(DelayBaseTest, CallbackArgumentsArePassedThrough)
{
    DelayBase d;
    int target = 0;
    void* seen = nullptr;
    int seenArg = 0;
    d.delayCall(
        0.0f,
        [&](void* data, int arg) {
            seen = data;
            seenArg = arg;
        },
        &target, 42);
    d.advanceDelayCall(0.0f);
    EXPECT_EQ(&target, seen);
    EXPECT_EQ(42, seenArg);
}

TEST(DelayBaseTest, DestroyingDeletesEveryItemOnceAndDropsPendingChanges)
{
    auto token = std::make_shared<int>(0);
    {
        DelayBase d;
        for (int i = 0; i < 3; ++i)
            d.delayCall(10.0f, [token](void*, int) {}, nullptr, i);
        // One count for the local token and one for each of the three queued closures.
        EXPECT_EQ(4, token.use_count());
    }
    EXPECT_EQ(1, token.use_count());
}

TEST(DelayBaseTest, OwnerReleasedInsideItsOwnCallbackIsNotUsedAfterwards)
{
    auto token = std::make_shared<int>(0);
    std::vector<std::string> log;
    Owner* o = new Owner();
    o->delayCall(0.0f, [&log](void*, int) { log.push_back("before"); }, nullptr, 0);
    o->delayCall(
        0.0f,
        [o, token, &log](void*, int) {
            log.push_back("release");
            // The closure holds the token, so a pending add that leaked with the owner would keep
            // the count at the end above 1.
            o->delayCall(0.0f, [token](void*, int) {}, nullptr, 0); // pending add, dropped
            delete o;
        },
        nullptr, 0);
    o->delayCall(0.0f, [&log](void*, int) { log.push_back("after"); }, nullptr, 0);
    // False tells the caller that the owner is gone and must not be touched; the item scheduled
    // after the deleting one does not run.
    EXPECT_FALSE(o->advanceDelayCall(0.0f));
    EXPECT_EQ((std::vector<std::string>{"before", "release"}), log);
    EXPECT_EQ(1, token.use_count()); // every item freed, the pending add too
}

TEST(DelayBaseTest, OwnerReleasedInsideANestedTickStopsBothTicks)
{
    std::vector<std::string> log;
    Owner* o = new Owner();
    // Starts as true, so the final check can pass only if the nested tick really returned false.
    bool innerResult = true;
    o->delayCall(
        0.0f,
        [o, &log, &innerResult](void*, int) {
            log.push_back("outer");
            // The nested tick reaches the deleting item, so when it returns the owner no longer
            // exists. What follows uses only the test's locals, and the outer tick must stop as
            // well.
            innerResult = o->advanceDelayCall(0.0f);
            log.push_back(innerResult ? "inner-alive" : "inner-gone");
        },
        nullptr, 0);
    o->delayCall(
        0.0f,
        [o, &log](void*, int) {
            log.push_back("release");
            delete o;
        },
        nullptr, 0);
    o->delayCall(0.0f, [&log](void*, int) { log.push_back("never"); }, nullptr, 0);
    EXPECT_FALSE(o->advanceDelayCall(0.0f));
    EXPECT_FALSE(innerResult);
    EXPECT_EQ((std::vector<std::string>{"outer", "release", "inner-gone"}), log);
}

TEST(DelayBaseTest, RemovingAnUnknownItemDoesNothing)
{
    Owner o;
    o.after(1.0f, "x");
    o.removeDelayItem(nullptr);
    // Never handed to the list. Removal must recognise that the item is not its own and must not
    // delete it, since it lives on the stack.
    tagDELAY_CALL_ITEM stranger(0.0f, nullptr, nullptr, 0);
    o.removeDelayItem(&stranger);
    EXPECT_EQ(1u, o.getDelayItemCount());
}

} // namespace
