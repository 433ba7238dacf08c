// The node tree: order, identity, lifecycle on add and remove, cleanup, look,
// pause, and drawing order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/actions/MoveBy.h"
#include "platform/base/Log.h"
#include "platform/input/CustomListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Node.h"
#include "platform/scene/RenderBackend.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/RecordingNode.h"

using pf::Engine;
using pf::Node;
using pf::Vec2;

namespace {

// The moves below cover 30 units in one second, so a frame of this length shifts a node by exactly
// one unit, which keeps the expected positions easy to read.
constexpr float kFrame = 1.0f / 30.0f;

// Appends its name to a list when drawn.
class DrawOrderNode : public Node {
public:
    // The list is kept as a raw pointer and must outlive every draw. autorelease hands the
    // reference from new to the pool, so callers don't release the node themselves.
    static DrawOrderNode* create(const std::string& name, std::vector<std::string>* order)
    {
        auto* node = new DrawOrderNode();
        node->init();
        node->setName(name);
        node->m_order = order;
        node->autorelease();
        return node;
    }
    void draw(pf::RenderBackend&, const pf::AffineTransform&) override { m_order->push_back(getName()); }

private:
    std::vector<std::string>* m_order = nullptr;
};

class NodeTest : public EngineFixture {
protected:
    // The sink set by captureLog captures this. It is removed before the base teardown, so that a
    // line logged from then on can't be written into a fixture that is going away.
    void TearDown() override
    {
        pf::setLogSink(nullptr);
        EngineFixture::TearDown();
    }

    void captureLog()
    {
        pf::setLogSink([this](pf::LogLevel, const std::string& line) { logLines.push_back(line); });
    }

    HookLog log;
    std::vector<std::string> logLines;
};

// Reads the children in stored order without sorting, so the result shows the order the parent
// itself keeps.
std::vector<std::string> namesOf(const Node* parent)
{
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) {
        names.push_back(child->getName());
    }
    return names;
}

} // namespace

TEST_F(NodeTest, ChildrenSortByZThenInsertion)
{
    Node* parent = Node::create();
    const struct {
        const char* name;
        int z;
    } adds[] = {{"a", 0}, {"b", -1}, {"c", 2}, {"d", 0}, {"e", -1}, {"f", 2}, {"g", 1}};
    // Added out of order on purpose: the result groups -1 (b, e), 0 (a, d), 1 (g) and 2 (c, f),
    // and within a group the earlier add comes first.
    for (const auto& add : adds) {
        parent->addChild(Node::create(), add.z, add.name);
    }
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "e", "a", "d", "g", "c", "f"}));

    // Giving b the z it already has still counts as a fresh insertion, so it moves behind e, its
    // equal.
    parent->reorderChild(parent->getChildByName("b"), -1);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"e", "b", "a", "d", "g", "c", "f"}));
    // From z 2 to 0: c lands behind a and d, which were there already, and ahead of g at 1.
    parent->getChildByName("c")->setLocalZOrder(0);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"e", "b", "a", "d", "c", "g", "f"}));
}

TEST_F(NodeTest, IdentityAndLookup)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    // A node that was given no tag reports -1.
    EXPECT_EQ(child->getTag(), -1);
    int payload = 7;
    child->setUserData(&payload);
    // The integers are z order 3, then tag 42.
    parent->addChild(child, 3, 42);
    EXPECT_EQ(parent->getChildByTag(42), child);
    EXPECT_EQ(parent->getChildByTag(41), nullptr);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(child->getLocalZOrder(), 3);
    EXPECT_EQ(child->getUserData(), &payload);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, RefusedAddsLeaveTheTreeAlone)
{
    captureLog();
    Node* parent = Node::create();
    Node* other = Node::create();
    Node* child = Node::create();
    // The one add that succeeds. Each of the four after it must be refused with a single log line,
    // hence the count of 4 at the end.
    parent->addChild(child);
    other->addChild(child);   // already has a parent
    child->addChild(parent);  // would make a cycle
    child->addChild(child);
    parent->addChild(nullptr);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(logLines.size(), 4u);
}

