/*
 * Writes and reads the queue file's property lines, keeping the pending mark of a time stamp
 * across a restart so that the reading side can register it again for the later shift.
 */
#include "net/QueueProp.h"

#include <tinyxml2.h>

#include "net/TextEscape.h"

std::string QueueProp::toXmlString(const std::string& name, const char* type, const std::string& value,
                                   bool pendingTimeStamp)
{
    std::string line = "<prop name=\"" + TextEscape::xmlAttribute(name) + "\" type=\"" + type + "\" value=\""
        + TextEscape::xmlAttribute(value) + "\"";
    if (pendingTimeStamp)
        line += " ts=\"1\"";
    line += "/>";
    return line;
}

void QueueProp::read(const tinyxml2::XMLElement* element, bool writtenInServerTime, std::set<std::string>& seenNames,
                     const std::function<void(const char* name, int32_t localSeconds)>& onTimeStamp,
                     const std::function<void(const char* name, const char* text)>& onValue)
{
    const char* key = element->Attribute("name");
    const char* text = element->Attribute("value");
    // The name is recorded last, so an element lacking a value does not block a later complete
    // one.
    if (!key || !text || !seenNames.insert(key).second)
        return;
    // In a file written in server time a mark is ignored, as shifting again would add the
    // difference twice.
    if (!writtenInServerTime && element->IntAttribute("ts", 0) != 0)
        onTimeStamp(key, element->IntAttribute("value", 0));
    else
        onValue(key, text);
}
