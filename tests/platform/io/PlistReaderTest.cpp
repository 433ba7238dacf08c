/*
 * Reads property lists from fixture files and from literal strings and compares the resulting
 * value trees with what they should hold. The fixture parses sample.plist into root before each
 * test, and lookup follows a slash-separated path into it so that a table can name leaves at any
 * depth. Unreadable input shows up as an empty map or list, so the failure tests check for
 * emptiness.
 */
#include "platform/io/FileSystem.h"
#include "platform/io/PlistReader.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pf::PlistReader;
using pf::Value;
using pf::ValueList;
using pf::ValueMap;

namespace {

const std::string kFixtures = std::string(ZORVANE_TEST_FIXTURES) + "/platform/";

class PlistReaderTest : public EngineFixture {
protected:
    // A failed read would leave root empty, and lookups would then return a default Value that
    // fails the comparisons.
    void SetUp() override { root = PlistReader::readMap(kFixtures + "sample.plist"); }

    ValueMap root;
};

// Walks "a/b/0/c": map keys and list indices.
Value lookup(const ValueMap& root, const std::string& path)
{
    // Wrapping the map in a Value lets one loop treat the root like the nested containers below
    // it.
    Value current(root);
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        // For "rows/1/0" the parts are "rows", "1" and "0": a map key, then the second row, then
        // its first element. The last part has no slash after it and takes the rest of the path.
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (current.getType() == Value::Type::MAP) {
            const ValueMap& map = current.asValueMap();
            const auto it = map.find(part);
            if (it == map.end())
                return Value();
            current = it->second;
        } else if (current.getType() == Value::Type::VECTOR) {
            const ValueList& list = current.asValueList();
            // A step into a list has to be a number, as stoul throws on other text.
            const size_t index = std::stoul(part);
            if (index >= list.size())
                return Value();
            current = list[index];
        } else {
            // The path goes on below a scalar, so there is nothing to find.
            return Value();
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return current;
}

// One expected leaf. The text is compared with asString, so a row checks both the stored type and
// its conversion to text.
struct LeafCase {
    const char* path;
    Value::Type type;
    const char* text;
};

// The type depends on the value as well: 4294967296 is beyond a 32-bit int and is expected as a
// double, yet prints without a fraction. Keys may contain dots, as in coin_01.png, because paths
// split at slashes alone.
const LeafCase kLeaves[] = {
    {"name", Value::Type::STRING, "meadow & hills"},
    {"empty_text", Value::Type::STRING, ""},
    {"count", Value::Type::INTEGER, "42"},
    {"offset", Value::Type::INTEGER, "-7"},
    {"huge", Value::Type::DOUBLE, "4294967296"},
    {"speed", Value::Type::DOUBLE, "530.25"},
    {"enabled", Value::Type::BOOLEAN, "true"},
    {"hidden", Value::Type::BOOLEAN, "false"},
    {"created", Value::Type::STRING, "2014-05-01T08:30:00Z"},
    {"blob", Value::Type::STRING, "SGVsbG8="},
    {"frames/coin_01.png/frame", Value::Type::STRING, "{{2,2},{64,64}}"},
    {"frames/coin_01.png/rotated", Value::Type::BOOLEAN, "false"},
    {"frames/coin_01.png/size/0", Value::Type::INTEGER, "64"},
    {"frames/coin_01.png/size/1", Value::Type::DOUBLE, "64.5"},
    {"rows/0/id", Value::Type::INTEGER, "11"},
    {"rows/0/item", Value::Type::STRING, "knife"},
    {"rows/1/0", Value::Type::STRING, "nested"},
    {"rows/1/1", Value::Type::BOOLEAN, "true"},
    {"rows/3", Value::Type::DOUBLE, "0.5"},
};

} // namespace

TEST_F(PlistReaderTest, EveryValueTypeAtEveryDepth)
{
    for (const LeafCase& leaf : kLeaves) {
        // Adds the path to a failure message, which would otherwise not tell the rows of the table
        // apart.
        SCOPED_TRACE(leaf.path);
        const Value value = lookup(root, leaf.path);
        EXPECT_EQ(value.getType(), leaf.type);
        EXPECT_EQ(value.asString(), leaf.text);
    }
}

TEST_F(PlistReaderTest, ContainersKeepTheirShape)
{
    // The ten scalars at the top of kLeaves plus frames and rows.
    EXPECT_EQ(root.size(), 12u);
    const ValueMap& frames = root.at("frames").asValueMap();
    ASSERT_EQ(frames.size(), 2u);
    // Type and emptiness are checked separately, as an empty dict has to stay a map and not become
    // a null value. The empty array in rows is held to the same rule.
    EXPECT_EQ(frames.at("empty").getType(), Value::Type::MAP);
    EXPECT_TRUE(frames.at("empty").asValueMap().empty());

    const ValueList& rows = root.at("rows").asValueList();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].getType(), Value::Type::MAP);
    EXPECT_EQ(rows[1].asValueList().size(), 2u);
    EXPECT_EQ(rows[2].getType(), Value::Type::VECTOR);
    EXPECT_TRUE(rows[2].asValueList().empty());
}

