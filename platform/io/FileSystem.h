// File access of the engine: assets resolved against an asset root (the
// project's Resources/ unless the host names another folder) and a writable
// folder named by the host. Singleton, game thread only.
#pragma once

#include "platform/base/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pf {

// The folder part of a path with its trailing '/'; "" for a bare name.
std::string directoryOf(const std::string& path);

class FileSystem {
public:
    static FileSystem* getInstance();

    // The folder relative asset paths are resolved against; an empty dir
    // restores the default (the build's Resources/ folder). A relative dir is
    // taken from the working folder of this call.
    void setAssetRoot(const std::string& dir);
    // Absolute; always ends with "/".
    const std::string& getAssetRoot() const { return m_assetRoot; }

    // Absolute paths pass through unchanged; a relative path is resolved against
    // the asset root and gives "" when no such file or folder exists there.
    std::string fullPathForFilename(const std::string& path) const;
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;

    // Paths for writing are used as given (build them from getWritablePath()).
    // Each returns false on failure and logs why.
    bool createDirectory(const std::string& path) const; // with missing parents
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;
    // Durable whole-file replacement is FileWriter's (off the game thread).

    // Whole-file reads through fullPathForFilename; a missing file gives "" / empty.
    // A file with an image still at FileWriter is read once that is written.
    std::string getStringFromFile(const std::string& path) const;
    std::vector<uint8_t> getDataFromFile(const std::string& path) const;

    // The folder for the game's own files, created when missing. Until the host
    // sets one it is "<system temp>/zorvane/". Always ends with "/".
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

    // Property lists through PlistReader; an unreadable file gives an empty map/list.
    ValueMap getValueMapFromFile(const std::string& path) const;
    ValueList getValueListFromFile(const std::string& path) const;

    // Default asset root, writable folder back to the default.
    void resetForTests();

private:
    FileSystem();

    std::string m_assetRoot;
    std::string m_writablePath; // empty: the default folder
};

} // namespace pf
