/*
 * Checks a registry that calls functions by name and has to stay consistent when those functions
 * change it. Test callbacks receive a probe as user data, append to a common log and may then run
 * an action on the manager. Comparing the log after one or two invocations shows who was called,
 * in what order and with which value. Changes made during an invocation are queued and take effect
 * when the outermost one ends.
 */
#include "foundation/CallbackManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What a test callback does when called: its user data points at one of these.
struct Probe
{
    // Identifies the probe in the log, since the tests register the same function for different
    // probes.
    std::string tag;
    std::vector<std::string>* log = nullptr;
    CallbackManager* manager = nullptr;
    // Optional; runs after the log entry is made, so a nested invocation logs behind its caller.
    std::function<void(Probe&)> action;
};

// Writes tag@name:value, so probe a called for x with 7 logs a@x:7. A null args pointer is logged
// as -1.
void record(const std::string& name, tagCallbackArgs* args, void* userData)
{
    auto* probe = static_cast<Probe*>(userData);
    probe->log->push_back(probe->tag + "@" + name + ":" + std::to_string(args ? args->value : -1));
    if (probe->action) {
        probe->action(*probe);
    }
}

class CallbackManagerTest : public ::testing::Test
{
protected:
    // The result points at this fixture's log and manager. The manager is given the probe's
    // address as user data, so a probe has to outlive any invocation that can reach it.
    Probe probe(const std::string& tag, std::function<void(Probe&)> action = nullptr)
    {
        return Probe{tag, &log, &manager, std::move(action)};
    }
    std::vector<std::string> log;
    CallbackManager manager;
};

TEST_F(CallbackManagerTest, CallsEveryCallbackOfTheNameInOrder)
{
    Probe a = probe("a"), b = probe("b"), c = probe("c");
    manager.addCallback("x", &record, &a);
    manager.addCallback("y", &record, &c);
    // The callback for y sits between the two for x, so the log shows both the filtering by name
    // and the order of registration.
    manager.addCallback("x", &record, &b);
    tagCallbackArgs args{"", 7};
    manager.invokeCallbacks("x", &args);
    manager.invokeCallbacks("none", &args);
    EXPECT_EQ(log, (std::vector<std::string>{"a@x:7", "b@x:7"}));
}

// The callbacks of the running pass are fixed: in the first run only self is logged, whatever the
// action asked for. The requests are then applied one after another, so their order decides the
// outcome. Add then clear leaves nothing, while clear then add leaves one callback for y.
TEST_F(CallbackManagerTest, ChangesDuringAnInvocationApplyAfterItInRequestOrder)
{
    struct Row
    {
        const char* name;
        std::function<void(Probe&)> action;
        std::vector<std::string> secondRun;  // log of a second invoke of "x"
        size_t countY;
    };
    // Declared outside the loop because the manager may hold its address after an iteration ends.
    Probe added = probe("new");
    const Row rows[] = {
        {"add during", [&](Probe& p) { p.manager->addCallback("x", &record, &added); }, {"self@x:1", "new@x:1"}, 0},
        {"remove self", [](Probe& p) { p.manager->removeCallback("x"); }, {}, 0},
        {"remove then add", [&](Probe& p) { p.manager->removeCallback("x"); p.manager->addCallback("x", &record, &added); },
         {"new@x:1"}, 0},
        {"add then clear", [&](Probe& p) { p.manager->addCallback("y", &record, &added); p.manager->clearAllCallbacks(); },
         {}, 0},
        {"clear then add", [&](Probe& p) { p.manager->clearAllCallbacks(); p.manager->addCallback("y", &record, &added); },
         {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the callbacks of the previous row before anything is invoked, among them one whose
        // probe was local to that iteration.
        manager.clearAllCallbacks();
        log.clear();
        // Only the first call acts, so the second run shows the resulting list.
        bool acted = false;
        Probe self = probe("self", [&](Probe& p) {
            if (!acted) {
                acted = true;
                row.action(p);
            }
        });
        manager.addCallback("x", &record, &self);
        tagCallbackArgs args{"", 1};
        manager.invokeCallbacks("x", &args);
        EXPECT_EQ(log, std::vector<std::string>{"self@x:1"});
        log.clear();
        manager.invokeCallbacks("x", &args);
        EXPECT_EQ(log, row.secondRun);
        // The log covers only x, so callbacks left under y are checked by count.
        EXPECT_EQ(manager.getCallbackCount("y"), row.countY);
    }
}

// Queued changes wait for the outermost invocation, not the one that asked for them. The nested
// call itself runs at once, as its log entry shows, but its removal is applied only after the
// outer callback has returned.
TEST_F(CallbackManagerTest, NestedInvocationLeavesChangesToTheOutermost)
{
    Probe inner = probe("inner", [](Probe& p) { p.manager->removeCallback("inner"); });
    Probe outer = probe("outer", [](Probe& p) {
        tagCallbackArgs args{"", 2};
        p.manager->invokeCallbacks("inner", &args);
        // The inner removal is still queued.
        EXPECT_EQ(p.manager->getCallbackCount("inner"), 1u);
    });
    manager.addCallback("inner", &record, &inner);
    manager.addCallback("outer", &record, &outer);
    tagCallbackArgs args{"", 1};
    manager.invokeCallbacks("outer", &args);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@outer:1", "inner@inner:2"}));
    EXPECT_EQ(manager.getCallbackCount("inner"), 0u);
}

TEST_F(CallbackManagerTest, RemoveByCallbackDoesNothing)
{
    Probe a = probe("a");
    manager.addCallback("x", &record, &a);
    // Passing a function pointer selects a different overload from removal by name. It leaves the
    // registration in place, so callers have to remove by name.
    manager.removeCallback(&record);
    EXPECT_EQ(manager.getCallbackCount("x"), 1u);
}

} // namespace
