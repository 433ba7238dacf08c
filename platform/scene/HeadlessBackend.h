// The render backend of the headless build and the tests: draws nothing and
// counts what each frame is given. Recording (off by default) also keeps copies
// of what the last frame was given, for tests that inspect it; its buffers are
// reused from frame to frame, so a steady scene costs no allocations here.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/RenderBackend.h"

namespace pf {

// Owned copies of what a frame was given.
struct RecordedPrimitive {
    PrimitiveKind kind = PrimitiveKind::Polygon;
    std::vector<Vec2> points;
    Color4F color;
    float radius = 0.0f;
    float lineWidth = 1.0f;
    bool filled = true;
};

struct RecordedText {
    std::string text;
    std::string font;
    float fontSize = 0.0f;
    Vec2 origin;
    Size dimensions;
    uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
};

class HeadlessBackend : public RenderBackend {
public:
    void beginFrame() override;
    void drawQuad(const DrawQuad& quad) override;
    void drawPrimitive(const DrawPrimitive& primitive) override;
    void drawText(const DrawText& text) override;
    void beginClip(const Vec2* worldPolygon, size_t pointCount, bool inverted) override;
    void endClip() override;
    void endFrame() override;
    bool needsGeometry() const override { return m_recording; }

    // Takes effect from the next frame on; reset() leaves it as it is.
    void setRecording(bool recording) { m_recording = recording; }
    bool isRecording() const { return m_recording; }

    // Since construction or reset().
    unsigned getFrameCount() const { return m_frames; }
    // Of the last (or current) frame; empty unless recording. A quad's texture is
    // valid while its node (or the TextureCache) holds it.
    const std::vector<DrawQuad>& getQuads() const { return m_quads; }
    const std::vector<RecordedPrimitive>& getPrimitives() const { return m_primitives; }
    const std::vector<RecordedText>& getTexts() const { return m_texts; }
    // Of the last (or current) frame, recording or not.
    size_t getQuadCount() const { return m_quadCount; }
    size_t getPrimitiveCount() const { return m_primitiveCount; }
    size_t getTextCount() const { return m_textCount; }
    unsigned getClipCount() const { return m_clips; }
    bool isInFrame() const { return m_inFrame; }
    void reset();

private:
    void recycle();

    std::vector<DrawQuad> m_quads;
    std::vector<RecordedPrimitive> m_primitives;
    std::vector<RecordedText> m_texts;
    // Records of earlier frames, kept with their buffers for reuse.
    std::vector<RecordedPrimitive> m_sparePrimitives;
    std::vector<RecordedText> m_spareTexts;
    size_t m_quadCount = 0;
    size_t m_primitiveCount = 0;
    size_t m_textCount = 0;
    unsigned m_frames = 0;
    unsigned m_clips = 0;
    int m_clipDepth = 0;
    bool m_inFrame = false;
    bool m_recording = false;
};

} // namespace pf
