// The one writer of the game's durable files. The game thread hands over the
// whole image of a file and goes on; a thread of the writer's own (started on
// first use, stopped by stop()) replaces each file whole or not at all, also
// across a crash or power loss: it writes path + ".tmp", syncs it, renames it
// over the file and syncs the folder, creating a missing folder first. Per file
// the newest image wins (an image still waiting is dropped for a newer one) and
// images of one file are written in the order they were handed over.
//
// A failed write is logged once per file until a later image of that file is
// written; the next image of the file is the retry. Whoever must know that the
// files are on disk (the exit, a reader of the file) waits with drain() or
// waitFor(). Every call is safe from any thread except the writer's own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace pf {

class FileWriter {
public:
    static FileWriter* getInstance();
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Hands the whole new content of `path` to the writer; never waits on the
    // disk. With `keepOldAs` the file found at `path` is first renamed to
    // path + keepOldAs (replacing an older one there); that request stays with
    // the file until a write of it succeeds.
    void write(const std::string& path, std::string bytes, const std::string& keepOldAs = std::string());

    // Waits until every image handed over so far is written or has failed.
    // True when the last write of every file succeeded.
    bool drain();
    // Waits only for the images of `path`; returns at once when none is pending.
    // True unless the last write of `path` failed.
    bool waitFor(const std::string& path);
    // Drains, then ends the thread; the next write starts a new one.
    void stop();

    // Test seams, called on the writer's thread. The disk hook runs before each
    // durable write: false fails that write as a full disk would, and it may
    // block to stand for a slow disk. The sync observer sees each path synced,
    // the temporary file then its folder.
    using DiskHook = std::function<bool(const std::string& path)>;
    using SyncObserver = std::function<void(const std::string& syncedPath)>;
    void setDiskHook(DiskHook hook);
    void setSyncObserver(SyncObserver observer);
    // Drains, then clears both hooks and what is remembered of failed writes.
    void resetForTests();

private:
    FileWriter() = default;

    struct File {
        std::string bytes;     // the image waiting to be written
        bool pending = false;  // `bytes` holds an image not yet taken
        bool busy = false;     // the writer is writing an image of this file
        bool failed = false;   // the last write of this file failed
        std::string keepOldAs; // rename the file found in place before writing
    };

    void run();
    bool isIdle(const File& file) const { return !file.pending && !file.busy; }
    // One durable replacement of `path`; says what failed in `error` (the caller logs).
    static bool replace(const std::string& path, const std::string& bytes, const std::string& keepOldAs,
                        const DiskHook& disk, const SyncObserver& observer, std::string& error);

    std::mutex m_mutex;
    std::condition_variable m_work; // an image is waiting, or the thread is to stop
    std::condition_variable m_done; // a write ended
    std::map<std::string, File> m_files;
    std::deque<std::string> m_queue; // files with a pending image, in handover order
    std::thread m_thread;
    bool m_stopping = false;
    DiskHook m_diskHook;
    SyncObserver m_syncObserver;
};

} // namespace pf
