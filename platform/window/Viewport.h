// How design coordinates (origin bottom-left, y up) map onto an output of pixels
// (origin top-left, y down): the view's design size and resolution policy give a
// scale and an offset; show-all letterboxes the design area in the middle.
#pragma once

#include "platform/base/Types.h"
#include "platform/scene/View.h"

namespace pf {

class Viewport {
public:
    Viewport() = default;
    // Sizes that are not positive give the identity mapping of a 1 x 1 area.
    Viewport(const Size& designSize, ResolutionPolicy policy, int outputWidth, int outputHeight);
    // From the engine's view (its design size and policy); without a view the design
    // size is the output size.
    static Viewport forView(const View* view, int outputWidth, int outputHeight);

    Vec2 toPixels(const Vec2& design) const;
    Vec2 toDesign(float pixelX, float pixelY) const;
    // A length in design units, in pixels (the smaller of the two scales).
    float lengthToPixels(float designLength) const;

    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // The pixel rectangle the design area covers (may exceed the output: no-border).
    float getLeft() const { return m_offsetX; }
    float getTop() const { return m_offsetY; }
    float getWidth() const { return m_design.width * m_scaleX; }
    float getHeight() const { return m_design.height * m_scaleY; }
    int getOutputWidth() const { return m_outputWidth; }
    int getOutputHeight() const { return m_outputHeight; }

private:
    Size m_design = Size(1.0f, 1.0f);
    int m_outputWidth = 1;
    int m_outputHeight = 1;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;
};

} // namespace pf
