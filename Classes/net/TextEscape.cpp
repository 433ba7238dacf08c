/*
 * Builds an escaped copy of a text one byte at a time, so that characters with a meaning in the
 * carrier arrive as plain data. The three public functions share one loop shape: a switch picks
 * out the special characters, and its default branch sends control bytes to appendHex and copies
 * the rest. Nothing is kept between calls, and an empty text gives an empty result.
 */
#include "net/TextEscape.h"

#include <cstdio>

namespace {

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

void appendHex(std::string& out, const char* format, unsigned char c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, format, static_cast<unsigned>(c));
    out += buf;
}

} // namespace

std::string TextEscape::queryValue(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Where char is signed, a byte such as 0xE4 is negative and would pass the "< 0x20" test;
        // the unsigned copy keeps UTF-8 bytes out of the escapes.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '%':
        case '&':
        case '=':
        case '+':
        case '#':
        case '?':
            appendHex(out, "%%%02X", c);
            break;
        default:
            if (isControl(c))
                appendHex(out, "%%%02X", c);
            else
                out += ch;
        }
    }
    return out;
}

std::string TextEscape::jsonString(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20)
                appendHex(out, "\\u%04x", c);
            else
                out += ch;
        }
    }
    return out;
}

std::string TextEscape::xmlAttribute(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Character references keep line breaks and tabs from being normalised.
            if (c < 0x20)
                appendHex(out, "&#x%X;", c);
            else
                out += ch;
        }
    }
    return out;
}
