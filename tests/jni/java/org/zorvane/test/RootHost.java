package org.zorvane.test;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Paths;

/** A host whose storage answer is empty, so the library sees the bare root "/". */
public final class RootHost {
    private RootHost() {}

    public static String getExternalStorageDirectory() { return ""; }

    public static String getCurPackageName() { return "org.zorvane.test"; }

    public static int createDirectory(String path) {
        try {
            Files.createDirectories(Paths.get(path));
            return 1;
        } catch (IOException | RuntimeException e) {
            return 0;
        }
    }
}
