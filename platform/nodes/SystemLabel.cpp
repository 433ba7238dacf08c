/*
 * Turns a label's text into wrapped lines, a content size and one text draw call. Setters that
 * affect measuring store a clamped value and call layout(), which splits the text at newlines,
 * sends each paragraph through wrapParagraph() and derives m_wrapped and the content size from
 * m_lines. draw() reads those cached results and does no wrapping of its own, so a change to the
 * text, font size or box must be followed by layout(). Byte lengths from characterLength() drive
 * both measuring and cutting, which keeps the two in step.
 */
#include "platform/nodes/SystemLabel.h"

#include "platform/scene/RenderBackend.h"

#include <algorithm>

namespace pf {

namespace {

// Byte length of the UTF-8 character starting at `pos` (1 for a malformed byte).
size_t characterLength(const std::string& text, size_t pos) {
    const auto lead = static_cast<uint8_t>(text[pos]);
    size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8) length = 4;
    else if (lead >= 0xE0 && lead < 0xF0) length = 3;
    else if (lead >= 0xC0 && lead < 0xE0) length = 2;
    // A character cut off by the end of the text counts as single bytes, so callers can advance by
    // the result without running past the end.
    if (pos + length > text.size()) {
        return 1;
    }
    for (size_t i = 1; i < length; ++i) {
        // Continuation bytes have the form 10xxxxxx. Returning 1 here skips just the lead byte,
        // and the byte that broke the sequence is examined afresh.
        if ((static_cast<uint8_t>(text[pos + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

// A piece that wrapping keeps together: a run of narrow non-blank characters, one
// blank, or one wide character.
std::vector<std::string> breakablePieces(const std::string& paragraph) {
    std::vector<std::string> pieces;
    std::string word;
    size_t pos = 0;
    while (pos < paragraph.size()) {
        const size_t length = characterLength(paragraph, pos);
        const std::string ch = paragraph.substr(pos, length);
        pos += length;
        // Tabs and malformed bytes also have length 1, so they join the word and give no place to
        // break.
        if (length == 1 && ch[0] != ' ') {
            word += ch;
            continue;
        }
        if (!word.empty()) {
            pieces.push_back(word);
            word.clear();
        }
        pieces.push_back(ch);
    }
    if (!word.empty()) {
        pieces.push_back(word);
    }
    return pieces;
}

// Multiplies two channels as fractions of 255, rounded to nearest: 255 leaves the other value
// unchanged, and 128 with 128 gives (16384 + 127) / 255 = 64.
uint8_t scale(uint8_t a, uint8_t b) {
    return uint8_t((unsigned(a) * unsigned(b) + 127u) / 255u);
}

} // namespace

SystemLabel* SystemLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                 const Size& dimensions, TextHAlignment alignment) {
    SystemLabel* label = create();
    if (label == nullptr) {
        return nullptr;
    }
    label->m_fontName = fontName;
    label->m_fontSize = std::max(1.0f, fontSize);
    label->m_dimensions = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    label->m_alignment = alignment;
    label->m_text = text;
    // The fields were set directly, so one layout covers them all.
    label->layout();
    return label;
}

SystemLabel::SystemLabel() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void SystemLabel::setString(const std::string& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    layout();
}

void SystemLabel::setSystemFontSize(float fontSize) {
    m_fontSize = std::max(1.0f, fontSize);
    layout();
}

void SystemLabel::setDimensions(float width, float height) {
    m_dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    layout();
}

float SystemLabel::measureWidth(const std::string& text) const {
    float width = 0.0f;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t length = characterLength(text, pos);
        width += m_fontSize * (length == 1 ? kNarrowAdvance : kWideAdvance);
        pos += length;
    }
    return width;
}

void SystemLabel::wrapParagraph(const std::string& paragraph) {
    const float boxWidth = m_dimensions.width;
    // Without a box width the paragraph stays one line and keeps its leading and trailing blanks.
    if (boxWidth <= 0.0f) {
        m_lines.push_back(paragraph);
        return;
    }
    std::string line;
    float lineWidth = 0.0f;
    auto finishLine = [&]() {
        while (!line.empty() && line.back() == ' ') { // a break swallows its blanks
            line.pop_back();
        }
        m_lines.push_back(line);
        line.clear();
        lineWidth = 0.0f;
    };
    for (const std::string& piece : breakablePieces(paragraph)) {
        if (piece == " ") {
            // Blanks at the start of a line are dropped. Elsewhere a blank may push lineWidth past
            // the box without a break; the next piece then wraps and finishLine() strips the
            // blank.
            if (!line.empty()) {
                line += piece;
                lineWidth += measureWidth(piece);
            }
            continue;
        }
        const float pieceWidth = measureWidth(piece);
        // With font size 10 and box width 30, "abc def" measures 15 + 5 + 15 = 35, so "def" starts
        // a second line.
        if (!line.empty() && lineWidth + pieceWidth > boxWidth) {
            finishLine();
        }
        if (pieceWidth <= boxWidth) {
            line += piece;
            lineWidth += pieceWidth;
            continue;
        }
        // A word wider than the box is cut where it fills a line.
        size_t pos = 0;
        while (pos < piece.size()) {
            const size_t length = characterLength(piece, pos);
            const float w = measureWidth(piece.substr(pos, length));
            // The check for an empty line lets a character wider than the box stand alone instead
            // of breaking forever. With font size 10 and box width 12, "abcde" becomes "ab", "cd"
            // and an open "e" that later pieces may follow.
            if (!line.empty() && lineWidth + w > boxWidth) {
                finishLine();
            }
            line += piece.substr(pos, length);
            lineWidth += w;
            pos += length;
        }
    }
    // Runs for an empty paragraph too, which keeps blank lines in the text.
    finishLine();
}

void SystemLabel::layout() {
    m_lines.clear();
    if (!m_text.empty()) {
        size_t start = 0;
        while (true) {
            const size_t newline = m_text.find('\n', start);
            // Text ending in a newline yields a last empty paragraph: "a\n" gives two lines. Empty
            // text gives none, and so no height of its own.
            wrapParagraph(m_text.substr(start, newline == std::string::npos ? std::string::npos : newline - start));
            if (newline == std::string::npos) {
                break;
            }
            start = newline + 1;
        }
    }
    m_wrapped.clear();
    for (size_t i = 0; i < m_lines.size(); ++i) {
        m_wrapped += (i == 0 ? "" : "\n");
        m_wrapped += m_lines[i];
    }
    float widest = 0.0f;
    for (const std::string& line : m_lines) {
        widest = std::max(widest, measureWidth(line));
    }
    // Each axis is decided separately, so a fixed width can go with a height that grows with the
    // number of lines.
    const float width = m_dimensions.width > 0.0f ? m_dimensions.width : widest;
    const float height = m_dimensions.height > 0.0f ? m_dimensions.height : getLineHeight() * float(m_lines.size());
    setContentSize(Size(width, height));
}

void SystemLabel::draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) {
    if (m_text.empty()) {
        return;
    }
    const Color3B& tint = getVisitColor();
    DrawText text;
    text.text = m_wrapped;
    text.font = m_fontName;
    text.fontSize = m_fontSize;
    // The origin is the node's local (0, 0) in world space; the box size goes along in local
    // units, without the transform's scale.
    text.origin = nodeToWorld.apply(Vec2::ZERO);
    text.dimensions = getContentSize();
    text.opacity = scale(getVisitOpacity(), m_textColor.a);
    text.color = Color3B(scale(tint.r, m_textColor.r), scale(tint.g, m_textColor.g), scale(tint.b, m_textColor.b));
    renderer.drawText(text);
}

} // namespace pf
