// The action that plays an Animation on a Sprite: duration = one pass x loops;
// each frame shows for the animation's delay. A target that is not a Sprite is
// logged and left alone.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/nodes/Animation.h"

namespace pf {

class Sprite;

class Animate : public ActionInterval {
public:
    // Autoreleased; null for a null animation. Retains the animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return m_animation; }
    // Index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return m_currentFrame; }

    Animate* clone() const override;
    // The same frames in reverse order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animate() = default;
    bool initWithAnimation(Animation* animation);

    Animation* m_animation = nullptr;
    Sprite* m_sprite = nullptr;
    SpriteFrame* m_originalFrame = nullptr;
    int m_currentFrame = -1;
};

} // namespace pf
