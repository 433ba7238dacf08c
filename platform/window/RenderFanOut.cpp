/*
 * Forwards each render call to the first backend and then to the second with the same arguments,
 * keeping no state between calls, so both see the same sequence and the caller's pairing of frames
 * and clips holds for each of them.
 */
#include "platform/window/RenderFanOut.h"

namespace pf {

void RenderFanOut::beginFrame()
{
    m_first.beginFrame();
    m_second.beginFrame();
}

void RenderFanOut::drawQuad(const DrawQuad& quad)
{
    m_first.drawQuad(quad);
    m_second.drawQuad(quad);
}

void RenderFanOut::drawPrimitive(const DrawPrimitive& primitive)
{
    m_first.drawPrimitive(primitive);
    m_second.drawPrimitive(primitive);
}

void RenderFanOut::drawText(const DrawText& text)
{
    m_first.drawText(text);
    m_second.drawText(text);
}

void RenderFanOut::beginClip(const Vec2* worldPolygon, size_t pointCount, bool inverted)
{
    m_first.beginClip(worldPolygon, pointCount, inverted);
    m_second.beginClip(worldPolygon, pointCount, inverted);
}

void RenderFanOut::endClip()
{
    m_first.endClip();
    m_second.endClip();
}

void RenderFanOut::endFrame()
{
    m_first.endFrame();
    m_second.endFrame();
}

} // namespace pf
