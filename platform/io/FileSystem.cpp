/*
 * Resolves asset names against one root folder and reads whole files, while writes, renames and
 * removals take their paths as given. Reads go through fullPathForFilename, where an empty result
 * means there is nothing to open. String and data reads also wait for FileWriter, so they see an
 * image that was handed over but is not yet on disk. Failures come back as false or as an empty
 * value. Folder names are kept with a closing slash, so a file name can be appended directly.
 */
#include "platform/io/FileSystem.h"

#include "platform/base/Log.h"
#include "platform/io/FileWriter.h"
#include "platform/io/PlistReader.h"
#include "platform/scene/Engine.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#ifndef ZORVANE_DEFAULT_RESOURCES
#define ZORVANE_DEFAULT_RESOURCES "Resources"
#endif

namespace fs = std::filesystem;

namespace pf {

std::string directoryOf(const std::string& path)
{
    // The slash itself is kept: "a/b/c.plist" gives "a/b/" and "/c.plist" gives "/".
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

namespace {

std::unique_ptr<FileSystem> s_fileSystem;

// An empty name would turn into "/", the root of the file system, so setAssetRoot and
// setWritablePath deal with an empty dir before calling this.
std::string withTrailingSlash(std::string dir)
{
    if (dir.empty() || dir.back() != '/')
        dir.push_back('/');
    return dir;
}

// A folder named relative to the working folder becomes absolute, so that a
// full path handed back to a reader does not resolve a second time.
std::string absoluteFolder(const std::string& dir)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(dir, ec);
    // Normalising works on the text alone: with /game as the working folder, "../data/./ui"
    // becomes "/data/ui/", and symbolic links are not resolved. If no absolute path can be formed,
    // the name is kept as given.
    return withTrailingSlash(ec ? dir : absolute.lexically_normal().string());
}

bool isAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

bool ensureDirectory(const std::string& dir)
{
    std::error_code ec;
    if (fs::is_directory(dir, ec))
        return true;
    // The return value is also false when nothing had to be created, so success is judged by the
    // error code.
    fs::create_directories(dir, ec);
    if (ec) {
        logError("FileSystem: cannot create folder '%s': %s", dir.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

} // namespace

FileSystem* FileSystem::getInstance()
{
    if (!s_fileSystem) {
        s_fileSystem.reset(new FileSystem());
        Engine::addResetHook("pf.FileSystem", [] { FileSystem::getInstance()->resetForTests(); });
    }
    return s_fileSystem.get();
}

FileSystem::FileSystem()
    : m_assetRoot(absoluteFolder(ZORVANE_DEFAULT_RESOURCES))
{
}

void FileSystem::setAssetRoot(const std::string& dir)
{
    // The root changes even when the folder is missing; relative lookups then find nothing until
    // it appears.
    m_assetRoot = absoluteFolder(dir.empty() ? std::string(ZORVANE_DEFAULT_RESOURCES) : dir);
    std::error_code ec;
    if (!fs::is_directory(m_assetRoot, ec))
        logWarn("FileSystem: asset root '%s' is not a folder", m_assetRoot.c_str());
}

std::string FileSystem::fullPathForFilename(const std::string& path) const
{
    if (path.empty())
        return std::string();
    // An absolute path is not checked, so a non-empty result does not prove that a file is there;
    // isFileExist and getStringFromFile test that themselves.
    if (isAbsolute(path))
        return path;
    const std::string full = m_assetRoot + path;
    std::error_code ec;
    return fs::exists(full, ec) ? full : std::string();
}

bool FileSystem::isFileExist(const std::string& path) const
{
    const std::string full = fullPathForFilename(path);
    std::error_code ec;
    return !full.empty() && fs::is_regular_file(full, ec);
}

bool FileSystem::isDirectoryExist(const std::string& path) const
{
    const std::string full = fullPathForFilename(path);
    std::error_code ec;
    return !full.empty() && fs::is_directory(full, ec);
}

bool FileSystem::createDirectory(const std::string& path) const
{
    if (path.empty()) {
        logError("FileSystem::createDirectory: empty path");
        return false;
    }
    return ensureDirectory(path);
}

bool FileSystem::removeFile(const std::string& path) const
{
    std::error_code ec;
    // Folders are refused here, because fs::remove would also delete an empty one.
    if (path.empty() || !fs::is_regular_file(path, ec)) {
        logWarn("FileSystem::removeFile: no file '%s'", path.c_str());
        return false;
    }
    if (!fs::remove(path, ec)) {
        logError("FileSystem::removeFile: '%s': %s", path.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool FileSystem::renameFile(const std::string& from, const std::string& to) const
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        logError("FileSystem::renameFile: '%s' -> '%s': %s", from.c_str(), to.c_str(),
                 ec.message().c_str());
        return false;
    }
    return true;
}

bool FileSystem::writeStringToFile(const std::string& text, const std::string& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        logError("FileSystem::writeStringToFile: cannot open '%s'", path.c_str());
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes what the stream still buffers, so a full disk may show up only here. That is
    // why the state is tested after close().
    out.close();
    if (!out) {
        logError("FileSystem::writeStringToFile: write to '%s' failed", path.c_str());
        return false;
    }
    return true;
}

bool FileSystem::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const
{
    return writeStringToFile(std::string(data.begin(), data.end()), path);
}

std::string FileSystem::getStringFromFile(const std::string& path) const
{
    const std::string full = fullPathForFilename(path);
    if (full.empty())
        return std::string();
    // Comes before the test for a regular file, because the first image of a file may still be
    // waiting and the file not exist yet. The result is ignored: after a failed write, whatever is
    // on disk is read. FileWriter matches paths as exact strings, so the spelling must be the one
    // given to write().
    FileWriter::getInstance()->waitFor(full);
    std::error_code ec;
    if (!fs::is_regular_file(full, ec))
        return std::string();
    std::ifstream in(full, std::ios::binary);
    if (!in)
        return std::string();
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> FileSystem::getDataFromFile(const std::string& path) const
{
    const std::string text = getStringFromFile(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

void FileSystem::setWritablePath(const std::string& dir)
{
    if (dir.empty()) {
        m_writablePath.clear();
        return;
    }
    // Unlike the asset root, a relative folder stays relative and follows later changes of the
    // working folder.
    m_writablePath = withTrailingSlash(dir);
    ensureDirectory(m_writablePath);
}

std::string FileSystem::getWritablePath() const
{
    if (!m_writablePath.empty())
        return m_writablePath;
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec)
        temp = "/tmp";
    // Not stored in m_writablePath, which stays empty as the sign that the host has set no folder.
    const std::string dir = withTrailingSlash((temp / "zorvane").string());
    ensureDirectory(dir);
    return dir;
}

ValueMap FileSystem::getValueMapFromFile(const std::string& path) const
{
    const std::string full = fullPathForFilename(path);
    if (full.empty())
        return ValueMap();
    return PlistReader::readMap(full);
}

ValueList FileSystem::getValueListFromFile(const std::string& path) const
{
    const std::string full = fullPathForFilename(path);
    if (full.empty())
        return ValueList();
    return PlistReader::readList(full);
}

void FileSystem::resetForTests()
{
    m_assetRoot = absoluteFolder(ZORVANE_DEFAULT_RESOURCES);
    m_writablePath.clear();
}

} // namespace pf
