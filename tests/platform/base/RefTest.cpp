// Reference counting, the create() pattern and the autorelease pool.
#include <gtest/gtest.h>

#include "platform/base/Ref.h"
#include "platform/base/ReleasePool.h"
#include "support/EngineFixture.h"

namespace {

// Reports its own destruction through a counter that the test owns and that must outlive the
// object. With a null counter it dies unreported.
class Counted : public pf::Ref {
public:
    explicit Counted(int* deaths = nullptr) : m_deaths(deaths) {}
    ~Counted() override
    {
        if (m_deaths) {
            ++*m_deaths;
        }
    }

private:
    int* m_deaths;
};

// init() fails when asked to; counts constructions and deaths.
class Failing : public pf::Ref {
public:
    // Supplies the static create(). As the tests below show, it runs init(), hands a good object
    // to the release pool, and destroys a failed one and returns null.
    PF_CREATE(Failing)
    bool init() { return !s_fail; }
    ~Failing() override { ++s_deaths; }
    // Static because create() takes no arguments. The values last from test to test, so a test
    // sets them before use.
    static bool s_fail;
    static int s_deaths;
};
bool Failing::s_fail = false;
int Failing::s_deaths = 0;

// Autoreleases a new object from its destructor.
class Chaining : public pf::Ref {
public:
    explicit Chaining(int* deaths, int depth) : m_deaths(deaths), m_depth(depth) {}
    ~Chaining() override
    {
        ++*m_deaths;
        // The new object enters the pool while the pool is being cleared, so clear() has to go on
        // until nothing is left.
        if (m_depth > 0) {
            (new Chaining(m_deaths, m_depth - 1))->autorelease();
        }
    }

private:
    int* m_deaths;
    int m_depth;
};

// Calls code from its destructor that holds the object for a moment.
class Guarding : public pf::Ref {
public:
    explicit Guarding(int* deaths) : m_deaths(deaths) {}
    ~Guarding() override
    {
        ++*m_deaths;
        // The guard takes and drops a reference on an object whose count has already run out. If
        // that drop deleted again, the counter would reach 2.
        pf::RefGuard hold(this);
    }

private:
    int* m_deaths;
};

class RefTest : public EngineFixture {};

} // namespace

TEST_F(RefTest, CountStartsAtOneAndDeletesAtZero)
{
    int deaths = 0;
    auto* object = new Counted(&deaths);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    EXPECT_EQ(deaths, 0);
    object->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefTest, ADestructorMayHoldItsObjectWithoutReviving)
{
    int deaths = 0;
    (new Guarding(&deaths))->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefTest, CreateRunsInitAndAutoreleases)
{
    Failing::s_fail = false;
    Failing::s_deaths = 0;
    Failing* made = Failing::create();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(pf::ReleasePool::getInstance()->contains(made));
    pf::ReleasePool::getInstance()->clear();
    EXPECT_EQ(Failing::s_deaths, 1);

    Failing::s_fail = true;
    EXPECT_EQ(Failing::create(), nullptr);
    // The failed object dies inside create(), which is why the count rises without another
    // clear().
    EXPECT_EQ(Failing::s_deaths, 2);
    EXPECT_EQ(pf::ReleasePool::getInstance()->getObjectCount(), 0u);
    Failing::s_fail = false;
}

TEST_F(RefTest, PoolKeepsRetainedObjectsAndDrainsChains)
{
    int deaths = 0;
    auto* kept = new Counted(&deaths);
    kept->autorelease();
    // Now two references, one for the pool and one for the test. Clearing takes only the first.
    kept->retain();
    (new Chaining(&deaths, 3))->autorelease();
    pf::ReleasePool::getInstance()->clear();
    EXPECT_EQ(deaths, 4);  // the chain, not the retained object
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(pf::ReleasePool::getInstance()->getObjectCount(), 0u);
    kept->release();
    EXPECT_EQ(deaths, 5);
}
