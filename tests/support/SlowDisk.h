// A fake disk under pf::FileWriter for tests: it can hold the writer at the
// disk until the test releases it (a slow disk), fail a number of writes (a
// full disk), and records every file the writer synced with its content and
// the thread that synced it. Installs itself on construction; the destructor
// releases held writes, waits for the writer and uninstalls it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SlowDisk
{
public:
    // One synced file: its final path, the bytes synced, the syncing thread.
    struct Synced
    {
        std::string path;
        std::string bytes;
        std::thread::id thread;
    };

    SlowDisk();
    ~SlowDisk();
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;

    // From now on each write waits at the disk until release().
    void hold();
    // Lets held and later writes go on. Safe from any thread, also from a log sink.
    void release();
    // Blocks until `count` writes have reached the disk since construction.
    void waitForDiskCalls(size_t count);
    // The next `count` writes fail as a full disk would.
    void failNext(int count);

    size_t diskCalls() const;
    // Every file synced, in order.
    std::vector<Synced> syncedFiles() const;
    // The synced files of `path`, oldest first.
    std::vector<std::string> syncedImagesOf(const std::string& path) const;
    // The threads of every sync (files and folders).
    std::vector<std::thread::id> syncThreads() const;

private:
    bool onDisk(const std::string& path);
    void onSync(const std::string& path);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    int m_failures = 0;
    size_t m_diskCalls = 0;
    std::vector<Synced> m_files;
    std::vector<std::thread::id> m_syncThreads;
};
