/*
 * Measures text set in a bitmap font and hands it to the renderer. BitmapFontData::parse reads a
 * text .fnt file into glyph and kerning tables, and layout walks the UTF-8 text through them to
 * get a width for each line and the node's content size. Without a usable font, fixed fallback
 * advances and line height are used, so a label still has a size. Changes to text, font or width
 * each run layout again, and draw relies on the size it left behind.
 */
#include "platform/nodes/BitmapLabel.h"

#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/RenderBackend.h"

#include <algorithm>
#include <new>
#include <sstream>

namespace pf {

namespace {

// Decodes one UTF-8 code point at `pos` and moves past it; a malformed byte counts
// as one character of its own so that broken text still measures.
uint32_t nextCodePoint(const std::string& text, size_t& pos) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // break the range tests below.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos);
    size_t length = 1;
    uint32_t cp = lead;
    // The lead byte gives the length and the top bits. For E2 82 AC the length is 3 and cp starts
    // as 0x02, then becomes 0x82 and finally 0x20AC. Lone continuation bytes and leads from 0xF8
    // up stay single characters.
    if (lead >= 0xF0 && lead < 0xF8) { length = 4; cp = lead & 0x07; }
    else if (lead >= 0xE0) { length = lead < 0xF0 ? 3 : 1; cp = length == 3 ? (lead & 0x0F) : lead; }
    else if (lead >= 0xC0) { length = 2; cp = lead & 0x1F; }
    if (length > 1) {
        // A sequence cut off by the end of the text falls back to its lead byte alone, so nothing
        // is read past the end.
        if (pos + length > text.size()) {
            length = 1;
            cp = lead;
        } else {
            for (size_t i = 1; i < length; ++i) {
                const uint8_t next = byte(pos + i);
                // Only the lead is consumed when a continuation byte is wrong; the bytes after it
                // are decoded afresh by the next call.
                if ((next & 0xC0) != 0x80) {
                    length = 1;
                    cp = lead;
                    break;
                }
                cp = (cp << 6) | (next & 0x3F);
            }
        }
    }
    pos += length;
    return cp;
}

// Reads key=value pairs of one ".fnt" line; quoted values keep their blanks.
std::map<std::string, std::string> fieldsOf(const std::string& line) {
    std::map<std::string, std::string> fields;
    // Starting at the first blank skips the tag, so a line with no blank gives no fields. The line
    // info face="My Font" size=12 gives face as My Font and size as 12.
    size_t pos = line.find(' ');
    while (pos != std::string::npos && pos < line.size()) {
        pos = line.find_first_not_of(" \t\r", pos);
        if (pos == std::string::npos) {
            break;
        }
        const size_t eq = line.find('=', pos);
        if (eq == std::string::npos) {
            break;
        }
        const std::string key = line.substr(pos, eq - pos);
        std::string value;
        size_t end;
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            // Without a closing quote the value runs to the end of the line.
            end = line.find('"', eq + 2);
            value = line.substr(eq + 2, end == std::string::npos ? std::string::npos : end - eq - 2);
            end = end == std::string::npos ? line.size() : end + 1;
        } else {
            end = line.find_first_of(" \t\r", eq + 1);
            value = line.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        }
        fields[key] = value;
        pos = end;
    }
    return fields;
}

// A missing field and text that is no number both read as 0.
float number(const std::map<std::string, std::string>& fields, const char* key) {
    auto found = fields.find(key);
    return found == fields.end() ? 0.0f : std::strtof(found->second.c_str(), nullptr);
}

// A code point field; false when it is missing or outside Unicode (a plain cast
// of a negative or huge number would be undefined).
bool codePointOf(const std::map<std::string, std::string>& fields, const char* key, uint32_t& codePoint) {
    auto found = fields.find(key);
    if (found == fields.end()) {
        return false;
    }
    const double value = std::strtod(found->second.c_str(), nullptr);
    // Written as a negated range test so that NaN, which strtod accepts and which fails every
    // comparison, is refused as well.
    if (!(value >= 0.0 && value <= 0x10FFFF)) {
        logWarn("BitmapLabel: \"%s=%s\" is no code point; the line is skipped", key, found->second.c_str());
        return false;
    }
    codePoint = static_cast<uint32_t>(value);
    return true;
}

} // namespace

