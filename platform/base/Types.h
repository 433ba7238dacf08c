// Value types shared by the whole engine layer and the game: points, sizes,
// rectangles, colours and 2D affine transforms. Design pixels, origin
// bottom-left, y up.
#pragma once

#include <cstdint>

namespace pf {

// A point or an offset. Equality is exact, so values reached by different float arithmetic may
// compare unequal.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    // Zero is not checked: with IEEE floats x / 0 gives infinity and 0 / 0 gives NaN, which spread
    // into later results.
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const;
    // Saves the square root when only comparing: (3, 4) gives 25, to be held against a squared
    // radius such as 5 * 5.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const;
    // Zero for perpendicular vectors, positive when they point less than 90 degrees apart,
    // negative beyond that.
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }

    // Only declared here, because the type is still incomplete inside its own body; Types.cpp
    // defines it. The same goes for the constants of the other types.
    static const Vec2 ZERO;
};

inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

// Width and height are stored as given; negative values are neither rejected nor changed.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return Size(width * s, height * s); }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }

    static const Size ZERO;
};

// Stored as the bottom-left corner plus a size; the other edges are computed on each call. A
// negative width puts getMaxX() below getMinX(), and then containsPoint() is false for every
// point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    // Origin 10 and width 40 give 10 + 20 = 30.
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& p) const;
    // Touching edges count as intersecting.
    bool intersectsRect(const Rect& r) const;
    // Compares corner and size, not the covered area: two empty rectangles at different origins
    // are unequal.
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }

    static const Rect ZERO;
};

// Default construction gives white, not black. Channels are 8 bits wide, so an int variable
// holding 256 passed in parentheses wraps to 0.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
};

// Defaults to white with alpha 255.
struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
    // Alpha has no default here, so widening a Color3B needs it spelled out.
    constexpr Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// Float channels, where 1.0 matches 255 in the byte colours. Nothing clamps them, so values
// outside 0..1 are kept.
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    // Dividing by 255 rather than 256 makes 255 exactly 1.0; 51 becomes 0.2. Being explicit, it
    // keeps a Color4B from turning into a Color4F unnoticed in a call.
    explicit Color4F(const Color4B& c)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity. (a, b) is where the unit x axis lands and (c, d) where the
    // unit y axis lands, which is also the constructor's argument order.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float aa, float bb, float cc, float dd, float x, float y)
        : a(aa), b(bb), c(cc), d(dd), tx(x), ty(y) {}

    // For points, not directions, since the translation is added. A quarter turn (0, 1, -1, 0)
    // with tx 5 takes (2, 3) to x = -3 + 5 = 2 and y = 2.
    Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // The transform that applies this one first, then `outer`.
    AffineTransform concat(const AffineTransform& outer) const;
    // False for a singular transform (a zero scale), which has no inverse.
    bool isInvertible() const;
    // A singular transform has no inverse: it gives a transform that maps every
    // point to (NaN, NaN), which no rectangle contains.
    AffineTransform invert() const;
    bool operator==(const AffineTransform& o) const;

    static const AffineTransform IDENTITY;
};

} // namespace pf
