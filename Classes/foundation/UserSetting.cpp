#include "foundation/UserSetting.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "ZorvaneGame.h"
#include "foundation/BmpFile.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"

const char* const UserSetting::kFileName = "UserSetting.bin";
UserSetting* UserSetting::s_pInstance = nullptr;

namespace {

// A key or text as the reader keeps it: up to its first zero byte, at most
// kMaxReadTextLength bytes.
std::string cutText(const uint8_t* bytes, size_t length)
{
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
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t readLe32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool defaultWrite(std::FILE* file, const uint8_t* bytes, size_t size)
{
    return std::fwrite(bytes, 1, size, file) == size;
}

std::string parentFolder(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Makes the rename itself durable; best effort, a failure here loses nothing.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// tagVALUE_BODY

UserSetting::tagVALUE_BODY::tagVALUE_BODY(int32_t value) : iValue(value), type(TYPE_INT) {}
UserSetting::tagVALUE_BODY::tagVALUE_BODY(double value) : dValue(value), type(TYPE_DOUBLE) {}
UserSetting::tagVALUE_BODY::tagVALUE_BODY(float value) : fValue(value), type(TYPE_FLOAT) {}
UserSetting::tagVALUE_BODY::tagVALUE_BODY(bool value) : bValue(value), type(TYPE_BOOL) {}
UserSetting::tagVALUE_BODY::tagVALUE_BODY(const std::string& value) : strValue(value), type(TYPE_STRING) {}

int UserSetting::tagVALUE_BODY::writeToBuffer(ByteArray& dest, const std::string& key) const
{
    const int start = dest.getLength();
    const uint16_t keyLength = static_cast<uint16_t>(key.size() & 0xFFFF);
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
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
        dest.writeBytes(bytes, 8);
        break;
    }
    case TYPE_FLOAT: {
        uint32_t bits;
        std::memcpy(&bits, &fValue, sizeof bits);
        dest.writeInt(static_cast<int32_t>(bits));
        break;
    }
    case TYPE_BOOL:
        dest.writeByte(bValue ? 1 : 0);
        break;
    case TYPE_STRING: {
        const uint16_t textLength = static_cast<uint16_t>(strValue.size() & 0xFFFF);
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
            folder = chooseDataFolder(storage, ZorvaneGame::getPackageName(), std::string());
            // The answer is not needed: flush creates a missing folder itself.
            ZorvaneGame::createDataDir(folder);
        } else {
            folder = pf::FileSystem::getInstance()->getWritablePath();
        }
        s_pInstance = new UserSetting(folder);
        s_pInstance->loadConfigFile(folder + kFileName);
    }
    return s_pInstance;
}

void UserSetting::resetForTests()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

bool UserSetting::isUsableStorageDirectory(const std::string& storageDirectory)
{
    return storageDirectory.find_first_not_of('/') != std::string::npos;
}

std::string UserSetting::chooseDataFolder(const std::string& storageDirectory, const std::string& packageName,
                                          const std::string& writablePath)
{
    if (!isUsableStorageDirectory(storageDirectory))
        return writablePath;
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
    if (key == nullptr)
        return nullptr;
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : it->second.get();
}

bool UserSetting::getBoolForKey(const char* key, bool defaultValue)
{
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

template <typename T>
void UserSetting::setSlot(const char* key, T tagVALUE_BODY::*slot, const T& value)
{
    if (key == nullptr)
        return;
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
    setSlot(key, &tagVALUE_BODY::strValue, value);
}

// ---------------------------------------------------------------------------
// File

void UserSetting::parsePayload(const uint8_t* payload, size_t length,
                               std::map<std::string, std::unique_ptr<tagVALUE_BODY>>& values)
{
    if (payload == nullptr)
        return;
    size_t off = 0;
    // Every read is bounds-checked against what is left, so a record that
    // claims more than remains ends the walk and the records before it stay.
    while (off < length) {
        if (length - off < 2)
            return;
        const size_t keyLength = readLe16(payload + off);
        off += 2;
        if (length - off < keyLength)
            return;
        std::string key = cutText(payload + off, keyLength);
        off += keyLength;
        if (length - off < 1)
            return;
        const uint8_t type = payload[off++];

        std::unique_ptr<tagVALUE_BODY> value;
        switch (type) {
        case tagVALUE_BODY::TYPE_INT:
            if (length - off < 4)
                return;
            value = std::make_unique<tagVALUE_BODY>(static_cast<int32_t>(readLe32(payload + off)));
            off += 4;
            break;
        case tagVALUE_BODY::TYPE_DOUBLE: {
            if (length - off < 8)
                return;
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
                return;
            const uint32_t bits = readLe32(payload + off);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            value = std::make_unique<tagVALUE_BODY>(f);
            off += 4;
            break;
        }
        case tagVALUE_BODY::TYPE_BOOL:
            if (length - off < 1)
                return;
            value = std::make_unique<tagVALUE_BODY>(payload[off] != 0);
            off += 1;
            break;
        case tagVALUE_BODY::TYPE_STRING: {
            if (length - off < 2)
                return;
            const size_t textLength = readLe16(payload + off);
            off += 2;
            if (length - off < textLength)
                return;
            value = std::make_unique<tagVALUE_BODY>(cutText(payload + off, textLength));
            off += textLength;
            break;
        }
        default:
            // Unknown type: no value bytes are consumed and no entry is made.
            continue;
        }
        values[std::move(key)] = std::move(value);
    }
}

bool UserSetting::loadConfigFile(const std::string& filePath)
{
    m_filePath = filePath;
    clearAllValues();

    std::FILE* file = std::fopen(filePath.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);

    ByteArray payload;
    BmpFile::readColorData(bytes.data(), bytes.size(), payload);
    parsePayload(payload.getData(), static_cast<size_t>(payload.getLength()), m_values);
    return true;
}

bool UserSetting::buildFileImage(ByteArray& output) const
{
    ByteArray payload;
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
    if (m_filePath.empty())
        return false;
    const std::string folder = parentFolder(m_filePath);
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!std::filesystem::is_directory(folder, ec)) {
            pf::logWarn("UserSetting: cannot create folder %s; settings kept in memory only", folder.c_str());
            return false;
        }
    }

    const std::string tempPath = m_filePath + ".tmp";
    std::FILE* file = std::fopen(tempPath.c_str(), "wb");
    if (file == nullptr) {
        pf::logWarn("UserSetting: cannot open %s (%s); the previous file stays", tempPath.c_str(),
                    std::strerror(errno));
        return false;
    }
    const WriteHook& write = m_writeHook ? m_writeHook : WriteHook(defaultWrite);
    bool ok = image.getLength() == 0 || write(file, image.getData(), static_cast<size_t>(image.getLength()));
    ok = ok && std::fflush(file) == 0;
    ok = ok && ::fsync(::fileno(file)) == 0;
    ok = (std::fclose(file) == 0) && ok;
    // Only a complete, closed file replaces the old one.
    if (ok)
        ok = std::rename(tempPath.c_str(), m_filePath.c_str()) == 0;
    if (!ok) {
        pf::logWarn("UserSetting: writing %s failed; the previous file stays", m_filePath.c_str());
        std::remove(tempPath.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool UserSetting::isBmpFileExist() const
{
    std::FILE* file = std::fopen(m_filePath.c_str(), "r");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

bool UserSetting::createBmpFile()
{
    ByteArray pixels;
    for (int i = 0; i < 256; ++i) {
        pixels.writeByte(255);
        pixels.writeByte(0);
        pixels.writeByte(0);
    }
    ByteArray image;
    return BmpFile::quickWrite(pixels, image) && writeFileImage(image);
}
