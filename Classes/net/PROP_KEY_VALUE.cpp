/*
 * Writes a property as a query parameter or a JSON member; the constructor used sets isString,
 * which decides whether strValue or intValue is read.
 */
#include "net/PROP_KEY_VALUE.h"

#include "net/TextEscape.h"

PROP_KEY_VALUE::PROP_KEY_VALUE(const std::string& k, const std::string& value)
    : key(k), strValue(value), isString(true)
{
}

PROP_KEY_VALUE::PROP_KEY_VALUE(const std::string& k, int32_t value)
    : key(k), intValue(value), isString(false)
{
}

std::string PROP_KEY_VALUE::toString() const
{
    if (key.empty())
        return std::string();
    // Only the value is escaped; the key goes in as given and must already suit a query.
    if (isString)
        return key + "=" + TextEscape::queryValue(strValue);
    return key + "=" + std::to_string(intValue);
}

std::string PROP_KEY_VALUE::toJson() const
{
    if (key.empty())
        return std::string();
    std::string out = "\"" + TextEscape::jsonString(key) + "\":";
    if (isString)
        out += "\"" + TextEscape::jsonString(strValue) + "\"";
    else
        out += std::to_string(intValue);
    return out;
}
