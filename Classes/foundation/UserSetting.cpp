/*
 * Holds typed settings in a map by key and saves them as binary records inside a BMP-shaped file.
 * The first getInstance picks the data folder and loads the file; getters and setters then touch
 * only the map, and nothing is saved until flush builds an image and gives it to the file writer.
 * Loading keeps the records it can read from a damaged file and sets m_fileDamaged, which makes
 * the next write put the old file aside. parsePayload and writeToBuffer must agree on the record
 * layout.
 */
#include "foundation/UserSetting.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "ZorvaneGame.h"
#include "foundation/BmpFile.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/io/FileWriter.h"

const char* const UserSetting::kFileName = "UserSetting.bin";
const char* const UserSetting::kDamagedSuffix = ".damaged";
UserSetting* UserSetting::s_pInstance = nullptr;

namespace {

// A key or text as the reader keeps it: up to its first zero byte, at most
// kMaxReadTextLength bytes.
std::string cutText(const uint8_t* bytes, size_t length)
{
    // The bytes "ab", zero, "cd" give "ab". The limit is checked before the byte is read, so text
    // without a zero byte is not overrun.
    size_t n = 0;
    const size_t limit = length < static_cast<size_t>(UserSetting::kMaxReadTextLength)
                             ? length
                             : static_cast<size_t>(UserSetting::kMaxReadTextLength);
    while (n < limit && bytes[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(bytes), n);
}

uint16_t readLe16(const uint8_t* p)
{
    // Low byte first: 0x34, 0x12 gives 0x1234.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t readLe32(const uint8_t* p)
{
    // Each byte is widened to unsigned before the shift, since a top byte of 128 or more shifted
    // by 24 would not fit a signed int.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

} // namespace

// ---------------------------------------------------------------------------
// tagVALUE_BODY

UserSetting::tagVALUE_BODY::tagVALUE_BODY(int32_t value) : iValue(value), type(TYPE_INT) {}
UserSetting::tagVALUE_BODY::tagVALUE_BODY(double value) : dValue(value), type(TYPE_DOUBLE) {}
UserSetting::tagVALUE_BODY::tagVALUE_BODY(float value) : fValue(value), type(TYPE_FLOAT) {}
UserSetting::tagVALUE_BODY::tagVALUE_BODY(bool value) : bValue(value), type(TYPE_BOOL) {}
UserSetting::tagVALUE_BODY::tagVALUE_BODY(const std::string& value) : strValue(value), type(TYPE_STRING) {}

bool UserSetting::tagVALUE_BODY::fitsRecord(const std::string& key) const
{
    // writeToBuffer narrows both lengths to 16 bits, so this test has to come before the casts.
    return key.size() <= kMaxRecordTextLength && (type != TYPE_STRING || strValue.size() <= kMaxRecordTextLength);
}

int UserSetting::tagVALUE_BODY::writeToBuffer(ByteArray& dest, const std::string& key) const
{
    // Refused before the first byte is written, so dest never holds half a record. buildFileImage
    // ignores the 0 and goes on with the next entry.
    if (!fitsRecord(key)) {
        pf::logError("UserSetting: the value of a %zu-byte key does not fit a record; it is not written", key.size());
        return 0;
    }
    const int start = dest.getLength();
    const uint16_t keyLength = static_cast<uint16_t>(key.size());
    // A record is key length, key bytes, one type byte and the value. The key "hp" with an int
    // value takes 2 + 2 + 1 + 4 = 9 bytes, which is the number returned.
    dest.writeShort(keyLength);
    dest.writeBytes(reinterpret_cast<const uint8_t*>(key.data()), keyLength);
    dest.writeByte(static_cast<uint8_t>(type));
    switch (type) {
    case TYPE_INT:
        dest.writeInt(iValue);
        break;
    case TYPE_DOUBLE: {
        uint8_t bytes[8];
        uint64_t bits;
        std::memcpy(&bits, &dValue, sizeof bits);
        // Lowest byte first whatever the byte order of the machine; the reader joins two 32-bit
        // halves in the same order.
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
        dest.writeBytes(bytes, 8);
        break;
    }
    case TYPE_FLOAT: {
        uint32_t bits;
        // The bit pattern is copied, not the number converted, so the float comes back exactly.
        std::memcpy(&bits, &fValue, sizeof bits);
        dest.writeInt(static_cast<int32_t>(bits));
        break;
    }
    case TYPE_BOOL:
        dest.writeByte(bValue ? 1 : 0);
        break;
    case TYPE_STRING: {
        const uint16_t textLength = static_cast<uint16_t>(strValue.size());
        dest.writeShort(textLength);
        dest.writeBytes(reinterpret_cast<const uint8_t*>(strValue.data()), textLength);
        break;
    }
    }
    return dest.getLength() - start;
}

std::string UserSetting::tagVALUE_BODY::debugOutput() const
{
    char text[64];
    switch (type) {
    case TYPE_INT:
        std::snprintf(text, sizeof text, "%d", iValue);
        return text;
    case TYPE_DOUBLE:
        // A double near 1e300 needs over 300 digits; snprintf cuts the text to the 63 characters
        // that fit.
        std::snprintf(text, sizeof text, "%.5f", dValue);
        return text;
    case TYPE_FLOAT:
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(fValue));
        return text;
    case TYPE_BOOL:
        return bValue ? "true" : "false";
    case TYPE_STRING:
        return strValue;
    }
    return std::string();
}

// ---------------------------------------------------------------------------
// Store

UserSetting* UserSetting::getInstance()
{
    if (s_pInstance == nullptr) {
        const std::string storage = ZorvaneGame::getExternalStorageDirectory();
        std::string folder;
        if (isUsableStorageDirectory(storage)) {
            // The storage folder has just been tested, so the empty third argument is never the
            // result.
            folder = chooseDataFolder(storage, ZorvaneGame::getPackageName(), std::string());
            // The answer is not needed: flush creates a missing folder itself.
            ZorvaneGame::createDataDir(folder);
        } else {
            folder = pf::FileSystem::getInstance()->getWritablePath();
        }
        s_pInstance = new UserSetting(folder);
        // The file name is appended directly, so the folder has to end with a slash, as
        // chooseDataFolder's own path does.
        s_pInstance->loadConfigFile(folder + kFileName);
    }
    return s_pInstance;
}

void UserSetting::resetForTests()
{
    // Values changed since the last flush are lost here, because the destructor only clears the
    // map.
    delete s_pInstance;
    s_pInstance = nullptr;
}

bool UserSetting::isUsableStorageDirectory(const std::string& storageDirectory)
{
    // An empty text, "/" and "//" all fail, since none holds a character other than a slash.
    return storageDirectory.find_first_not_of('/') != std::string::npos;
}

std::string UserSetting::chooseDataFolder(const std::string& storageDirectory, const std::string& packageName,
                                          const std::string& writablePath)
{
    if (!isUsableStorageDirectory(storageDirectory))
        return writablePath;
    // Trailing slashes are cut before the join: "/data//" becomes "/data" and then
    // "/data/.velmiraGame/...". The test above guarantees that last is a valid position.
    const size_t last = storageDirectory.find_last_not_of('/');
    return storageDirectory.substr(0, last + 1) + "/.velmiraGame/" + packageName + "/";
}

UserSetting::UserSetting(const std::string& dataFolder)
    : m_dataFolder(dataFolder), m_filePath(dataFolder + kFileName)
{
}

UserSetting::~UserSetting()
{
    clearAllValues();
}

void UserSetting::clearAllValues()
{
    m_values.clear();
}

UserSetting::tagVALUE_BODY* UserSetting::find(const char* key)
{
    // A null pointer must not reach the map lookup, which would build a std::string from it.
    if (key == nullptr)
        return nullptr;
    const auto it = m_values.find(key);
    // The map keeps ownership. The pointer stays valid until the entry is removed, for instance by
    // clearAllValues or a reload.
    return it == m_values.end() ? nullptr : it->second.get();
}

bool UserSetting::getBoolForKey(const char* key, bool defaultValue)
{
    // The default serves only a missing key. The entry's type is not consulted and nothing is
    // converted; the other getters work the same way on their own field.
    const tagVALUE_BODY* v = find(key);
    return v ? v->bValue : defaultValue;
}

int UserSetting::getIntegerForKey(const char* key, int defaultValue)
{
    const tagVALUE_BODY* v = find(key);
    return v ? v->iValue : defaultValue;
}

int UserSetting::getIntegerForKey(const char* key)
{
    return getIntegerForKey(key, 0);
}

float UserSetting::getFloatForKey(const char* key, float defaultValue)
{
    const tagVALUE_BODY* v = find(key);
    return v ? v->fValue : defaultValue;
}

double UserSetting::getDoubleForKey(const char* key, double defaultValue)
{
    const tagVALUE_BODY* v = find(key);
    return v ? v->dValue : defaultValue;
}

std::string UserSetting::getStringForKey(const char* key, const std::string& defaultValue)
{
    const tagVALUE_BODY* v = find(key);
    return v ? v->strValue : defaultValue;
}

// Shared body of the typed setters: slot selects the field to overwrite, and T selects the
// tagVALUE_BODY constructor for a new key. Both arguments must deduce the same T, hence the
// int32_t cast in setIntegerForKey.
template <typename T>
void UserSetting::setSlot(const char* key, T tagVALUE_BODY::*slot, const T& value)
{
    if (key == nullptr)
        return;
    // Refused here because writeToBuffer would skip such an entry at each save, and the value
    // would be missing after a restart.
    if (std::strlen(key) > kMaxRecordTextLength) {
        pf::logError("UserSetting: a %zu-byte key does not fit the settings file; the value is not stored",
                     std::strlen(key));
        return;
    }
    if (tagVALUE_BODY* v = find(key))
        v->*slot = value;
    else
        m_values[key] = std::make_unique<tagVALUE_BODY>(value);
}

void UserSetting::setBoolForKey(const char* key, bool value)
{
    setSlot(key, &tagVALUE_BODY::bValue, value);
}

void UserSetting::setIntegerForKey(const char* key, int value)
{
    setSlot(key, &tagVALUE_BODY::iValue, static_cast<int32_t>(value));
}

void UserSetting::setFloatForKey(const char* key, float value)
{
    setSlot(key, &tagVALUE_BODY::fValue, value);
}

void UserSetting::setDoubleForKey(const char* key, double value)
{
    setSlot(key, &tagVALUE_BODY::dValue, value);
}

void UserSetting::setStringForKey(const char* key, const std::string& value)
{
    // Checked before setSlot touches the entry; an overlong text in the map would make the save
    // leave out the whole record.
    if (value.size() > kMaxRecordTextLength) {
        pf::logError("UserSetting: a %zu-byte text for '%s' does not fit the settings file; the old value stays",
                     value.size(), key != nullptr ? key : "");
        return;
    }
    setSlot(key, &tagVALUE_BODY::strValue, value);
}

// ---------------------------------------------------------------------------
// File

bool UserSetting::parsePayload(const uint8_t* payload, size_t length,
                               std::map<std::string, std::unique_ptr<tagVALUE_BODY>>& values, bool stopAtEmptyKey)
{
    // An empty payload may come with a null pointer and counts as whole; a null pointer with a
    // length does not.
    if (payload == nullptr)
        return length == 0;
    size_t off = 0;
    bool whole = true;
    // Every read is bounds-checked against what is left, so a record that
    // claims more than remains ends the walk and the records before it stay.
    while (off < length) {
        // off never exceeds length, so the subtraction cannot wrap below zero, while off plus a
        // claimed size is never formed and cannot overflow.
        if (length - off < 2)
            return false;
        const size_t keyLength = readLe16(payload + off);
        // Used when the payload length is unknown: trailing zero bytes would otherwise be read as
        // records with empty keys. With a known length an empty key is accepted.
        if (keyLength == 0 && stopAtEmptyKey)
            return false;
        off += 2;
        if (length - off < keyLength)
            return false;
        std::string key = cutText(payload + off, keyLength);
        // Advances by the stored length, not by that of the cut key, so a zero byte inside a key
        // does not shift the rest of the record.
        off += keyLength;
        if (length - off < 1)
            return false;
        const uint8_t type = payload[off++];

        std::unique_ptr<tagVALUE_BODY> value;
        switch (type) {
        case tagVALUE_BODY::TYPE_INT:
            if (length - off < 4)
                return false;
            value = std::make_unique<tagVALUE_BODY>(static_cast<int32_t>(readLe32(payload + off)));
            off += 4;
            break;
        case tagVALUE_BODY::TYPE_DOUBLE: {
            if (length - off < 8)
                return false;
            // The low half comes first, matching the byte loop in writeToBuffer.
            const uint64_t bits = static_cast<uint64_t>(readLe32(payload + off)) |
                                  (static_cast<uint64_t>(readLe32(payload + off + 4)) << 32);
            double d;
            std::memcpy(&d, &bits, sizeof d);
            value = std::make_unique<tagVALUE_BODY>(d);
            off += 8;
            break;
        }
        case tagVALUE_BODY::TYPE_FLOAT: {
            if (length - off < 4)
                return false;
            const uint32_t bits = readLe32(payload + off);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            value = std::make_unique<tagVALUE_BODY>(f);
            off += 4;
            break;
        }
        case tagVALUE_BODY::TYPE_BOOL:
            if (length - off < 1)
                return false;
            // Any byte other than 0 counts as true, although the writer stores 1.
            value = std::make_unique<tagVALUE_BODY>(payload[off] != 0);
            off += 1;
            break;
        case tagVALUE_BODY::TYPE_STRING: {
            if (length - off < 2)
                return false;
            const size_t textLength = readLe16(payload + off);
            off += 2;
            if (length - off < textLength)
                return false;
            value = std::make_unique<tagVALUE_BODY>(cutText(payload + off, textLength));
            off += textLength;
            break;
        }
        default:
            // Unknown type: no value bytes are consumed and no entry is made.
            whole = false;
            continue;
        }
        // When a key occurs twice the later record wins; this also holds for keys that become
        // equal once they are cut.
        values[std::move(key)] = std::move(value);
    }
    return whole;
}

bool UserSetting::parseFileImage(const uint8_t* bytes, size_t size,
                                 std::map<std::string, std::unique_ptr<tagVALUE_BODY>>& values)
{
    const size_t header = static_cast<size_t>(BmpFile::kHeaderSize);
    // The size test comes before the marker bytes are read, so a very short file is rejected
    // without reading past its end.
    if (bytes == nullptr || size < header || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    // An empty store's file is the bare headers.
    if (size == header)
        return readLe32(bytes + 50) == 0;
    // The 32-bit number at offset 50 is the payload length. Read as signed, a value with the top
    // bit set turns negative and fails the test below.
    const int32_t stored = static_cast<int32_t>(readLe32(bytes + 50));
    const size_t available = size - header;
    // With 100 bytes after the header, a stored length of 90 parses 90 and ignores 10, while 0 or
    // 120 goes to the salvage pass.
    if (stored > 0 && static_cast<size_t>(stored) <= available)
        return parsePayload(bytes + header, static_cast<size_t>(stored), values);
    // The stored length is lost or runs past the end (a file cut short): keep
    // every whole record the rest of the file still holds.
    parsePayload(bytes + header, available, values, true);
    // False even if the salvage read records, so that loadConfigFile marks the file as damaged.
    return false;
}

bool UserSetting::loadConfigFile(const std::string& filePath)
{
    // This path also becomes the target of later saves.
    m_filePath = filePath;
    m_fileDamaged = false;
    clearAllValues();
    // An image of this file still at the writer is the newer file.
    pf::FileWriter::getInstance()->waitFor(filePath);

    // The error_code form reports failure without throwing. A missing file, as on a first start,
    // returns false without being marked as damaged.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(filePath, ec);
    if (!std::filesystem::exists(status))
        return false;
    const char* problem = nullptr;
    std::FILE* file = nullptr;
    std::vector<uint8_t> bytes;
    if (!std::filesystem::is_regular_file(status)) {
        problem = "it is not a file";
    } else if (std::filesystem::file_size(filePath, ec) > static_cast<uintmax_t>(kMaxFileSize) || ec) {
        problem = ec ? "its size cannot be read" : "it is larger than any settings file";
    } else if ((file = std::fopen(filePath.c_str(), "rb")) == nullptr) {
        problem = std::strerror(errno);
    } else {
        uint8_t chunk[4096];
        size_t n;
        // The file may grow after its size was checked, so the loop has its own bound and passes
        // the limit by at most one chunk.
        while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0 && bytes.size() <= static_cast<size_t>(kMaxFileSize))
            bytes.insert(bytes.end(), chunk, chunk + n);
        if (std::ferror(file))
            problem = "reading it failed";
        else if (bytes.size() > static_cast<size_t>(kMaxFileSize))
            problem = "it is larger than any settings file";
        std::fclose(file);
    }

    // Parsing is skipped after a read problem, which leaves the map empty. A damaged image still
    // leaves its readable records in m_values.
    if (problem == nullptr && !parseFileImage(bytes.data(), bytes.size(), m_values))
        problem = "it is damaged";
    if (problem != nullptr) {
        m_fileDamaged = true;
        pf::logWarn("UserSetting: %s cannot be read whole (%s); %zu values kept, the file is moved to %s%s "
                    "before the next save",
                    filePath.c_str(), problem, m_values.size(), filePath.c_str(), kDamagedSuffix);
    }
    // True means that the file could be opened, even if it was damaged; m_fileDamaged tells the
    // two apart.
    return file != nullptr;
}

bool UserSetting::buildFileImage(ByteArray& output) const
{
    ByteArray payload;
    // The map iterates in key order, so equal contents give the records in the same order whatever
    // the order of the set calls.
    for (const auto& entry : m_values)
        entry.second->writeToBuffer(payload, entry.first);
    return BmpFile::quickWrite(payload, output);
}

bool UserSetting::flush()
{
    ByteArray image;
    if (!buildFileImage(image))
        return false;
    return writeFileImage(image);
}

bool UserSetting::writeFileImage(const ByteArray& image)
{
    // Without a path there is nowhere to write, and the damaged mark is left as it was.
    if (m_filePath.empty())
        return false;
    std::string bytes;
    if (image.getLength() > 0)
        bytes.assign(reinterpret_cast<const char*>(image.getData()), static_cast<size_t>(image.getLength()));
    // A damaged file is kept aside by the writer before it is written over.
    pf::FileWriter::getInstance()->write(m_filePath, std::move(bytes), m_fileDamaged ? kDamagedSuffix : "");
    // Cleared once the writer has the suffix, so later saves do not move the new file over the one
    // kept aside.
    m_fileDamaged = false;
    // Means handed to the writer, not yet on disk: readers of this path call waitFor first.
    return true;
}

bool UserSetting::isBmpFileExist() const
{
    // Lets a pending write finish, so that a file just saved counts as existing.
    pf::FileWriter::getInstance()->waitFor(m_filePath);
    std::FILE* file = std::fopen(m_filePath.c_str(), "r");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

bool UserSetting::createBmpFile()
{
    // Fills 256 groups of three bytes, 768 in all, as the payload. The image goes to the path
    // flush uses and replaces the saved records there until the next flush.
    ByteArray pixels;
    for (int i = 0; i < 256; ++i) {
        pixels.writeByte(255);
        pixels.writeByte(0);
        pixels.writeByte(0);
    }
    ByteArray image;
    return BmpFile::quickWrite(pixels, image) && writeFileImage(image);
}
