/*
 * Checks how key presses and releases reach listeners through the engine's EventDispatcher: the
 * numbers behind the key codes, the order in which listeners hear a key, and what happens when one
 * stops or leaves mid-dispatch. Listeners built by the fixture append text to a shared list, which
 * each test compares whole, so an extra, missing or misplaced call fails it. Keys are injected
 * with dispatchKey and the result is read right after, with no engine step in between.
 */
#include "platform/base/ReleasePool.h"
#include "platform/input/KeyCode.h"
#include "platform/input/KeyListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pf::KeyCode;
using pf::KeyListener;

namespace {

class KeyDispatchTest : public EngineFixture {
protected:
    void SetUp() override { dispatcher = pf::Engine::getInstance()->getEventDispatcher(); }

    // An entry reads name, direction, number: recorder("k") hearing KEY_BACK pressed adds
    // "k:down:6". The handlers capture this, so the listener must not be called once the test
    // object is gone.
    KeyListener* recorder(const std::string& name)
    {
        KeyListener* listener = KeyListener::create();
        listener->onKeyPressed = [this, name](KeyCode code, pf::Event*) {
            calls.push_back(name + ":down:" + std::to_string(static_cast<int>(code)));
        };
        listener->onKeyReleased = [this, name](KeyCode code, pf::Event*) {
            calls.push_back(name + ":up:" + std::to_string(static_cast<int>(code)));
        };
        return listener;
    }

    pf::EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(KeyDispatchTest, GameKeyCodesKeepTheirNumbers)
{
    struct Case {
        KeyCode code;
        int number;
    };
    const Case cases[] = {
        {KeyCode::KEY_BACK, 6},        {KeyCode::KEY_BACKSPACE, 7},   {KeyCode::KEY_MENU, 18},
        {KeyCode::KEY_LEFT_ARROW, 26}, {KeyCode::KEY_RIGHT_ARROW, 27}, {KeyCode::KEY_UP_ARROW, 28},
    };
    dispatcher->addFixedListener(recorder("k"), 1);
    for (const Case& c : cases) {
        // One listener serves all the cases, so the list is emptied for each.
        calls.clear();
        dispatcher->dispatchKey(c.code, true);
        dispatcher->dispatchKey(c.code, false);
        const std::string n = std::to_string(c.number);
        EXPECT_EQ(calls, (std::vector<std::string>{"k:down:" + n, "k:up:" + n}));
    }
}

TEST_F(KeyDispatchTest, NodeListenersHearKeysOnlyOnStage)
{
    pf::Scene* scene = pf::Scene::create();
    pf::Engine::getInstance()->runWithScene(scene);
    // runWithScene takes effect on the next step; without this one, the later addChild would not
    // put the node on stage at once.
    pf::Engine::getInstance()->step(1.0f / 30.0f);
    pf::Node* node = pf::Node::create();
    // Nothing in the tree owns the node during the first dispatch; the matching release is at the
    // end.
    node->retain();
    node->setVisible(false); // visibility matters to touches only
    dispatcher->addNodeListener(recorder("node"), node);
    dispatcher->addFixedListener(recorder("fixed"), 1);

    // The node has no parent yet, so only the fixed listener records code 6. Once it is added, the
    // node listener hears 18 ahead of the fixed one with priority 1.
    dispatcher->dispatchKey(KeyCode::KEY_BACK, true);
    scene->addChild(node);
    dispatcher->dispatchKey(KeyCode::KEY_MENU, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed:down:6", "node:down:18", "fixed:down:18"}));
    node->release();
}

TEST_F(KeyDispatchTest, OneSidedListenersAndSelfRemoval)
{
    KeyListener* pressOnly = KeyListener::create();
    // onKeyReleased stays unset, so both releases below must pass over this listener without
    // calling an empty function.
    pressOnly->onKeyPressed = [this](KeyCode, pf::Event*) { calls.push_back("press-only"); };
    dispatcher->addFixedListener(pressOnly, 1);

    KeyListener* once = KeyListener::create();
    // Priority -1 runs this first. On the first release it records, removes itself and stops the
    // event, so "last" hears nothing; the second release then reaches "last".
    once->onKeyReleased = [this, once](KeyCode, pf::Event* e) {
        calls.push_back("once");
        dispatcher->removeListener(once);
        e->stopPropagation();
    };
    dispatcher->addFixedListener(once, -1);
    dispatcher->addFixedListener(recorder("last"), 2);
    // Empties the pool before dispatching, so the listeners must live on through something other
    // than the pool when one removes itself inside its own callback.
    pf::ReleasePool::getInstance()->clear();

    dispatcher->dispatchKey(KeyCode::KEY_BACK, false);
    dispatcher->dispatchKey(KeyCode::KEY_BACK, false);
    dispatcher->dispatchKey(KeyCode::KEY_BACK, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "last:up:6", "press-only", "last:down:6"}));
}
