// The settings file reader on any bytes: it never reads out of bounds, and what
// it keeps writes a file that reads back whole with the same values.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "foundation/ByteArray.h"
#include "foundation/UserSetting.h"

namespace {

using Values = std::map<std::string, std::unique_ptr<UserSetting::tagVALUE_BODY>>;

bool sameValue(const UserSetting::tagVALUE_BODY& a, const UserSetting::tagVALUE_BODY& b)
{
    // The type decides which member is meaningful, so it is compared before any value is read.
    if (a.type != b.type)
        return false;
    switch (a.type) {
    case UserSetting::tagVALUE_BODY::TYPE_INT:
        return a.iValue == b.iValue;
    case UserSetting::tagVALUE_BODY::TYPE_DOUBLE:
        // Bytes are compared because == would call a NaN different from itself and would take 0.0
        // and -0.0 as equal.
        return std::memcmp(&a.dValue, &b.dValue, sizeof a.dValue) == 0;
    case UserSetting::tagVALUE_BODY::TYPE_FLOAT:
        return std::memcmp(&a.fValue, &b.fValue, sizeof a.fValue) == 0;
    case UserSetting::tagVALUE_BODY::TYPE_BOOL:
        return a.bValue == b.bValue;
    case UserSetting::tagVALUE_BODY::TYPE_STRING:
        return a.strValue == b.strValue;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Values read;
    // The result is ignored on purpose: entries kept from a damaged image must survive the round
    // trip too.
    UserSetting::parseFileImage(data, size, read);

    UserSetting store("/nonexistent-zorvane-fuzz/");
    for (const auto& entry : read) {
        // The setters receive a C string, so a key with an embedded NUL would be cut short here
        // and missed by the lookup at the end.
        const char* key = entry.first.c_str();
        const UserSetting::tagVALUE_BODY& v = *entry.second;
        // An entry of a type not listed here would not reach the store, and the size comparison
        // below would then trap.
        switch (v.type) {
        case UserSetting::tagVALUE_BODY::TYPE_INT:
            store.setIntegerForKey(key, v.iValue);
            break;
        case UserSetting::tagVALUE_BODY::TYPE_DOUBLE:
            store.setDoubleForKey(key, v.dValue);
            break;
        case UserSetting::tagVALUE_BODY::TYPE_FLOAT:
            store.setFloatForKey(key, v.fValue);
            break;
        case UserSetting::tagVALUE_BODY::TYPE_BOOL:
            store.setBoolForKey(key, v.bValue);
            break;
        case UserSetting::tagVALUE_BODY::TYPE_STRING:
            store.setStringForKey(key, v.strValue);
            break;
        }
    }
    ByteArray image;
    if (!store.buildFileImage(image))
        __builtin_trap();
    Values again;
    if (!UserSetting::parseFileImage(image.getData(), static_cast<size_t>(image.getLength()), again))
        __builtin_trap();
    // The loop below only looks for the entries of the first read; equal sizes rule out extra ones
    // in the second.
    if (again.size() != read.size())
        __builtin_trap();
    for (const auto& entry : read) {
        const auto it = again.find(entry.first);
        if (it == again.end() || !sameValue(*entry.second, *it->second))
            __builtin_trap();
    }
    return 0;
}
