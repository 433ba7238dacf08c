/*
 * Computes one scale per axis and a centring offset from the design size, output size and policy,
 * then applies them in toPixels and inverts them in toDesign. Both conversions also flip the y
 * axis.
 */
#include "platform/window/Viewport.h"

#include <algorithm>

namespace pf {

Viewport::Viewport(const Size& designSize, ResolutionPolicy policy, int outputWidth, int outputHeight)
{
    // Leaving the defaults in place keeps both scales at 1, so toDesign has no zero to divide by.
    if (designSize.width <= 0.0f || designSize.height <= 0.0f || outputWidth <= 0 || outputHeight <= 0) {
        return;
    }
    m_design = designSize;
    m_outputWidth = outputWidth;
    m_outputHeight = outputHeight;
    const float sx = float(outputWidth) / designSize.width;
    const float sy = float(outputHeight) / designSize.height;
    switch (policy) {
    case ResolutionPolicy::EXACT_FIT:
        m_scaleX = sx;
        m_scaleY = sy;
        break;
    case ResolutionPolicy::NO_BORDER:
        m_scaleX = m_scaleY = std::max(sx, sy);
        break;
    case ResolutionPolicy::SHOW_ALL:
    case ResolutionPolicy::FIXED_HEIGHT:
    case ResolutionPolicy::FIXED_WIDTH:
        // The fixed policies already widened the design size to the frame's aspect.
        m_scaleX = m_scaleY = std::min(sx, sy);
        break;
    }
    // A 960 x 640 design on 1920 x 1080 has scales 2 and 1.6875. SHOW_ALL takes 1.6875 and leaves
    // bars of 150 pixels left and right; NO_BORDER takes 2, and the top offset becomes -100.
    m_offsetX = (float(outputWidth) - designSize.width * m_scaleX) * 0.5f;
    m_offsetY = (float(outputHeight) - designSize.height * m_scaleY) * 0.5f;
}

Viewport Viewport::forView(const View* view, int outputWidth, int outputHeight)
{
    if (view == nullptr || view->getDesignResolutionSize().width <= 0.0f) {
        return Viewport(Size(float(outputWidth), float(outputHeight)), ResolutionPolicy::EXACT_FIT, outputWidth,
                        outputHeight);
    }
    return Viewport(view->getDesignResolutionSize(), view->getResolutionPolicy(), outputWidth, outputHeight);
}

Vec2 Viewport::toPixels(const Vec2& design) const
{
    // The design's top edge, y equal to its height, lands on m_offsetY.
    return Vec2(m_offsetX + design.x * m_scaleX, m_offsetY + (m_design.height - design.y) * m_scaleY);
}

Vec2 Viewport::toDesign(float pixelX, float pixelY) const
{
    return Vec2((pixelX - m_offsetX) / m_scaleX, m_design.height - (pixelY - m_offsetY) / m_scaleY);
}

float Viewport::lengthToPixels(float designLength) const
{
    return designLength * std::min(m_scaleX, m_scaleY);
}

} // namespace pf
