/*
 * Keeps one entry per path in m_files and a queue of the paths with a waiting image; callers fill
 * both under m_mutex and the thread in run() works the queue off. For each path, run() takes the
 * image out, marks the entry busy and releases the mutex while replace() does the disk work, so
 * write() is not held up by it. It then records the result and signals m_done, on which drain()
 * and waitFor() sleep.
 */
#include "platform/io/FileWriter.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace pf {

namespace {

std::unique_ptr<FileWriter> s_fileWriter;

std::string folderOf(const std::string& path)
{
    // A bare name needs a folder that can be opened and synced: "save.dat" gives "./".
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

void syncFolder(const std::string& folder, const FileWriter::SyncObserver& observer)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder sync that fails does not fail the write; the observer is just not told.
    if (dir < 0)
        return;
    if (::fsync(dir) == 0 && observer)
        observer(folder);
    ::close(dir);
}

bool writeAll(int fd, const std::string& bytes)
{
    size_t written = 0;
    // A call may take fewer bytes than offered: if the first of 10 bytes' writes returns 6, the
    // next one offers the remaining 4. A call interrupted by a signal is repeated from the same
    // place.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

FileWriter* FileWriter::getInstance()
{
    if (!s_fileWriter) {
        s_fileWriter.reset(new FileWriter());
        Engine::addResetHook("pf.FileWriter", [] { FileWriter::getInstance()->resetForTests(); });
    }
    return s_fileWriter.get();
}

FileWriter::~FileWriter()
{
    stop();
}

void FileWriter::write(const std::string& path, std::string bytes, const std::string& keepOldAs)
{
    if (path.empty()) {
        logError("FileWriter::write: empty path");
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    File& file = m_files[path];
    // A path is queued only when it has no waiting image, so it stands in the queue at most once
    // and keeps its place. Three quick writes of one path before the thread takes it leave one
    // queue entry and the third image. During a write pending is already false, so a new image
    // queues the path again.
    if (!file.pending)
        m_queue.push_back(path);
    file.bytes = std::move(bytes);
    file.pending = true;
    // A later call without keepOldAs does not cancel a request still open.
    if (!keepOldAs.empty())
        file.keepOldAs = keepOldAs;
    if (!m_thread.joinable()) {
        // Left set by an earlier stop(), the flag would make the new thread return as soon as the
        // queue ran empty.
        m_stopping = false;
        m_thread = std::thread([this] { run(); });
    }
    m_work.notify_one();
}

bool FileWriter::drain()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] {
        // An empty queue is not enough, as a path is popped before its image is written; the busy
        // flags cover that time.
        if (!m_queue.empty())
            return false;
        for (const auto& entry : m_files) {
            if (entry.second.busy)
                return false;
        }
        return true;
    });
    for (const auto& entry : m_files) {
        if (entry.second.failed)
            return false;
    }
    return true;
}

bool FileWriter::waitFor(const std::string& path)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Looked up at each wake-up: a reset may clear the entries meanwhile.
    m_done.wait(lock, [this, &path] {
        const auto it = m_files.find(path);
        return it == m_files.end() || isIdle(it->second);
    });
    const auto it = m_files.find(path);
    return it == m_files.end() || !it->second.failed;
}

void FileWriter::stop()
{
    drain();
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // The thread is moved out under the mutex but joined after its release, because run()
        // needs the mutex to finish.
        thread.swap(m_thread);
    }
    m_work.notify_all();
    if (thread.joinable())
        thread.join();
}

void FileWriter::setDiskHook(DiskHook hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_diskHook = std::move(hook);
}

void FileWriter::setSyncObserver(SyncObserver observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_syncObserver = std::move(observer);
}

void FileWriter::resetForTests()
{
    drain();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_diskHook = nullptr;
    m_syncObserver = nullptr;
    m_files.clear();
}

void FileWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // Reached with an empty queue only when stopping, so images still waiting are written
        // before the thread ends.
        if (m_queue.empty())
            return;
        const std::string path = m_queue.front();
        m_queue.pop_front();
        // References into a std::map survive insertions of other keys, so this one stays usable
        // while the mutex is released. The entry must not be erased during that time.
        File& file = m_files[path];
        const std::string bytes = std::move(file.bytes);
        const std::string keepOldAs = file.keepOldAs;
        file.bytes.clear();
        file.pending = false;
        file.busy = true;
        // Copied under the mutex, so the setters may replace the hooks during a write.
        const DiskHook disk = m_diskHook;
        const SyncObserver observer = m_syncObserver;
        lock.unlock();

        std::string error;
        const bool ok = replace(path, bytes, keepOldAs, disk, observer, error);

        lock.lock();
        file.busy = false;
        if (ok) {
            if (file.failed)
                logInfo("FileWriter: '%s' is written again", path.c_str());
            file.failed = false;
            // A newer request to keep the old file, handed over meanwhile, stays.
            if (file.keepOldAs == keepOldAs)
                file.keepOldAs.clear();
        } else {
            if (!file.failed)
                logError("FileWriter: writing '%s' failed: %s; the previous file stays, the next image retries",
                         path.c_str(), error.c_str());
            file.failed = true;
        }
        m_done.notify_all();
    }
}

bool FileWriter::replace(const std::string& path, const std::string& bytes, const std::string& keepOldAs,
                         const DiskHook& disk, const SyncObserver& observer, std::string& error)
{
    const std::string folder = folderOf(path);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        // Testing the folder again, not the error code, accepts one that something else created in
        // the meantime.
        if (!fs::is_directory(folder, ec)) {
            error = "cannot create the folder " + folder;
            return false;
        }
    }
    if (disk && !disk(path)) {
        error = "the disk refused it";
        return false;
    }
    // symlink_status looks at the link itself, so a dangling link is moved aside too. If the write
    // fails after the move, the retry finds nothing at path and leaves the file already set aside
    // alone.
    if (!keepOldAs.empty() && fs::exists(fs::symlink_status(path, ec))) {
        const std::string aside = path + keepOldAs;
        fs::remove(aside, ec);
        fs::rename(path, aside, ec);
        if (ec) {
            error = "cannot move the old file to " + aside + " (" + ec.message() + ")";
            return false;
        }
        syncFolder(folder, observer);
        logWarn("FileWriter: the old '%s' was moved to %s", path.c_str(), aside.c_str());
    }

    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::string("cannot open ") + temporary + ": " + std::strerror(errno);
        return false;
    }
    // The content must be synced before the rename; otherwise a power loss could leave the final
    // name on a file whose bytes never reached the disk.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when writing failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && observer)
        observer(temporary);
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        error = std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    // Makes the rename itself durable.
    syncFolder(folder, observer);
    return true;
}

} // namespace pf
