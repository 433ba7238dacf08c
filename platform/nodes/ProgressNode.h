// Shows part of a sprite by a percentage 0..100: a clockwise sweep from twelve
// o'clock around the midpoint (RADIAL) or a bar growing from the midpoint along the
// change rate (BAR). Driven by ProgressTo / ProgressFromTo. Anchor (0.5, 0.5).
#pragma once

#include <array>

#include "platform/nodes/Sprite.h"
#include "platform/scene/Node.h"

#include <vector>

namespace pf {

class ProgressNode : public Node {
public:
    enum class Type { RADIAL, BAR };

    // Autoreleased; null for a null sprite. The node retains the sprite and shows
    // it in its own space (the sprite is not a child). Starts at 0 %.
    static ProgressNode* create(Sprite* sprite);
    ~ProgressNode() override;

    // A null sprite is refused. Content size follows the sprite.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    // RADIAL: counter-clockwise; BAR: grows from the other side.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }
    // (0..1, 0..1) of the content: the sweep's centre or the bar's origin.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // BAR only: per axis, 1 grows with the percentage, 0 stays full. (1, 0) is a
    // horizontal bar.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }

    // The shown part in node space: BAR the rectangle (as its 4 corners), RADIAL
    // the swept polygon (centre first). Empty at 0 %.
    std::vector<Vec2> getShownShape() const;

    // BAR: the shown part of the sprite as one quad; RADIAL: the sprite's quad
    // inside a clip of the swept polygon. Opacity and colour: this node's times the sprite's.
    void draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ProgressNode();

private:
    Rect shownBarFraction() const;
    // The swept polygon in node space, into `shape` (its buffer is reused).
    void radialShape(std::vector<Vec2>& shape) const;
    std::array<Vec2, 4> barShape() const;

    Sprite* m_sprite = nullptr;
    Type m_type = Type::RADIAL;
    float m_percentage = 0.0f;
    bool m_reverse = false;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1.0f, 1.0f};
    // Scratch for draw().
    std::vector<Vec2> m_sector;
};

} // namespace pf
