// The star of the result and stage condition panels: a pulsing star over its
// glow, with slow sparks turning around it.
#pragma once

#include "platform/nodes/Sprite.h"

namespace pf {
class ParticleSystem;
}

// The settings of a slow twinkle: endless, no gravity, angle 90 +- 360, radial
// acceleration -120, tangential 30, emission rate = count / life, additive.
struct tagTWINKLE_ARGS
{
    int count;
    const char* texture;
    float life;
    float lifeVar;
    float endSpin;
    float endSpinVar;
    float startSize;
    float startSizeVar;
    float colourVar;  // start colour variance of r, g, b and alpha: 0.5 or 0.5, 0.5, 0.5, 1
};

class SparkleStar : public pf::Sprite
{
public:
    // Autoreleased; null when init fails.
    static SparkleStar* create();
    bool init() override;
    // Makes the spark once; later calls do nothing.
    void startSpark();
    pf::ParticleSystem* getSpark() const { return m_spark; }

    // A twinkle made to these settings, autoreleased; null when it cannot be made.
    static pf::ParticleSystem* makeTwinkle(const tagTWINKLE_ARGS& args);

protected:
    SparkleStar() = default;
    ~SparkleStar() override;

private:
    pf::ParticleSystem* m_spark = nullptr;  // held
};
