/*
 * Sends hand-made touches through the engine's event dispatcher and checks which listeners hear of
 * them, and in what order. The fixture starts a scene and builds nodes whose listeners append
 * their name and phase to one shared list, which most tests compare as a whole. A touch is offered
 * at its began phase, and the listeners that claim it there receive its later phases under the
 * same touch id. The tests then vary what can disturb this: draw order, swallowing, hidden or
 * paused nodes, and listeners or nodes that come and go during a touch.
 */
#include "platform/base/ReleasePool.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using pf::EventDispatcher;
using pf::Node;
using pf::Touch;
using pf::TouchListener;
using pf::TouchPhase;
using pf::Vec2;

namespace {

using Names = std::vector<std::string>;

class TouchDispatchTest : public EngineFixture {
protected:
    // The scene has to be running before any test adds listeners, since a node's listener is
    // served only while the node is on stage. The assertion stops the test early if the scene did
    // not take over.
    void SetUp() override
    {
        runScene(1.0f / 30.0f);
        dispatcher = engine->getEventDispatcher();
        ASSERT_EQ(engine->getRunningScene(), scene);
    }

    // The parent keeps the node alive, so the plain pointer is good for as long as the node stays
    // in the tree.
    Node* child(Node* parent, int z, const std::string& name)
    {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    // A listener that records "name:phase"; it claims at began when `claims` says so.
    TouchListener* listenOn(Node* node, const std::string& name, bool swallow = false,
                            std::function<bool(Touch*)> claims = [](Touch*) { return true; })
    {
        TouchListener* listener = makeListener(name, swallow, claims);
        dispatcher->addNodeListener(listener, node);
        return listener;
    }

    // Builds a recording listener without registering it. Tests use it directly when they need a
    // fixed priority, or want to wrap the callbacks before the listener goes live.
    TouchListener* makeListener(const std::string& name, bool swallow, std::function<bool(Touch*)> claims)
    {
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallow);
        // The name and the predicate are captured by value, because the callbacks run long after
        // this call has returned. The entry is written before the predicate decides, so a listener
        // that declines still shows up with ":began".
        listener->onTouchBegan = [this, name, claims](Touch* t, pf::Event*) {
            calls.push_back(name + ":began");
            return claims(t);
        };
        listener->onTouchMoved = [this, name](Touch*, pf::Event*) { calls.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, pf::Event*) { calls.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, pf::Event*) { calls.push_back(name + ":cancelled"); };
        return listener;
    }

    // One complete touch. Only the began phase asks for claims; the other two go to whoever
    // claimed.
    void tap(int id = 0, Vec2 at = Vec2(10, 10))
    {
        dispatcher->dispatchTouch(TouchPhase::BEGAN, id, at);
        dispatcher->dispatchTouch(TouchPhase::MOVED, id, at + Vec2(1, 0));
        dispatcher->dispatchTouch(TouchPhase::ENDED, id, at + Vec2(2, 0));
    }

    EventDispatcher* dispatcher = nullptr;
    Names calls;
};

// With nobody claiming, no listener can stop the touch, and so every one of them is offered it and
// recorded.
const auto kDecline = [](Touch*) { return false; };

} // namespace

