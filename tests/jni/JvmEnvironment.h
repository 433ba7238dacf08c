// One JVM for the whole test program (a process can create only one), started
// before the first test with the test classes and the host activity on its class path.
#pragma once

#include <jni.h>

#include <string>

namespace jvmtest {

constexpr const char* kFullHost = "org/zorvane/test/FullHost";
constexpr const char* kPartialHost = "org/zorvane/test/PartialHost";
constexpr const char* kBareHost = "org/zorvane/test/BareHost";
constexpr const char* kActivity = "org/zorvane/host/ZorvaneActivity";

JavaVM* vm();

// Sets a Java system property (the activity reads its data folder from one).
void setSystemProperty(const std::string& key, const std::string& value);

} // namespace jvmtest
