// Hands every draw call of a frame to two backends, so one frame can show in a
// window and be pictured offscreen alike. Neither backend is owned.
#pragma once

#include "platform/scene/RenderBackend.h"

namespace pf {

class RenderFanOut : public RenderBackend {
public:
    RenderFanOut(RenderBackend& first, RenderBackend& second) : m_first(first), m_second(second) {}

    void beginFrame() override;
    void drawQuad(const DrawQuad& quad) override;
    void drawPrimitive(const DrawPrimitive& primitive) override;
    void drawText(const DrawText& text) override;
    void beginClip(const Vec2* worldPolygon, size_t pointCount, bool inverted) override;
    void endClip() override;
    void endFrame() override;
    bool needsGeometry() const override { return m_first.needsGeometry() || m_second.needsGeometry(); }

private:
    RenderBackend& m_first;
    RenderBackend& m_second;
};

} // namespace pf