TEST_F(PlistReaderTest, ConversionsOfReadValues)
{
    EXPECT_EQ(root.at("count").asInt(), 42);
    EXPECT_FLOAT_EQ(root.at("count").asFloat(), 42.0f);
    // The fraction is dropped: 530.25 reads as 530.
    EXPECT_EQ(root.at("speed").asInt(), 530);
    EXPECT_FLOAT_EQ(root.at("speed").asFloat(), 530.25f);
    EXPECT_TRUE(root.at("enabled").asBool());
    EXPECT_EQ(root.at("enabled").asInt(), 1);
    EXPECT_FALSE(root.at("hidden").asBool());
    // Text that is neither "true" nor a number still counts as true here.
    EXPECT_TRUE(root.at("name").asBool());
}

TEST_F(PlistReaderTest, TopLevelArray)
{
    const ValueList list = PlistReader::readList(kFixtures + "list.plist");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asString(), "first");
    EXPECT_EQ(list[1].asInt(), 2);
    // A dict inside the top array is reached with the same accessors as one in a map.
    EXPECT_DOUBLE_EQ(list[2].asValueMap().at("third").asDouble(), 3.5);
}

TEST_F(PlistReaderTest, UnreadableInputGivesEmptyResults)
{
    EXPECT_TRUE(PlistReader::readMap(kFixtures + "missing.plist").empty());
    EXPECT_TRUE(PlistReader::readMap(kFixtures + "broken.plist").empty());
    // The wrong kind of top element.
    EXPECT_TRUE(PlistReader::readMap(kFixtures + "list.plist").empty());
    // The reverse mismatch: a file whose top element is a dict, read as a list.
    EXPECT_TRUE(PlistReader::readList(kFixtures + "sample.plist").empty());
    EXPECT_TRUE(PlistReader::parseMap("").empty());
    EXPECT_TRUE(PlistReader::parseMap("not xml at all").empty());
    // Well-formed XML, but with no container inside the plist element.
    EXPECT_TRUE(PlistReader::parseMap("<plist/>").empty());
}

TEST_F(PlistReaderTest, DictWithoutPlistWrapperAndStrayKeys)
{
    // A key without a value is skipped; the pairing after it is not shifted.
    const ValueMap map = PlistReader::parseMap(
        "<dict><key>lonely</key><key>a</key><integer>1</integer><string>stray</string>"
        "<key>b</key><string>two</string><key>last</key></dict>");
    // "lonely" is followed by another key and "last" by nothing, so both are dropped, and "stray"
    // has no key of its own. That leaves a and b.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("a").asInt(), 1);
    EXPECT_EQ(map.at("b").asString(), "two");
}

TEST_F(PlistReaderTest, FileSystemResolvesAssetPaths)
{
    pf::FileSystem* files = pf::FileSystem::getInstance();
    // The relative paths below resolve against this root, so they name the same fixtures that the
    // other tests open by full path.
    files->setAssetRoot(std::string(ZORVANE_TEST_FIXTURES));
    const ValueMap map = files->getValueMapFromFile("platform/sample.plist");
    EXPECT_EQ(map.at("count").asInt(), 42);
    EXPECT_EQ(files->getValueListFromFile("platform/list.plist").size(), 3u);
    EXPECT_TRUE(files->getValueMapFromFile("platform/missing.plist").empty());
}
