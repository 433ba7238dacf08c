// The planner of the versus run: the endless course up to x 319536, flat
// middle ground without gaps or objects from there on.
#pragma once

#include "SceneLogic/InfinityModeAI.h"

class VersusModeAI : public InfinityModeAI
{
public:
    static constexpr float kFlatFrom = 319536.0f;
    static constexpr int kFlatStep = 2048;

    VersusModeAI() = default;
    VersusModeAI(std::vector<StageConfigData*> randomPool, std::vector<StageConfigData*> orderedPool,
                 std::vector<StageConfigData*> cavePool)
        : InfinityModeAI(std::move(randomPool), std::move(orderedPool), std::move(cavePool))
    {
    }

    void generate1(int x, bool flag) override;
};
