// The JNI seam to the host activity: calls the activity's static methods and
// carries its native entry points (exit dialog answers) over to the game object.
// Every lookup happens at the moment of the call; a missing JVM, class or method
// yields "not found" and the caller picks its default.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class JavaBridge
{
public:
    // An argument of a host method: a Java int or a Java string (given as UTF-8).
    using Arg = std::variant<int, std::string>;

    // The class whose static methods are called, in JNI form ("org/zorvane/host/ZorvaneActivity").
    static const char* const kDefaultHostClass;

    // Installs the process's JVM (null: every host method counts as missing).
    // Set it, and the host class, before the game thread makes its first call.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    static void setHostClass(const std::string& className);
    static std::string getHostClass();

    // The env of the calling thread; a thread that is not attached yet is attached
    // (as a daemon) and detached again when it ends. Null without a JVM.
    static JNIEnv* getEnv();

    // Calls the static method `method` of the host class with the JNI signature `sig`.
    // The result is empty when there is no JVM, the class or the method is missing,
    // or the method threw; a pending exception is cleared in every case.
    static std::optional<std::string> callString(const char* method, const char* sig = "()Ljava/lang/String;",
                                                 std::initializer_list<Arg> args = {});
    static std::optional<int> callInt(const char* method, const char* sig, std::initializer_list<Arg> args = {});
    // Answers whether the method was found (and ran without throwing).
    static bool callVoid(const char* method, const char* sig, std::initializer_list<Arg> args = {});

    // The two host methods whose users call them directly rather than through ZorvaneGame.
    static std::string getUniqueId();  // default: the fixed 7-digit id
    static void moreGame();

    // Starts a JVM in this process with `classPath` (entries joined by ':') and the
    // further options in their order ("-Xrs", "-Dkey=value"), and gives the calling
    // thread's env in `env`. Null when it did not start. A process can start only one
    // JVM (a second call fails): the desktop host or a test program calls this once,
    // before setJavaVM. On a device the VM is the activity's, and this gives null.
    static JavaVM* createJavaVM(const std::string& classPath, const std::vector<std::string>& options,
                                JNIEnv** env);

    // Binds onConfirmExitGame, onCancelExitGame and cppFunc1 as static natives of
    // `className` (the exported Java_... symbols serve a class loaded by the platform
    // glue; a host that starts the JVM itself registers them here). False when the
    // class is missing or the registration fails.
    static bool registerNatives(JNIEnv* env, const char* className);

    // Text conversion between Java strings (UTF-16) and UTF-8. Unpaired surrogates and
    // invalid UTF-8 bytes become U+FFFD. The returned jstring is a local reference.
    static std::string toUtf8(JNIEnv* env, jstring text);
    static jstring toJava(JNIEnv* env, const std::string& utf8);
};
