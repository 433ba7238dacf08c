/*
 * Strict whole-number reading for configuration attributes: a value reaches the caller's variable
 * only when the entire text is a number in range.
 */
#include "data/ConfigAttr.h"

#include <tinyxml2.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/base/Log.h"

bool parseIntInRange(const char* text, int lo, int hi, int& out)
{
    if (!text)
        return false;
    // strtoll does not clear errno, so a stale ERANGE would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE)
        return false;
    // Trailing blanks pass, other text does not: "12 " gives 12, "12px" is refused.
    while (*end && std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    if (*end != '\0' || value < lo || value > hi)
        return false;
    out = int(value);
    return true;
}

bool readIntAttribute(const tinyxml2::XMLElement* element, const char* name, int lo, int hi, int& out,
                      const std::string& what)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    // An absent attribute counts as success and leaves the caller's default in place.
    if (!text)
        return true;
    if (parseIntInRange(text, lo, hi, out))
        return true;
    pf::logWarn("%s: attribute %s=\"%s\" ignored (a whole number from %d to %d is expected)", what.c_str(), name,
                text, lo, hi);
    return false;
}
