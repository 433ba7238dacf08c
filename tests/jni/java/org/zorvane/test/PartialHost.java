package org.zorvane.test;

/**
 * A host activity that lacks most methods: some are absent, one has another
 * signature than the library asks for, and one throws.
 */
public final class PartialHost {
    private static int created = 0;

    private PartialHost() {}

    public static String getExternalStorageDirectory() { return "/data/partial"; }

    /** Answers in another type than "()I": the library must not find it. */
    public static boolean hasSdcard() { return true; }

    public static String getPlayerName() { throw new IllegalStateException("no player"); }

    public static int createDirectory(String path) { ++created; return 1; }

    public static int createdCount() { return created; }

    public static String getChannelUniqueId() { return ""; }
}
