/*
 * Runs one table of texts through the three escapers and compares each result with the exact text
 * expected in a URL query value, a JSON string and an XML attribute. A character may need escaping
 * in one carrier and stay plain in another, so each row gives all three results.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/TextEscape.h"

namespace {

struct EscapeCase {
    std::string in;
    std::string query;
    std::string json;
    std::string xml;
};

} // namespace

TEST(TextEscapeTest, EachCarrierKeepsItsShape)
{
    // A space stays a space in the query column too. The byte 0x7f is escaped only there, while
    // JSON and XML pass it through.
    const EscapeCase cases[] = {
        {"plain words 123", "plain words 123", "plain words 123", "plain words 123"},
        {"", "", "", ""},
        {"%&=+#?", "%25%26%3D%2B%23%3F", "%&=+#?", "%&amp;=+#?"},
        {"a\"b\\c", "a\"b\\c", "a\\\"b\\\\c", "a&quot;b\\c"},
        {"<tag/>'", "<tag/>'", "<tag/>'", "&lt;tag/&gt;'"},
        {"l1\nl2\r\t", "l1%0Al2%0D%09", "l1\\nl2\\r\\t", "l1&#xA;l2&#xD;&#x9;"},
        {std::string("\x01\x1f\x7f", 3), "%01%1F%7F", "\\u0001\\u001f\x7f", "&#x1;&#x1F;\x7f"},
        {"\b\f", "%08%0C", "\\b\\f", "&#x8;&#xC;"},
        // Non-ASCII bytes are left for the whole-URL encoding and stay raw in JSON and XML.
        {"Zo\xC3\xAB \xE4\xB8\xAD", "Zo\xC3\xAB \xE4\xB8\xAD", "Zo\xC3\xAB \xE4\xB8\xAD", "Zo\xC3\xAB \xE4\xB8\xAD"},
        {"/api/x", "/api/x", "/api/x", "/api/x"},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(c.query, TextEscape::queryValue(c.in)) << c.in;
        EXPECT_EQ(c.json, TextEscape::jsonString(c.in)) << c.in;
        EXPECT_EQ(c.xml, TextEscape::xmlAttribute(c.in)) << c.in;
    }
}
