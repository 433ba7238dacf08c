// The player's persistent typed key-value store. Values live in memory; only
// flush() rewrites "UserSetting.bin" (records in a BMP container), through the
// file writer off the game thread. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/ByteArray.h"

class UserSetting
{
public:
    // One stored value. Its type is fixed at construction; a set of another
    // type only overwrites that type's slot.
    struct tagVALUE_BODY
    {
        enum VALUE_TYPE_ENUM : uint8_t
        {
            TYPE_INT = 0,
            TYPE_DOUBLE = 1,
            TYPE_FLOAT = 2,
            TYPE_BOOL = 3,
            TYPE_STRING = 4,
        };

        explicit tagVALUE_BODY(int32_t value);
        explicit tagVALUE_BODY(double value);
        explicit tagVALUE_BODY(float value);
        explicit tagVALUE_BODY(bool value);
        explicit tagVALUE_BODY(const std::string& value);

        // Appends this value's record under `key`; returns the record length.
        // A key or text longer than a record's 16-bit length field can hold is
        // never cut: nothing is written (0, logged).
        int writeToBuffer(ByteArray& dest, const std::string& key) const;
        bool fitsRecord(const std::string& key) const;
        std::string debugOutput() const;

        int32_t iValue = 0;
        double dValue = 0.0;
        float fValue = 0.0f;
        bool bValue = false;
        std::string strValue;
        VALUE_TYPE_ENUM type;
    };

    static const char* const kFileName;        // "UserSetting.bin"
    static const char* const kDamagedSuffix;   // ".damaged": where a damaged file is kept
    static const int kMaxReadTextLength = 1023; // keys and texts are cut to this on reading
    // The longest key or text a record can hold; a setter refuses a longer one
    // (logged) and the store keeps what it had.
    static const size_t kMaxRecordTextLength = 0xFFFF;
    // A file above this size is not ours (the real one is a few KB): it is kept
    // aside as damaged instead of being read into memory.
    static const long long kMaxFileSize = 16LL * 1024 * 1024;

    // The store; the first call picks the data folder from the host's answers
    // and loads the file. Lives until the program ends (or resetForTests).
    static UserSetting* getInstance();
    // Tests only: deletes the singleton without flushing.
    static void resetForTests();

    // The data folder for a host storage answer: storage + "/.velmiraGame/" +
    // package + "/", or the engine's writable folder when the storage answer
    // is empty or the file-system root.
    static std::string chooseDataFolder(const std::string& storageDirectory, const std::string& packageName,
                                        const std::string& writablePath);
    static bool isUsableStorageDirectory(const std::string& storageDirectory);

    // A store bound to `dataFolder` (which ends with "/"); nothing is loaded yet.
    explicit UserSetting(const std::string& dataFolder);
    virtual ~UserSetting();
    UserSetting(const UserSetting&) = delete;
    UserSetting& operator=(const UserSetting&) = delete;

    // Replaces every value with the file's records, once the file writer has
    // written what it holds for the file. False only when the file could not
    // be opened (the store is then empty). A file that exists but
    // could not be read whole keeps every complete record found in it, is
    // logged, and is moved aside to the path + kDamagedSuffix by the next flush.
    virtual bool loadConfigFile(const std::string& filePath);
    // Hands the image of every value to pf::FileWriter, which replaces the file
    // at the loaded path whole (creating a missing folder) or keeps the old one
    // and logs the failure. Never waits on the disk; true when handed over.
    // pf::FileWriter::drain waits for the file and tells whether it was written.
    virtual bool flush();
    // True from a load that could not read the file whole until the flush that
    // hands it to the writer to be moved aside.
    bool isFileDamaged() const { return m_fileDamaged; }

    // A null or unknown key yields the default; a stored key yields the slot of
    // the asked type, whatever type it was stored with.
    virtual bool getBoolForKey(const char* key, bool defaultValue);
    virtual int getIntegerForKey(const char* key, int defaultValue);
    virtual float getFloatForKey(const char* key, float defaultValue);
    virtual double getDoubleForKey(const char* key, double defaultValue);
    virtual std::string getStringForKey(const char* key, const std::string& defaultValue);
    // A null key does nothing; a stored key keeps its type.
    virtual void setBoolForKey(const char* key, bool value);
    virtual void setIntegerForKey(const char* key, int value);
    virtual void setFloatForKey(const char* key, float value);
    virtual void setDoubleForKey(const char* key, double value);
    virtual void setStringForKey(const char* key, const std::string& value);

    int getIntegerForKey(const char* key);
    void clearAllValues();

    bool isBmpFileExist() const;
    // Hands a 16 x 16 red test image (822 bytes) for the file path to the writer.
    bool createBmpFile();

    const std::string& getDataFolder() const { return m_dataFolder; }
    const std::string& getFilePath() const { return m_filePath; }
    // Sets the file path flush() writes to, without loading.
    void setFilePath(const std::string& filePath) { m_filePath = filePath; }

    // The whole file image of the current values; false when it cannot be built.
    bool buildFileImage(ByteArray& output) const;
    // Parses the records of a payload into `values`, replacing duplicates with
    // the later record; stops at the first record that runs past the end, and
    // with `stopAtEmptyKey` also at a record with an empty key (the zero
    // padding of an image read past its payload). True when every byte was
    // read as known, whole records.
    static bool parsePayload(const uint8_t* payload, size_t length,
                             std::map<std::string, std::unique_ptr<tagVALUE_BODY>>& values,
                             bool stopAtEmptyKey = false);
    // Reads the records of a whole file image into `values`. When the stored
    // payload length disagrees with the file, the records after the headers
    // are read up to the end of the file. True when the image was read whole.
    static bool parseFileImage(const uint8_t* bytes, size_t size,
                               std::map<std::string, std::unique_ptr<tagVALUE_BODY>>& values);

private:
    tagVALUE_BODY* find(const char* key);
    // What every setter does: a null key nothing, a stored key gets the value in
    // `slot` (keeping its type), an unknown key a new value of the slot's type.
    template <typename T>
    void setSlot(const char* key, T tagVALUE_BODY::*slot, const T& value);
    bool writeFileImage(const ByteArray& image);

    static UserSetting* s_pInstance;

    std::string m_dataFolder;
    std::string m_filePath;
    std::map<std::string, std::unique_ptr<tagVALUE_BODY>> m_values;
    bool m_fileDamaged = false;
};
