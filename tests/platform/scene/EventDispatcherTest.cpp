/*
 * Checks which listeners the engine's event dispatcher calls, in what order, and how long it keeps
 * them. Most tests register listeners that append a name to a shared list, dispatch an event, and
 * compare the list with the expected names. Tests about lifetime first drain the release pool, so
 * that a removed listener is really destroyed once the dispatcher lets go. Others change the set
 * of listeners from inside a callback, and the last ones tie listeners to nodes that enter, leave
 * or die.
 */
#include "platform/base/ReleasePool.h"
#include "platform/input/CustomListener.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using pf::CustomListener;
using pf::EventCustom;
using pf::EventDispatcher;

namespace {

const char* const kEvent = "user_event_test";

class EventDispatcherTest : public EngineFixture {
protected:
    void SetUp() override { dispatcher = pf::Engine::getInstance()->getEventDispatcher(); }

    // A fixed-priority listener that records its name and then runs `extra`.
    CustomListener* listen(const std::string& name, int priority = 1,
                           std::function<void(EventCustom*)> extra = nullptr, const char* event = kEvent)
    {
        // The name is recorded before the extra step runs, so names logged by a nested dispatch
        // come after the listener that started it. Name and extra step are copied into the
        // callback; the fixture is reached through this and must outlive the listener.
        CustomListener* listener = CustomListener::create(event, [this, name, extra](EventCustom* e) {
            calls.push_back(name);
            if (extra)
                extra(e);
        });
        dispatcher->addFixedListener(listener, priority);
        // The pointer is borrowed. Once the pool is drained it is good only as long as the
        // dispatcher, or a retain by the test, keeps the listener.
        return listener;
    }

    // Makes the dispatcher the only owner of the listeners created so far.
    static void drainPool() { pf::ReleasePool::getInstance()->clear(); }

    // Belongs to the engine and is fetched anew for each test.
    EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> calls;
};

using Names = std::vector<std::string>;

// A custom event carrying a second parameter, as the game's two-parameter event does.
class PairEvent : public EventCustom {
public:
    PairEvent(const std::string& name, void* data, int second)
        : EventCustom(name)
        , m_second(second)
    {
        setUserData(data);
    }
    int getSecond() const { return m_second; }

private:
    int m_second;
};

} // namespace

TEST_F(EventDispatcherTest, OrderByPriorityThenRegistration)
{
    struct Registration {
        const char* name;
        int priority;
    };
    struct Case {
        const char* label;
        std::vector<Registration> registrations;
        Names expected;
    };
    // In the second case p1 and p1b tie at priority 1; p1 was registered third and p1b fifth, so
    // p1 runs first. The distinct priorities then give -2, -1, 1, 1, 2.
    const Case cases[] = {
        {"equal priority keeps registration order", {{"a", 1}, {"b", 1}, {"c", 1}}, {"a", "b", "c"}},
        {"lower priority first", {{"p2", 2}, {"m1", -1}, {"p1", 1}, {"m2", -2}, {"p1b", 1}},
         {"m2", "m1", "p1", "p1b", "p2"}},
        {"negative before positive", {{"late", 5}, {"early", -5}}, {"early", "late"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Listeners of the previous case hear the same event and would otherwise add their names
        // to this one.
        dispatcher->removeAllListeners();
        calls.clear();
        for (const Registration& r : c.registrations)
            listen(r.name, r.priority);
        dispatcher->dispatchCustomEvent(kEvent);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(EventDispatcherTest, NodeListenersSitBetweenNegativeAndPositivePriorities)
{
    // The scene must be running first, so that addChild puts the node on stage; a listener of a
    // node off stage is paused and would not be heard.
    runScene(1.0f / 30.0f);
    pf::Node* node = pf::Node::create();
    scene->addChild(node);
    // Registered in the order after, node, before, so the expected result can come only from the
    // priorities.
    listen("after", 1);
    dispatcher->addNodeListener(CustomListener::create(kEvent, [this](EventCustom*) { calls.push_back("node"); }),
                                node);
    listen("before", -1);
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"before", "node", "after"}));
}

TEST_F(EventDispatcherTest, ListenerRemovingItselfStaysAliveUntilTheDispatchReturns)
{
    // The callback holds a copy of the token, so the weak pointer expires exactly when the last
    // copy of the callback is destroyed.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    listen("a");
    CustomListener* self = nullptr;
    // self is captured by reference because it gets its value only after the callback has been
    // built.
    self = CustomListener::create(kEvent, [this, token, watch, &self](EventCustom*) {
        calls.push_back("self");
        dispatcher->removeListener(self);
        // Still alive: its captures (and the listener) are used after the removal.
        EXPECT_FALSE(watch.expired());
        EXPECT_FALSE(self->isRegistered());
        calls.push_back("self-after-remove:" + std::to_string(*token));
    });
    dispatcher->addFixedListener(self, 1);
    listen("c");
    // Drops the test's own token, and the drain below drops the pool's hold on the listener. From
    // here on the dispatcher alone keeps both alive.
    token.reset();
    drainPool();

    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"a", "self", "self-after-remove:0", "c"}));
    EXPECT_TRUE(watch.expired()); // the dispatch let go of it
    calls.clear();
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"a", "c"}));
}

