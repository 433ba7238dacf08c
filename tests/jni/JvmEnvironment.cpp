/*
 * Starts one JVM when googletest sets up its global environments and gives the tests access to it.
 * A static initializer registers the environment, SetUp() stores the VM in g_vm and binds the
 * natives, and vm() and setSystemProperty() then read that pointer. Until SetUp() has run, vm()
 * returns null and setSystemProperty() must not be called.
 */
#include "jni/JvmEnvironment.h"

#include "JavaBridge.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

JavaVM* g_vm = nullptr;

class JvmEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        JNIEnv* env = nullptr;
        g_vm = JavaBridge::createJavaVM(std::string(ZORVANE_TEST_JAR) + ":" + ZORVANE_HOST_JAR,
                                        {"-Xcheck:jni", "-Xrs"}, &env);
        if (g_vm == nullptr) {
            std::fprintf(stderr, "could not start the JVM\n");
            std::abort();
        }
        for (const char* cls : {jvmtest::kFullHost, jvmtest::kActivity}) {
            if (!JavaBridge::registerNatives(env, cls)) {
                std::fprintf(stderr, "could not register the natives on %s\n", cls);
                std::abort();
            }
        }
    }
    // The JVM is left to the process exit: DestroyJavaVM would wait for every
    // Java thread, and nothing is gained by tearing it down.
};

// googletest takes ownership of the environment. The constant is there so that the registration
// runs during static initialization, before main can start the tests.
const ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

} // namespace

namespace jvmtest {

JavaVM* vm()
{
    return g_vm;
}

void setSystemProperty(const std::string& key, const std::string& value)
{
    JNIEnv* env = nullptr;
    // GetEnv gives an env only to a thread already attached to the VM and leaves it null
    // otherwise.
    g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    jclass system = env->FindClass("java/lang/System");
    jmethodID set = env->GetStaticMethodID(system, "setProperty",
                                           "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    jstring k = JavaBridge::toJava(env, key);
    jstring v = JavaBridge::toJava(env, value);
    jobject old = env->CallStaticObjectMethod(system, set, k, v);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    // setProperty returns the former value, which is null when the key was not set before.
    if (old != nullptr) {
        env->DeleteLocalRef(old);
    }
    env->DeleteLocalRef(k);
    env->DeleteLocalRef(v);
    env->DeleteLocalRef(system);
}

} // namespace jvmtest
