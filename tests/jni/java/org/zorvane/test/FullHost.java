package org.zorvane.test;

import java.util.ArrayList;
import java.util.List;

/** A host activity with every method the library calls; it records what it was given. */
public final class FullHost {
    public static final String PLAYER_NAME = "Zo\u00eb \u540d\u524d \ud83d\ude00";
    public static final String STORAGE = "/tmp/zorv \u5b58\u50a8";

    private static final List<String> calls = new ArrayList<>();
    private static volatile String storage = STORAGE;
    private static String[] channelAnswers = {"chan-1"};
    private static int channelAsked = 0;
    private static boolean confirmOnExit = false;
    private static Thread burst;

    private FullHost() {}

    public static native void onConfirmExitGame();
    public static native void onCancelExitGame();
    public static native void cppFunc1(int value);

    private static synchronized void record(String call) {
        calls.add(call);
    }

    /** The recorded calls, one per line, and forgets them. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static synchronized void setChannelAnswers(String joined) {
        channelAnswers = joined.split("\\|", -1);
        channelAsked = 0;
    }

    public static synchronized int channelAskCount() {
        return channelAsked;
    }

    public static void setConfirmOnExit(int on) {
        confirmOnExit = on != 0;
    }

    /** Calls the natives from a Java thread of its own: `cancels` cancels, then `confirms` confirms. */
    public static void startBurst(int cancels, int confirms) {
        burst = new Thread(() -> {
            for (int i = 0; i < cancels; ++i) {
                onCancelExitGame();
                cppFunc1(i);
                if (i % 16 == 0) {
                    Thread.yield();
                }
            }
            for (int i = 0; i < confirms; ++i) {
                onConfirmExitGame();
            }
        }, "burst");
        burst.start();
    }

    public static void joinBurst() throws InterruptedException {
        if (burst != null) {
            burst.join();
            burst = null;
        }
    }

    public static int codePoints(String text) {
        return text.codePointCount(0, text.length());
    }

    public static String echo(String text) {
        return text;
    }

    public static String getPlayerName() { record("getPlayerName"); return PLAYER_NAME; }
    public static String getUniqueId() { record("getUniqueId"); return "dev-42"; }
    public static String getExternalStorageDirectory() { record("getExternalStorageDirectory"); return storage; }

    /** The storage answer from now on; the empty text restores the default. */
    public static void setStorage(String dir) {
        storage = dir.isEmpty() ? STORAGE : dir;
    }
    public static String getSdcardDirectory() { record("getSdcardDirectory"); return "/sd/"; }
    public static int hasSdcard() { record("hasSdcard"); return 1; }
    public static int createDirectory(String path) { record("createDirectory " + path); return 1; }
    public static int createFile(String dir, String name) { record("createFile " + dir + "|" + name); return 1; }
    public static String getApplicationName() { record("getApplicationName"); return "Zorvane Test"; }
    public static String getCurPackageName() { record("getCurPackageName"); return "org.zorvane.test"; }
    public static String getVersionName() { record("getVersionName"); return "2.3.4"; }
    public static int getVersionCode() { record("getVersionCode"); return 7; }
    public static int getMusicEnabledFlag() { record("getMusicEnabledFlag"); return 0; }

    public static synchronized String getChannelUniqueId() {
        record("getChannelUniqueId");
        String answer = channelAnswers[Math.min(channelAsked, channelAnswers.length - 1)];
        ++channelAsked;
        return answer;
    }

    public static void exitGame() {
        record("exitGame");
        if (confirmOnExit) {
            new Thread(FullHost::onConfirmExitGame, "exit-dialog").start();
        }
    }

    public static void allowFinish() { record("allowFinish"); }
    public static void viewMoreGames() { record("viewMoreGames"); }
    public static void moreGame() { record("moreGame"); }
    public static void gameMenuCanvas() { record("gameMenuCanvas"); }
    public static void TalkingSDK_Level_Begin(int mode, int level) { record("Level_Begin " + mode + " " + level); }
    public static void TalkingSDK_level_Completed(int mode, int level) { record("level_Completed " + mode + " " + level); }
    public static void TalkingSDK_level_Failed(int mode, int level, int reason) {
        record("level_Failed " + mode + " " + level + " " + reason);
    }
    public static void TalkingSDK_ShiJian(int id) { record("ShiJian " + id); }
}
