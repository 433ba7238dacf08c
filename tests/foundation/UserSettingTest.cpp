/*
 * Tests the settings store that keeps typed key/value records as the pixel data of a BMP file.
 * Setters change memory, flush builds the file image and hands it to the shared file writer, and
 * loadConfigFile replaces memory with what the file holds. Helpers here build records and images
 * byte by byte, so the reader is checked against data the store did not write. Further tests cover
 * failing and slow disks, the choice of data folder, and damaged files, which are moved aside
 * before the next write takes their place.
 */
#include "foundation/UserSetting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "ZorvaneGame.h"
#include "foundation/BmpFile.h"
#include "platform/io/FileSystem.h"
#include "platform/io/FileWriter.h"
#include "platform/base/Log.h"
#include "support/GameTestSupport.h"
#include "support/SlowDisk.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Reads and writes of the test wait for the file writer first, as the game's own do.
Bytes readFile(const std::string& path)
{
    // A flush returns before its image is on disk, so without this wait the test could read the
    // previous file or none.
    pf::FileWriter::getInstance()->drain();
    std::ifstream in(path, std::ios::binary);
    // A path that cannot be opened gives an empty vector, not an error.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    pf::FileWriter::getInstance()->drain();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Builds the value from single bytes, so the host's byte order does not matter: FE FF FF FF gives
// -2. The top byte is widened to unsigned first, because a value of 0x80 or more shifted by 24
// does not fit a signed int. Four bytes must exist from the given position.
int32_t le32(const Bytes& b, size_t at)
{
    return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                (static_cast<uint32_t>(b[at + 3]) << 24));
}

// The payload length sits in the last four of the 54 header bytes, and the payload follows them.
// Zero padding after it is left out. Use it only on images whose stored length fits the file,
// since the length is taken as it is.
Bytes payloadOf(const Bytes& file)
{
    const int32_t length = le32(file, 50);
    return Bytes(file.begin() + 54, file.begin() + 54 + length);
}

// ---- Builders of raw records and files (independent of the store's writer) ----

