/*
 * Shows part of a sprite according to a percentage, either as a bar or as a sector swept around a
 * midpoint. The sprite is held for its texture, colours and flips; draw builds the quad itself. A
 * bar trims corners and texture by the same shares, while a sector draws the whole quad through a
 * clip polygon. Setters clamp their input, and the shape code relies on those ranges.
 */
#include "platform/nodes/ProgressNode.h"

#include <array>

#include "platform/base/Log.h"
#include "platform/scene/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace pf {

namespace {

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

const float kPi = 3.14159265358979f;

// Product of two bytes as fractions of 255, rounded to nearest; 255 leaves the other value
// unchanged.
uint8_t scaled(uint8_t a, uint8_t b) {
    return uint8_t((unsigned(a) * unsigned(b) + 127u) / 255u);
}

} // namespace

ProgressNode* ProgressNode::create(Sprite* sprite) {
    if (sprite == nullptr) {
        logWarn("ProgressNode::create: null sprite");
        return nullptr;
    }
    auto* node = new (std::nothrow) ProgressNode();
    if (node == nullptr || !node->init()) {
        delete node;
        return nullptr;
    }
    node->setSprite(sprite);
    node->autorelease();
    return node;
}

ProgressNode::ProgressNode() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

ProgressNode::~ProgressNode() {
    if (m_sprite != nullptr) {
        m_sprite->release();
    }
}

// Null is refused so that a sprite once set is not lost. The content size is taken at this moment,
// and the shapes are computed from it.
void ProgressNode::setSprite(Sprite* sprite) {
    if (sprite == nullptr) {
        logWarn("ProgressNode::setSprite: null sprite refused");
        return;
    }
    assignRetained(m_sprite, sprite);
    setContentSize(sprite->getContentSize());
}

void ProgressNode::setPercentage(float percentage) {
    // Keeps the bar share within 0 to 1 and the sweep within one full turn.
    m_percentage = std::min(100.0f, std::max(0.0f, percentage));
}

void ProgressNode::setMidpoint(const Vec2& midpoint) {
    // A midpoint inside the content keeps the edge distances in radialShape from going negative.
    m_midpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressNode::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = Vec2(clamp01(rate.x), clamp01(rate.y));
}

// The shown part as fractions of the content. With rate (1, 0), midpoint x 0 and 25%, it spans x 0
// to 0.25 at full height; midpoint x 0.5 gives 0.375 to 0.625.
Rect ProgressNode::shownBarFraction() const {
    const float alpha = m_percentage / 100.0f;
    // Per axis the shown share: 1 where the rate is 0, alpha where it is 1.
    const Vec2 share((1.0f - m_barChangeRate.x) + m_barChangeRate.x * alpha,
                     (1.0f - m_barChangeRate.y) + m_barChangeRate.y * alpha);
    // Reversing mirrors the midpoint, so a bar growing from the left edge grows from the right
    // instead.
    const Vec2 mid = m_reverse ? Vec2(1.0f - m_midpoint.x, 1.0f - m_midpoint.y) : m_midpoint;
    const Vec2 min(mid.x * (1.0f - share.x), mid.y * (1.0f - share.y));
    return Rect(min, Size(share.x, share.y));
}

