// Reads XML property lists into Values (with tinyxml2). Anything unreadable
// gives an empty result.
#pragma once

#include "platform/base/Value.h"

#include <string>

namespace pf {

// <dict> becomes a ValueMap, <array> a ValueList, <string> and <date> strings,
// <integer> an int (a double when it does not fit), <real> a double,
// <true/>/<false/> bools, and <data> its base64 text without blanks.
class PlistReader {
public:
    PlistReader() = delete;

    // Relative paths are asset paths (resolved by FileSystem), absolute ones used as given.
    // The top element must be a <dict> (map) or an <array> (list); a file whose
    // top element is the other kind gives an empty result.
    static ValueMap readMap(const std::string& path);
    static ValueList readList(const std::string& path);

    // Same, from XML text in memory.
    static ValueMap parseMap(const std::string& xml);
    static ValueList parseList(const std::string& xml);
};

} // namespace pf
