/*
 * Tests a pool of skeleton nodes for one skeleton, and the registry that finds such a pool by a
 * node's name. A node is made ahead by precreate or on demand by createInstance, handed out, and
 * queued again by releaseInstance. The tests tell nodes in existence (getAllCount) from nodes
 * waiting (getFreeCount) and follow single nodes by pointer. Fixture skeleton files stand behind
 * the pools, and a name without files covers the failing path.
 */
#include "foundation/SpinePool.h"

#include "platform/actions/Delay.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"
#include "platform/skeleton/SkeletonNode.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kHero = "Spines/hero";
const char* const kMissing = "Spines/nobody";

class SpinePoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pf::FileSystem::getInstance()->setAssetRoot(std::string(ZORVANE_TEST_FIXTURES) + "/shell");
    }
    void TearDown() override
    {
        GameTestSupport::resetAll();
    }

    // Matches the plain function pointer the pool accepts, so state travels through the untyped
    // pointer, which must point to a vector of node pointers.
    static void countNew(pf::SkeletonNode* node, void* data)
    {
        static_cast<std::vector<pf::SkeletonNode*>*>(data)->push_back(node);
    }
};

TEST_F(SpinePoolTest, PrecreateMakesWhatIsMissingCountingNodesHandedOut)
{
    SpineItemPool pool(kHero);
    // Even a count of 0 leaves one node in the pool.
    EXPECT_TRUE(pool.precreate(0));
    EXPECT_EQ(pool.getAllCount(), 1u);
    EXPECT_EQ(pool.getFreeCount(), 1u);

    pool.precreate(3);
    pf::SkeletonNode* out1 = pool.createInstance();
    pf::SkeletonNode* out2 = pool.createInstance();
    ASSERT_NE(out1, nullptr);
    ASSERT_NE(out2, nullptr);
    EXPECT_EQ(pool.getFreeCount(), 1u);

    // The count is a total that includes nodes handed out: 3 exist and 2 of them are out, so 2
    // more are made and the free count goes from 1 to 3.
    EXPECT_TRUE(pool.precreate(5));
    EXPECT_EQ(pool.getAllCount(), 5u);
    EXPECT_EQ(pool.getFreeCount(), 3u);
    // Asking for fewer than exist builds nothing and discards nothing.
    EXPECT_TRUE(pool.precreate(2));
    EXPECT_EQ(pool.getAllCount(), 5u);
}

TEST_F(SpinePoolTest, NodesAreHandedOutOldestFirstAndNamedAfterTheSkeleton)
{
    SpineItemPool pool(kHero);
    pool.precreate(2);
    pf::SkeletonNode* a = pool.createInstance();
    pf::SkeletonNode* b = pool.createInstance();
    EXPECT_EQ(a->getName(), kHero);
    // Released in reverse, so b has waited longer and must be handed out first.
    pool.releaseInstance(b);
    pool.releaseInstance(a);
    EXPECT_EQ(pool.createInstance(), b);
    EXPECT_EQ(pool.createInstance(), a);
}

TEST_F(SpinePoolTest, AnEmptyPoolBuildsAtOnceAndRunsTheBrandNewCallback)
{
    std::vector<pf::SkeletonNode*> made;
    SpineItemPool pool(kHero);
    pool.setBrandNewCallback(&SpinePoolTest::countNew, &made);
    pf::SkeletonNode* node = pool.createInstance();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(made, std::vector<pf::SkeletonNode*>{node});
    EXPECT_EQ(pool.getAllCount(), 1u);
    EXPECT_EQ(pool.getFreeCount(), 0u);
    // The pool's reference keeps it alive past the frame's autorelease drain.
    pf::Engine::getInstance()->step(0.0f);
    EXPECT_EQ(node->getName(), kHero);
    // After the frame the pool's reference is the only one left.
    EXPECT_EQ(node->getReferenceCount(), 1u);
}

TEST_F(SpinePoolTest, ReleaseDetachesWithoutCleanupAndQueuesOnce)
{
    SpineItemPool pool(kHero);
    pf::SkeletonNode* node = pool.createInstance();
    pf::Node* parent = pf::Node::create();
    parent->addChild(node);
    // The action is a probe: removal with cleanup would drop it, so finding it still there shows a
    // plain detach.
    node->runAction(pf::Delay::create(1.0f));
    pool.releaseInstance(node);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "removed without cleanup";
    // Queued twice, the same node could be handed out to two users at once.
    pool.releaseInstance(node);
    EXPECT_EQ(pool.getFreeCount(), 1u);
}

