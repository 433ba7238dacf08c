// A label in a system font (a name, empty for the default, and a size). With a box
// width the text wraps at blanks and between wide characters. Headless measures: a
// character advances half the size (non-ASCII: the full size); a line is 1.2 sizes.
#pragma once

#include "platform/base/TextHAlignment.h"
#include "platform/scene/Node.h"

#include <string>
#include <vector>

namespace pf {

class SystemLabel : public Node {
public:
    static constexpr float kNarrowAdvance = 0.5f; // x font size
    static constexpr float kWideAdvance = 1.0f;   // x font size
    static constexpr float kLineHeight = 1.2f;    // x font size

    // Autoreleased. Zero dimensions: one line per '\n', sized by the text. A box
    // width wraps; a box height fixes the content height (text may overflow it).
    static SystemLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                               const Size& dimensions = Size::ZERO,
                               TextHAlignment alignment = TextHAlignment::LEFT);
    PF_CREATE(SystemLabel)

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setSystemFontName(const std::string& fontName) { m_fontName = fontName; }
    const std::string& getSystemFontName() const { return m_fontName; }
    // Sizes below 1 are taken as 1.
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return m_fontSize; }
    void setDimensions(float width, float height);
    void setDimensions(const Size& dimensions) { setDimensions(dimensions.width, dimensions.height); }
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment) { m_alignment = alignment; }
    TextHAlignment getHorizontalAlignment() const { return m_alignment; }
    // The colour of the glyphs, multiplied with the node's colour and opacity.
    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }

    // The lines after wrapping, without their breaking blanks.
    const std::vector<std::string>& getLines() const { return m_lines; }
    float getLineHeight() const { return m_fontSize * kLineHeight; }
    // Headless width of a run of text in this label's font size.
    float measureWidth(const std::string& text) const;

    void draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) override;

protected:
    SystemLabel();

private:
    void layout();
    void wrapParagraph(const std::string& paragraph);

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12.0f;
    Size m_dimensions;
    TextHAlignment m_alignment = TextHAlignment::LEFT;
    Color4B m_textColor;
    std::vector<std::string> m_lines;
    // The lines joined by '\n', as drawn (a backend need not wrap again).
    std::string m_wrapped;
};

} // namespace pf
