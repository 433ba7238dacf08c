/*
 * Holds the shared constants and the longer geometry and transform calculations of the value
 * types.
 */
#include "platform/base/Types.h"

#include <algorithm>
#include <cmath>

namespace pf {

// The constexpr constructors make these constants ready before any dynamic initialisation, so
// other static objects may read them.
const Vec2 Vec2::ZERO{0.0f, 0.0f};
const Size Size::ZERO{0.0f, 0.0f};
const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const AffineTransform AffineTransform::IDENTITY{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

float Vec2::distance(const Vec2& o) const { return (*this - o).length(); }

bool Rect::containsPoint(const Vec2& p) const
{
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const
{
    // Rectangles are apart if one ends before the other begins on either axis. Spans 0..10 and
    // 10..20 touch: 10 < 10 is false, so they intersect.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const
{
    // Order matters: scaling by 2, then moving by 5, takes x = 3 to 11; the other way round gives
    // 16.
    return AffineTransform(a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                           tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty);
}

bool AffineTransform::isInvertible() const
{
    // In double, the product of two scales of 1e-30 stays above zero; in float it would underflow
    // and look singular.
    const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    return det != 0.0 && std::isfinite(det);
}

AffineTransform AffineTransform::invert() const
{
    const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    if (det == 0.0 || !std::isfinite(det)) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return AffineTransform(nan, nan, nan, nan, nan, nan);
    }
    const double inv = 1.0 / det;
    // The new translation is the old one negated and sent through the inverted matrix. Scale 2
    // with tx 10 has det 4, giving scale 0.5 and tx -20 / 4 = -5, so 16 maps back to 3.
    return AffineTransform(static_cast<float>(d * inv), static_cast<float>(-b * inv),
                           static_cast<float>(-c * inv), static_cast<float>(a * inv),
                           static_cast<float>((c * static_cast<double>(ty) - d * static_cast<double>(tx)) * inv),
                           static_cast<float>((b * static_cast<double>(tx) - a * static_cast<double>(ty)) * inv));
}

bool AffineTransform::operator==(const AffineTransform& o) const
{
    // Exact comparison; the NaN result of inverting a singular transform does not even equal
    // itself.
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
}

} // namespace pf
