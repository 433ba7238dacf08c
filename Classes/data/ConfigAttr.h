// Range-checked reading of the integer attributes of the configuration files.
// A text is taken only when it is a whole decimal number inside the range;
// anything else is refused with a log line naming the file's attribute.
#pragma once

#include <string>

namespace tinyxml2 {
class XMLElement;
}

// Parses `text` (optional blanks and sign, then digits, then optional blanks)
// into `out` when it lies in [lo, hi]; false (and `out` untouched) otherwise.
bool parseIntInRange(const char* text, int lo, int hi, int& out);

// Reads attribute `name` of `element` into `out`. A missing attribute answers
// true and leaves `out` as it is; a malformed or out-of-range one logs
// "<what>: attribute <name>=... ignored" and answers false, `out` untouched.
bool readIntAttribute(const tinyxml2::XMLElement* element, const char* name, int lo, int hi, int& out,
                      const std::string& what);