TEST_F(EventDispatcherTest, ListenerRemovingAnother)
{
    CustomListener* later = nullptr;
    CustomListener* earlier = listen("earlier");
    // Captures by reference: later is still null here and is set only after this listener is
    // registered, which is what puts it behind in the order.
    listen("remover", 1, [this, &later, &earlier](EventCustom*) {
        dispatcher->removeListener(later);
        dispatcher->removeListener(earlier); // already called: no effect on this dispatch
        later = nullptr; // both die with this dispatch; null is ignored next time
        earlier = nullptr;
    });
    later = listen("later");
    listen("last");
    drainPool();

    dispatcher->dispatchCustomEvent(kEvent);
    // The listener after the removed one is still called, so a removal in mid-dispatch must not
    // shift the walk past a neighbour.
    EXPECT_EQ(calls, (Names{"earlier", "remover", "last"}));
    calls.clear();
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"remover", "last"}));
}

TEST_F(EventDispatcherTest, ListenerAddedDuringADispatchIsHeardFromTheNextOne)
{
    int added = 0;
    // The first dispatch adds new0 at priority 1, the second adds new1 at priority -1. Neither may
    // be called by the dispatch that added it, so the second result holds new0 but not new1.
    listen("adder", 1, [this, &added](EventCustom*) {
        // Adds at a lower priority too: it would otherwise run before the rest.
        listen("new" + std::to_string(added), added % 2 == 0 ? 1 : -1);
        ++added;
    });
    listen("b");
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"adder", "b"}));
    calls.clear();
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"adder", "b", "new0"}));
}

TEST_F(EventDispatcherTest, ListenerRemovedAndAddedAgainDuringADispatchIsNotCalledByIt)
{
    CustomListener* victim = nullptr;
    bool juggled = false;
    listen("juggler", 1, [this, &victim, &juggled](EventCustom*) {
        if (juggled)
            return;
        // Only the first dispatch juggles; the second runs with the victim left in place and shows
        // that it was registered again.
        juggled = true;
        // A reference held across the gap, because the removal makes the dispatcher give up its
        // own before the listener is added back.
        victim->retain();
        dispatcher->removeListener(victim);
        dispatcher->addFixedListener(victim, 1);
        victim->release();
    });
    victim = listen("victim");
    dispatcher->dispatchCustomEvent(kEvent);
    // Having been registered when the dispatch began is not enough: the new registration counts as
    // one made during it.
    EXPECT_EQ(calls, (Names{"juggler"}));
    calls.clear();
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"juggler", "victim"}));
}

