/*
 * Records draw calls in per-kind lists instead of rendering them. The lists are emptied when a
 * frame begins, not when it ends, so a finished frame stays readable until the next beginFrame()
 * or reset(). Misordered calls are logged, not refused.
 */
#include "platform/HeadlessBackend.h"

#include "platform/Log.h"

namespace pf {

void HeadlessBackend::beginFrame()
{
    if (m_inFrame) {
        logWarn("HeadlessBackend::beginFrame inside a frame: call endFrame first");
    }
    m_quads.clear();
    m_primitives.clear();
    m_texts.clear();
    m_clips = 0;
    m_clipDepth = 0;
    m_inFrame = true;
}

void HeadlessBackend::drawQuad(const DrawQuad& quad)
{
    m_quads.push_back(quad);
}

void HeadlessBackend::drawPrimitive(const DrawPrimitive& primitive)
{
    m_primitives.push_back(primitive);
}

void HeadlessBackend::drawText(const DrawText& text)
{
    m_texts.push_back(text);
}

void HeadlessBackend::beginClip(const std::vector<Vec2>&, bool)
{
    // Counts the clips opened in the frame and is not lowered by endClip(); m_clipDepth tracks
    // those still open.
    ++m_clips;
    ++m_clipDepth;
}

void HeadlessBackend::endClip()
{
    if (m_clipDepth == 0) {
        logWarn("HeadlessBackend::endClip without beginClip");
        return;
    }
    --m_clipDepth;
}

void HeadlessBackend::endFrame()
{
    // Clips left open only cause a warning here; the next beginFrame() sets the depth back to
    // zero.
    if (m_clipDepth != 0) {
        logWarn("HeadlessBackend::endFrame with %d clip(s) still open", m_clipDepth);
    }
    m_inFrame = false;
    ++m_frames;
}

void HeadlessBackend::reset()
{
    m_quads.clear();
    m_primitives.clear();
    m_texts.clear();
    m_frames = 0;
    m_clips = 0;
    m_clipDepth = 0;
    m_inFrame = false;
}

} // namespace pf
