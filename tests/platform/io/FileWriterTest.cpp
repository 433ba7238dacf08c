/*
 * Checks the background file writer, which takes whole file images from the caller and puts them
 * on disk from another thread. At most the newest waiting image of a file is kept, so fast writes
 * to one file collapse into fewer disk writes. SlowDisk lets a test hold the disk, make calls fail
 * and see what was synced, which makes the timing repeatable. A test hands over images, then calls
 * drain() or waitFor() before it looks at the files.
 */
#include "platform/io/FileWriter.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "support/EngineFixture.h"
#include "support/SlowDisk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using pf::FileWriter;

namespace {

// Reads with a plain stream on purpose: a read through pf::FileSystem waits for the writer and
// would hide a wait that returned too early. A missing file reads as empty.
std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FileWriterTest : public EngineFixture {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch = (fs::temp_directory_path() /
                   ("zorvane-writer-" + std::to_string(::getpid()) + "-" + info->name())).string() + "/";
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        writer = FileWriter::getInstance();
        pf::FileSystem::getInstance(); // made here: one waiter reads through it from a thread
        pf::setLogSink([this](pf::LogLevel level, const std::string& line) {
            // Lines can come from the writer's thread while the test counts them, so both sides
            // take this lock.
            std::lock_guard<std::mutex> lock(logMutex);
            log.push_back({level, line});
        });
    }
    void TearDown() override
    {
        // Comes first, since an image still waiting could otherwise be written into the folder
        // during its removal, or log into a fixture that is going away.
        writer->drain();
        EngineFixture::TearDown();
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }
    size_t linesAt(pf::LogLevel level)
    {
        std::lock_guard<std::mutex> lock(logMutex);
        size_t n = 0;
        for (const auto& entry : log)
            n += entry.first == level ? 1 : 0;
        return n;
    }

    std::string scratch;
    FileWriter* writer = nullptr;
    std::mutex logMutex;
    std::vector<std::pair<pf::LogLevel, std::string>> log;
};

} // namespace

TEST_F(FileWriterTest, TheNewestImageWinsAndImagesOfAFileKeepTheirOrder)
{
    SlowDisk disk;
    const std::string a = scratch + "a.bin";
    const std::string b = scratch + "sub/b.bin"; // a missing folder is made
    disk.hold();
    writer->write(a, "a1");
    // Without this wait a1 might still be in the queue and be dropped like a2.
    disk.waitForDiskCalls(1); // a1 is being written
    writer->write(a, "a2");   // waiting, then dropped for a3
    writer->write(b, "b1");
    writer->write(a, "a3");
    writer->write(b, "b2");
    disk.release();
    ASSERT_TRUE(writer->drain());

    // a1 had already begun and is finished, a2 gave way to a3. For b nothing had begun, so b1 is
    // dropped for b2.
    EXPECT_EQ(std::vector<std::string>({"a1", "a3"}), disk.syncedImagesOf(a));
    EXPECT_EQ(std::vector<std::string>({"b2"}), disk.syncedImagesOf(b));
    EXPECT_EQ("a3", readWhole(a));
    EXPECT_EQ("b2", readWhole(b));
    EXPECT_FALSE(fs::exists(a + ".tmp"));
    EXPECT_FALSE(fs::exists(b + ".tmp"));
}

TEST_F(FileWriterTest, AFailedWriteIsLoggedOnceKeepsTheOldFileAndTheNextImageRetries)
{
    const std::string path = scratch + "save.bin";
    writer->write(path, "old");
    ASSERT_TRUE(writer->drain());

    SlowDisk disk;
    // Three failures for three images: a failed image uses up one and is not tried again by
    // itself.
    disk.failNext(3);
    for (const char* image : {"new1", "new2", "new3"}) {
        writer->write(path, image);
        EXPECT_FALSE(writer->drain()) << image;
        // The failure outlasts the drain that reported it and stays with the file until a later
        // image succeeds.
        EXPECT_FALSE(writer->waitFor(path)) << image;
        EXPECT_EQ("old", readWhole(path)) << image;
        EXPECT_FALSE(fs::exists(path + ".tmp")) << image;
    }
    // Only the first failure in a row is logged, so a full disk does not flood the log.
    EXPECT_EQ(1u, linesAt(pf::LogLevel::Error));

    writer->write(path, "new4");
    EXPECT_TRUE(writer->drain());
    EXPECT_EQ("new4", readWhole(path));
    EXPECT_EQ(1u, linesAt(pf::LogLevel::Info)); // written again

    // A file that cannot be made (a plain file stands where its folder should be).
    std::ofstream(scratch + "plain") << "x";
    writer->write(scratch + "plain/sub/file.bin", "x");
    EXPECT_FALSE(writer->drain());
    // Failure is tracked for each file, so a second file adds its own line: 1 + 1 = 2.
    EXPECT_EQ(2u, linesAt(pf::LogLevel::Error));
    EXPECT_TRUE(writer->waitFor(path)) << "only the failed file counts as failed";
}

