/*
 * Checks that a ParamEvent carries two untyped pointers, null allowed, and that a listener gets
 * both of them unchanged through the dispatcher.
 */
#include "foundation/ParamEvent.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "support/GameTestSupport.h"

namespace {

class ParamEventTest : public ::testing::Test
{
protected:
    void TearDown() override { GameTestSupport::resetAll(); }
};

TEST_F(ParamEventTest, BothPayloadsMayBeNull)
{
    ParamEvent event("name", nullptr, nullptr);
    EXPECT_EQ("name", event.getEventName());
    EXPECT_EQ(nullptr, event.getUserData());
    EXPECT_EQ(nullptr, event.getParam2());
}

TEST_F(ParamEventTest, ListenersReceiveBothPayloads)
{
    int first = 1;
    int second = 2;
    void* seenUserData = nullptr;
    void* seenParam2 = nullptr;
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    dispatcher->addCustomListener("waiting_panel_timeout", [&](pf::EventCustom* e) {
        // The callback is handed a pf::EventCustom pointer, and the cast recovers the ParamEvent
        // with its second payload. If it fails, the assertion leaves the callback and the seen
        // pointers stay null.
        auto* pe = dynamic_cast<ParamEvent*>(e);
        ASSERT_NE(nullptr, pe);
        seenUserData = pe->getUserData();
        seenParam2 = pe->getParam2();
    });
    ParamEvent event("waiting_panel_timeout", &first, &second);
    dispatcher->dispatchEvent(&event);
    EXPECT_EQ(&first, seenUserData);
    EXPECT_EQ(&second, seenParam2);
}

} // namespace
