/*
 * Checks how a CustomListenerList registers callbacks with the engine's event dispatcher, takes
 * them off and puts them back. The tests use real dispatches: a callback from the fixture's
 * recorder appends its tag to a shared log, so the log's contents and order show who heard an
 * event. Counts are read from two sides, the list's own active and suspended totals and the
 * dispatcher's listener count for a name. The last test dispatches nothing and follows reference
 * counts through a single record.
 */
#include "foundation/CustomListenerList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/CustomListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "support/GameTestSupport.h"

namespace {

class CustomListenerListTest : public ::testing::Test
{
protected:
    void TearDown() override { GameTestSupport::resetAll(); }

    pf::EventDispatcher* dispatcher() { return pf::Engine::getInstance()->getEventDispatcher(); }
    void send(const std::string& name) { dispatcher()->dispatchCustomEvent(name); }
    size_t registered(const std::string& name)
    {
        return dispatcher()->getListenerCount(pf::EventListener::Type::CUSTOM, name);
    }

    std::vector<std::string> log;
    // The returned callback keeps a raw pointer to the fixture and its own copy of the tag, so it
    // must not be dispatched once the test object is gone.
    CustomListenerList::Callback recorder(const std::string& tag)
    {
        return [this, tag](pf::EventCustom*) { log.push_back(tag); };
    }
};

TEST_F(CustomListenerListTest, ListenersHearTheirEventFromRegistration)
{
    CustomListenerList list;
    list.listenToCustomEvent("stage_begin", recorder("a"));
    list.listenToCustomEvent("stage_begin", recorder("b"));
    list.listenToCustomEvent("stage_end", recorder("c"));
    send("stage_begin");
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), log);
    EXPECT_EQ(3u, list.getActiveCount());
}

TEST_F(CustomListenerListTest, SuspendedRecordsHearNothingAndComeBackFreshInOrder)
{
    CustomListenerList list;
    list.listenToCustomEvent("e", recorder("a"));
    list.listenToCustomEvent("e", recorder("b"));
    // Kept only to compare addresses after the resume, which must build a new listener. It is not
    // dereferenced, because the record may have dropped this listener by then.
    const pf::EventListener* oldFirst = list.getActive()[0]->getListener();

    list.enableAllCustomEventListeners(false);
    EXPECT_EQ(0u, list.getActiveCount());
    EXPECT_EQ(2u, list.getSuspendedCount());
    EXPECT_EQ(0u, registered("e"));
    send("e");
    EXPECT_TRUE(log.empty());

    // Registered while the owner was away: heard before the resumed ones.
    CustomListenerList other;
    other.listenToCustomEvent("e", recorder("other"));

    list.enableAllCustomEventListeners(true);
    ASSERT_EQ(2u, list.getActiveCount());
    EXPECT_EQ(0u, list.getSuspendedCount());
    EXPECT_NE(nullptr, list.getActive()[0]->getListener());
    EXPECT_NE(oldFirst, list.getActive()[0]->getListener());
    EXPECT_EQ("e", list.getActive()[0]->eventName);
    send("e");
    EXPECT_EQ((std::vector<std::string>{"other", "a", "b"}), log);
}

TEST_F(CustomListenerListTest, RepeatedSuspendOrResumeChangesNothing)
{
    CustomListenerList list;
    list.enableAllCustomEventListeners(false);
    list.enableAllCustomEventListeners(true);
    EXPECT_EQ(0u, list.getActiveCount());

    list.listenToCustomEvent("e", recorder("a"));
    list.enableAllCustomEventListeners(true); // nothing suspended
    EXPECT_EQ(1u, registered("e"));
    list.enableAllCustomEventListeners(false);
    // A second suspend must not store the record again: that would make the count below 2 and
    // leave two registrations after the resume.
    list.enableAllCustomEventListeners(false);
    EXPECT_EQ(1u, list.getSuspendedCount());
    list.enableAllCustomEventListeners(true);
    EXPECT_EQ(1u, registered("e"));
}

TEST_F(CustomListenerListTest, RemoveAllUnregistersBothLists)
{
    CustomListenerList list;
    list.listenToCustomEvent("e", recorder("active"));
    list.listenToCustomEvent("f", recorder("suspended"));
    list.enableAllCustomEventListeners(false);
    // Leaves two suspended records, "e" and "f", beside one active "e", so the removal has
    // something to empty in both lists.
    list.listenToCustomEvent("e", recorder("active"));
    list.removeAllCustomEventListeners();
    EXPECT_EQ(0u, list.getActiveCount());
    EXPECT_EQ(0u, list.getSuspendedCount());
    EXPECT_EQ(0u, registered("e"));
    // A record left behind in the suspended list would be registered again here and show up in the
    // log.
    list.enableAllCustomEventListeners(true);
    send("e");
    send("f");
    EXPECT_TRUE(log.empty());
}

TEST_F(CustomListenerListTest, DestroyingTheListUnregisters)
{
    {
        CustomListenerList list;
        list.listenToCustomEvent("e", recorder("a"));
    }
    EXPECT_EQ(0u, registered("e"));
    send("e");
    EXPECT_TRUE(log.empty());
}

TEST_F(CustomListenerListTest, OwnerDestroyedInsideItsOwnHandler)
{
    auto* list = new CustomListenerList();
    list->listenToCustomEvent("e", [&](pf::EventCustom*) {
        log.push_back("first");
        // Destroys the list while the dispatcher is still inside this callback. "second" is
        // registered for the same event but loses its listener before its turn, so it stays out of
        // the log.
        delete list;
    });
    list->listenToCustomEvent("e", recorder("second"));
    send("e");
    EXPECT_EQ((std::vector<std::string>{"first"}), log);
    EXPECT_EQ(0u, registered("e"));
}

TEST_F(CustomListenerListTest, RecordHoldsOneReferenceOnItsListener)
{
    pf::CustomListener* a = pf::CustomListener::create("x", [](pf::EventCustom*) {});
    pf::CustomListener* b = pf::CustomListener::create("x", [](pf::EventCustom*) {});
    // The test's own references keep both listeners alive through the count checks; the two
    // releases at the end give them back.
    a->retain();
    b->retain();
    // The starting counts are measured, not assumed, so the checks below depend only on what the
    // record adds or drops.
    const unsigned baseA = a->getReferenceCount();
    const unsigned baseB = b->getReferenceCount();
    {
        tagCUSTOM_LISTENER_ITEM record("x", [](pf::EventCustom*) {}, a);
        EXPECT_EQ(baseA + 1, a->getReferenceCount());
        record.setListener(a); // already held: unchanged
        EXPECT_EQ(baseA + 1, a->getReferenceCount());
        record.setListener(b);
        EXPECT_EQ(baseA, a->getReferenceCount());
        EXPECT_EQ(baseB + 1, b->getReferenceCount());
        record.setListener(nullptr);
        EXPECT_EQ(baseB, b->getReferenceCount());
        EXPECT_EQ(nullptr, record.getListener());
        // Gives the record a listener again, so that its destructor has a reference to drop at the
        // end of the scope.
        record.setListener(a);
    }
    EXPECT_EQ(baseA, a->getReferenceCount());
    a->release();
    b->release();
}

} // namespace