TEST_F(NodeTest, HooksOnAddAndRemove)
{
    struct Case {
        const char* name;
        bool parentRunning;
        std::function<void(Node* parent, Node* child)> act;
        HookLog expected;
    };
    // Each hook runs through the whole subtree, parent before child, before the next hook begins;
    // c is the node added and g is its child.
    const HookLog enter = {"c:onEnter", "g:onEnter", "c:onEnterTransitionDidFinish", "g:onEnterTransitionDidFinish"};
    const HookLog exit = {"c:onExitTransitionDidStart", "g:onExitTransitionDidStart", "c:onExit", "g:onExit"};
    HookLog exitCleanup = exit;
    // Cleanup comes last, after both exit hooks have gone through the subtree.
    exitCleanup.insert(exitCleanup.end(), {"c:cleanup", "g:cleanup"});
    const Case cases[] = {
        {"add to a running parent", true, [](Node* p, Node* c) { p->addChild(c); }, enter},
        {"add to a parent off stage", false, [](Node* p, Node* c) { p->addChild(c); }, {}},
        {"remove with cleanup", true,
         [](Node* p, Node* c) {
             p->addChild(c);
             c->removeFromParent();
         },
         [&] {
             // The log is cleared before act, so the hooks of the add inside act come first and
             // those of the removal follow.
             HookLog l = enter;
             l.insert(l.end(), exitCleanup.begin(), exitCleanup.end());
             return l;
         }()},
        {"remove without cleanup", true,
         [](Node* p, Node* c) {
             p->addChild(c);
             // The false argument skips cleanup, so the expected log ends with the exit hooks.
             p->removeChild(c, false);
         },
         [&] {
             HookLog l = enter;
             l.insert(l.end(), exit.begin(), exit.end());
             return l;
         }()},
        {"remove all children", true,
         [](Node* p, Node* c) {
             p->addChild(c);
             p->removeAllChildren();
         },
         [&] {
             HookLog l = enter;
             l.insert(l.end(), exitCleanup.begin(), exitCleanup.end());
             return l;
         }()},
        {"remove off stage: cleanup only", false,
         [](Node* p, Node* c) {
             // Off stage neither enter nor exit hooks run, yet removal still cleans up c and then
             // g.
             p->addChild(c);
             c->removeFromParent();
         },
         {"c:cleanup", "g:cleanup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A running scene serves as the parent on stage; the plain node belongs to no scene, so a
        // child added to it doesn't enter.
        Node* parent = c.parentRunning ? static_cast<Node*>(runScene(kFrame)) : Node::create();
        RecordingNode* child = RecordingNode::create("c", &log);
        child->addChild(RecordingNode::create("g", &log));
        log.clear();
        c.act(parent, child);
        EXPECT_EQ(log, c.expected);
        // Each case needs a fresh engine. Resetting takes down the scene with its nodes, whose
        // hooks can still write to the log, so it is cleared once more afterwards.
        Engine::resetForTests();
        log.clear();
    }
}

TEST_F(NodeTest, CleanupStopsActionsAndSchedules)
{
    runScene(kFrame);
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->schedule([&calls](float) { ++calls; }, "tick");
    node->runAction(pf::MoveBy::create(1.0f, Vec2(30.0f, 0.0f)));
    // Removal gives up the parent's hold, and the node is inspected and added again afterwards, so
    // the test keeps its own reference until the end.
    node->retain();
    Engine::getInstance()->step(kFrame);
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
    // Coming back on stage must not revive what cleanup stopped: after a second frame there is
    // still one call and x is still 1, the result of the first frame (30 units × 1/30).
    scene->addChild(node);
    Engine::getInstance()->step(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1.0f);
    node->release();
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsTheMoveGoingUnderTheNewParent)
{
    runScene(kFrame);
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    Node* node = Node::create();
    first->addChild(node);
    int calls = 0;
    node->schedule([&calls](float) { ++calls; }, "tick");
    node->runAction(pf::MoveBy::create(1.0f, Vec2(30.0f, 0.0f)));
    for (int i = 0; i < 10; ++i) {
        Engine::getInstance()->step(kFrame);
    }
    // Bridges the moment without a parent. Once the second parent holds the node, the release
    // below gives this reference back.
    node->retain();
    // Passing false leaves the schedule and the move attached to the node, so they can carry on
    // under the new parent.
    node->removeFromParentAndCleanup(false);
    second->addChild(node);
    node->release();
    // The 10 frames before the switch and these 20 add up to 30 calls and one full second, so the
    // move ends here and no action is left running.
    for (int i = 0; i < 20; ++i) {
        Engine::getInstance()->step(kFrame);
    }
    EXPECT_EQ(calls, 30);
    // Compared exactly: the finished move has to land on its end point, with no rounding left over
    // from thirty small steps.
    EXPECT_EQ(node->getPositionX(), 30.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeTest, PauseAndResumeHoldOnlyThisNode)
{
    runScene(kFrame);
    Node* parent = Node::create();
    Node* child = Node::create();
    scene->addChild(parent);
    parent->addChild(child);
    int parentCalls = 0, childCalls = 0;
    parent->schedule([&parentCalls](float) { ++parentCalls; }, "tick");
    child->schedule([&childCalls](float) { ++childCalls; }, "tick");
    parent->runAction(pf::MoveBy::create(1.0f, Vec2(30.0f, 0.0f)));
    // Pausing does not pass down the tree: in the next frame the child's schedule fires while the
    // parent's schedule and move stand still.
    parent->pause();
    Engine::getInstance()->step(kFrame);
    EXPECT_EQ(parentCalls, 0);
    EXPECT_EQ(childCalls, 1);
    EXPECT_EQ(parent->getPositionX(), 0.0f);
    // The paused frame is not made up for: one step after resuming gives one call and one unit,
    // not two.
    parent->resume();
    Engine::getInstance()->step(kFrame);
    EXPECT_EQ(parentCalls, 1);
    EXPECT_FLOAT_EQ(parent->getPositionX(), 1.0f);
}

TEST_F(NodeTest, SchedulesAndActionsOfANodeOffStageWaitForItsEntry)
{
    runScene(kFrame);
    Node* node = Node::create();
    node->retain();
    int calls = 0;
    // A node without a parent accepts schedules and actions, but they are held until it enters a
    // running scene.
    node->schedule([&calls](float) { ++calls; }, "tick");
    node->runAction(pf::MoveBy::create(1.0f, Vec2(30.0f, 0.0f)));
    Engine::getInstance()->step(kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    scene->addChild(node);
    // The first frame on stage counts as the first for both: x becomes 1, not 2, so the frame
    // spent waiting is lost rather than caught up.
    Engine::getInstance()->step(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1.0f);
    node->release();
}

TEST_F(NodeTest, OpacityCascades)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    // Displayed opacity is the node's own scaled by what its parent passes down: 128 × 128 / 255
    // is about 64.25, giving 64 for the child. The grandchild's own 255 scaled by 64 stays 64.
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    // The switch governs what a node hands to its children, not what it receives: the grandchild
    // returns to its own 255, while the child still shows 64.
    child->setCascadeOpacityEnabled(false);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);

    // Colour, unlike opacity, does not cascade until it is enabled. Turning it on applies the
    // colour already set, so the white child shows red with no further setColor call.
    parent->setColor(pf::Color3B(255, 0, 0));
    EXPECT_EQ(child->getDisplayedColor(), pf::Color3B::WHITE);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), pf::Color3B(255, 0, 0));
}