TEST_F(EventDispatcherTest, NestedDispatches)
{
    CustomListener* outerLast = nullptr;
    int depth = 0;
    // The depth only goes up: levels 1 and 2 dispatch the event again, level 3 does not. As the
    // nested call comes before "inner", outer-a is logged three times before the first inner.
    listen("outer-a", 1, [this, &depth](EventCustom*) {
        ++depth;
        if (depth < 3)
            dispatcher->dispatchCustomEvent(kEvent); // the same event, nested
        dispatcher->dispatchCustomEvent("inner");
    });
    // The first inner call takes outer-b away; the two that follow, from levels 2 and 1, ask for
    // the same removal again.
    listen("inner", 1, [this, &outerLast](EventCustom*) { dispatcher->removeListener(outerLast); }, "inner");
    outerLast = listen("outer-b");
    drainPool();

    dispatcher->dispatchCustomEvent(kEvent);
    // Depth 3 runs outer-a, inner (removing outer-b), and the outer levels then
    // skip outer-b as well.
    EXPECT_EQ(calls, (Names{"outer-a", "outer-a", "outer-a", "inner", "inner", "inner"}));
    // The dispatcher must count its nesting back down to zero, not merely note that one of the
    // dispatches returned.
    EXPECT_FALSE(dispatcher->isDispatching());
}

TEST_F(EventDispatcherTest, SubclassedEventReachesListenersAsItself)
{
    int payload = 17;
    const PairEvent* seen = nullptr;
    int second = 0;
    dispatcher->addCustomListener(kEvent, [&](EventCustom* e) {
        auto* pair = dynamic_cast<PairEvent*>(e);
        // A failed assertion returns from the callback only, so the checks after the dispatch
        // still run and fail on their own.
        ASSERT_NE(pair, nullptr);
        seen = pair;
        second = pair->getSecond();
        EXPECT_EQ(pair->getEventName(), kEvent);
        EXPECT_EQ(*static_cast<int*>(pair->getUserData()), 17);
    });
    PairEvent event(kEvent, &payload, 99);
    dispatcher->dispatchEvent(&event);
    // Same address as the caller's object on the stack: the event is handed through by pointer,
    // without a copy that would cut off the subclass part.
    EXPECT_EQ(seen, &event);
    EXPECT_EQ(second, 99);
}

TEST_F(EventDispatcherTest, UserDataAndEventNamesSelectListeners)
{
    int value = 5;
    void* received = nullptr;
    dispatcher->addCustomListener("change_num_of_coins", [&](EventCustom* e) { received = e->getUserData(); });
    listen("other");
    dispatcher->dispatchCustomEvent("change_num_of_coins", &value);
    EXPECT_EQ(received, &value);
    EXPECT_TRUE(calls.empty());
    // An event without listeners is simply dropped; there is nothing to check beyond a normal
    // return.
    dispatcher->dispatchCustomEvent("nobody_listens");
}

TEST_F(EventDispatcherTest, RemovalCalls)
{
    CustomListener* a = listen("a");
    listen("b");
    listen("x", 1, nullptr, "other");
    dispatcher->removeListener(nullptr); // ignored
    dispatcher->removeListener(a);
    // The pool has not been drained in this test, so the pointer still refers to a live object
    // after the first removal.
    dispatcher->removeListener(a); // twice: no effect
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"b"}));

    // Removes by event name, so x, listening to "other", has to survive it.
    dispatcher->removeCustomListeners(kEvent);
    calls.clear();
    dispatcher->dispatchCustomEvent(kEvent);
    dispatcher->dispatchCustomEvent("other");
    EXPECT_EQ(calls, (Names{"x"}));
    EXPECT_EQ(dispatcher->getListenerCount(pf::EventListener::Type::CUSTOM, kEvent), 0u);
}

TEST_F(EventDispatcherTest, RemoveAllDuringADispatch)
{
    // Removes the running listener along with the rest. With the pool drained the dispatcher is
    // the last owner, so it must keep this one alive until its callback returns, and still skip b.
    listen("a", 1, [this](EventCustom*) { dispatcher->removeAllListeners(); });
    listen("b");
    drainPool();
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"a"}));
}

