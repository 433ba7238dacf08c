/*
 * Calls static Java methods of the host activity from C++ and takes the activity's exit answers
 * back. The call functions all pass through withStaticMethod, which checks the arguments against
 * the signature, finds the env, class and method, converts the arguments and runs the JNI call
 * given as a lambda. In the other direction, exported or registered natives post a call kind to
 * ZorvaneGame. Shared state is the VM pointer, the host class name under its mutex, and a
 * per-thread record of attachment. Strings cross the border as UTF-16, converted by hand.
 */
#include "JavaBridge.h"

#include "ZorvaneGame.h"
#include "platform/base/Log.h"

#include <atomic>
#include <mutex>
#include <vector>

const char* const JavaBridge::kDefaultHostClass = "org/zorvane/host/ZorvaneActivity";

namespace {

// The invocation calls take void** in the desktop JDK's jni.h and JNIEnv** in the NDK's.
#if defined(__ANDROID__)
using EnvOut = JNIEnv**;
#else
using EnvOut = void**;
#endif

// Atomic because the thread that installs the VM need not be the one that calls getEnv.
std::atomic<JavaVM*> s_vm{nullptr};
std::mutex s_classMutex;
std::string s_hostClass = JavaBridge::kDefaultHostClass;

// Detaches a thread that the bridge attached when that thread ends. The JVM must
// outlive every thread that called into it (the host joins its game thread first).
struct ThreadAttachment
{
    // Stays null on a thread the bridge did not attach, such as one started by Java; such a thread
    // must not be detached here.
    JavaVM* vm = nullptr;
    ~ThreadAttachment()
    {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};
// One instance per thread, filled by getEnv; its destructor runs when that thread ends.
thread_local ThreadAttachment t_attachment;

// While an exception is pending, JNI permits only a few cleanup calls, so each failed step has to
// clear it before the thread uses JNI again. The result tells whether there was one.
bool clearPendingException(JNIEnv* env)
{
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

// Checks the parameter list of a JNI signature against the arguments: only int
// ("I") and string ("Ljava/lang/String;") parameters are supported.
bool argumentsMatch(const char* sig, std::initializer_list<JavaBridge::Arg> args)
{
    const std::string kStringParam = "Ljava/lang/String;";
    const std::string s(sig);
    if (s.empty() || s[0] != '(') {
        return false;
    }
    size_t pos = 1;
    auto arg = args.begin();
    while (pos < s.size() && s[pos] != ')') {
        if (arg == args.end()) {
            return false;
        }
        if (s[pos] == 'I') {
            if (!std::holds_alternative<int>(*arg)) {
                return false;
            }
            pos += 1;
        } else if (s.compare(pos, kStringParam.size(), kStringParam) == 0) {
            if (!std::holds_alternative<std::string>(*arg)) {
                return false;
            }
            pos += kStringParam.size();
        } else {
            // Other parameter types, such as long, boolean or arrays, are refused rather than
            // skipped.
            return false;
        }
        ++arg;
    }
    return pos < s.size() && arg == args.end();
}

// Java arguments built from Arg values; owns the local string references it made.
class JavaArgs
{
public:
    JavaArgs(JNIEnv* env, std::initializer_list<JavaBridge::Arg> args) : m_env(env)
    {
        for (const JavaBridge::Arg& a : args) {
            jvalue v;
            if (const int* i = std::get_if<int>(&a)) {
                v.i = static_cast<jint>(*i);
            } else {
                jstring js = JavaBridge::toJava(env, std::get<std::string>(a));
                // A failed conversion is stored as null too, which is how valid() learns of it.
                m_strings.push_back(js);
                v.l = js;
            }
            m_values.push_back(v);
        }
    }
    // A natively attached thread does not return to Java between calls, so local references left
    // behind would pile up until it detaches.
    ~JavaArgs()
    {
        for (jstring js : m_strings) {
            if (js != nullptr) {
                m_env->DeleteLocalRef(js);
            }
        }
    }
    // A copy would release the same references a second time.
    JavaArgs(const JavaArgs&) = delete;
    JavaArgs& operator=(const JavaArgs&) = delete;

    bool valid() const
    {
        for (jstring js : m_strings) {
            if (js == nullptr) {
                return false;
            }
        }
        return true;
    }
    const jvalue* data() const { return m_values.empty() ? nullptr : m_values.data(); }

private:
    JNIEnv* m_env;
    std::vector<jvalue> m_values;
    std::vector<jstring> m_strings;
};

// Looks up the host class and the static method, then runs `call`. Every local
// reference made here is released; a pending exception is cleared. Answers
// whether the method was found and returned normally.
template <typename Call>
bool withStaticMethod(const char* method, const char* sig, std::initializer_list<JavaBridge::Arg> args, Call&& call)
{
    // Tested before the JVM is looked up, so a wrong argument list is logged even in a process
    // without a JVM.
    if (method == nullptr || sig == nullptr || !argumentsMatch(sig, args)) {
        pf::logError("JavaBridge: host method %s%s called with arguments that do not fit its signature",
                     method ? method : "(null)", sig ? sig : "");
        return false;
    }
    JNIEnv* env = JavaBridge::getEnv();
    if (env == nullptr) {
        return false;
    }
    // A copy taken under the lock, so a setHostClass from another thread affects the next call and
    // not this one.
    const std::string className = JavaBridge::getHostClass();
    jclass klass = env->FindClass(className.c_str());
    if (klass == nullptr) {
        clearPendingException(env);
        return false;
    }
    bool ok = false;
    jmethodID mid = env->GetStaticMethodID(klass, method, sig);
    if (mid == nullptr) {
        clearPendingException(env);
    } else {
        // Lives until the end of this block, so the string references remain valid throughout the
        // call.
        JavaArgs jargs(env, args);
        if (jargs.valid()) {
            call(env, klass, mid, jargs.data());
            // Tested right after the call: if the method threw, ok stays false and the callers
            // drop whatever value the call gave.
            if (clearPendingException(env)) {
                pf::logWarn("JavaBridge: host method %s threw; its default is used", method);
            } else {
                ok = true;
            }
        } else {
            // A null string comes from a failed NewString, which leaves an exception pending.
            clearPendingException(env);
        }
    }
    env->DeleteLocalRef(klass);
    return ok;
}

// Splits the code point into groups of six bits behind a lead byte that tells the length. U+20AC
// becomes E2 82 AC. Surrogates are not filtered here; toUtf8 replaces unpaired ones first.
void appendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void appendUtf16(std::u16string& out, uint32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // The 20 bits left after the subtraction are shared by two units: U+1F600 gives 0xF600,
        // whose upper ten bits 0x3D make 0xD83D and whose lower ten bits 0x200 make 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

constexpr uint32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `i`; an invalid, overlong or truncated sequence
// consumes one byte and yields U+FFFD.
uint32_t decodeUtf8(const std::string& s, size_t& i)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up would turn negative and fail
    // the mask tests and comparisons.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    uint32_t cp = 0;
    // The smallest code point that needs a sequence of this length. It exposes overlong forms: C0
    // 80 decodes to 0, which is below 0x80.
    uint32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2; cp = b0 & 0x1F; min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3; cp = b0 & 0x0F; min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4; cp = b0 & 0x07; min = 0x10000;
    } else {
        // Reached by a stray continuation byte (80 to BF) and by F8 to FF, which start no
        // sequence.
        ++i;
        return kReplacement;
    }
    // Checked before the later bytes are read. E2 82 at the end of the text yields two
    // replacements, one for E2 and one for the 82 then left alone.
    if (i + len > s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < len; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is decoded
            // afresh: E2 41 gives U+FFFD and then "A".
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Well-formed bytes can still name no character: an overlong form, a value above U+10FFFF, or
    // a surrogate such as ED A0 80, which is U+D800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += len;
    return cp;
}

void handOverHostCall(int kind)
{
    // A native runs on the Java thread that called it, so the answer is only posted by its kind
    // here and not acted on.
    ZorvaneGame::postHostCall(new tagDELAY_CALL_ARGS(), kind);
}

void JNICALL nativeConfirmExit(JNIEnv*, jclass) { handOverHostCall(ZorvaneGame::kHostCallConfirmExit); }
void JNICALL nativeCancelExit(JNIEnv*, jclass) { handOverHostCall(ZorvaneGame::kHostCallCancelExit); }
void JNICALL nativeCppFunc1(JNIEnv*, jclass, jint) {}

} // namespace

void JavaBridge::setJavaVM(JavaVM* vm)
{
    s_vm.store(vm);
}

JavaVM* JavaBridge::getJavaVM()
{
    return s_vm.load();
}

void JavaBridge::setHostClass(const std::string& className)
{
    std::lock_guard<std::mutex> lock(s_classMutex);
    s_hostClass = className;
}

std::string JavaBridge::getHostClass()
{
    std::lock_guard<std::mutex> lock(s_classMutex);
    return s_hostClass;
}

JNIEnv* JavaBridge::getEnv()
{
    JavaVM* vm = s_vm.load();
    if (vm == nullptr) {
        return nullptr;
    }
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    // Only a detached thread can be helped by attaching it; another status, such as an unsupported
    // version, gives no env.
    if (status != JNI_EDETACHED) {
        return nullptr;
    }
    JNIEnv* attached = nullptr;
    // As a daemon the thread does not hold up the shutdown of the JVM, which waits for the other
    // threads.
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<EnvOut>(&attached), nullptr) != JNI_OK) {
        pf::logError("JavaBridge: could not attach this thread to the JVM");
        return nullptr;
    }
    // Recorded only after an attach made here, so that the thread's end undoes exactly that
    // attach.
    t_attachment.vm = vm;
    return attached;
}