TEST_F(NodeTest, DrawsBelowThenSelfThenAboveAndSkipsInvisibleSubtrees)
{
    std::vector<std::string> order;
    DrawOrderNode* root = DrawOrderNode::create("root", &order);
    root->addChild(DrawOrderNode::create("z1", &order), 1);
    // A negative z draws beneath the parent; 0 and above draw over it, with equal values in the
    // order they were added.
    root->addChild(DrawOrderNode::create("zm1", &order), -1);
    root->addChild(DrawOrderNode::create("z0a", &order), 0);
    root->addChild(DrawOrderNode::create("z0b", &order), 0);
    DrawOrderNode* hidden = DrawOrderNode::create("hidden", &order);
    hidden->addChild(DrawOrderNode::create("underHidden", &order));
    hidden->setVisible(false);
    // At -2 this subtree would draw before everything else if it were visible; neither its name
    // nor its child's may appear.
    root->addChild(hidden, -2);
    pf::HeadlessBackend backend;
    // Visited directly with neutral inherited values, so neither a scene nor an engine frame is
    // needed.
    root->visit(backend, pf::AffineTransform::IDENTITY, 255, pf::Color3B::WHITE);
    EXPECT_EQ(order, (std::vector<std::string>{"zm1", "root", "z0a", "z0b", "z1"}));
}

namespace {
// Tries to change its parent's tree while being drawn.
class MeddlingNode : public Node {
public:
    static MeddlingNode* create()
    {
        auto* node = new MeddlingNode();
        node->init();
        node->autorelease();
        return node;
    }
    // Runs while the parent's visit is walking its children, so changing that list here could
    // upset the walk. Both calls have to be refused, each with one log line, which gives the count
    // of 2 and leaves the single child in place.
    void draw(pf::RenderBackend&, const pf::AffineTransform&) override
    {
        getParent()->addChild(Node::create());
        removeFromParent();
    }
};
} // namespace

