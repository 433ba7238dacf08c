// Counts the fsync and fdatasync calls made on the threads that asked to be
// watched, whoever makes them (the game's own saves, the file layer): the
// benchmark programs link a sync of their own that counts, then calls the C
// library's. A frame that syncs on the game thread waits on the disk.
#pragma once

class SyncCounter
{
public:
    // Counts this thread's syncs from now on.
    static void watchThisThread();
    // Syncs made on watched threads since the program started.
    static long count();
};
