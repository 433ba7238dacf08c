/*
 * Wraps the C library's fsync and fdatasync: each looks up the real function on its first call,
 * adds one to a shared counter when the calling thread is watched, then passes the descriptor on.
 */
#include "support/SyncCounter.h"

#include <dlfcn.h>

#include <atomic>

namespace {

thread_local bool t_watched = false;
std::atomic<long> s_syncs{0};

using SyncFunction = int (*)(int);

SyncFunction libraryFunction(const char* name)
{
    // RTLD_NEXT searches past this program's own definition, which would otherwise call itself
    // without end.
    return reinterpret_cast<SyncFunction>(dlsym(RTLD_NEXT, name));
}

int counted(SyncFunction real, int fd)
{
    if (t_watched)
        s_syncs.fetch_add(1, std::memory_order_relaxed);
    return real != nullptr ? real(fd) : -1;
}

} // namespace

void SyncCounter::watchThisThread()
{
    t_watched = true;
}

long SyncCounter::count()
{
    return s_syncs.load(std::memory_order_relaxed);
}

extern "C" int fsync(int fd)
{
    static const SyncFunction real = libraryFunction("fsync");
    return counted(real, fd);
}

extern "C" int fdatasync(int fd)
{
    static const SyncFunction real = libraryFunction("fdatasync");
    return counted(real, fd);
}