TEST_F(NodeTest, TreeEditsDuringDrawAreRefused)
{
    captureLog();
    Node* root = Node::create();
    root->addChild(MeddlingNode::create());
    pf::HeadlessBackend backend;
    root->visit(backend, pf::AffineTransform::IDENTITY, 255, pf::Color3B::WHITE);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(logLines.size(), 2u);
    // The refusal lasts only as long as the drawing: once visit has returned, the tree can be
    // edited again.
    root->removeAllChildren();
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

namespace {
// On enter, removes the sibling after it (tests the snapshot walk).
class SiblingRemover : public Node {
public:
    static SiblingRemover* create(HookLog* log)
    {
        auto* node = new SiblingRemover();
        node->init();
        node->m_log = log;
        node->autorelease();
        return node;
    }
    // The base call comes first, so this node has entered before it edits the list its parent is
    // still walking. The victim stands next in that walk, and the latecomer joins a parent that is
    // already running.
    void onEnter() override
    {
        Node::onEnter();
        m_log->push_back("remover:onEnter");
        getParent()->removeChildByName("victim");
        getParent()->addChild(RecordingNode::create("latecomer", m_log));
    }

private:
    HookLog* m_log = nullptr;
};
} // namespace

TEST_F(NodeTest, HooksThatEditTheTreeDuringAWalk)
{
    runScene(kFrame);
    Node* parent = Node::create();
    parent->addChild(SiblingRemover::create(&log));
    parent->addChild(RecordingNode::create("victim", &log), 0, "victim");
    log.clear();
    // Starts the entry walk. The victim is removed before it has entered, so it logs cleanup but
    // no exit hooks.
    scene->addChild(parent);
    // The victim left before its turn; the latecomer got its hooks from addChild.
    EXPECT_EQ(log, (HookLog{"remover:onEnter", "victim:cleanup", "latecomer:onEnter",
                            "latecomer:onEnterTransitionDidFinish"}));
    // The remover and the latecomer.
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}

TEST_F(NodeTest, GetSceneFindsTheRoot)
{
    // A local scene that is not run: the lookup works by parentage alone, from b through a to the
    // root, and needs no stage.
    pf::Scene* scene = pf::Scene::create();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    a->addChild(b);
    EXPECT_EQ(b->getScene(), scene);
    // A node with no scene above it yields null.
    EXPECT_EQ(Node::create()->getScene(), nullptr);
}

TEST_F(NodeTest, PositionSettersRouteThroughTheVirtualOne)
{
    // Counts calls to the virtual setter. Overriding one overload hides the others, so the using
    // line is needed for the two-float call below to resolve to Node's version.
    struct Counting : Node {
        int calls = 0;
        using Node::setPosition;
        void setPosition(const Vec2& p) override
        {
            ++calls;
            Node::setPosition(p);
        }
    } node;
    // Each of the three setters must reach the override exactly once. The single-axis ones keep
    // the other coordinate: (1, 2) becomes (5, 2), then (5, 6).
    node.setPosition(1.0f, 2.0f);
    node.setPositionX(5.0f);
    node.setPositionY(6.0f);
    EXPECT_EQ(node.calls, 3);
    EXPECT_EQ(node.getPosition(), Vec2(5.0f, 6.0f));
}

TEST_F(NodeTest, ListenersPauseOffStageAndGoWithCleanup)
{
    runScene(kFrame);
    Node* node = Node::create();
    node->retain();
    scene->addChild(node);
    pf::EventDispatcher* dispatcher = Engine::getInstance()->getEventDispatcher();
    int heard = 0;
    dispatcher->addNodeListener(pf::CustomListener::create("ping", [&heard](pf::EventCustom*) { ++heard; }), node);
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);
    // Without cleanup the listener stays registered but is silent off stage. Adding the node again
    // wakes it, so heard goes from 1 to 2 with no new registration.
    node->removeFromParentAndCleanup(false);
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);
    scene->addChild(node);
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 2);
    // Pausing the node silences its listener even while it is on stage.
    node->pause();
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 2);
    node->resume();
    // This removal does clean up, which takes the listener out of the dispatcher altogether, so
    // the count falls to 0 while the node itself is still held by the test.
    node->removeFromParent();
    EXPECT_EQ(dispatcher->getListenerCount(pf::EventListener::Type::CUSTOM, "ping"), 0u);
    node->release();
}
