// The render backend of the headless build and the tests: draws nothing, keeps
// what the last frame was given and counts it.
#pragma once

#include <vector>

#include "platform/RenderBackend.h"

namespace pf {

class HeadlessBackend : public RenderBackend {
public:
    void beginFrame() override;
    void drawQuad(const DrawQuad& quad) override;
    void drawPrimitive(const DrawPrimitive& primitive) override;
    void drawText(const DrawText& text) override;
    void beginClip(const std::vector<Vec2>& worldPolygon, bool inverted) override;
    void endClip() override;
    void endFrame() override;

    // Since construction or reset().
    unsigned getFrameCount() const { return m_frames; }
    // Of the last (or current) frame.
    const std::vector<DrawQuad>& getQuads() const { return m_quads; }
    const std::vector<DrawPrimitive>& getPrimitives() const { return m_primitives; }
    const std::vector<DrawText>& getTexts() const { return m_texts; }
    size_t getQuadCount() const { return m_quads.size(); }
    size_t getPrimitiveCount() const { return m_primitives.size(); }
    size_t getTextCount() const { return m_texts.size(); }
    unsigned getClipCount() const { return m_clips; }
    bool isInFrame() const { return m_inFrame; }
    void reset();

private:
    std::vector<DrawQuad> m_quads;
    std::vector<DrawPrimitive> m_primitives;
    std::vector<DrawText> m_texts;
    unsigned m_frames = 0;
    unsigned m_clips = 0;
    int m_clipDepth = 0;
    bool m_inFrame = false;
};

} // namespace pf
