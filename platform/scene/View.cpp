/*
 * Derives the scales and the adjusted design size from a frame size and a requested design size.
 * Creation and both size setters end in updateScale, which recomputes everything, so the order of
 * the setters does not matter. Visible size and origin are worked out on demand from that state.
 * The context attributes are apart from it, one static value shared by all views.
 */
#include "platform/scene/View.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace pf {

ContextAttributes View::s_contextAttributes;

View* View::create(const std::string& title, const Rect& frame)
{
    View* view = new (std::nothrow) View();
    if (!view) {
        return nullptr;
    }
    view->m_title = title;
    view->m_frameSize = frame.size;
    view->updateScale();
    view->autorelease();
    return view;
}

View* View::createWithRect(const std::string& title, const Rect& frame)
{
    return create(title, frame);
}

void View::setFrameSize(float width, float height)
{
    m_frameSize = Size(width, height);
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // Refused before anything is stored, so an earlier design stays in force; updateScale divides
    // by these sizes.
    if (width <= 0.0f || height <= 0.0f) {
        logError("View::setDesignResolutionSize: sizes must be positive (got %g x %g)", width, height);
        return;
    }
    m_requestedDesignSize = Size(width, height);
    m_policy = policy;
    m_hasDesign = true;
    updateScale();
}

void View::updateScale()
{
    if (!m_hasDesign) {
        m_designSize = m_frameSize;
        m_scaleX = m_scaleY = 1.0f;
        return;
    }
    // Start again from the requested size: the FIXED_* cases overwrite one side, and a later frame
    // change must not build on that.
    m_designSize = m_requestedDesignSize;
    if (m_frameSize.width <= 0.0f || m_frameSize.height <= 0.0f) {
        m_scaleX = m_scaleY = 1.0f;
        return;
    }
    m_scaleX = m_frameSize.width / m_designSize.width;
    m_scaleY = m_frameSize.height / m_designSize.height;
    switch (m_policy) {
    case ResolutionPolicy::EXACT_FIT:
        break;
    case ResolutionPolicy::SHOW_ALL:
        m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
        break;
    case ResolutionPolicy::NO_BORDER:
        m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
        break;
    // A 480x320 design on a 1280x640 frame gets scale 640 / 320 = 2 and a design width of 1280 / 2
    // = 640.
    case ResolutionPolicy::FIXED_HEIGHT:
        m_scaleX = m_scaleY;
        m_designSize.width = m_frameSize.width / m_scaleX;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        m_scaleY = m_scaleX;
        m_designSize.height = m_frameSize.height / m_scaleY;
        break;
    }
}

// A 400x400 design on an 800x400 frame with NO_BORDER has scale 2, so 400x200 is visible and the
// origin is (0, 100).
Size View::getVisibleSize() const
{
    if (m_policy == ResolutionPolicy::NO_BORDER && m_hasDesign && m_scaleX > 0.0f && m_scaleY > 0.0f) {
        return Size(std::min(m_designSize.width, m_frameSize.width / m_scaleX),
                    std::min(m_designSize.height, m_frameSize.height / m_scaleY));
    }
    return m_designSize;
}

Vec2 View::getVisibleOrigin() const
{
    const Size visible = getVisibleSize();
    return Vec2((m_designSize.width - visible.width) * 0.5f, (m_designSize.height - visible.height) * 0.5f);
}

void View::setContextAttributes(const ContextAttributes& attributes)
{
    s_contextAttributes = attributes;
}

const ContextAttributes& View::getContextAttributes()
{
    return s_contextAttributes;
}

void View::resetContextAttributesForTests()
{
    s_contextAttributes = ContextAttributes();
}

} // namespace pf
