// An icon with a number beside it that counts towards new values at a bounded
// rate (at least 1 per second) or jumps at once, pulses its icon on a change and
// can spawn a floating label with each signed change of the shown integer.
#pragma once

#include "platform/nodes/Sprite.h"

#include <string>
#include <vector>

class LabelEffectItem;
namespace pf {
class BitmapLabel;
}

class PropItemWrapper : public pf::Sprite
{
public:
    static constexpr float kMinRate = 1.0f;

    // Autoreleased empty widget; null on failure.
    static PropItemWrapper* create();
    bool init() override;

    // Icon from the image at the origin, number in "fonts/Num2.fnt" beside it.
    void setArgs(const std::string& iconImage, int start, const std::string& format);
    // Older form: "fonts/Number.fnt", the current format, closer to the icon.
    void setArgs(const std::string& iconImage, int start);
    // Adopts an existing icon and label; the numbers start from the label's text.
    // A node that already has a parent stays where it is.
    void setArgs(pf::Sprite* icon, pf::BitmapLabel* label);
    // Normalised to unit length.
    void setDir(const pf::Vec2& direction);
    // Counts to `value` in `seconds` (0 or less: at once). The floating-labels
    // flag is stored even when the target does not change.
    void setNum(int value, float seconds, bool floatingLabels, bool pulse);
    void incrNum(int delta, float seconds, bool floatingLabels);
    // Everything back to 0; live floating labels go at once.
    void reset();

    pf::Sprite* getIcon() const { return m_icon; }
    pf::BitmapLabel* getLabel() const { return m_label; }
    float getIconWidth() const;
    float getIconHeight() const;
    float getShownNumber() const { return m_shown; }
    float getTargetNumber() const { return m_target; }
    float getRate() const { return m_rate; }
    const pf::Vec2& getDir() const { return m_dir; }
    const std::vector<LabelEffectItem*>& getFloatingLabels() const { return m_floating; }

    void update(float dt) override;

protected:
    PropItemWrapper() = default;

private:
    void setShownNumber(float value);
    void applyText();

    pf::Sprite* m_icon = nullptr;        // child
    pf::BitmapLabel* m_label = nullptr;  // child
    pf::Vec2 m_dir = pf::Vec2(0.0f, 1.0f);
    std::string m_format = "%d";
    float m_rate = 0.0f;
    float m_shown = 0.0f;
    float m_target = 0.0f;
    bool m_bFloating = false;
    // Children; an entry leaves with its node.
    std::vector<LabelEffectItem*> m_floating;
};
