/*
 * Hooks into the file writer at two points: before a write, where it counts, holds or fails the
 * call, and at a sync, where it keeps a copy of the content. The writer's side and the test's side
 * meet in fields guarded by one mutex, and one condition variable wakes both. Construction and
 * destruction drain the writer around the change of hooks.
 */
#include "support/SlowDisk.h"

#include "platform/io/FileWriter.h"

#include <fstream>
#include <iterator>

namespace {

const std::string kTemporarySuffix = ".tmp";

bool endsWith(const std::string& text, const std::string& tail)
{
    // The size test comes first, since the subtraction would wrap around for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

SlowDisk::SlowDisk()
{
    pf::FileWriter* writer = pf::FileWriter::getInstance();
    // Writes queued earlier finish first, so they are not counted or recorded here.
    writer->drain();
    writer->setDiskHook([this](const std::string& path) { return onDisk(path); });
    writer->setSyncObserver([this](const std::string& path) { onSync(path); });
}

SlowDisk::~SlowDisk()
{
    // Must come before the drain, which would otherwise wait for a write that is still held.
    release();
    pf::FileWriter* writer = pf::FileWriter::getInstance();
    writer->drain();
    // The hooks capture this object, so they are taken out before it is gone.
    writer->setDiskHook(nullptr);
    writer->setSyncObserver(nullptr);
}

void SlowDisk::hold()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holding = true;
}

void SlowDisk::release()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holding = false;
    }
    m_changed.notify_all();
}

void SlowDisk::waitForDiskCalls(size_t count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The count is a total, not a number of further calls: if enough have come already, this
    // returns at once.
    m_changed.wait(lock, [this, count] { return m_diskCalls >= count; });
}

void SlowDisk::failNext(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces what is left of an earlier count instead of adding to it.
    m_failures = count;
}

size_t SlowDisk::diskCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_diskCalls;
}

std::vector<SlowDisk::Synced> SlowDisk::syncedFiles() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_files;
}

std::vector<std::string> SlowDisk::syncedImagesOf(const std::string& path) const
{
    std::vector<std::string> images;
    // syncedFiles() returns a copy made under the lock, so this loop needs no lock of its own.
    for (const Synced& file : syncedFiles()) {
        if (file.path == path)
            images.push_back(file.bytes);
    }
    return images;
}

std::vector<std::thread::id> SlowDisk::syncThreads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_syncThreads;
}

bool SlowDisk::onDisk(const std::string&)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_diskCalls;
    // Announced before the hold, so waitForDiskCalls(1) returns while that first write is still
    // held. Waiting gives up the mutex, which lets the test call release() or failNext().
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_holding; });
    // Checked after the hold, so failNext() also affects a write already held. After failNext(2)
    // two calls return false and the third succeeds.
    if (m_failures > 0) {
        --m_failures;
        return false;
    }
    return true;
}

void SlowDisk::onSync(const std::string& path)
{
    Synced synced{path, std::string(), std::this_thread::get_id()};
    // A sync of "save.xml.tmp" is recorded under "save.xml" with the bytes read from the temporary
    // file; a path without the suffix adds only its thread. The file is read before the lock is
    // taken, so the test's side is not kept waiting for it.
    if (endsWith(path, kTemporarySuffix)) {
        synced.path.resize(path.size() - kTemporarySuffix.size());
        std::ifstream in(path, std::ios::binary);
        synced.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_syncThreads.push_back(synced.thread);
    if (endsWith(path, kTemporarySuffix))
        m_files.push_back(std::move(synced));
}