TEST_F(EventDispatcherTest, EnabledFlagsAndStopPropagation)
{
    CustomListener* off = listen("off");
    listen("stopper", 1, [](EventCustom* e) { e->stopPropagation(); });
    listen("after-stop");
    // Disabling keeps the registration. When it is enabled again further down, the listener is
    // back in its old place, ahead of the stopper.
    off->setEnabled(false);
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"stopper"}));

    calls.clear();
    // Switches off the whole dispatcher. The event sent meanwhile is lost, not queued: the next
    // result holds each name once.
    dispatcher->setEnabled(false);
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_TRUE(calls.empty());
    dispatcher->setEnabled(true);
    off->setEnabled(true);
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"off", "stopper"}));
}

TEST_F(EventDispatcherTest, FixedListenersAreHeardWithoutAnyScene)
{
    // A precondition, not the result under test: with a scene running, the check below would prove
    // nothing about its absence.
    ASSERT_EQ(pf::Engine::getInstance()->getRunningScene(), nullptr);
    listen("fixed");
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"fixed"}));
}

TEST_F(EventDispatcherTest, NodeListenersFollowTheirNodeOnAndOffStage)
{
    runScene(1.0f / 30.0f);
    pf::Node* node = pf::Node::create();
    // Keeps the node alive through both removals from the scene, when its parent gives up its
    // reference.
    node->retain();
    CustomListener* listener =
        CustomListener::create(kEvent, [this](EventCustom* e) {
            calls.push_back(e->getCurrentTarget() != nullptr ? "node" : "no-target");
        });
    dispatcher->addNodeListener(listener, node);
    // The node is not on stage yet, so its listener is registered but starts out paused.
    EXPECT_TRUE(listener->isPaused());
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_TRUE(calls.empty()) << "off stage";

    scene->addChild(node);
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"node"}));

    // Two separate reasons for silence, with a dispatch after each. The node is resumed before it
    // is removed, so the second silence is due to leaving the stage and not to the earlier pause.
    node->pause();
    dispatcher->dispatchCustomEvent(kEvent);
    node->resume();
    node->removeFromParentAndCleanup(false);
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"node"})) << "paused, then removed without cleanup";

    // Removal without cleanup kept the listener registered, so coming back on stage is enough for
    // it to be heard again.
    scene->addChild(node);
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"node", "node"}));

    node->removeFromParent(); // with cleanup: the listener goes
    EXPECT_FALSE(listener->isRegistered());
    node->release();
}

TEST_F(EventDispatcherTest, ListenersOfADeadNodeAreRemoved)
{
    pf::Node* node = pf::Node::create();
    CustomListener* listener = CustomListener::create(kEvent, [this](EventCustom*) { calls.push_back("x"); });
    // Lets the test look at the listener after the dispatcher and the pool have both dropped it.
    listener->retain();
    dispatcher->addNodeListener(listener, node);
    // The node had no owner but the pool; registering a listener for it does not keep it alive.
    // Its death must remove the listener and clear the listener's pointer back to it.
    drainPool(); // the node dies without ever being cleaned up
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_EQ(listener->getAssociatedNode(), nullptr);
    listener->release();
}

TEST_F(EventDispatcherTest, RecursiveNodeOperations)
{
    runScene(1.0f / 30.0f);
    pf::Node* parent = pf::Node::create();
    pf::Node* child = pf::Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    dispatcher->addNodeListener(CustomListener::create(kEvent, [this](EventCustom*) { calls.push_back("parent"); }),
                                parent);
    dispatcher->addNodeListener(CustomListener::create(kEvent, [this](EventCustom*) { calls.push_back("child"); }),
                                child);
    // With true the call reaches the child's listener as well. The resume with false then wakes
    // the parent's alone, so the next dispatch hears only "parent".
    dispatcher->pauseListenersForNode(parent, true);
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_TRUE(calls.empty());
    dispatcher->resumeListenersForNode(parent, false);
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_EQ(calls, (Names{"parent"}));
    // Resumes both before the removal, so the silence at the end shows that the listeners are gone
    // and not just paused.
    dispatcher->resumeListenersForNode(parent, true);
    dispatcher->removeListenersForNode(parent, true);
    calls.clear();
    dispatcher->dispatchCustomEvent(kEvent);
    EXPECT_TRUE(calls.empty());
}
