/*
 * Checks path lookup, the asset root, the writable folder and basic file operations of the shared
 * file system object. Relative names are looked up under the asset root, while absolute paths are
 * taken as they are. Tests that write stay in a scratch folder of their own, removed before and
 * after. Root and writable folder are settings of the one shared object, so they hold from call to
 * call until changed or reset.
 */
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using pf::FileSystem;

namespace {

class FileSystemTest : public EngineFixture {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep tests that run at the same time out of each other's
        // folder.
        scratch = (fs::temp_directory_path() /
                   ("zorvane-fs-" + std::to_string(::getpid()) + "-" + info->name())).string();
        // Clears leftovers but does not create the folder, so tests can see whether the code under
        // test makes it.
        fs::remove_all(scratch);
        files = FileSystem::getInstance();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        std::error_code ec;
        // The overload with an error code does not throw for file system errors, so a failed
        // cleanup cannot break the teardown.
        fs::remove_all(scratch, ec);
    }

    std::string scratch;
    FileSystem* files = nullptr;
};

} // namespace

TEST_F(FileSystemTest, AssetRootDefaultsToTheProjectResources)
{
    EXPECT_EQ(files->getAssetRoot(), std::string(ZORVANE_RESOURCES) + "/");
    files->setAssetRoot(ZORVANE_TEST_FIXTURES);
    EXPECT_EQ(files->getAssetRoot(), std::string(ZORVANE_TEST_FIXTURES) + "/");
    files->setAssetRoot("");
    EXPECT_EQ(files->getAssetRoot(), std::string(ZORVANE_RESOURCES) + "/");
}