// Whoever waits for the writer sees the file written when the wait returns,
// however slow the disk.
TEST_F(FileWriterTest, EveryWaitReturnsOnlyOnceTheHandedImagesAreOnDisk)
{
    const std::string path = scratch + "progress.bin";
    // The waits' own results are ignored, since what counts is the file's content at the moment
    // they return.
    struct Waiter {
        const char* name;
        std::function<void(FileWriter*, const std::string&)> wait;
    };
    const Waiter waiters[] = {
        {"drain", [](FileWriter* w, const std::string&) { w->drain(); }},
        {"waitFor", [](FileWriter* w, const std::string& p) { w->waitFor(p); }},
        {"stop", [](FileWriter* w, const std::string&) { w->stop(); }},
        {"a read through the file system",
         [](FileWriter*, const std::string& p) { pf::FileSystem::getInstance()->getStringFromFile(p); }},
    };
    int round = 0;
    for (const Waiter& waiter : waiters) {
        SCOPED_TRACE(waiter.name);
        // A different text each round, so the file left by the round before cannot pass for this
        // one.
        const std::string image = "image " + std::to_string(++round);
        SlowDisk disk;
        disk.hold();
        writer->write(path, image);
        // The image is now stuck in the held disk, so a wait that did not really wait would read
        // the old content.
        disk.waitForDiskCalls(1);
        std::string seen;
        std::thread waiting([&] {
            waiter.wait(writer, path);
            // Read on the waiting thread, right after the wait returns. The test looks at `seen`
            // only after the join, so the two threads never touch it together.
            seen = readWhole(path);
        });
        disk.release();
        waiting.join();
        EXPECT_EQ(image, seen);
    }
    // After stop the next write starts the writer again.
    writer->write(path, "after stop");
    EXPECT_TRUE(writer->drain());
    EXPECT_EQ("after stop", readWhole(path));
}

TEST_F(FileWriterTest, TheCallerNeverSyncsAndAWaitForAnotherFileDoesNotWait)
{
    SlowDisk disk;
    // Images 0, 2 and 4 go to f0 and images 1 and 3 to f1, from 0 to 400 bytes long.
    for (int i = 0; i < 5; ++i)
        writer->write(scratch + "f" + std::to_string(i % 2) + ".bin", std::string(100 * i, 'x'));
    // Nothing was handed over for this name, so there is nothing to wait for and nothing that
    // failed.
    EXPECT_TRUE(writer->waitFor(scratch + "never-written.bin"));
    ASSERT_TRUE(writer->drain());
    const std::vector<std::thread::id> threads = disk.syncThreads();
    // Two files with two syncs each make 4. There can be more, depending on how many older images
    // were written before newer ones replaced them.
    ASSERT_GE(threads.size(), 4u); // at least the newest image of each file and its folder
    for (const std::thread::id& thread : threads)
        EXPECT_NE(std::this_thread::get_id(), thread);
}

TEST_F(FileWriterTest, AFileKeptAsideIsMovedOnceBeforeItIsWrittenOver)
{
    const std::string path = scratch + "settings.bin";
    // Made without the writer, as a file from an earlier run would be. The temporary stream closes
    // at the end of the statement, so the content is on file before the writer starts.
    std::ofstream(path) << "damaged";
    SlowDisk disk;
    disk.failNext(1);
    // The third argument is a suffix: the old file is to be kept as settings.bin.damaged.
    writer->write(path, "first", ".damaged");
    EXPECT_FALSE(writer->drain());
    EXPECT_EQ("damaged", readWhole(path)) << "a failed write moves nothing";

    writer->write(path, "second"); // the request to keep the old file stays
    ASSERT_TRUE(writer->drain());
    // The old file moves only once a new image can take its place, so the failed attempt left it
    // under its own name.
    EXPECT_EQ("damaged", readWhole(path + ".damaged"));
    EXPECT_EQ("second", readWhole(path));

    writer->write(path, "third");
    ASSERT_TRUE(writer->drain());
    // The successful write used up the request. Were it still standing, "second" would now have
    // replaced "damaged" in the kept file.
    EXPECT_EQ("damaged", readWhole(path + ".damaged")) << "a healthy file is never moved aside";
    EXPECT_EQ("third", readWhole(path));
}