std::optional<std::string> JavaBridge::callString(const char* method, const char* sig, std::initializer_list<Arg> args)
{
    std::string result;
    const bool ok = withStaticMethod(method, sig, args, [&](JNIEnv* env, jclass klass, jmethodID mid, const jvalue* v) {
        jobject obj = env->CallStaticObjectMethodA(klass, mid, v);
        // A Java null leaves result empty, and the caller gets an empty string, which differs from
        // the nullopt of a failed call.
        if (obj != nullptr) {
            // toUtf8 makes JNI calls that are not allowed while an exception is pending; releasing
            // the reference is.
            if (!env->ExceptionCheck()) {
                result = toUtf8(env, static_cast<jstring>(obj));
            }
            env->DeleteLocalRef(obj);
        }
    });
    if (!ok) {
        return std::nullopt;
    }
    return result;
}

std::optional<int> JavaBridge::callInt(const char* method, const char* sig, std::initializer_list<Arg> args)
{
    jint result = 0;
    const bool ok = withStaticMethod(method, sig, args, [&](JNIEnv* env, jclass klass, jmethodID mid, const jvalue* v) {
        result = env->CallStaticIntMethodA(klass, mid, v);
    });
    if (!ok) {
        return std::nullopt;
    }
    return static_cast<int>(result);
}