TEST_F(SpinePoolTest, HandingOutResetsTheNode)
{
    SpineItemPool pool(kHero);
    pf::SkeletonNode* node = pool.createInstance();
    node->setPosition(pf::Vec2(40.0f, 50.0f));
    node->setScale(2.5f);
    node->setOpacity(10);
    node->setTimeScale(3.0f);
    // Release leaves actions on the node, so it is the next hand-out that has to clear this one
    // along with the changed transform, opacity and time scale.
    node->runAction(pf::Delay::create(1.0f));
    ASSERT_NE(node->setAnimation(0, "run", true), nullptr);
    pool.releaseInstance(node);

    ASSERT_EQ(pool.createInstance(), node);
    EXPECT_EQ(node->getPosition(), pf::Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.0f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node->getTimeScale(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    ASSERT_NE(node->getCurrent(0), nullptr) << "tracks are kept";
}

TEST_F(SpinePoolTest, ANodeThePoolDidNotMakeIsRefused)
{
    SpineItemPool pool(kHero);
    pool.precreate(1);
    pf::SkeletonNode* stranger = pf::SkeletonNode::createWithFiles("Spines/hero.json", "Spines/hero.atlas");
    ASSERT_NE(stranger, nullptr);
    // Carries the pool's name, so the registry routes it to the right pool; the refusal must come
    // from the pool not knowing this node.
    stranger->setName(kHero);
    pf::Node* parent = pf::Node::create();
    // Held by the test, so that the parent, and the stranger with it, goes away at the explicit
    // release and not earlier.
    parent->retain();
    parent->addChild(stranger);

    pool.releaseInstance(stranger);
    SpinePool::getInstance()->createSubPool(kHero, 1, nullptr, nullptr);
    SpinePool::getInstance()->releaseInstance(stranger);

    EXPECT_EQ(pool.getFreeCount(), 1u);
    EXPECT_EQ(SpinePool::getInstance()->getSubPool(kHero)->getFreeCount(), 1u);
    EXPECT_EQ(stranger->getParent(), parent);
    // The stranger dies with its parent; the pools still hand out only their own.
    parent->release();
    pf::Engine::getInstance()->step(0.0f);
    SpineItemPool* registered = SpinePool::getInstance()->getSubPool(kHero);
    EXPECT_TRUE(registered->isPoolNode(SpinePool::getInstance()->createInstance(kHero)));
    EXPECT_TRUE(pool.isPoolNode(pool.createInstance()));
}

TEST_F(SpinePoolTest, AMissingSkeletonYieldsNull)
{
    SpineItemPool pool(kMissing);
    // No node can be built without the skeleton files: precreate reports false and leaves the
    // counts at 0.
    EXPECT_FALSE(pool.precreate(3));
    EXPECT_EQ(pool.getAllCount(), 0u);
    EXPECT_EQ(pool.createInstance(), nullptr);
    EXPECT_EQ(SpinePool::getInstance()->createInstance(kMissing), nullptr);
}

TEST_F(SpinePoolTest, RegistryCreatesPoolsOnceAndRoutesByName)
{
    std::vector<pf::SkeletonNode*> made;
    std::vector<pf::SkeletonNode*> other;
    SpinePool* pools = SpinePool::getInstance();
    pools->createSubPool(kHero, 2, &SpinePoolTest::countNew, &made);
    // The name already has a pool, so the new count and callback are ignored: 2 nodes stay, and
    // "other" stays empty.
    pools->createSubPool(kHero, 5, &SpinePoolTest::countNew, &other);
    SpineItemPool* pool = pools->getSubPool(kHero);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->getAllCount(), 2u);
    EXPECT_EQ(made.size(), 2u);

    pools->createInstance(kHero);
    pools->createInstance(kHero);
    pf::SkeletonNode* c = pools->createInstance(kHero);  // built on the spot
    EXPECT_EQ(made.size(), 3u);
    EXPECT_TRUE(other.empty());
    pools->releaseInstance(c);
    pools->releaseInstance(nullptr);
    // Three nodes exist and two are still out; releasing null changed nothing.
    EXPECT_EQ(pool->getFreeCount(), 1u);

    // A node whose name has no pool is left alone.
    pf::Node* parent = pf::Node::create();
    pf::SkeletonNode* renamed = pools->createInstance(kHero);
    parent->addChild(renamed);
    // The registry looks up the pool by the node's current name, so after the renaming it finds
    // none, although a pool made this node.
    renamed->setName("elsewhere");
    pools->releaseInstance(renamed);
    EXPECT_EQ(renamed->getParent(), parent);

    // A pool made on the spot has no callback and no nodes made in advance.
    pf::SkeletonNode* d = pools->createInstance("Spines/hero");
    EXPECT_NE(d, nullptr);
}

} // namespace