// Builds the outline as centre, start point straight up, each corner passed, then the end of the
// sweep. A centred square at 25% gives centre, top middle, top right corner and right middle.
void ProgressNode::radialShape(std::vector<Vec2>& shape) const {
    const Size size = getContentSize();
    const Vec2 centre(m_midpoint.x * size.width, m_midpoint.y * size.height);
    const float sweep = 2.0f * kPi * (m_percentage / 100.0f);
    const float direction = m_reverse ? -1.0f : 1.0f;

    // Where the ray from the centre at `angle` (clockwise from up) leaves the content.
    auto edgePoint = [&](float angle) {
        // Reversing flips only x, which turns the clockwise sweep into its mirror image.
        const float dx = std::sin(angle) * direction;
        const float dy = std::cos(angle);
        float t = 1e30f;
        // Each test offers the distance to one side the ray heads for, and the smallest wins. The
        // thresholds skip sides nearly parallel to the ray, avoiding division by almost zero.
        if (dx > 1e-6f) t = std::min(t, (size.width - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
        if (dy > 1e-6f) t = std::min(t, (size.height - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
        if (t > 1e29f) t = 0.0f;
        return Vec2(centre.x + dx * t, centre.y + dy * t);
    };
    // Angles (clockwise from up, in the sweep's direction) of the four corners.
    const Vec2 corners[4] = {Vec2(size.width, size.height), Vec2(size.width, 0.0f), Vec2(0.0f, 0.0f),
                             Vec2(0.0f, size.height)};
    std::array<float, 4> cornerAngles{};
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 d = corners[i] - centre;
        // Passing x before y measures from up instead of from the x axis; the top right corner of
        // a centred square gives a quarter of pi.
        float angle = std::atan2(d.x * direction, d.y);
        if (angle < 0.0f) {
            angle += 2.0f * kPi;
        }
        cornerAngles[i] = angle;
    }
    // The midpoint and the direction both change which corner comes first, and the outline must
    // meet them in sweep order.
    std::sort(cornerAngles.begin(), cornerAngles.end());

    shape.clear();
    shape.push_back(centre);
    shape.push_back(edgePoint(0.0f));
    for (float angle : cornerAngles) {
        // Strict bounds leave out a corner lying exactly on the start or end ray, since those
        // points are added separately.
        if (angle > 0.0f && angle < sweep) {
            shape.push_back(edgePoint(angle));
        }
    }
    shape.push_back(edgePoint(sweep));
}

// Node-space corners in the order draw gives its quad: minimum corner first, then along x.
std::array<Vec2, 4> ProgressNode::barShape() const {
    const Size size = getContentSize();
    const Rect f = shownBarFraction();
    const float x0 = f.getMinX() * size.width;
    const float x1 = f.getMaxX() * size.width;
    const float y0 = f.getMinY() * size.height;
    const float y1 = f.getMaxY() * size.height;
    return {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)};
}

// Gives the shape in node space, without the world transform draw applies; nothing shown means an
// empty list.
std::vector<Vec2> ProgressNode::getShownShape() const {
    if (m_percentage <= 0.0f || m_sprite == nullptr) {
        return {};
    }
    std::vector<Vec2> shape;
    if (m_type == Type::RADIAL) {
        radialShape(shape);
        return shape;
    }
    const std::array<Vec2, 4> bar = barShape();
    shape.assign(bar.begin(), bar.end());
    return shape;
}

void ProgressNode::draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) {
    if (m_sprite == nullptr || m_sprite->getTexture() == nullptr || m_percentage <= 0.0f) {
        return;
    }
    const Size size = getContentSize();
    const Rect& source = m_sprite->getTextureRect();
    DrawQuad quad;
    quad.texture = m_sprite->getTexture();
    // The sprite's own look counts too: callers set opacity on either node.
    const Color3B own = getVisitColor();
    const Color3B sprite = m_sprite->getColor();
    quad.opacity = scaled(getVisitOpacity(), m_sprite->getOpacity());
    quad.color = Color3B(scaled(own.r, sprite.r), scaled(own.g, sprite.g), scaled(own.b, sprite.b));
    quad.flippedX = m_sprite->isFlippedX();
    quad.flippedY = m_sprite->isFlippedY();

    if (m_type == Type::BAR) {
        const Rect f = shownBarFraction();
        // A quarter of the texture width goes onto a quarter of the node's width, so the picture
        // is revealed without being squeezed.
        quad.textureRect = Rect(source.origin.x + f.getMinX() * source.size.width,
                                source.origin.y + f.getMinY() * source.size.height,
                                f.size.width * source.size.width, f.size.height * source.size.height);
        const std::array<Vec2, 4> corners = barShape();
        for (size_t i = 0; i < 4; ++i) {
            quad.corners[i] = nodeToWorld.apply(corners[i]);
        }
        renderer.drawQuad(quad);
        return;
    }

    quad.textureRect = source;
    quad.corners[0] = nodeToWorld.apply(Vec2(0.0f, 0.0f));
    quad.corners[1] = nodeToWorld.apply(Vec2(size.width, 0.0f));
    quad.corners[2] = nodeToWorld.apply(Vec2(size.width, size.height));
    quad.corners[3] = nodeToWorld.apply(Vec2(0.0f, size.height));
    // The full turn needs no clip; with zero ruled out above, the sector below is always partial.
    if (m_percentage >= 100.0f) {
        renderer.drawQuad(quad);
        return;
    }
    radialShape(m_sector);
    // The clip polygon must be in the same space as the quad's corners. radialShape clears the
    // list first, so points transformed in an earlier draw do not return.
    for (Vec2& p : m_sector) {
        p = nodeToWorld.apply(p);
    }
    // The clip must enclose only this quad and be ended before returning. Past 50% the polygon can
    // be concave at the centre.
    renderer.beginClip(m_sector.data(), m_sector.size(), false);
    renderer.drawQuad(quad);
    renderer.endClip();
}

} // namespace pf
