package org.zorvane.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.UUID;

/**
 * Plays the device activity for the desktop host: the static methods the game
 * library calls, and the natives through which it answers the exit dialog.
 * The data folder stands for the device storage; the host passes it as the
 * system property "zorvane.data".
 */
public final class ZorvaneActivity {
    static final String DATA_PROPERTY = "zorvane.data";
    static final String DEVICE_ID_FILE = "device.id";

    private static volatile boolean finishAllowed = false;

    private ZorvaneActivity() {}

    public static native void onConfirmExitGame();
    public static native void onCancelExitGame();
    public static native void cppFunc1(int value);

    private static void log(String line) {
        System.err.println("[host] " + line);
    }

    private static Path dataFolder() {
        String dir = System.getProperty(DATA_PROPERTY, "");
        return dir.isEmpty() ? null : Paths.get(dir);
    }

    public static String getPlayerName() {
        return System.getProperty("user.name", "player");
    }

    /** A random id made on the first call and kept in the data folder from then on. */
    public static synchronized String getUniqueId() {
        Path folder = dataFolder();
        if (folder == null) {
            return UUID.randomUUID().toString().replace("-", "");
        }
        Path file = folder.resolve(DEVICE_ID_FILE);
        try {
            if (Files.isRegularFile(file)) {
                String kept = new String(Files.readAllBytes(file), StandardCharsets.UTF_8).trim();
                if (!kept.isEmpty()) {
                    return kept;
                }
            }
            String id = UUID.randomUUID().toString().replace("-", "");
            Files.createDirectories(folder);
            Path tmp = folder.resolve(DEVICE_ID_FILE + ".tmp");
            Files.write(tmp, id.getBytes(StandardCharsets.UTF_8));
            Files.move(tmp, file, java.nio.file.StandardCopyOption.REPLACE_EXISTING,
                       java.nio.file.StandardCopyOption.ATOMIC_MOVE);
            return id;
        } catch (IOException e) {
            log("device id not kept: " + e.getMessage());
            return "";
        }
    }

    public static String getExternalStorageDirectory() {
        Path folder = dataFolder();
        return folder == null ? "" : folder.toString();
    }

    public static String getSdcardDirectory() {
        return getExternalStorageDirectory();
    }

    public static int hasSdcard() {
        Path folder = dataFolder();
        return folder != null && Files.isDirectory(folder) ? 1 : 0;
    }

    public static int createDirectory(String path) {
        try {
            Files.createDirectories(Paths.get(path));
            return 1;
        } catch (IOException | RuntimeException e) {
            log("createDirectory " + path + " failed: " + e.getMessage());
            return 0;
        }
    }

    public static int createFile(String dir, String name) {
        try {
            Path file = Paths.get(dir, name);
            if (!Files.exists(file)) {
                Files.createFile(file);
            }
            return 1;
        } catch (IOException | RuntimeException e) {
            log("createFile " + dir + name + " failed: " + e.getMessage());
            return 0;
        }
    }

    public static String getApplicationName() {
        return "Zorvane";
    }

    public static String getCurPackageName() {
        return "org.zorvane.runner";
    }

    public static String getVersionName() {
        return "1.0.0";
    }

    public static int getVersionCode() {
        return 1;
    }

    public static String getChannelUniqueId() {
        return "desktop";
    }

    public static int getMusicEnabledFlag() {
        return 1;
    }

    /** The device shows a dialog; the desktop confirms at once, answering from a thread of its own. */
    public static void exitGame() {
        log("exit requested; confirming");
        Thread dialog = new Thread(ZorvaneActivity::onConfirmExitGame, "exit-dialog");
        dialog.start();
    }

    public static void allowFinish() {
        finishAllowed = true;
        log("the library has saved; the activity may finish");
    }

    public static boolean isFinishAllowed() {
        return finishAllowed;
    }

    public static void viewMoreGames() {
        log("more games (menu key)");
    }

    public static void moreGame() {
        log("more games (settings)");
    }

    public static void gameMenuCanvas() {
        log("menu canvas");
    }

    public static void TalkingSDK_Level_Begin(int gameMode, int level) {
        log("analytics: level begin mode=" + gameMode + " level=" + level);
    }

    public static void TalkingSDK_level_Completed(int gameMode, int level) {
        log("analytics: level completed mode=" + gameMode + " level=" + level);
    }

    public static void TalkingSDK_level_Failed(int gameMode, int level, int reason) {
        log("analytics: level failed mode=" + gameMode + " level=" + level + " reason=" + reason);
    }

    public static void TalkingSDK_ShiJian(int eventId) {
        log("analytics: event " + eventId);
    }
}
