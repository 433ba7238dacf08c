// Tree edits and scene switches requested from inside lifecycle hooks: the order
// of the hooks, each at most once per enter, and nothing used after it is freed
// (every node here is owned by its parent or the engine alone).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "platform/base/ReleasePool.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/RecordingNode.h"
#include "support/RecordingScene.h"

using pf::Engine;

namespace {

// "P:x C:xs" -> {"P:onExit", "C:onExitTransitionDidStart"}.
HookLog hooks(const std::string& text)
{
    static const std::map<std::string, std::string> names = {
        {"e", "onEnter"}, {"f", "onEnterTransitionDidFinish"}, {"xs", "onExitTransitionDidStart"},
        {"x", "onExit"},  {"c", "cleanup"},                     {"dtor", "dtor"}};
    HookLog log;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        const size_t colon = item.find(':');
        log.push_back(item.substr(0, colon + 1) + names.at(item.substr(colon + 1)));
    }
    return log;
}

// Per node: exit-start, exit and cleanup at most once since its last enter, in that order.
void expectExitOrder(const HookLog& log)
{
    std::map<std::string, int> stage; // 0 entered, 1 exit started, 2 exited, 3 cleaned up
    const std::map<std::string, int> rank = {
        {"onExitTransitionDidStart", 1}, {"onExit", 2}, {"cleanup", 3}};
    for (const std::string& entry : log) {
        const size_t colon = entry.find(':');
        const std::string node = entry.substr(0, colon);
        const std::string hook = entry.substr(colon + 1);
        if (hook == "onEnter") {
            stage[node] = 0;
        } else if (rank.count(hook)) {
            EXPECT_LT(stage[node], rank.at(hook)) << entry << " out of order or repeated";
            stage[node] = rank.at(hook);
        }
    }
}

class HookReentryTest : public EngineFixture {
protected:
    // S (running scene) -> G -> P -> {C, D}; P is attached to G unless `attached`
    // is false, then only built. Frames are stepped so that the pool holds none
    // of them: each lives by its parent alone.
    void buildTree(bool attached)
    {
        runScene();
        g = RecordingNode::create("G", &log);
        p = RecordingNode::create("P", &log);
        c = RecordingNode::create("C", &log);
        d = RecordingNode::create("D", &log);
        p->addChild(c);
        p->addChild(d);
        scene->addChild(g);
        if (attached) {
            g->addChild(p);
        } else {
            p->retain();
        }
        steps(1);
        log.clear();
    }

    HookLog log;
    RecordingNode* g = nullptr;
    RecordingNode* p = nullptr;
    RecordingNode* c = nullptr;
    RecordingNode* d = nullptr;
};

struct TreeCase {
    const char* name;
    bool enterTrigger; // true: G adds P; false: G removes P (with cleanup)
    const char* hook;  // C's hook that edits
    const char* edit;  // "remove P", "remove G", "add E to P"
    const char* expected;
};

TEST_F(HookReentryTest, TreeEditsFromEveryHook)
{
    const TreeCase cases[] = {
        {"exit-start removes P", false, "onExitTransitionDidStart", "remove P",
         "P:xs C:xs P:x C:x D:xs D:x P:c C:c D:c"},
        {"exit removes P", false, "onExit", "remove P", "P:xs C:xs D:xs P:x C:x P:c C:c D:x D:c"},
        {"cleanup removes P", false, "cleanup", "remove P", "P:xs C:xs D:xs P:x C:x D:x P:c C:c D:c"},
        {"exit-start adds a child", false, "onExitTransitionDidStart", "add E to P",
         "P:xs C:xs E:e E:f D:xs P:x C:x D:x E:xs E:x P:c C:c D:c E:c"},
        {"exit-start removes G", false, "onExitTransitionDidStart", "remove G",
         "P:xs C:xs G:xs G:x P:x C:x D:xs D:x G:c P:c C:c D:c"},
        {"enter removes P", true, "onEnter", "remove P", "P:e C:e P:xs C:xs P:x C:x P:c C:c D:c"},
        {"enter-finished removes P", true, "onEnterTransitionDidFinish", "remove P",
         "P:e C:e D:e P:f C:f P:xs C:xs D:xs P:x C:x D:x P:c C:c D:c"},
        {"enter removes G", true, "onEnter", "remove G",
         "P:e C:e G:xs P:xs C:xs G:x P:x C:x G:c P:c C:c D:c"},
    };
    for (const TreeCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        buildTree(!tc.enterTrigger);
        const std::string edit = tc.edit;
        RecordingNode* parent = p;
        RecordingNode* grand = g;
        HookLog* shared = &log;
        c->editAt(tc.hook, [edit, parent, grand, shared] {
            if (edit == "remove P") {
                parent->removeFromParent();
            } else if (edit == "remove G") {
                grand->removeFromParent();
            } else {
                parent->addChild(RecordingNode::create("E", shared));
            }
        });
        if (tc.enterTrigger) {
            g->retain(); // stays for the add; the edit may take it off the scene
            g->addChild(p);
            p->release();
            g->release();
        } else {
            g->removeChild(p);
        }
        EXPECT_EQ(log, hooks(tc.expected));
        expectExitOrder(log);
        steps(2);
        pf::Engine::resetForTests();
    }
}

