// The one seedable random generator of the engine: every random choice of the
// game comes from here, so a seeded run replays exactly. Game thread only.
#pragma once

#include <cstdint>

namespace pf {

class Random {
public:
    Random() = delete;

    static void seed(uint32_t value);
    // Uniform in [lo, hi], both inclusive; lo > hi is a caller error (returns lo).
    static int nextInt(int lo, int hi);
    // Uniform in [0, 1).
    static float next01();
    // Uniform in [lo, hi); lo == hi gives lo.
    static float nextFloat(float lo, float hi);
    static uint32_t nextUInt();

    // Reseeds with the default seed (the state a fresh process starts in).
    static void resetForTests();

    static constexpr uint32_t kDefaultSeed = 5489u;
};

} // namespace pf