TEST_F(FileSystemTest, PathResolution)
{
    files->setAssetRoot(ZORVANE_TEST_FIXTURES);
    const std::string root = std::string(ZORVANE_TEST_FIXTURES) + "/";
    struct Case {
        const char* label;
        std::string path;
        std::string full;
        bool file;
        bool directory;
    };
    // An absolute path comes back unchanged even when nothing is there, so getting a full path is
    // no proof that the file exists. The folder row shows that a folder resolves too but does not
    // count as a file.
    const Case cases[] = {
        {"relative file", "platform/sample.plist", root + "platform/sample.plist", true, false},
        {"relative folder", "platform", root + "platform", false, true},
        {"relative missing", "platform/none.plist", "", false, false},
        {"absolute passes through", root + "platform/list.plist", root + "platform/list.plist", true, false},
        {"absolute missing passes through", "/no/such/file", "/no/such/file", false, false},
        {"empty", "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(files->fullPathForFilename(c.path), c.full);
        EXPECT_EQ(files->isFileExist(c.path), c.file);
        EXPECT_EQ(files->isDirectoryExist(c.path), c.directory);
    }
}

// A root named relative to the working folder resolves once: the full path is
// absolute, so a reader resolving it again still finds the same file.
TEST_F(FileSystemTest, RelativeRootIsMadeAbsolute)
{
    const fs::path fixtures = fs::path(ZORVANE_TEST_FIXTURES);
    const fs::path before = fs::current_path();
    fs::current_path(fixtures.parent_path());
    // Only the last part of the folder's path is given, which is valid just while the working
    // folder is its parent.
    files->setAssetRoot(fixtures.filename().string());
    const std::string full = files->fullPathForFilename("platform/sample.plist");
    // Reading resolves the path a second time. Were it still relative, the root would be put in
    // front of it twice and the file not found.
    const bool mapRead = !files->getValueMapFromFile(full).empty();
    const bool stringRead = !files->getStringFromFile(full).empty();
    // The working folder belongs to the whole process, so it is put back before anything is
    // checked.
    fs::current_path(before);

    EXPECT_EQ(files->getAssetRoot(), fixtures.string() + "/");
    EXPECT_EQ(full, fixtures.string() + "/platform/sample.plist");
    EXPECT_TRUE(mapRead);
    EXPECT_TRUE(stringRead);
}

TEST_F(FileSystemTest, MissingFilesReadAsEmpty)
{
    EXPECT_EQ(files->getStringFromFile("no/such/asset.txt"), "");
    // A missing file and a file of no bytes look the same to the reader. A caller who needs the
    // difference has to ask isFileExist.
    EXPECT_TRUE(files->getDataFromFile("no/such/asset.bin").empty());
    EXPECT_EQ(files->getStringFromFile(scratch + "/absent"), "");
    // A folder is not a file.
    EXPECT_EQ(files->getStringFromFile(ZORVANE_TEST_FIXTURES), "");
}

TEST_F(FileSystemTest, WritableFolderIsCreatedAndEndsWithSlash)
{
    // Nothing of this path exists yet, not even the scratch folder, so the setter has to create
    // all the levels.
    const std::string dir = scratch + "/device/data";
    files->setWritablePath(dir);
    EXPECT_EQ(files->getWritablePath(), dir + "/");
    EXPECT_TRUE(fs::is_directory(dir));
    // A slash that is already there is not doubled.
    files->setWritablePath(dir + "/");
    EXPECT_EQ(files->getWritablePath(), dir + "/");
}

TEST_F(FileSystemTest, DefaultWritableFolderExists)
{
    const std::string dir = files->getWritablePath();
    // Stops the test here, because back() on an empty string is undefined.
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(fs::is_directory(dir));
}

TEST_F(FileSystemTest, WriteReadRenameRemove)
{
    files->setWritablePath(scratch);
    const std::string path = files->getWritablePath() + "msg.bin";
    // The zero in third place would end a C string after 2 of the 7 bytes, and the line-end bytes
    // would show any text conversion.
    const std::vector<uint8_t> bytes = {0x42, 0x4d, 0x00, 0xff, 0x0a, 0x0d, 0x00};

    ASSERT_TRUE(files->writeDataToFile(bytes, path));
    EXPECT_TRUE(files->isFileExist(path));
    EXPECT_EQ(files->getDataFromFile(path), bytes);
    EXPECT_EQ(files->getStringFromFile(path).size(), bytes.size());

    // Five bytes over seven: without truncation the last two old bytes would still follow the
    // text.
    ASSERT_TRUE(files->writeStringToFile("short", path)); // truncates
    EXPECT_EQ(files->getStringFromFile(path), "short");

    const std::string moved = files->getWritablePath() + "msg.old";
    ASSERT_TRUE(files->renameFile(path, moved));
    EXPECT_FALSE(files->isFileExist(path));
    EXPECT_EQ(files->getStringFromFile(moved), "short");

    EXPECT_TRUE(files->removeFile(moved));
    EXPECT_FALSE(files->isFileExist(moved));
    // Removing what is already gone counts as failure, so the result tells whether a file was
    // really removed.
    EXPECT_FALSE(files->removeFile(moved));
}

TEST_F(FileSystemTest, FailuresAreReportedAsFailures)
{
    // Writing here does not create missing folders, unlike FileWriter, which does.
    EXPECT_FALSE(files->writeStringToFile("x", scratch + "/missing/folder/file.txt"));
    EXPECT_FALSE(files->renameFile(scratch + "/nothing", scratch + "/else"));
    EXPECT_FALSE(files->createDirectory(""));
}

TEST_F(FileSystemTest, CreateDirectoryMakesParents)
{
    const std::string deep = scratch + "/a/b/c";
    EXPECT_TRUE(files->createDirectory(deep));
    EXPECT_TRUE(files->isDirectoryExist(deep));
    // Success means that the folder is there afterwards. std::filesystem::create_directories
    // returns false when it made nothing new, so its result alone would not do.
    EXPECT_TRUE(files->createDirectory(deep)); // already there
}

TEST_F(FileSystemTest, ResetRestoresDefaults)
{
    files->setAssetRoot(ZORVANE_TEST_FIXTURES);
    files->setWritablePath(scratch);
    pf::Engine::resetForTests();
    // `files` is still valid after the reset, which restores the settings inside the same object.
    EXPECT_EQ(files->getAssetRoot(), std::string(ZORVANE_RESOURCES) + "/");
    EXPECT_NE(files->getWritablePath(), scratch + "/");
}