// A child that takes its parent off the stage from onEnter stops the parent's
// enter walk: later children are not entered and the parent stays paused.
TEST_F(HookReentryTest, AParentTakenOffInAChildsEnterStaysPaused)
{
    buildTree(false);
    int ticks = 0;
    p->schedule([&ticks](float) { ++ticks; }, "tick");
    RecordingNode* parent = p;
    c->editAt("onEnter", [parent] { parent->removeFromParentAndCleanup(false); });
    g->addChild(p);
    EXPECT_EQ(log, hooks("P:e C:e P:xs C:xs P:x C:x"));
    EXPECT_FALSE(d->isRunning());
    steps(3);
    EXPECT_EQ(ticks, 0);
    // Shown again, it goes on.
    g->addChild(p);
    steps(1);
    EXPECT_EQ(ticks, 1);
    p->release();
}

// Scene switches requested from the hooks of a switch apply at the next switch
// point, the last request winning; the scenes in between are entered, then leave.
struct SwitchCase {
    const char* name;
    bool push;        // B is pushed over A (else it replaces A)
    const char* who;  // "A", "A.child" or "B": whose hook requests
    const char* hook;
    bool pop;         // the request: pop (else replace with C)
    const char* expected;
    const char* running; // after two frames
};

TEST_F(HookReentryTest, SceneSwitchesFromEveryHook)
{
    const char* replaceAB = "A:xs A.child:xs A:x A.child:x A:c A.child:c A:dtor ";
    const std::string bThenC = "B:e B:f B:xs B:x B:c B:dtor C:e C:f";
    const SwitchCase cases[] = {
        {"outgoing exit-start replaces", false, "A", "onExitTransitionDidStart", false, "", "C"},
        {"outgoing exit replaces", false, "A", "onExit", false, "", "C"},
        {"outgoing cleanup replaces", false, "A", "cleanup", false, "", "C"},
        {"outgoing child's exit replaces", false, "A.child", "onExit", false, "", "C"},
        {"incoming enter replaces", false, "B", "onEnter", false, "", "C"},
        {"incoming enter-finished replaces", false, "B", "onEnterTransitionDidFinish", false, "", "C"},
        {"covered exit pops", true, "A", "onExit", true,
         "A:xs A.child:xs A:x A.child:x B:e B:f B:xs B:x B:c B:dtor A:e A.child:e A:f A.child:f C:dtor", "A"},
        {"incoming enter pops", true, "B", "onEnter", true,
         "A:xs A.child:xs A:x A.child:x B:e B:f B:xs B:x B:c B:dtor A:e A.child:e A:f A.child:f C:dtor", "A"},
    };
    for (const SwitchCase& sc : cases) {
        SCOPED_TRACE(sc.name);
        engine = Engine::getInstance();
        RecordingScene* a = RecordingScene::create("A", &log);
        RecordingNode* aChild = RecordingNode::create("A.child", &log);
        a->addChild(aChild);
        engine->runWithScene(a);
        steps(1);
        log.clear();
        RecordingScene* b = RecordingScene::create("B", &log);
        RecordingScene* next = RecordingScene::create("C", &log);
        next->retain(); // taken by the request only
        const bool pop = sc.pop;
        auto request = [pop, next] {
            if (pop) {
                Engine::getInstance()->popScene();
            } else {
                Engine::getInstance()->replaceScene(next);
            }
        };
        const std::string who = sc.who;
        if (who == "A") {
            a->editAt(sc.hook, request);
        } else if (who == "A.child") {
            aChild->editAt(sc.hook, request);
        } else {
            b->editAt(sc.hook, request);
        }
        if (sc.push) {
            engine->pushScene(b);
        } else {
            engine->replaceScene(b);
        }
        pf::ReleasePool::getInstance()->clear(); // B lives by the engine's stack alone
        steps(2);
        next->release();
        const std::string expected = *sc.expected ? std::string(sc.expected) : replaceAB + bThenC;
        EXPECT_EQ(log, hooks(expected));
        expectExitOrder(log);
        ASSERT_NE(engine->getRunningScene(), nullptr);
        EXPECT_EQ(engine->getRunningScene(), sc.running == std::string("A") ? static_cast<pf::Scene*>(a) : next);
        pf::Engine::resetForTests();
        log.clear();
    }
}

} // namespace