// Succeeds only with a positive line height and at least one glyph. A failed parse may leave
// tables partly filled, so the caller has to discard them.
bool BitmapFontData::parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    bool haveCommon = false;
    while (std::getline(lines, line)) {
        // The whole first word is compared, so a "chars" count line is not taken for a "char"
        // line.
        const std::string tag = line.substr(0, line.find(' '));
        if (tag == "common") {
            const auto fields = fieldsOf(line);
            lineHeight = number(fields, "lineHeight");
            base = number(fields, "base");
            haveCommon = lineHeight > 0.0f;
        } else if (tag == "page") {
            const auto fields = fieldsOf(line);
            auto file = fields.find("file");
            // The first page that names a file is kept; later ones are ignored.
            if (file != fields.end() && pageFile.empty()) {
                pageFile = file->second;
            }
        } else if (tag == "char") {
            const auto fields = fieldsOf(line);
            uint32_t id = 0;
            if (!codePointOf(fields, "id", id)) {
                continue;
            }
            BitmapGlyph glyph;
            glyph.rect = Rect(number(fields, "x"), number(fields, "y"), number(fields, "width"),
                              number(fields, "height"));
            glyph.xOffset = number(fields, "xoffset");
            glyph.yOffset = number(fields, "yoffset");
            glyph.xAdvance = number(fields, "xadvance");
            glyphs[id] = glyph;
        } else if (tag == "kerning") {
            const auto fields = fieldsOf(line);
            uint32_t first = 0;
            uint32_t second = 0;
            if (!codePointOf(fields, "first", first) || !codePointOf(fields, "second", second)) {
                continue;
            }
            // Both code points share one 64-bit key, the first in the upper half: the pair 65, 86
            // is stored under (65 << 32) | 86. Widening must come before the shift, as shifting a
            // 32-bit value by 32 is undefined. advanceOf builds the same key.
            kernings[(uint64_t(first) << 32) | second] = number(fields, "amount");
        }
    }
    return haveCommon && !glyphs.empty();
}

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
    BitmapLabel* label = create();
    if (label == nullptr) {
        return nullptr;
    }
    // The fields are set directly rather than through the setters, so layout runs just once, from
    // setFntFile, with all of them in place.
    label->m_width = std::max(0.0f, width);
    label->m_alignment = alignment;
    label->m_text = text;
    label->setFntFile(fntFile);
    return label;
}

BitmapLabel::BitmapLabel() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void BitmapLabel::setString(const std::string& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    layout();
}

void BitmapLabel::setFntFile(const std::string& fntFile) {
    m_fntFile = fntFile;
    // The old font is dropped first, so a failed load ends in the fallback metrics and never in
    // the former font's. An empty or unresolved path gets there without a warning.
    m_font = BitmapFontData();
    m_hasFont = false;
    FileSystem* files = FileSystem::getInstance();
    const std::string fullPath = fntFile.empty() ? std::string() : files->fullPathForFilename(fntFile);
    if (!fullPath.empty()) {
        m_hasFont = m_font.parse(files->getStringFromFile(fullPath));
        if (!m_hasFont) {
            logWarn("BitmapLabel: \"%s\" is not a text .fnt font; measuring with fixed advances", fntFile.c_str());
            // Clears whatever parse had stored before it failed.
            m_font = BitmapFontData();
        }
    }
    layout();
}

void BitmapLabel::setAlignment(TextHAlignment alignment) {
    m_alignment = alignment;
}

void BitmapLabel::setWidth(float width) {
    // The width is a lower bound for the content size and does not wrap lines: with a widest line
    // of 120, a width of 100 still gives 120.
    m_width = std::max(0.0f, width);
    layout();
}

float BitmapLabel::getLineHeight() const {
    return m_hasFont ? m_font.lineHeight : kFallbackLineHeight;
}

float BitmapLabel::advanceOf(uint32_t codePoint, uint32_t previous) const {
    if (!m_hasFont) {
        return kFallbackAdvance;
    }
    float advance = 0.0f; // characters the font lacks take no room
    auto glyph = m_font.glyphs.find(codePoint);
    if (glyph != m_font.glyphs.end()) {
        advance = glyph->second.xAdvance;
    }
    // A previous of 0 marks the start of a line, where no pair exists. Kerning is added to the
    // advance, so a negative amount pulls the character closer.
    if (previous != 0) {
        auto kerning = m_font.kernings.find((uint64_t(previous) << 32) | codePoint);
        if (kerning != m_font.kernings.end()) {
            advance += kerning->second;
        }
    }
    return advance;
}

void BitmapLabel::layout() {
    m_lineWidths.clear();
    if (m_text.empty()) {
        // Empty text has no lines, so its height is 0 rather than one line height.
        setContentSize(Size(m_width, 0.0f));
        return;
    }
    float lineWidth = 0.0f;
    uint32_t previous = 0;
    size_t pos = 0;
    while (pos < m_text.size()) {
        const uint32_t cp = nextCodePoint(m_text, pos);
        // For "AB\nC" in fallback metrics the widths are two advances and one, and the height is
        // two lines. The newline itself takes no room.
        if (cp == '\n') {
            m_lineWidths.push_back(lineWidth);
            lineWidth = 0.0f;
            // Keeps the last character of one line from kerning with the first of the next.
            previous = 0;
            continue;
        }
        lineWidth += advanceOf(cp, previous);
        previous = cp;
    }
    // The last line has no newline to close it, so it is added here. This also gives max_element
    // at least one entry, and text ending in a newline counts an empty last line.
    m_lineWidths.push_back(lineWidth);
    const float widest = *std::max_element(m_lineWidths.begin(), m_lineWidths.end());
    setContentSize(Size(std::max(m_width, widest), getLineHeight() * float(m_lineWidths.size())));
}

void BitmapLabel::draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) {
    if (m_text.empty()) {
        return;
    }
    DrawText text;
    text.text = m_text;
    text.font = m_fntFile;
    text.fontSize = getLineHeight();
    // The node's local origin in world coordinates; the size travels separately in dimensions.
    text.origin = nodeToWorld.apply(Vec2::ZERO);
    text.dimensions = getContentSize();
    text.opacity = getVisitOpacity();
    text.color = getVisitColor();
    renderer.drawText(text);
}

} // namespace pf