bool JavaBridge::callVoid(const char* method, const char* sig, std::initializer_list<Arg> args)
{
    return withStaticMethod(method, sig, args, [&](JNIEnv* env, jclass klass, jmethodID mid, const jvalue* v) {
        env->CallStaticVoidMethodA(klass, mid, v);
    });
}

std::string JavaBridge::getUniqueId()
{
    // The default replaces only a failed call; an empty id from the host is returned as it is.
    return callString("getUniqueId").value_or(ZorvaneGame::kDefaultUserId);
}

void JavaBridge::moreGame()
{
    callVoid("moreGame", "()V");
}

JavaVM* JavaBridge::createJavaVM(const std::string& classPath, const std::vector<std::string>& options,
                                 JNIEnv** env)
{
#if defined(__ANDROID__)
    // On a device the activity's process owns the one VM (JNI_OnLoad hands it over).
    (void)classPath;
    (void)options;
    (void)env;
    pf::logError("JavaBridge::createJavaVM: a device has its VM already; use the one JNI_OnLoad gave");
    return nullptr;
#else
    // Owns the characters the option structs point to, so it must stay alive and unchanged until
    // JNI_CreateJavaVM has returned.
    std::vector<std::string> texts;
    texts.reserve(options.size() + 1);
    texts.push_back("-Djava.class.path=" + classPath);
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> jvmOptions(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        jvmOptions[i].optionString = const_cast<char*>(texts[i].c_str());
        jvmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    // An option the JVM does not know makes the start fail instead of being ignored.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* created = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<EnvOut>(&created), &args) != JNI_OK) {
        return nullptr;
    }
    if (env != nullptr) {
        *env = created;
    }
    return vm;
#endif
}

