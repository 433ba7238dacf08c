// One "prop" line of the queue file, as the requests' query properties and their
// bodies' values both write and read it: a time stamp still in local time carries
// the mark ts="1" and is shifted once the server clock is known.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

struct QueueProp {
    // <prop name="NAME" type="TYPE" value="VALUE"/> with name and value escaped for
    // the attribute, and ts="1" before the end for a pending time stamp.
    static std::string toXmlString(const std::string& name, const char* type, const std::string& value,
                                   bool pendingTimeStamp);
    // Hands a "prop" element on: a marked stamp of a file written before the server
    // clock was known to onTimeStamp (name, local seconds), anything else to onValue
    // (name, value text). An element without a name or a value is skipped, and so
    // is a name already in `seenNames` (the names read so far in the same parent):
    // the writer never repeats one, and a repeat would share the other's stamp mark.
    static void read(const tinyxml2::XMLElement* element, bool writtenInServerTime, std::set<std::string>& seenNames,
                     const std::function<void(const char* name, int32_t localSeconds)>& onTimeStamp,
                     const std::function<void(const char* name, const char* text)>& onValue);
};
