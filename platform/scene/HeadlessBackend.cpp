/*
 * Counts the quads, primitives and texts it is handed, and copies them while recording is on. Old
 * results are cleared by beginFrame() and not by endFrame(), so they stay readable between frames.
 * Records that own buffers circulate between a live and a spare list: recycle() parks them and
 * nextRecord() takes them back with their capacity. Calls out of order are logged and the work
 * goes on.
 */
#include "platform/scene/HeadlessBackend.h"

#include "platform/base/Log.h"

namespace pf {

namespace {

// Takes a record of an earlier frame (with its buffers) when there is one.
template <typename Record>
Record& nextRecord(std::vector<Record>& live, std::vector<Record>& spare)
{
    if (spare.empty()) {
        live.emplace_back();
    } else {
        // A reused record still holds its old contents, so the caller has to assign every field.
        live.push_back(std::move(spare.back()));
        spare.pop_back();
    }
    return live.back();
}

template <typename Record>
void moveToSpare(std::vector<Record>& live, std::vector<Record>& spare)
{
    for (Record& record : live) {
        spare.push_back(std::move(record));
    }
    live.clear();
}

} // namespace

void HeadlessBackend::beginFrame()
{
    if (m_inFrame) {
        // The unfinished frame is discarded and does not add to the frame count, which endFrame()
        // raises.
        logWarn("HeadlessBackend::beginFrame inside a frame: call endFrame first");
    }
    recycle();
    m_clips = 0;
    m_clipDepth = 0;
    m_inFrame = true;
}

void HeadlessBackend::recycle()
{
    m_quadCount = 0;
    m_primitiveCount = 0;
    m_textCount = 0;
    m_quads.clear();
    moveToSpare(m_primitives, m_sparePrimitives);
    moveToSpare(m_texts, m_spareTexts);
}

void HeadlessBackend::drawQuad(const DrawQuad& quad)
{
    ++m_quadCount;
    if (m_recording) {
        m_quads.push_back(quad);
    }
}

void HeadlessBackend::drawPrimitive(const DrawPrimitive& primitive)
{
    ++m_primitiveCount;
    if (!m_recording) {
        return;
    }
    RecordedPrimitive& record = nextRecord(m_primitives, m_sparePrimitives);
    record.kind = primitive.kind;
    // Copies the points into the record's own buffer, so the record does not depend on the
    // caller's array.
    record.points.assign(primitive.points, primitive.points + primitive.pointCount);
    record.color = primitive.color;
    record.radius = primitive.radius;
    record.lineWidth = primitive.lineWidth;
    record.filled = primitive.filled;
}

void HeadlessBackend::drawText(const DrawText& text)
{
    ++m_textCount;
    if (!m_recording) {
        return;
    }
    RecordedText& record = nextRecord(m_texts, m_spareTexts);
    record.text.assign(text.text.data(), text.text.size());
    record.font.assign(text.font.data(), text.font.size());
    record.fontSize = text.fontSize;
    record.origin = text.origin;
    record.dimensions = text.dimensions;
    record.opacity = text.opacity;
    record.color = text.color;
}

void HeadlessBackend::beginClip(const Vec2*, size_t, bool)
{
    // m_clips totals the frame's clips and is not lowered by endClip(); m_clipDepth is the number
    // open now.
    ++m_clips;
    ++m_clipDepth;
}

void HeadlessBackend::endClip()
{
    // The depth stays at 0 here: a negative value would cancel out a later beginClip() and hide it
    // from the check in endFrame().
    if (m_clipDepth == 0) {
        logWarn("HeadlessBackend::endClip without beginClip");
        return;
    }
    --m_clipDepth;
}

void HeadlessBackend::endFrame()
{
    if (m_clipDepth != 0) {
        logWarn("HeadlessBackend::endFrame with %d clip(s) still open", m_clipDepth);
    }
    m_inFrame = false;
    ++m_frames;
}

void HeadlessBackend::reset()
{
    // The spare records survive a reset, so their buffers are still reused afterwards.
    recycle();
    m_frames = 0;
    m_clips = 0;
    m_clipDepth = 0;
    m_inFrame = false;
}

} // namespace pf
