/*
 * Loads fixture files into an XmlConfig and checks typed getters, element lookup, setters and path
 * resolution. The tests share one pattern: load a file, then ask by key with a default, which
 * comes back when there is nothing to read. That default is mostly chosen to differ from the
 * expected result, so a lookup that silently failed would show. Setters are followed by reads on
 * the same object, and a second object loaded from the same path shows what stayed on disk.
 */
#include "foundation/XmlConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <tinyxml2.h>

#include "platform/io/FileSystem.h"
#include "support/GameTestSupport.h"

namespace {

const std::string kFixtures = std::string(ZORVANE_TEST_FIXTURES) + "/foundation/";

std::string fileText(const std::string& path)
{
    // Binary mode keeps line endings as stored, so two results can be compared byte for byte. A
    // file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class XmlConfigTest : public ::testing::Test
{
protected:
    // The asset root is kept in a singleton and outlives the XmlConfig that used it. TearDown also
    // runs when an ASSERT has ended the test body early.
    void TearDown() override { GameTestSupport::resetAll(); }
};

TEST_F(XmlConfigTest, MissingFileGivesDefaults)
{
    XmlConfig config;
    EXPECT_FALSE(config.loadXmlFile(kFixtures + "absent.xml"));
    // The path is kept even though the load failed.
    EXPECT_EQ(kFixtures + "absent.xml", config.getPath());
    EXPECT_EQ(5, config.getIntegerForKey("count", 5));
    EXPECT_EQ("d", config.getStringForKey("title", "d"));
    EXPECT_EQ(nullptr, config.findXmlNode("title"));
}

TEST_F(XmlConfigTest, TypedGettersOnTheEntries)
{
    XmlConfig config;
    ASSERT_TRUE(config.loadXmlFile(kFixtures + "keyvalue.xml"));

    EXPECT_EQ("Run & jump", config.getStringForKey("title", ""));
    EXPECT_EQ("  kept as is  ", config.getStringForKey("spaced", ""));
    // An empty element has no child node: the default.
    EXPECT_EQ("d", config.getStringForKey("empty", "d"));
    EXPECT_EQ(7, config.getIntegerForKey("empty", 7));
    EXPECT_EQ(42, config.getIntegerForKey("count", 0));
    EXPECT_EQ(-17, config.getIntegerForKey("negative", 0));
    // Text that is present but not a number gives 0, not the default of 9; the default is for
    // absent or empty entries.
    EXPECT_EQ(0, config.getIntegerForKey("junk", 9));
    EXPECT_FLOAT_EQ(0.25f, config.getFloatForKey("ratio", 0));
    EXPECT_DOUBLE_EQ(0.25, config.getDoubleForKey("ratio", 0));
    EXPECT_DOUBLE_EQ(0.0, config.getDoubleForKey("junk", 1));
    EXPECT_TRUE(config.getBoolForKey("flagTrue", false));
    // With true as the default, a false result shows that the entry was found and its text not
    // accepted as true.
    EXPECT_FALSE(config.getBoolForKey("flagUpper", true));
    EXPECT_FALSE(config.getBoolForKey("flagDigit", true));
    EXPECT_TRUE(config.getBoolForKey("missing", true));
    EXPECT_EQ("first", config.getStringForKey("twice", "")); // first match wins
    EXPECT_EQ("d", config.getStringForKey(nullptr, "d"));
}

TEST_F(XmlConfigTest, ElementLookup)
{
    XmlConfig config;
    ASSERT_TRUE(config.loadXmlFile(kFixtures + "keyvalue.xml"));
    tinyxml2::XMLElement* nested = config.findXmlNode("nested");
    ASSERT_NE(nullptr, nested);
    tinyxml2::XMLElement* inner = XmlConfig::findSubNode("inner", nested);
    ASSERT_NE(nullptr, inner);
    EXPECT_STREQ("deep", inner->GetText());
    EXPECT_EQ(nullptr, XmlConfig::findSubNode("inner", nullptr));
    EXPECT_EQ(nullptr, XmlConfig::findSubNode(nullptr, nested));
    EXPECT_EQ(nullptr, config.findXmlNode("inner")); // only children of the root
    EXPECT_EQ(nullptr, config.findXmlNode(nullptr));
}

TEST_F(XmlConfigTest, SettersChangeOnlyTheDocumentInMemory)
{
    const std::string path = kFixtures + "keyvalue.xml";
    const std::string before = fileText(path);
    XmlConfig config;
    ASSERT_TRUE(config.loadXmlFile(path));

    // The file has no such key, so the setter has to create the element; the fresh load at the end
    // relies on its absence.
    config.setIntegerForKey("added", 12);
    EXPECT_EQ(12, config.getIntegerForKey("added", 0));
    config.setStringForKey("title", "renamed");
    EXPECT_EQ("renamed", config.getStringForKey("title", ""));
    config.setStringForKey("empty", "filled");
    EXPECT_EQ("filled", config.getStringForKey("empty", ""));
    config.setFloatForKey("ratio", 0.5f);
    // Floats are stored as text with six decimals, so 0.5 reads back as "0.500000".
    EXPECT_EQ("0.500000", config.getStringForKey("ratio", ""));
    config.setBoolForKey("flagUpper", true);
    EXPECT_EQ("true", config.getStringForKey("flagUpper", ""));
    // Flushing before the file is compared makes sure that flush itself writes nothing either.
    config.flush();

    EXPECT_EQ(before, fileText(path));
    XmlConfig fresh;
    ASSERT_TRUE(fresh.loadXmlFile(path));
    EXPECT_EQ(-1, fresh.getIntegerForKey("added", -1));
}

TEST_F(XmlConfigTest, SettersWithoutADocumentDoNothing)
{
    XmlConfig config;
    config.setIntegerForKey("a", 1);
    EXPECT_EQ(-1, config.getIntegerForKey("a", -1));
    config.loadXmlFile(kFixtures + "absent.xml"); // empty document: no root
    config.setStringForKey("a", "x");
    EXPECT_EQ("d", config.getStringForKey("a", "d"));
}

TEST_F(XmlConfigTest, MalformedXmlReadsAsAbsent)
{
    XmlConfig config;
    // The result is true although the XML does not parse, so a caller cannot tell a malformed file
    // by it and sees only defaults afterwards.
    EXPECT_TRUE(config.loadXmlFile(kFixtures + "malformed.xml"));
    EXPECT_EQ(-1, config.getIntegerForKey("after", -1));
    EXPECT_EQ(-1, config.getIntegerForKey("good", -1));
}

TEST_F(XmlConfigTest, AssetPathsResolveAgainstTheAssetRoot)
{
    pf::FileSystem::getInstance()->setAssetRoot(kFixtures);
    XmlConfig config;
    ASSERT_TRUE(config.loadXmlFile("keyvalue.xml"));
    EXPECT_EQ(42, config.getIntegerForKey("count", 0));
}

} // namespace