void put16(Bytes& b, size_t v)
{
    // Low byte first: 258 becomes 2, 1. Only 16 bits are kept, so the value must stay below 65536.
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The part every record starts with: a 16-bit key length, the key without a terminator, and one
// type byte. The types used here are 0 int, 1 double, 2 float, 3 bool and 4 text.
Bytes keyed(const std::string& key, uint8_t type)
{
    Bytes b;
    put16(b, key.size());
    b.insert(b.end(), key.begin(), key.end());
    b.push_back(type);
    return b;
}

// K + 7 bytes for a key of K bytes: 2 for the length, K, 1 for the type and 4 for the value. With
// "a" that is 8.
Bytes intRecord(const std::string& key, int32_t v)
{
    Bytes b = keyed(key, 0);
    put32(b, static_cast<uint32_t>(v));
    return b;
}

// K + N + 5 bytes, since the text brings a 16-bit length of its own and no terminator.
Bytes textRecord(const std::string& key, const std::string& text)
{
    Bytes b = keyed(key, 4);
    put16(b, text.size());
    b.insert(b.end(), text.begin(), text.end());
    return b;
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A file image around `payload`; `storedLength` overrides the length field.
Bytes fileAround(const Bytes& payload, int64_t storedLength = -1)
{
    // Only the signature and the length field are filled in. The width, height and size fields
    // stay zero, so the rows that load such an image also show that reading does not rely on them.
    Bytes f(54, 0);
    f[0] = 'B';
    f[1] = 'M';
    // The parameter is 64 bits wide so that -1 can mean "use the real size" while every 32-bit
    // pattern can still be stored. 0xFFFFFFF0 is positive here but reads back from the file as
    // -16.
    const uint32_t length = static_cast<uint32_t>(storedLength >= 0 ? storedLength : payload.size());
    for (int i = 0; i < 4; ++i)
        f[50 + i] = static_cast<uint8_t>(length >> (8 * i));
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

// Keys of the payload's records in file order (the store writes ints here).
std::vector<std::string> recordKeys(const Bytes& payload)
{
    std::vector<std::string> keys;
    size_t off = 0;
    while (off + 2 <= payload.size()) {
        const size_t k = payload[off] | (payload[off + 1] << 8);
        keys.emplace_back(reinterpret_cast<const char*>(&payload[off + 2]), k);
        // Steps over the length, the key, the type byte and a 4-byte value. The fixed 4 is right
        // for int records only; another type would put the walk out of step.
        off += 2 + k + 1 + 4;
    }
    return keys;
}

class TempFolder
{
public:
    TempFolder()
    {
        // mkdtemp replaces the X characters in place with a unique ending, so it needs a writable
        // buffer and not a literal.
        std::string pattern = (fs::temp_directory_path() / "usersetting-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
        // The path ends in a slash because callers append file names directly.
        m_path += "/";
    }
    ~TempFolder()
    {
        // The overload with an error code does not report file errors by throwing, which a
        // destructor must not do.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

class UserSettingTest : public ::testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so shared objects are reset while the
    // temporary folder still exists.
    void TearDown() override { GameTestSupport::resetAll(); }

    std::string filePath() const { return m_folder.path() + UserSetting::kFileName; }

    TempFolder m_folder;
};

// ---------------------------------------------------------------------------
// The file format: every worked value and edge case as one table. A row either
// fills a store that is flushed (write side) or provides a file image (read
// side); its check sees the file bytes and a store loaded from the file.

struct FormatCase
{
    const char* name;
    // Null in read-side rows; FileFormatTable uses this to choose between flushing a store and
    // writing the raw image.
    std::function<void(UserSetting&)> fill;
    // Ignored when fill is set.
    Bytes raw;
    std::function<void(const Bytes& file, UserSetting& loaded)> check;
};

// Reads the standard BMP fields: file size at 2, width at 18, height at 22, image size at 34.
// Offset 50 is the last header field, which holds the payload length here. The size assertion
// comes first so that no field is read past the end of a short file.
void expectSizes(const Bytes& file, int width, int height, int imageSize, int payloadLength)
{
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(static_cast<int>(file.size()), le32(file, 2));
    EXPECT_EQ(54 + imageSize, static_cast<int>(file.size()));
    EXPECT_EQ(width, le32(file, 18));
    EXPECT_EQ(height, le32(file, 22));
    EXPECT_EQ(imageSize, le32(file, 34));
    EXPECT_EQ(payloadLength, le32(file, 50));
}

// The length must be at least 6, the size of the record with an empty text. For 48 the text gets
// 42 characters.
std::function<void(UserSetting&)> oneText(int payloadLength)
{
    // Key "k": the record is 1 + N + 5 bytes.
    return [payloadLength](UserSetting& s) { s.setStringForKey("k", std::string(payloadLength - 6, 'q')); };
}

// The expected sizes all fit one rule: payload bytes fill 3-byte pixels, the width is the square
// root of the pixel count rounded up to a multiple of 4, and the height is whatever rows are
// needed. 49 bytes take 17 pixels, so the width is 8, the height 3 and the image 8 x 3 x 3 = 72
// bytes. A width divisible by 4 also means that BMP rows need no padding of their own.
std::function<void(const Bytes&, UserSetting&)> sizes(int width, int height, int imageSize, int payloadLength)
{
    // Captures by value, because the check runs long after this function has returned.
    return [=](const Bytes& file, UserSetting& loaded) {
        expectSizes(file, width, height, imageSize, payloadLength);
        // Texts read back cut to their first 1023 bytes.
        const size_t kept = std::min<size_t>(payloadLength - 6, 1023);
        // Compared inside EXPECT_TRUE, so a failure does not print two texts of up to 1023
        // characters.
        EXPECT_TRUE(std::string(kept, 'q') == loaded.getStringForKey("k", ""));
    };
}

std::function<void(const Bytes&, UserSetting&)> payloadIs(Bytes expected)
{
    return [expected](const Bytes& file, UserSetting&) { EXPECT_EQ(expected, payloadOf(file)); };
}

// Longer than the 1023 bytes the reader keeps, yet short enough for the 16-bit length field.
const std::string kLongKey(1500, 'K');

std::vector<FormatCase> formatCases()
{
    return {
        {"empty store: 54-byte file, empty on reading", [](UserSetting&) {}, {},
         [](const Bytes& file, UserSetting& loaded) {
             expectSizes(file, 0, 0, 0, 0);
             EXPECT_EQ(-1, loaded.getIntegerForKey("anything", -1));
         }},
        {"one int under a three-letter key: 4 x 1 image, two padding bytes, 66 bytes",
         [](UserSetting& s) { s.setIntegerForKey("abc", 0x01020304); }, {},
         [](const Bytes& file, UserSetting& loaded) {
             // The record takes 2 + 3 + 1 + 4 = 10 bytes, which need 4 pixels or 12 image bytes;
             // with the headers that makes 66. Bytes 64 and 65 are the zero filling.
             expectSizes(file, 4, 1, 12, 10);
             EXPECT_EQ((Bytes{3, 0, 'a', 'b', 'c', 0, 4, 3, 2, 1}), payloadOf(file));
             EXPECT_EQ(0, file[64]);
             EXPECT_EQ(0, file[65]);
             EXPECT_EQ(0x01020304, loaded.getIntegerForKey("abc"));
         }},
        {"payload of 48 bytes: 4 x 4", oneText(48), {}, sizes(4, 4, 48, 48)},
        {"payload of 49 bytes: 8 x 3", oneText(49), {}, sizes(8, 3, 72, 49)},
        {"payload of 1000 bytes: 20 x 17", oneText(1000), {}, sizes(20, 17, 1020, 1000)},
        {"payload of 2000 bytes: 28 x 24", oneText(2000), {}, sizes(28, 24, 2016, 2000)},
        {"int record: K + 7", [](UserSetting& s) { s.setIntegerForKey("key", -2); }, {},
         payloadIs({3, 0, 'k', 'e', 'y', 0, 0xFE, 0xFF, 0xFF, 0xFF})},
        {"double record: K + 11", [](UserSetting& s) { s.setDoubleForKey("key", 1.5); }, {},
         payloadIs({3, 0, 'k', 'e', 'y', 1, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
        {"float record: K + 7", [](UserSetting& s) { s.setFloatForKey("key", 1.5f); }, {},
         payloadIs({3, 0, 'k', 'e', 'y', 2, 0, 0, 0xC0, 0x3F})},
        {"bool record: K + 4", [](UserSetting& s) { s.setBoolForKey("key", true); }, {},
         payloadIs({3, 0, 'k', 'e', 'y', 3, 1})},
        {"text record: K + N + 5", [](UserSetting& s) { s.setStringForKey("key", "hi!"); }, {},
         payloadIs({3, 0, 'k', 'e', 'y', 4, 3, 0, 'h', 'i', '!'})},
        {"keys in ascending byte order, upper case first",
         [](UserSetting& s) {
             for (const char* key : {"loginTimes", "stageLevel_ws", "GuideFlags", "\xC3\xA9t\xC3\xA9", "stageLevel",
                                     "DieTimes", "stageLevel_rs"})
                 s.setIntegerForKey(key, 1);
         },
         {},
         [](const Bytes& file, UserSetting&) {
             // The keys were set in mixed order. A prefix comes before its longer forms, and the
             // key starting with byte C3 comes last, which holds only if bytes are compared as
             // unsigned.
             EXPECT_EQ((std::vector<std::string>{"DieTimes", "GuideFlags", "loginTimes", "stageLevel",
                                                 "stageLevel_rs", "stageLevel_ws", "\xC3\xA9t\xC3\xA9"}),
                       recordKeys(payloadOf(file)));
         }},
        {"a 2000-byte text is written whole and reads back as its first 1023 bytes",
         [](UserSetting& s) {
             std::string text;
             for (int i = 0; i < 2000; ++i)
                 text += static_cast<char>('a' + i % 26);
             s.setStringForKey("t", text);
         },
         {},
         [](const Bytes& file, UserSetting& loaded) {
             // 2000 text bytes and 5 fixed ones, plus 1 for the key: the cut happens on reading,
             // not on writing.
             EXPECT_EQ(2005 + 1, le32(file, 50));
             const std::string back = loaded.getStringForKey("t", "");
             ASSERT_EQ(1023u, back.size());
             for (size_t i = 0; i < back.size(); ++i)
                 ASSERT_EQ(static_cast<char>('a' + i % 26), back[i]);
         }},
        {"a key longer than 1023 bytes is written whole and read back cut",
         [](UserSetting& s) { s.setIntegerForKey(kLongKey.c_str(), 9); }, {},
         [](const Bytes& file, UserSetting& loaded) {
             EXPECT_EQ(1500 + 7, le32(file, 50));
             // After the reload the value is found under the first 1023 characters; the full key
             // no longer matches anything.
             EXPECT_EQ(9, loaded.getIntegerForKey(kLongKey.substr(0, 1023).c_str(), -1));
             EXPECT_EQ(-1, loaded.getIntegerForKey(kLongKey.c_str(), -1));
         }},
        {"stored length 100 with only 80 bytes after the headers: empty", nullptr,
         fileAround(Bytes(80, 1), 100),
         [](const Bytes&, UserSetting& loaded) { EXPECT_EQ(-1, loaded.getIntegerForKey("\x01\x01", -1)); }},
        {"negative stored length: the records after the headers are kept", nullptr,
         fileAround(intRecord("a", 1), 0xFFFFFFF0),
         [](const Bytes&, UserSetting& loaded) { EXPECT_EQ(1, loaded.getIntegerForKey("a", -1)); }},
        {"a 54-byte file: empty", nullptr, fileAround({}),
         [](const Bytes&, UserSetting& loaded) { EXPECT_EQ(-1, loaded.getIntegerForKey("a", -1)); }},
        {"two records with the same key: the later wins", nullptr,
         fileAround(cat({intRecord("a", 1), intRecord("b", 5), intRecord("a", 2)})),
         [](const Bytes&, UserSetting& loaded) {
             EXPECT_EQ(2, loaded.getIntegerForKey("a"));
             EXPECT_EQ(5, loaded.getIntegerForKey("b"));
         }},
        {"a later record of another type replaces the value whole", nullptr,
         fileAround(cat({intRecord("a", 1), textRecord("a", "x")})),
         [](const Bytes&, UserSetting& loaded) {
             EXPECT_EQ("x", loaded.getStringForKey("a", ""));
             // The key exists, so the int slot answers with its cleared value 0 and the default is
             // not used. It also shows that the 1 of the earlier record did not survive.
             EXPECT_EQ(0, loaded.getIntegerForKey("a", -1));
         }},
        {"a bool byte of 2 reads as true", nullptr, fileAround(cat({keyed("b", 3), {2}})),
         [](const Bytes&, UserSetting& loaded) { EXPECT_TRUE(loaded.getBoolForKey("b", false)); }},
        {"type byte 7 is dropped and reading goes on after it", nullptr,
         fileAround(cat({keyed("bad", 7), intRecord("b", 5)})),
         [](const Bytes&, UserSetting& loaded) {
             // The size of an unknown type's value is not known, so reading resumes right after
             // the type byte. The next record starts exactly there, which is why "b" is found.
             EXPECT_EQ(-1, loaded.getIntegerForKey("bad", -1));
             EXPECT_EQ(5, loaded.getIntegerForKey("b", -1));
         }},
        {"a key with a zero byte reads as the part before it", nullptr,
         fileAround(intRecord(std::string("ab\0cd", 5), 3)),
         [](const Bytes&, UserSetting& loaded) { EXPECT_EQ(3, loaded.getIntegerForKey("ab", -1)); }},
        {"a text with a zero byte reads as the part before it", nullptr,
         fileAround(textRecord("t", std::string("xy\0z", 4))),
         [](const Bytes&, UserSetting& loaded) { EXPECT_EQ("xy", loaded.getStringForKey("t", "")); }},
        // A payload whose last record runs past its end keeps the records before it.
        {"truncated key keeps earlier records", nullptr,
         fileAround(cat({intRecord("a", 1), intRecord("b", 2), {10, 0, 'x', 'y', 'z'}})),
         [](const Bytes&, UserSetting& loaded) {
             // The last record announces a key of 10 bytes but only 3 follow.
             EXPECT_EQ(1, loaded.getIntegerForKey("a", -1));
             EXPECT_EQ(2, loaded.getIntegerForKey("b", -1));
         }},
        {"truncated int value keeps earlier records", nullptr,
         fileAround(cat({intRecord("a", 1), keyed("c", 0), {1, 2}})),
         [](const Bytes&, UserSetting& loaded) {
             EXPECT_EQ(1, loaded.getIntegerForKey("a", -1));
             EXPECT_EQ(-1, loaded.getIntegerForKey("c", -1));
         }},
        {"text length past the payload keeps earlier records", nullptr,
         fileAround(cat({intRecord("a", 1), keyed("t", 4), {0xFF, 0xFF, 'a', 'b'}})),
         [](const Bytes&, UserSetting& loaded) {
             // The text claims 65535 bytes and 2 are there, so the record is dropped whole and "t"
             // falls back to its default.
             EXPECT_EQ(1, loaded.getIntegerForKey("a", -1));
             EXPECT_EQ("none", loaded.getStringForKey("t", "none"));
         }},
        {"a lone byte after the last record is ignored", nullptr, fileAround(cat({intRecord("a", 1), {7}})),
         [](const Bytes&, UserSetting& loaded) { EXPECT_EQ(1, loaded.getIntegerForKey("a", -1)); }},
        {"the reader stops at the payload length, not the file end", nullptr,
         [] {
             const Bytes payload = cat({intRecord("a", 1), intRecord("b", 2)});
             // 8 + 3 = 11 bytes: all of record "a", then the key length and key of "b". The type
             // and value of "b" are in the file but beyond the stored length, so they must not be
             // read.
             return fileAround(payload, static_cast<int64_t>(intRecord("a", 1).size() + 3));
         }(),
         [](const Bytes&, UserSetting& loaded) {
             EXPECT_EQ(1, loaded.getIntegerForKey("a", -1));
             EXPECT_EQ(-1, loaded.getIntegerForKey("b", -1));
         }},
    };
}

TEST_F(UserSettingTest, FileFormatTable)
{
    for (const FormatCase& c : formatCases()) {
        SCOPED_TRACE(c.name);
        // Without this a row whose write did nothing could pass on the file of the row before it.
        std::remove(filePath().c_str());
        if (c.fill) {
            UserSetting store(m_folder.path());
            c.fill(store);
            ASSERT_TRUE(store.flush());
        } else {
            writeFile(filePath(), c.raw);
        }
        const Bytes file = readFile(filePath());
        UserSetting loaded(m_folder.path());
        // Expected to be true for the truncated and malformed images too; false is what a missing
        // file gives in the next test.
        ASSERT_TRUE(loaded.loadConfigFile(filePath()));
        c.check(file, loaded);
    }
}

TEST_F(UserSettingTest, MissingFileLoadsEmptyAndReportsFalse)
{
    UserSetting store(m_folder.path());
    store.setIntegerForKey("before", 1);
    EXPECT_FALSE(store.loadConfigFile(m_folder.path() + "absent.bin"));
    // The failed load has still emptied the store, and the next line shows that it also took over
    // the new path.
    EXPECT_EQ(-1, store.getIntegerForKey("before", -1));
    EXPECT_EQ(m_folder.path() + "absent.bin", store.getFilePath());
}

TEST_F(UserSettingTest, RoundTripOfEveryValueType)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        UserSetting store(m_folder.path());
        store.setIntegerForKey("int.min", std::numeric_limits<int>::min());
        store.setIntegerForKey("int.max", std::numeric_limits<int>::max());
        store.setIntegerForKey("int.zero", 0);
        store.setDoubleForKey("double.pi", 3.141592653589793);
        // Negative zero compares equal to 0.0, so its sign is checked separately with signbit
        // after the reload.
        store.setDoubleForKey("double.negzero", -0.0);
        store.setDoubleForKey("double.inf", std::numeric_limits<double>::infinity());
        // NaN is unequal even to itself, so the reloaded value is tested with isnan.
        store.setDoubleForKey("double.nan", nan);
        // The smallest positive double, which would be lost if values passed through rounding or
        // decimal text.
        store.setDoubleForKey("double.tiny", std::numeric_limits<double>::denorm_min());
        store.setFloatForKey("float.third", 1.0f / 3.0f);
        store.setFloatForKey("float.neg", -1234.5f);
        store.setBoolForKey("bool.true", true);
        store.setBoolForKey("bool.false", false);
        store.setStringForKey("text.empty", "");
        store.setStringForKey("text.utf8", "Zorvane \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x90\x87");
        store.setStringForKey("", "empty key");
        ASSERT_TRUE(store.flush());
    }
    // A second store, so the values can only have come from the file.
    UserSetting loaded(m_folder.path());
    ASSERT_TRUE(loaded.loadConfigFile(filePath()));
    // The defaults in these reads differ from the stored values; a lost key would fail and not
    // pass by chance.
    EXPECT_EQ(std::numeric_limits<int>::min(), loaded.getIntegerForKey("int.min", 1));
    EXPECT_EQ(std::numeric_limits<int>::max(), loaded.getIntegerForKey("int.max", 1));
    EXPECT_EQ(0, loaded.getIntegerForKey("int.zero", 1));
    EXPECT_EQ(3.141592653589793, loaded.getDoubleForKey("double.pi", 0));
    const double negZero = loaded.getDoubleForKey("double.negzero", 1);
    EXPECT_EQ(0.0, negZero);
    EXPECT_TRUE(std::signbit(negZero));
    EXPECT_EQ(std::numeric_limits<double>::infinity(), loaded.getDoubleForKey("double.inf", 0));
    EXPECT_TRUE(std::isnan(loaded.getDoubleForKey("double.nan", 0)));
    EXPECT_EQ(std::numeric_limits<double>::denorm_min(), loaded.getDoubleForKey("double.tiny", 0));
    EXPECT_EQ(1.0f / 3.0f, loaded.getFloatForKey("float.third", 0));
    EXPECT_EQ(-1234.5f, loaded.getFloatForKey("float.neg", 0));
    EXPECT_TRUE(loaded.getBoolForKey("bool.true", false));
    EXPECT_FALSE(loaded.getBoolForKey("bool.false", true));
    EXPECT_EQ("", loaded.getStringForKey("text.empty", "default"));
    EXPECT_EQ("Zorvane \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x90\x87", loaded.getStringForKey("text.utf8", ""));
    EXPECT_EQ("empty key", loaded.getStringForKey("", ""));

    // Re-serialising the loaded store gives the same bytes.
    ByteArray again;
    ASSERT_TRUE(loaded.buildFileImage(again));
    EXPECT_EQ(readFile(filePath()), Bytes(again.getData(), again.getData() + again.getLength()));
}

// ---------------------------------------------------------------------------
// Store semantics

TEST_F(UserSettingTest, GettersFallBackToTheDefault)
{
    UserSetting store(m_folder.path());
    EXPECT_EQ(7, store.getIntegerForKey("missing", 7));
    EXPECT_EQ(0, store.getIntegerForKey("missing"));
    EXPECT_EQ(2.5, store.getDoubleForKey("missing", 2.5));
    EXPECT_EQ(0.5f, store.getFloatForKey("missing", 0.5f));
    EXPECT_TRUE(store.getBoolForKey("missing", true));
    EXPECT_EQ("d", store.getStringForKey("missing", "d"));

    // A null key is ignored by the setters, and the getters treat it as missing.
    store.setIntegerForKey(nullptr, 3);
    store.setStringForKey(nullptr, "x");
    EXPECT_EQ(4, store.getIntegerForKey(nullptr, 4));
    EXPECT_EQ("d", store.getStringForKey(nullptr, "d"));
}

TEST_F(UserSettingTest, AValueKeepsTheTypeItWasFirstStoredWith)
{
    UserSetting store(m_folder.path());
    store.setIntegerForKey("n", 5);
    // The entry stays an int: the text goes into a second slot that is readable in memory, while
    // the stored type does not change. Only the int record reaches the file.
    store.setStringForKey("n", "five");
    EXPECT_EQ("five", store.getStringForKey("n", ""));
    EXPECT_EQ(5, store.getIntegerForKey("n", -1));
    // Another type's slot of a stored key reads its cleared value, not the default.
    EXPECT_EQ(0.0, store.getDoubleForKey("n", 9.0));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(intRecord("n", 5), payloadOf(readFile(filePath())));

    store.setStringForKey("s", "text");
    // The same the other way round. The 12 can be read until the store is reloaded; the file
    // carries just the text.
    store.setIntegerForKey("s", 12);
    EXPECT_EQ(12, store.getIntegerForKey("s", -1));
    ASSERT_TRUE(store.flush());
    UserSetting loaded(m_folder.path());
    ASSERT_TRUE(loaded.loadConfigFile(filePath()));
    EXPECT_EQ("text", loaded.getStringForKey("s", ""));
    // 0 and not -1, because "s" exists after the load and its int slot is merely cleared.
    EXPECT_EQ(0, loaded.getIntegerForKey("s", -1));
}

TEST_F(UserSettingTest, LoadingReplacesEverythingInMemory)
{
    {
        UserSetting writer(m_folder.path());
        writer.setIntegerForKey("kept", 1);
        ASSERT_TRUE(writer.flush());
    }
    UserSetting store(m_folder.path());
    store.setIntegerForKey("gone", 2);
    ASSERT_TRUE(store.loadConfigFile(filePath()));
    EXPECT_EQ(-1, store.getIntegerForKey("gone", -1));
    EXPECT_EQ(1, store.getIntegerForKey("kept", -1));
}

TEST_F(UserSettingTest, DebugOutputByType)
{
    // The casts and suffixes choose the constructor and with it the format: five decimals for
    // double, three for float.
    EXPECT_EQ("-3", UserSetting::tagVALUE_BODY(int32_t(-3)).debugOutput());
    EXPECT_EQ("1.25000", UserSetting::tagVALUE_BODY(1.25).debugOutput());
    EXPECT_EQ("0.500", UserSetting::tagVALUE_BODY(0.5f).debugOutput());
    EXPECT_EQ("true", UserSetting::tagVALUE_BODY(true).debugOutput());
    // Spelled out as std::string because a bare literal is a pointer, which C++ prefers to convert
    // to bool.
    EXPECT_EQ("abc", UserSetting::tagVALUE_BODY(std::string("abc")).debugOutput());
}

TEST_F(UserSettingTest, CreateBmpFileWritesTheRedTestImage)
{
    UserSetting store(m_folder.path());
    EXPECT_FALSE(store.isBmpFileExist());
    ASSERT_TRUE(store.createBmpFile());
    EXPECT_TRUE(store.isBmpFileExist());
    const Bytes file = readFile(filePath());
    // 54 header bytes and 16 x 16 pixels of 3 bytes.
    ASSERT_EQ(822u, file.size());
    expectSizes(file, 16, 16, 768, 768);
    for (size_t i = 54; i < file.size(); i += 3) {
        ASSERT_EQ(255, file[i]);
        ASSERT_EQ(0, file[i + 1]);
        ASSERT_EQ(0, file[i + 2]);
    }
}

// ---------------------------------------------------------------------------
// Flush safety

TEST_F(UserSettingTest, AFailingWriteKeepsTheOldFile)
{
    UserSetting store(m_folder.path());
    store.setIntegerForKey("coins", 100);
    store.setStringForKey("name", "Hop");
    ASSERT_TRUE(store.flush());
    const Bytes before = readFile(filePath());

    store.setIntegerForKey("coins", 999);
    store.setStringForKey("more", std::string(300, 'm'));
    {
        SlowDisk disk;
        disk.failNext(1); // as a full disk would
        // Flush still returns true, because it only hands the image over. The failure shows up in
        // the drain, after a single disk call with no retry.
        EXPECT_TRUE(store.flush());
        EXPECT_FALSE(pf::FileWriter::getInstance()->drain());
        EXPECT_EQ(1u, disk.diskCalls());
    }
    // The old file is unchanged byte for byte, and no temporary file stays beside it.
    EXPECT_EQ(before, readFile(filePath()));
    EXPECT_FALSE(fs::exists(filePath() + ".tmp"));
    EXPECT_EQ(999, store.getIntegerForKey("coins", -1)); // values stay in memory

    UserSetting reloaded(m_folder.path());
    ASSERT_TRUE(reloaded.loadConfigFile(filePath()));
    EXPECT_EQ(100, reloaded.getIntegerForKey("coins", -1));
    EXPECT_EQ("Hop", reloaded.getStringForKey("name", ""));

    // The next flush that succeeds replaces the file.
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(reloaded.loadConfigFile(filePath()));
    EXPECT_EQ(999, reloaded.getIntegerForKey("coins", -1));
}

TEST_F(UserSettingTest, FlushCreatesAMissingFolder)
{
    const std::string folder = m_folder.path() + "storage/.velmiraGame/com.example.zorvane/";
    UserSetting store(folder);
    store.setIntegerForKey("a", 1);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
    EXPECT_TRUE(fs::is_regular_file(folder + UserSetting::kFileName));
}

TEST_F(UserSettingTest, AFolderThatCannotBeMadeFailsTheWriteQuietly)
{
    // A plain file stands where a folder is needed, so the path below it cannot be created.
    writeFile(m_folder.path() + "plainfile", {1});
    UserSetting store(m_folder.path() + "plainfile/sub/");
    store.setIntegerForKey("a", 1);
    // The result is not checked here; the failed folder is reported by the drain.
    store.flush();
    EXPECT_FALSE(pf::FileWriter::getInstance()->drain());
    EXPECT_EQ(1, store.getIntegerForKey("a", -1));
}

// The flush hands the image over and returns; a load waits for the writer.
TEST_F(UserSettingTest, FlushNeverWaitsForTheDiskAndALoadWaitsForTheWriter)
{
    UserSetting store(m_folder.path());
    store.setIntegerForKey("coins", 1);
    ASSERT_TRUE(store.flush());
    // Called for its wait only: the first write must be finished before the disk is held, or it
    // could be the one that gets blocked.
    readFile(filePath());

    SlowDisk disk;
    disk.hold();
    store.setIntegerForKey("coins", 2);
    ASSERT_TRUE(store.flush()); // returns while the disk holds the write
    // Makes sure the writer is already inside the disk call, so the load below meets a write in
    // progress and not a queue yet to start.
    disk.waitForDiskCalls(1);
    int loaded = -1;
    // The load blocks until the write is done, so it needs its own thread; on this one the release
    // would never be reached.
    std::thread reader([&] {
        UserSetting again(m_folder.path());
        again.loadConfigFile(filePath());
        loaded = again.getIntegerForKey("coins", -1);
    });
    disk.release();
    // After the join the result can be read without a lock. A load that had not waited could have
    // returned 1.
    reader.join();
    EXPECT_EQ(2, loaded);
}

// A record's key and text lengths are 16-bit fields: a longer text is refused
// and the store keeps what it had, instead of a cut length and a corrupt file.
TEST_F(UserSettingTest, ATextLongerThanARecordCanHoldIsRefusedAndTheOldValueStays)
{
    struct LengthCase {
        size_t length;
        bool stored;
    };
    // 65535 is the largest length the field holds. Cut to 16 bits, 65536 would become 0, 65537
    // would become 1 and 200000 would become 3392.
    const LengthCase cases[] = {{0xFFFF, true}, {0x10000, false}, {65537, false}, {200000, false}};
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.length);
        UserSetting store(m_folder.path());
        store.setStringForKey("nickname", "Hop");
        // This key sorts after "nickname", so its record comes later in the file. A wrong text
        // length would put the reader out of step and lose it.
        store.setIntegerForKey("zcoins", 5);
        const std::string text(c.length, 'n');
        store.setStringForKey("nickname", text);
        EXPECT_EQ(c.stored ? text : std::string("Hop"), store.getStringForKey("nickname", ""));
        ASSERT_TRUE(store.flush());

        UserSetting loaded(m_folder.path());
        ASSERT_TRUE(loaded.loadConfigFile(filePath()));
        EXPECT_FALSE(loaded.isFileDamaged());
        // The reader keeps at most kMaxReadTextLength bytes of a text.
        const std::string kept = c.stored ? text.substr(0, UserSetting::kMaxReadTextLength) : std::string("Hop");
        EXPECT_EQ(kept, loaded.getStringForKey("nickname", ""));
        EXPECT_EQ(5, loaded.getIntegerForKey("zcoins", -1));
    }
    // A key too long for its field is not stored at all.
    UserSetting store(m_folder.path());
    // One byte more than a 16-bit length can express.
    const std::string longKey(0x10000, 'k');
    store.setIntegerForKey(longKey.c_str(), 1);
    EXPECT_EQ(-1, store.getIntegerForKey(longKey.c_str(), -1));
    // A value made outside the setters is left out of the image, never cut.
    ByteArray record;
    // Returns 0 bytes written and leaves the buffer untouched, so no half record ends up in an
    // image.
    EXPECT_EQ(0, UserSetting::tagVALUE_BODY(std::string(65537, 't')).writeToBuffer(record, "t"));
    EXPECT_EQ(0, record.getLength());
}

// ---------------------------------------------------------------------------
// Data folder

TEST(UserSettingFolderTest, ChoiceFromTheHostAnswers)
{
    struct Case
    {
        const char* storage;
        const char* expected;
    };
    // Trailing slashes are stripped before the folder names are appended, so one, two or none give
    // the same form. If nothing is left after stripping, the writable path is used as it is,
    // without the added folders.
    const Case cases[] = {
        {"/sdcard/", "/sdcard/.velmiraGame/com.example.zorvane/"},
        {"/sdcard", "/sdcard/.velmiraGame/com.example.zorvane/"},
        {"/storage/emulated/0//", "/storage/emulated/0/.velmiraGame/com.example.zorvane/"},
        {"", "/data/writable/"},
        {"/", "/data/writable/"},
        {"//", "/data/writable/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, UserSetting::chooseDataFolder(c.storage, "com.example.zorvane", "/data/writable/"))
            << '"' << c.storage << '"';
    }
}

TEST_F(UserSettingTest, WithoutAHostTheStoreUsesTheHostDefaults)
{
    // Without a host the storage answer is the writable folder and the package
    // name the built-in one; a first flush creates the data folder.
    pf::FileSystem::getInstance()->setWritablePath(m_folder.path());
    const std::string expected =
        UserSetting::chooseDataFolder(ZorvaneGame::getExternalStorageDirectory(), ZorvaneGame::getPackageName(),
                                      pf::FileSystem::getInstance()->getWritablePath());
    // Checks that the path starts with the temporary folder, and stops the test before a store
    // could write elsewhere.
    ASSERT_EQ(0u, expected.rfind(m_folder.path(), 0));

    UserSetting* store = UserSetting::getInstance();
    ASSERT_NE(nullptr, store);
    EXPECT_EQ(store, UserSetting::getInstance());
    EXPECT_EQ(expected, store->getDataFolder());
    EXPECT_EQ(expected + UserSetting::kFileName, store->getFilePath());
    store->setIntegerForKey("loginTimes", 4);
    ASSERT_TRUE(store->flush());

    // Drops the shared store, so the next getInstance builds a new one. No load is called here:
    // the 4 can be found only if the new store reads its file by itself.
    UserSetting::resetForTests();
    EXPECT_EQ(4, UserSetting::getInstance()->getIntegerForKey("loginTimes"));
}

} // namespace

// ---------------------------------------------------------------------------
// Damaged files: what can be read is kept, and the file is moved aside before
// it is written over.

namespace {

const int kGoodRecords = 40;

// A file of kGoodRecords int records "k00".."k39" (10 bytes each), value = index.
Bytes goodFile(const std::string& folder)
{
    UserSetting store(folder);
    for (int i = 0; i < kGoodRecords; ++i) {
        char key[8];
        // Three-character keys make each record 2 + 3 + 1 + 4 = 10 bytes, so the damage cases can
        // work out offsets. Two digits keep the file order equal to the number order.
        std::snprintf(key, sizeof key, "k%02d", i);
        store.setIntegerForKey(key, i);
    }
    store.flush();
    return readFile(folder + UserSetting::kFileName);
}

// Counts the records that came through with their exact value. Stored values are 0 to 39, so -1
// can only mean a missing key; any other number is a corrupted value and fails the test in
// addition to not being counted.
int keptRecords(UserSetting& store)
{
    int kept = 0;
    for (int i = 0; i < kGoodRecords; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "k%02d", i);
        const int v = store.getIntegerForKey(key, -1);
        if (v == i)
            ++kept;
        else
            EXPECT_EQ(-1, v) << key;
    }
    return kept;
}

struct DamageCase
{
    const char* name;
    // Gets the settings path and the undamaged image, and leaves the damaged thing at that path.
    std::function<void(const std::string& path, const Bytes& good)> damage;
    // How many of the original records a load must still find.
    int kept;
};

void setLength(Bytes& file, uint32_t length)
{
    for (int i = 0; i < 4; ++i)
        file[50 + i] = static_cast<uint8_t>(length >> (8 * i));
}

} // namespace

TEST_F(UserSettingTest, DamagedFilesKeepWhatCanBeReadAndAreMovedAside)
{
    const Bytes good = goodFile(m_folder.path());
    ASSERT_GT(good.size(), static_cast<size_t>(54 + 10 * kGoodRecords)); // zero padding follows the payload
    // In the first case half the file is kept, and the whole records in it are counted after the
    // headers. If the file has 486 bytes, the half is 243, and (243 - 54) / 10 gives 18; the
    // record cut in two is lost.
    const DamageCase cases[] = {
        {"cut to half its size", [](const std::string& p, const Bytes& g) { writeFile(p, Bytes(g.begin(), g.begin() + g.size() / 2)); },
         static_cast<int>((good.size() / 2 - 54) / 10)},
        {"cut inside the headers", [](const std::string& p, const Bytes& g) { writeFile(p, Bytes(g.begin(), g.begin() + 30)); }, 0},
        {"length field past the end", [](const std::string& p, const Bytes& g) {
             Bytes f = g;
             // A length far beyond the file cannot be followed, so the records are read up to the
             // real end and all 40 are found.
             setLength(f, 0x7FFFFFF0);
             writeFile(p, f);
         }, kGoodRecords},
        {"length field zero", [](const std::string& p, const Bytes& g) {
             Bytes f = g;
             // A length of zero is normal only when nothing follows the headers. Here data
             // follows, so the file counts as damaged and its records are still read.
             setLength(f, 0);
             writeFile(p, f);
         }, kGoodRecords},
        {"an unknown type byte in the middle", [](const std::string& p, const Bytes& g) {
             Bytes f = g;
             // Record k05 starts at 54 + 50, and its type byte comes after 2 length and 3 key
             // bytes. Reading resumes at its value 5 0 0 0, which is taken as a key length of 5,
             // and from there the walk is out of step. Only k00 to k04 remain.
             f[54 + 10 * 5 + 5] = 9; // record k05's type: its value bytes are read as records
             writeFile(p, f);
         }, 5},
        {"random bytes", [](const std::string& p, const Bytes&) {
             Bytes f(3000);
             uint32_t x = 12345;
             for (uint8_t& b : f) {
                 // A fixed seed and wrapping 32-bit arithmetic give the same bytes on every run,
                 // so the expected 0 is repeatable.
                 x = x * 1103515245u + 12345u;
                 b = static_cast<uint8_t>(x >> 16);
             }
             writeFile(p, f);
         }, 0},
        {"a folder where the file should be", [](const std::string& p, const Bytes&) { fs::create_directory(p); }, 0},
        {"larger than any settings file", [](const std::string& p, const Bytes& g) {
             writeFile(p, g);
             // Grows a good file to one byte over the limit. The records at its start are intact,
             // yet the load must keep none of them.
             fs::resize_file(p, static_cast<uintmax_t>(UserSetting::kMaxFileSize) + 1);
         }, 0},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all and not a plain remove, since an earlier case may have left a folder at
        // either path.
        fs::remove_all(filePath());
        fs::remove_all(filePath() + UserSetting::kDamagedSuffix);
        c.damage(filePath(), good);
        // Noted before the flush, which moves the damaged file or folder away and puts a new file
        // in its place.
        const bool wasFolder = fs::is_directory(filePath());
        const Bytes damaged = wasFolder ? Bytes() : readFile(filePath());

        std::vector<std::string> warnings;
        // The sink refers to a vector local to this round, so it has to be taken out again before
        // the round ends.
        pf::setLogSink([&warnings](pf::LogLevel level, const std::string& line) {
            if (level == pf::LogLevel::Warn)
                warnings.push_back(line);
        });
        UserSetting store(m_folder.path());
        store.loadConfigFile(filePath());
        EXPECT_TRUE(store.isFileDamaged());
        EXPECT_EQ(c.kept, keptRecords(store));
        ASSERT_EQ(1u, warnings.size());
        // The warning at load time already names the path the file will be moved to; the move
        // itself comes with the flush and gives the second warning.
        EXPECT_NE(std::string::npos, warnings[0].find(filePath() + UserSetting::kDamagedSuffix)) << warnings[0];

        store.setIntegerForKey("new", 7);
        ASSERT_TRUE(store.flush());
        ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
        // Comes after the drain, so that warnings from the pending write still reach the vector.
        pf::resetLogForTests();
        EXPECT_FALSE(store.isFileDamaged());
        ASSERT_EQ(2u, warnings.size());
        EXPECT_NE(std::string::npos, warnings[1].find(filePath() + UserSetting::kDamagedSuffix)) << warnings[1];
        if (wasFolder)
            EXPECT_TRUE(fs::is_directory(filePath() + UserSetting::kDamagedSuffix));
        else
            EXPECT_TRUE(damaged == readFile(filePath() + UserSetting::kDamagedSuffix));

        UserSetting reloaded(m_folder.path());
        // The rewritten file must be whole: it loads without the damage flag and holds the rescued
        // records plus the new one.
        ASSERT_TRUE(reloaded.loadConfigFile(filePath()));
        EXPECT_FALSE(reloaded.isFileDamaged());
        EXPECT_EQ(c.kept, keptRecords(reloaded));
        EXPECT_EQ(7, reloaded.getIntegerForKey("new", -1));
    }
}

TEST_F(UserSettingTest, OnlyTheNewestDamagedFileIsKeptAndHealthyFilesStayInPlace)
{
    // Far shorter than the headers, so it counts as damaged. The third byte tells the two damaged
    // files of this test apart.
    writeFile(filePath(), {'B', 'M', 1});
    UserSetting first(m_folder.path());
    first.loadConfigFile(filePath());
    ASSERT_TRUE(first.flush());

    writeFile(filePath(), {'B', 'M', 2});
    UserSetting second(m_folder.path());
    second.loadConfigFile(filePath());
    ASSERT_TRUE(second.flush());
    // The second damaged file has replaced the first under the same name.
    EXPECT_EQ((Bytes{'B', 'M', 2}), readFile(filePath() + UserSetting::kDamagedSuffix));

    // A whole file and a missing one are not damaged: nothing is moved.
    fs::remove(filePath() + UserSetting::kDamagedSuffix);
    // The first round loads the good file the last flush left behind. The removal at its end makes
    // the second round start from a missing file.
    for (int round = 0; round < 2; ++round) {
        UserSetting store(m_folder.path());
        store.loadConfigFile(filePath());
        EXPECT_FALSE(store.isFileDamaged());
        ASSERT_TRUE(store.flush());
        ASSERT_TRUE(pf::FileWriter::getInstance()->drain());
        EXPECT_FALSE(fs::exists(filePath() + UserSetting::kDamagedSuffix));
        fs::remove(filePath());
    }
}