bool JavaBridge::registerNatives(JNIEnv* env, const char* className)
{
    if (env == nullptr || className == nullptr) {
        return false;
    }
    jclass klass = env->FindClass(className);
    if (klass == nullptr) {
        clearPendingException(env);
        return false;
    }
    // Names and signatures must match the static native declarations of the Java class exactly,
    // and the count given to RegisterNatives below must match this table.
    const JNINativeMethod methods[] = {
        {const_cast<char*>("onConfirmExitGame"), const_cast<char*>("()V"), reinterpret_cast<void*>(&nativeConfirmExit)},
        {const_cast<char*>("onCancelExitGame"), const_cast<char*>("()V"), reinterpret_cast<void*>(&nativeCancelExit)},
        {const_cast<char*>("cppFunc1"), const_cast<char*>("(I)V"), reinterpret_cast<void*>(&nativeCppFunc1)},
    };
    const bool ok = env->RegisterNatives(klass, methods, 3) == JNI_OK;
    if (!ok) {
        // A method the class does not declare leaves a NoSuchMethodError pending.
        clearPendingException(env);
        pf::logError("JavaBridge: class %s does not declare the natives onConfirmExitGame, onCancelExitGame and cppFunc1",
                     className);
    }
    env->DeleteLocalRef(klass);
    return ok;
}

std::string JavaBridge::toUtf8(JNIEnv* env, jstring text)
{
    std::string out;
    if (env == nullptr || text == nullptr) {
        return out;
    }
    // Counts UTF-16 units, not characters. The UTF calls of JNI are avoided because they use a
    // modified UTF-8 that writes characters above U+FFFF as two encoded surrogates.
    const jsize len = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(len), u'\0');
    if (len > 0) {
        env->GetStringRegion(text, 0, len, reinterpret_cast<jchar*>(&units[0]));
    }
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const uint32_t u = units[i];
        // Joins a high and a low surrogate: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        // The extra step then skips the low half, and the length test keeps a high surrogate at
        // the end from reading beyond the text.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

jstring JavaBridge::toJava(JNIEnv* env, const std::string& utf8)
{
    if (env == nullptr) {
        return nullptr;
    }
    std::u16string units;
    units.reserve(utf8.size());
    // The header has no increment because decodeUtf8 moves i on by at least one byte, even for
    // invalid input, so the loop ends.
    for (size_t i = 0; i < utf8.size();) {
        appendUtf16(units, decodeUtf8(utf8, i));
    }
    // The length is passed explicitly, so a zero character inside the text survives and an empty
    // text becomes an empty Java string. Null means that the JVM could not create it.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// Natives of the host activity class, found by name when the platform glue loads
// the library into the activity's process.
extern "C" {

// The symbol spells out package, class and method, so renaming one of them on the Java side breaks
// the lookup. A host class with another name needs registerNatives.
JNIEXPORT void JNICALL Java_org_zorvane_host_ZorvaneActivity_onConfirmExitGame(JNIEnv* env, jclass klass)
{
    nativeConfirmExit(env, klass);
}

JNIEXPORT void JNICALL Java_org_zorvane_host_ZorvaneActivity_onCancelExitGame(JNIEnv* env, jclass klass)
{
    nativeCancelExit(env, klass);
}

JNIEXPORT void JNICALL Java_org_zorvane_host_ZorvaneActivity_cppFunc1(JNIEnv* env, jclass klass, jint value)
{
    nativeCppFunc1(env, klass, value);
}

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    JavaBridge::setJavaVM(vm);
    // Tells the JVM which JNI version the library needs; getEnv asks for the same one.
    return JNI_VERSION_1_6;
}

} // extern "C"
