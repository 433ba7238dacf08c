// The window the engine draws into, and how the design resolution maps onto it.
// Headless: only sizes and scales are kept. Owned by the Engine once set.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace pf {

enum class ResolutionPolicy { SHOW_ALL, EXACT_FIT, NO_BORDER, FIXED_HEIGHT, FIXED_WIDTH };

struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

class View : public Ref {
public:
    static View* create(const std::string& title, const Rect& frame);
    static View* createWithRect(const std::string& title, const Rect& frame);

    const std::string& getTitle() const { return m_title; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }

    // SHOW_ALL shows the whole design area letterboxed (visible size = design
    // size); EXACT_FIT stretches; NO_BORDER fills and crops; FIXED_HEIGHT and
    // FIXED_WIDTH keep one design side and widen the other to the frame's aspect.
    // Sizes must be positive (refused otherwise).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // After the policy's adjustment (FIXED_* change one side).
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Process-wide; asked for before the window is made.
    static void setContextAttributes(const ContextAttributes& attributes);
    static const ContextAttributes& getContextAttributes();
    static void resetContextAttributesForTests();

private:
    View() = default;
    void updateScale();

    std::string m_title;
    Size m_frameSize;
    Size m_requestedDesignSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::SHOW_ALL;
    bool m_hasDesign = false;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;

    static ContextAttributes s_contextAttributes;
};

} // namespace pf