TEST_F(TouchDispatchTest, TopmostDrawnReceiverFirst)
{
    // Draw order: g, scene, a, c, d, b, f, then the notification node.
    Node* g = child(scene, -1, "g");
    // Nodes a and c share z 0, so the order of adding decides: c is drawn over a and is asked
    // first. Node d has a negative z and lies beneath its parent b, while f lies above it.
    Node* a = child(scene, 0, "a");
    Node* b = child(scene, 1, "b");
    Node* c = child(scene, 0, "c");
    Node* d = child(b, -1, "d");
    Node* f = child(b, 2, "f");
    Node* notification = Node::create();
    engine->setNotificationNode(notification);
    for (Node* node : std::vector<Node*>{g, scene, a, b, c, d, f, notification})
        listenOn(node, node == scene ? "scene" : node == notification ? "n" : node->getName(), false, kDecline);
    // Fixed listeners stand outside the draw order: negative priorities come before all nodes,
    // positive ones after. The last one is added first here, so that the result can't come from
    // the order of adding.
    dispatcher->addFixedListener(makeListener("fixedLast", false, kDecline), 1);
    dispatcher->addFixedListener(makeListener("fixedFirst", false, kDecline), -1);

    struct Case {
        const char* label;
        std::function<void()> change;
        Names expected;
    };
    // The changes build on each other, as the scene is not rebuilt between rows. Reordering a to
    // the z it already has makes it the newest among its equals, so it moves above c. Raising g to
    // 5 puts it over b, with z 1, and b's children, but not over the notification node.
    const Case cases[] = {
        {"as built", [] {},
         {"fixedFirst:began", "n:began", "f:began", "b:began", "d:began", "c:began", "a:began", "scene:began",
          "g:began", "fixedLast:began"}},
        {"a moved behind its z peers", [&] { scene->reorderChild(a, 0); },
         {"fixedFirst:began", "n:began", "f:began", "b:began", "d:began", "a:began", "c:began", "scene:began",
          "g:began", "fixedLast:began"}},
        {"g raised above all", [&] { scene->reorderChild(g, 5); },
         {"fixedFirst:began", "n:began", "g:began", "f:began", "b:began", "d:began", "a:began", "c:began",
          "scene:began", "fixedLast:began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.change();
        calls.clear();
        dispatcher->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(5, 5));
        EXPECT_EQ(calls, c.expected);
        // Closes touch 0, so that the next row's began phase starts a new touch instead of meeting
        // an open one.
        dispatcher->dispatchTouch(TouchPhase::CANCELLED, 0, Vec2(5, 5));
    }
}

TEST_F(TouchDispatchTest, SwallowingAndSharing)
{
    struct Case {
        const char* label;
        bool topClaims;
        bool topSwallows;
        Names expected;
    };
    // Swallowing takes effect only together with a claim. In the last row the top listener would
    // swallow but declines, so the bottom one gets the whole touch and the top one hears no more
    // of it.
    const Case cases[] = {
        {"swallowed by the top", true, true, {"top:began", "top:moved", "top:ended"}},
        {"claimed by both", true, false,
         {"top:began", "bottom:began", "top:moved", "bottom:moved", "top:ended", "bottom:ended"}},
        {"declined by a swallower", false, true, {"top:began", "bottom:began", "bottom:moved", "bottom:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Nodes from earlier rows remain in the scene; without their listeners they can't add
        // entries to this row.
        dispatcher->removeAllListeners();
        calls.clear();
        Node* bottom = child(scene, 0, "bottom");
        Node* top = child(scene, 1, "top");
        const bool topClaims = c.topClaims;
        listenOn(top, "top", c.topSwallows, [topClaims](Touch*) { return topClaims; });
        listenOn(bottom, "bottom");
        tap();
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(TouchDispatchTest, UnavailableReceiversLetTheTouchFallThrough)
{
    struct Case {
        const char* label;
        std::function<void(Node* top, TouchListener* listener)> setup;
    };
    // Each row makes the top listener unavailable in a different way. It claims and swallows by
    // default, so if it were reached at all, the bottom listener would record nothing.
    const Case cases[] = {
        {"invisible", [](Node* top, TouchListener*) { top->setVisible(false); }},
        {"under an invisible ancestor", [](Node* top, TouchListener*) { top->getParent()->setVisible(false); }},
        {"disabled listener", [](Node*, TouchListener* l) { l->setEnabled(false); }},
        {"paused node", [](Node* top, TouchListener*) { top->pause(); }},
        {"removed without cleanup", [](Node* top, TouchListener*) {
             // Takes the holder off the scene, and top with it. The extra reference keeps top
             // alive should the holder die, and handing it to the pool afterwards balances the
             // retain.
             top->retain();
             top->getParent()->removeFromParentAndCleanup(false);
             pf::ReleasePool::getInstance()->addObject(top);
         }},
        {"no onTouchBegan", [](Node*, TouchListener* l) { l->onTouchBegan = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dispatcher->removeAllListeners();
        calls.clear();
        Node* bottom = child(scene, 0, "bottom");
        // A node between the scene and top, so that a row can hide an ancestor while top itself
        // stays visible.
        Node* holder = child(scene, 1, "holder");
        Node* top = child(holder, 0, "top");
        TouchListener* listener = listenOn(top, "top", true);
        listenOn(bottom, "bottom", true);
        c.setup(top, listener);
        tap();
        EXPECT_EQ(calls, (Names{"bottom:began", "bottom:moved", "bottom:ended"}));
    }
}

TEST_F(TouchDispatchTest, NodeNeverOnStageGetsNoTouch)
{
    Node* offStage = Node::create();
    // This listener would swallow the touch, so a delivery by mistake would also silence the
    // listener that is on stage.
    listenOn(offStage, "off", true);
    listenOn(child(scene, 0, "on"), "on");
    tap();
    EXPECT_EQ(calls, (Names{"on:began", "on:moved", "on:ended"}));
}

TEST_F(TouchDispatchTest, EachTouchGoesToItsOwnClaimer)
{
    Node* left = child(scene, 1, "left");
    Node* right = child(scene, 0, "right");
    // Asked only when a touch begins. Touch 0 starts at x 50 and is claimed; touch 1 starts at
    // 500, is declined and falls through to the right node, which explains the second
    // "left:began".
    listenOn(left, "left", true, [](Touch* t) { return t->getLocation().x < 100; });
    listenOn(right, "right", true);
    dispatcher->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(50, 0));
    dispatcher->dispatchTouch(TouchPhase::BEGAN, 1, Vec2(500, 0));
    dispatcher->dispatchTouch(TouchPhase::MOVED, 1, Vec2(510, 0));
    dispatcher->dispatchTouch(TouchPhase::MOVED, 0, Vec2(60, 0)); // still left's, wherever it goes
    dispatcher->dispatchTouch(TouchPhase::ENDED, 0, Vec2(900, 0));
    dispatcher->dispatchTouch(TouchPhase::CANCELLED, 1, Vec2(510, 0));
    EXPECT_EQ(calls, (Names{"left:began", "left:began", "right:began", "right:moved", "left:moved", "left:ended",
                            "right:cancelled"}));
}

TEST_F(TouchDispatchTest, TouchGeometry)
{
    // The began phase adds one entry and each move four: previous, current, delta and start. For
    // the first move the delta is (15, 18) - (10, 20) = (5, -2), for the second (20, 30) - (15,
    // 18) = (5, 12). The start stays at (10, 20) throughout.
    std::vector<Vec2> seen;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch* t, pf::Event*) {
        seen.push_back(t->getStartLocation());
        EXPECT_EQ(t->getId(), 3);
        EXPECT_EQ(t->getDelta(), Vec2::ZERO);
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, pf::Event*) {
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getLocation());
        seen.push_back(t->getDelta());
        seen.push_back(t->getStartLocation());
    };
    dispatcher->addNodeListener(listener, child(scene, 0, "n"));
    dispatcher->dispatchTouch(TouchPhase::BEGAN, 3, Vec2(10, 20));
    dispatcher->dispatchTouch(TouchPhase::MOVED, 3, Vec2(15, 18));
    dispatcher->dispatchTouch(TouchPhase::MOVED, 3, Vec2(20, 30));
    const std::vector<Vec2> expected = {Vec2(10, 20), Vec2(10, 20), Vec2(15, 18), Vec2(5, -2), Vec2(10, 20),
                                        Vec2(15, 18), Vec2(20, 30), Vec2(5, 12), Vec2(10, 20)};
    EXPECT_EQ(seen, expected);
}

TEST_F(TouchDispatchTest, ListenerRemovingItselfMidTouch)
{
    struct Case {
        const char* label;
        TouchPhase removeAt;
        Names expected;
    };
    // Removed during began, the listener loses the touch even though it returns true and swallows,
    // so the one below gets it. Removed during moved, it has already swallowed the touch, which
    // then ends without reaching anyone.
    const Case cases[] = {
        {"at began", TouchPhase::BEGAN, {"self:began", "below:began", "below:moved", "below:ended"}},
        {"at moved", TouchPhase::MOVED, {"self:began", "self:moved"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dispatcher->removeAllListeners();
        calls.clear();
        Node* below = child(scene, 0, "below");
        Node* above = child(scene, 1, "above");
        listenOn(below, "below", true);
        TouchListener* self = makeListener("self", true, [](Touch*) { return true; });
        const TouchPhase removeAt = c.removeAt;
        auto remove = [this, self, removeAt](TouchPhase phase) {
            if (phase == removeAt)
                dispatcher->removeListener(self);
        };
        // Keeps a copy of the recording callback, so that the replacement can call it first and
        // remove the listener afterwards.
        const auto began = self->onTouchBegan;
        self->onTouchBegan = [began, remove](Touch* t, pf::Event* e) {
            // The answer is stored before the removal and returned from the local variable, so
            // nothing captured is needed once the listener has been removed.
            const bool claimed = began(t, e);
            remove(TouchPhase::BEGAN);
            return claimed;
        };
        const auto moved = self->onTouchMoved;
        self->onTouchMoved = [moved, remove](Touch* t, pf::Event* e) {
            moved(t, e);
            remove(TouchPhase::MOVED);
        };
        dispatcher->addNodeListener(self, above);
        // Drops the reference the pool holds from creation, so removing the listener can destroy
        // it in the middle of its own callback. It must come after the listener is added, or
        // nothing would keep it alive.
        pf::ReleasePool::getInstance()->clear();
        tap();
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(TouchDispatchTest, ReceiverNodeRemovedDuringItsCallback)
{
    Node* node = child(scene, 1, "doomed");
    TouchListener* listener = listenOn(node, "doomed", true);
    // The entry is written first, because the removal may destroy the node and, with it, this
    // listener.
    listener->onTouchEnded = [this, node](Touch*, pf::Event*) {
        calls.push_back("doomed:ended");
        node->removeFromParent();
    };
    listenOn(child(scene, 0, "other"), "other", true);
    pf::ReleasePool::getInstance()->clear();
    tap();
    // The first tap is swallowed by the doomed node. The second finds neither the node nor its
    // listener and reaches the other one.
    tap();
    EXPECT_EQ(calls, (Names{"doomed:began", "doomed:moved", "doomed:ended", "other:began", "other:moved",
                            "other:ended"}));
}

TEST_F(TouchDispatchTest, ListenerAddedDuringATouchWaitsForTheNextTouch)
{
    Node* node = child(scene, 0, "n");
    TouchListener* first = listenOn(node, "first");
    bool added = false;
    const auto began = first->onTouchBegan;
    first->onTouchBegan = [&, began, node](Touch* t, pf::Event* e) {
        // Adds the second listener once only; otherwise each further tap would add another.
        if (!added) {
            added = true;
            listenOn(node, "late");
        }
        return began(t, e);
    };
    tap();
    EXPECT_EQ(calls, (Names{"first:began", "first:moved", "first:ended"}));
    calls.clear();
    tap();
    // In the next touch both listeners on the node claim, in the order they were added, and each
    // phase visits both before the next one.
    EXPECT_EQ(calls, (Names{"first:began", "late:began", "first:moved", "late:moved", "first:ended", "late:ended"}));
}

TEST_F(TouchDispatchTest, StrayPhasesAndRepeatedBegan)
{
    listenOn(child(scene, 0, "n"), "n", true);
    // Touch 7 has not begun, so nobody can have claimed it, and its later phases are dropped.
    dispatcher->dispatchTouch(TouchPhase::MOVED, 7, Vec2(1, 1));
    dispatcher->dispatchTouch(TouchPhase::ENDED, 7, Vec2(1, 1));
    EXPECT_TRUE(calls.empty());

    dispatcher->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(1, 1));
    dispatcher->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(2, 2)); // the old one is cancelled first
    dispatcher->dispatchTouch(TouchPhase::ENDED, 0, Vec2(2, 2));
    EXPECT_EQ(calls, (Names{"n:began", "n:cancelled", "n:began", "n:ended"}));
}

TEST_F(TouchDispatchTest, ClaimsEndEvenWhileTheDispatcherIsDisabled)
{
    bool claim = true;
    listenOn(child(scene, 0, "n"), "n", true, [&claim](Touch*) { return claim; });
    dispatcher->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(1, 1));
    dispatcher->setEnabled(false);
    // The listener is not told, but its claim must still end. If it stayed, the next began phase
    // with id 0 would cancel the old touch, or the later move would reach a listener that has just
    // declined.
    dispatcher->dispatchTouch(TouchPhase::ENDED, 0, Vec2(1, 1));
    dispatcher->setEnabled(true);
    claim = false;
    dispatcher->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(1, 1));
    dispatcher->dispatchTouch(TouchPhase::MOVED, 0, Vec2(3, 1));
    dispatcher->dispatchTouch(TouchPhase::ENDED, 0, Vec2(3, 1));
    EXPECT_EQ(calls, (Names{"n:began", "n:began"}));
}

TEST_F(TouchDispatchTest, CurrentTargetIsTheReceiverNode)
{
    Node* node = child(scene, 0, "n");
    Node* target = nullptr;
    TouchListener* listener = TouchListener::create();
    // The target is read while the callback runs, which is when the event is known to describe
    // this listener.
    listener->onTouchBegan = [&](Touch*, pf::Event* e) {
        target = e->getCurrentTarget();
        return false;
    };
    dispatcher->addNodeListener(listener, node);
    dispatcher->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(1, 1));
    EXPECT_EQ(target, node);
}

// A paused node's listeners wait, also those added while it is paused; a touch
// the node held when it was paused does not come back to it.
TEST_F(TouchDispatchTest, ListenersOfAPausedNodeWaitUntilItResumes)
{
    Node* early = child(scene, 0, "early");
    listenOn(early, "early");
    dispatcher->dispatchTouch(TouchPhase::BEGAN, 0, Vec2(10, 10));
    early->pause();
    Node* late = child(scene, 1, "late");
    // Paused before it has a listener, so the pause must also cover one that is added afterwards.
    late->pause();
    listenOn(late, "late");
    dispatcher->dispatchTouch(TouchPhase::MOVED, 0, Vec2(11, 10));
    // Resumed while touch 0 is still open. Its claim was lost with the pause, so neither the move
    // before nor the end after this line is recorded.
    early->resume();
    dispatcher->dispatchTouch(TouchPhase::ENDED, 0, Vec2(12, 10));
    tap(1);
    late->resume();
    tap(2);
    // The first entry is touch 0. Touch 1 goes to the early node alone, as the late one is still
    // paused. Touch 2 visits both in every phase, the late node first because its z is higher.
    EXPECT_EQ(calls, (Names{"early:began", "early:began", "early:moved", "early:ended", "late:began",
                            "early:began", "late:moved", "early:moved", "late:ended", "early:ended"}));
}
