// The small floating "+n" / "-n" label of a counting number: it drifts 64 px
// along its direction in 0.3 s, fades in 0.4 s and then reports itself done.
#pragma once

#include "platform/nodes/Sprite.h"

namespace pf {
class BitmapLabel;
}

class LabelEffectItem : public pf::Sprite
{
public:
    static constexpr float kDriftDistance = 64.0f;
    static constexpr float kDriftSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.4f;

    // Autoreleased empty item; null on failure.
    static LabelEffectItem* create();
    bool init() override;

    // Builds the label for `change` ("+%d" above 0, else "-" and its magnitude)
    // and starts its drift; `direction` is a unit vector.
    void setArgs(const pf::Vec2& anchor, const pf::Vec2& direction, int change);
    // 0 while the animation runs, -1 once it has finished.
    int getState() const { return m_state; }
    void doAction1() { m_state = -1; }
    pf::BitmapLabel* getLabel() const { return m_label; }

protected:
    LabelEffectItem() = default;

private:
    pf::BitmapLabel* m_label = nullptr;  // child
    int m_state = 0;
};
