/*
 * Checks the shared random generator: repeatable sequences, the reset to the default seed, and the
 * bounds of integer and float draws. The generator is one global state, so every draw moves the
 * sequence on for later callers, and a test that needs known values seeds first. Range checks use
 * many draws and look at the extremes as well as the limits.
 */
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

using pf::Random;

namespace {

class RandomTest : public EngineFixture {};

std::vector<uint32_t> draw(int count)
{
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random::nextUInt());
    return out;
}

} // namespace

TEST_F(RandomTest, SameSeedSameSequence)
{
    Random::seed(1234);
    const auto first = draw(32);
    Random::seed(1234);
    EXPECT_EQ(draw(32), first);
    Random::seed(1235);
    EXPECT_NE(draw(32), first);
}

TEST_F(RandomTest, EngineResetRestoresTheDefaultSeed)
{
    Random::seed(99);
    // One draw moves the generator past its start, so the reset has to rewind it.
    Random::nextUInt();
    pf::Engine::resetForTests();
    const auto afterReset = draw(8);
    Random::seed(Random::kDefaultSeed);
    EXPECT_EQ(draw(8), afterReset);
}

TEST_F(RandomTest, IntegersCoverTheInclusiveRange)
{
    struct Range {
        int lo;
        int hi;
    };
    // The last range is all of int, where hi - lo + 1 does not fit an int. Its low end is written
    // as a subtraction because 2147483648 is no int literal.
    const Range ranges[] = {{0, 1}, {1, 6}, {-3, 3}, {5, 5}, {-2147483647 - 1, 2147483647}};
    for (const Range& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.lo << ".." << r.hi);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::nextInt(r.lo, r.hi);
            ASSERT_GE(v, r.lo);
            ASSERT_LE(v, r.hi);
            seen.insert(v);
        }
        // Widened first, since 2147483647 - (-2147483648) overflows int. Only small ranges must be
        // covered in full: -3..3 has to show all 7 values in 2000 draws.
        if (static_cast<long long>(r.hi) - r.lo < 10) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(r.hi - r.lo + 1));
        }
    }
}

TEST_F(RandomTest, FloatsStayInHalfOpenRanges)
{
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float t = Random::next01();
        ASSERT_GE(t, 0.0f);
        ASSERT_LT(t, 1.0f);
        low = std::min(low, t);
        high = std::max(high, t);
        const float f = Random::nextFloat(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LT(f, 4.0f);
    }
    // With 5000 even draws, missing the lowest or highest hundredth is practically impossible.
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(Random::nextFloat(3.0f, 3.0f), 3.0f);
}
