// A label drawn with a bitmap font (".fnt" text format). The glyph table is read
// when the font file exists; otherwise the label keeps its text and measures every
// character with a fixed advance. Content size follows the text. Anchor (0.5, 0.5).
#pragma once

#include "platform/base/TextHAlignment.h"
#include "platform/scene/Node.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pf {

// One character of a bitmap font, in pixels of the font's page image.
struct BitmapGlyph {
    Rect rect;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float xAdvance = 0.0f;
};

// The parts of a ".fnt" file the layout needs ("common", "page", "char", "kerning" lines).
struct BitmapFontData {
    float lineHeight = 0.0f;
    float base = 0.0f;
    std::string pageFile;
    std::map<uint32_t, BitmapGlyph> glyphs;
    std::map<uint64_t, float> kernings; // (first << 32 | second) -> amount

    // False when the text has no "common" line with a lineHeight or no "char" line.
    bool parse(const std::string& text);
};

class BitmapLabel : public Node {
public:
    // Measures of a label whose font file is absent.
    static constexpr float kFallbackAdvance = 20.0f;
    static constexpr float kFallbackLineHeight = 32.0f;

    // Autoreleased; never null for lack of the font. width > 0 gives the lines a
    // common width to align in; alignment applies to lines of unequal width too.
    static BitmapLabel* create(const std::string& text, const std::string& fntFile, float width = 0.0f,
                               TextHAlignment alignment = TextHAlignment::LEFT);
    PF_CREATE(BitmapLabel)

    // Lines break at '\n'; characters are UTF-8 code points.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // Reads the font again (a missing file keeps the text with fallback measures).
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return m_fntFile; }
    bool hasFontData() const { return m_hasFont; }
    const BitmapFontData& getFontData() const { return m_font; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return m_alignment; }
    void setWidth(float width);
    float getWidth() const { return m_width; }
    float getLineHeight() const;
    // Width of each line after layout (before alignment).
    const std::vector<float>& getLineWidths() const { return m_lineWidths; }

    // Hands the text, its font file and box to the backend.
    void draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) override;

protected:
    BitmapLabel();

private:
    void layout();
    float advanceOf(uint32_t codePoint, uint32_t previous) const;

    std::string m_text;
    std::string m_fntFile;
    BitmapFontData m_font;
    bool m_hasFont = false;
    float m_width = 0.0f;
    TextHAlignment m_alignment = TextHAlignment::LEFT;
    std::vector<float> m_lineWidths;
};

} // namespace pf
