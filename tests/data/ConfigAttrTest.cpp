/*
 * Checks the two helpers that read whole numbers from configuration text. parseIntInRange takes a
 * number within inclusive bounds, and readIntAttribute applies the same idea to an XML attribute,
 * logging a refused value with the caller's description of the place.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <string>
#include <vector>

#include "data/ConfigAttr.h"
#include "platform/base/Log.h"

TEST(ConfigAttrTest, OnlyWholeNumbersInsideTheRangeAreTaken)
{
    struct Case
    {
        const char* text;
        bool taken;
        int value;
    };
    const Case cases[] = {
        {"0", true, 0},          {"42", true, 42},       {" 7 ", true, 7},        {"+3", true, 3},
        {"100", true, 100},      {"101", false, -1},     {"-1", false, -1},       {"", false, -1},
        {"abc", false, -1},      {"12abc", false, -1},   {"1.5", false, -1},      {"0x10", false, -1},
        {"99999999999999999999", false, -1},
    };
    for (const Case& c : cases)
    {
        // Starting at -1, outside the range, shows that a refused text leaves out untouched.
        int out = -1;
        EXPECT_EQ(parseIntInRange(c.text, 0, 100, out), c.taken) << '"' << c.text << '"';
        EXPECT_EQ(out, c.value) << '"' << c.text << '"';
    }
    int out = -1;
    EXPECT_FALSE(parseIntInRange(nullptr, 0, 100, out));
    // The lowest int has no positive counterpart, so a parser that read the digits first and
    // negated them later would overflow here.
    EXPECT_TRUE(parseIntInRange("-2147483648", INT32_MIN, 0, out));
    EXPECT_EQ(out, INT32_MIN);
}

TEST(ConfigAttrTest, AMissingAttributeKeepsTheValueAndABadOneIsLogged)
{
    tinyxml2::XMLDocument doc;
    doc.Parse(R"(<row good="12" bad="13x"/>)");
    std::vector<std::string> lines;
    pf::setLogSink([&lines](pf::LogLevel, const std::string& line) { lines.push_back(line); });
    int value = 5;
    // A missing attribute counts as success and keeps 5; the bad one returns false and keeps the
    // earlier 12.
    EXPECT_TRUE(readIntAttribute(doc.RootElement(), "missing", 0, 100, value, "row"));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(readIntAttribute(doc.RootElement(), "good", 0, 100, value, "row"));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(readIntAttribute(doc.RootElement(), "bad", 0, 100, value, "my file row 3"));
    EXPECT_EQ(value, 12);
    pf::resetLogForTests();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("my file row 3"), std::string::npos);
    EXPECT_NE(lines[0].find("bad=\"13x\""), std::string::npos);
}
