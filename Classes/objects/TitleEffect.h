// A title banner: a picture that lands from scale 8 to 2, then moves over the HUD
// towards the hero's side of the screen. Nothing in a run makes one yet.
#pragma once

#include "objects/SceneEffectBase.h"

class TitleEffect : public SceneEffectBase
{
public:
    // Autoreleased; null when the sprite cannot be initialised.
    static TitleEffect* create(const std::string& imageName);

    void start() override;
    void update(float dt) override;
    // Moves the banner onto the HUD's effect layer at its screen place.
    virtual void doAction1();

protected:
    explicit TitleEffect(const std::string& imageName);
};
