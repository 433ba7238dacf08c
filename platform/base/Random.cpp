#include "platform/base/Random.h"

#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"

#include <cassert>
#include <random>

namespace pf {

namespace {

// Mersenne twister: its output sequence is fixed by the standard, so seeded runs
// agree across compilers. The mapping to ranges below is our own for the same
// reason (the standard distributions are implementation-defined).
std::mt19937 s_engine(Random::kDefaultSeed);
bool s_resetHookAdded = false;

// Tests reseed through the Engine's reset; the hook is added on first use.
std::mt19937& generator()
{
    if (!s_resetHookAdded) {
        s_resetHookAdded = true;
        ResetHooks::add("pf.Random", [] { Random::resetForTests(); });
    }
    return s_engine;
}

} // namespace

void Random::seed(uint32_t value)
{
    generator().seed(value);
}

uint32_t Random::nextUInt()
{
    return static_cast<uint32_t>(generator()());
}

int Random::nextInt(int lo, int hi)
{
    assert(lo <= hi && "Random::nextInt: lo must not exceed hi");
    if (lo >= hi) {
        if (lo > hi)
            logError("Random::nextInt(%d, %d): empty range, pass lo <= hi", lo, hi);
        return lo;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1u;
    // Multiply-shift maps 32 random bits onto the span without modulo clustering.
    const uint64_t offset = (static_cast<uint64_t>(nextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(offset));
}

float Random::next01()
{
    // 24 bits fill a float mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(nextUInt() >> 8) * (1.0f / 16777216.0f);
}

float Random::nextFloat(float lo, float hi)
{
    if (lo == hi)
        return lo;
    const float value = lo + (hi - lo) * next01();
    // Rounding of lo + span * t can reach hi; keep the upper bound open.
    if ((hi > lo && value >= hi) || (hi < lo && value <= hi))
        return lo;
    return value;
}

void Random::resetForTests()
{
    s_engine.seed(kDefaultSeed);
}

} // namespace pf
