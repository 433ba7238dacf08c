// Base of the short-lived effect sprites of a run (rising pictures, coin popups,
// title banners). An effect schedules nothing: its owner calls update(dt) every
// frame and removes it (with cleanup) once getState() is negative.
#pragma once

#include "platform/Sprite.h"

#include <string>

class SceneEffectBase : public pf::Sprite
{
public:
    enum : int
    {
        STATE_RUNNING = 0,
        STATE_FLYING = 1,
        STATE_FINISHED = -1,
    };

    ~SceneEffectBase() override = default;

    // Makes the picture from the image name (none when it cannot be loaded) and
    // calls start(); false only when the sprite itself cannot be initialised.
    bool init() override;
    // Counts the timer down (finished when it runs out) and drifts with the hero.
    void update(float dt) override;
    // Rise of the picture; ends the effect after 1 s (1.5 s at the latest).
    virtual void start();
    virtual void doAction0();

    int getState() const { return m_nState; }
    pf::Sprite* getPicture() const { return m_pPicture; }
    float getTimer() const { return m_fTimer; }

protected:
    explicit SceneEffectBase(const std::string& imageName);

    pf::Sprite* m_pPicture = nullptr; // a child, not otherwise owned
    std::string m_strImageName;
    int m_nState = STATE_RUNNING;
    float m_fTimer = 0.0f; // longest remaining life, seconds
};
