// The escapings that keep outside text from changing the shape of what carries
// it: a query parameter, a JSON string and an XML attribute of the queue file.
#pragma once

#include <string>

class TextEscape {
public:
    // "%", "&", "=", "+", "#", "?" and control bytes (below 0x20 and 0x7F) as "%XX";
    // every other byte unchanged (bytes of 0x80 and above are encoded later with
    // the whole URL).
    static std::string queryValue(const std::string& text);
    // The characters of a JSON string without the surrounding quotes: quote,
    // backslash and control bytes escaped, everything else unchanged.
    static std::string jsonString(const std::string& text);
    // An attribute value for double quotes: "&", "<", ">", the quote and the
    // control bytes as entities, so that an XML reader gives back the same bytes.
    static std::string xmlAttribute(const std::string& text);
};
