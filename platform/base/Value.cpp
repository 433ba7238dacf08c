/*
 * Stores one dynamically typed value as a type tag plus a slot for each kind of content, and
 * converts it on request. A constructor sets the tag and fills the matching slot; copying and
 * moving funnel through copyFrom and moveFrom, and assignment first builds a temporary, then
 * clears, then moves the temporary in. The conversions switch on the tag and fall back to a
 * neutral result, so callers need not test the type first.
 */
#include "platform/base/Value.h"

#include "platform/base/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace pf {

namespace {

// Shared fallbacks for asValueList and asValueMap, which return references and so need objects
// that outlive the call.
const ValueList kEmptyList;
const ValueMap kEmptyMap;


// Shortest "%g" form that reads back to the same value.
template <typename T>
std::string shortestForm(T v, int maxDigits)
{
    // 17 significant digits of a double fit with room to spare.
    char buffer[64];
    // The parsed text is narrowed to T before comparing: 0.1f stops at one digit with "0.1",
    // although the double 0.1 differs from 0.1f widened to double.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        const int written = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(v));
        if (written > 0 && written < static_cast<int>(sizeof buffer) &&
            static_cast<T>(std::strtod(buffer, nullptr)) == v)
            return std::string(buffer, static_cast<size_t>(written));
    }
    // NaN never equals itself, so it fails each pass of the loop and is formatted here.
    const int written = std::snprintf(buffer, sizeof buffer, "%.*g", maxDigits, static_cast<double>(v));
    // snprintf returns the length it wanted to write, which may exceed the buffer, hence the cap.
    return written > 0 ? std::string(buffer, std::min(static_cast<size_t>(written), sizeof buffer - 1)) : std::string();
}

} // namespace

Value::Value() = default;
Value::Value(int v) : m_type(Type::INTEGER) { m_number.i = v; }
Value::Value(float v) : m_type(Type::FLOAT) { m_number.f = v; }
Value::Value(double v) : m_type(Type::DOUBLE) { m_number.d = v; }
Value::Value(bool v) : m_type(Type::BOOLEAN) { m_number.b = v; }
// A null pointer becomes an empty STRING, so isNull() is still false for it.
Value::Value(const char* v) : m_type(Type::STRING), m_string(v != nullptr ? v : "") {}
Value::Value(const std::string& v) : m_type(Type::STRING), m_string(v) {}
Value::Value(const ValueList& v) : m_type(Type::VECTOR), m_list(std::make_unique<ValueList>(v)) {}
Value::Value(ValueList&& v) : m_type(Type::VECTOR), m_list(std::make_unique<ValueList>(std::move(v))) {}
Value::Value(const ValueMap& v) : m_type(Type::MAP), m_map(std::make_unique<ValueMap>(v)) {}
Value::Value(ValueMap&& v) : m_type(Type::MAP), m_map(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept { moveFrom(other); }

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // Copy first: other may live inside this value's own list or map.
        Value copy(other);
        // For v = v.asValueList()[0], this destroys other along with the list; only the copy is
        // read from here on.
        clear();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        Value taken(std::move(other));
        clear();
        moveFrom(taken);
    }
    return *this;
}

Value::~Value() = default;

void Value::clear()
{
    m_type = Type::NONE;
    m_number.d = 0.0;
    m_string.clear();
    m_list.reset();
    m_map.reset();
}

// Deep copy: nested values are duplicated through their own copy constructors. Expects m_list and
// m_map to be empty, as a null pointer in other leaves the one here untouched.
void Value::copyFrom(const Value& other)
{
    m_type = other.m_type;
    m_number = other.m_number;
    m_string = other.m_string;
    if (other.m_list)
        m_list = std::make_unique<ValueList>(*other.m_list);
    if (other.m_map)
        m_map = std::make_unique<ValueMap>(*other.m_map);
}

void Value::moveFrom(Value& other) noexcept
{
    m_type = other.m_type;
    m_number = other.m_number;
    m_string = std::move(other.m_string);
    m_list = std::move(other.m_list);
    m_map = std::move(other.m_map);
    // The tag and number were only copied, so the source is reset explicitly and ends up as NONE.
    other.clear();
}

int Value::asInt() const
{
    switch (m_type) {
    case Type::INTEGER: return m_number.i;
    case Type::FLOAT: return clampedInt(m_number.f);
    case Type::DOUBLE: return clampedInt(m_number.d);
    case Type::BOOLEAN: return m_number.b ? 1 : 0;
    case Type::STRING: {
        // Parsing stops at the first character that is no digit: "12abc" gives 12 and "1e3" gives
        // 1, while asDouble reads "1e3" as 1000.
        const long long v = std::strtoll(m_string.c_str(), nullptr, 10);
        return clampedInt(static_cast<double>(v));
    }
    default: return 0;
    }
}

float Value::asFloat() const
{
    switch (m_type) {
    case Type::FLOAT: return m_number.f;
    default: return static_cast<float>(asDouble());
    }
}

double Value::asDouble() const
{
    switch (m_type) {
    case Type::INTEGER: return m_number.i;
    case Type::FLOAT: return m_number.f;
    case Type::DOUBLE: return m_number.d;
    case Type::BOOLEAN: return m_number.b ? 1.0 : 0.0;
    case Type::STRING: return std::strtod(m_string.c_str(), nullptr);
    default: return 0.0;
    }
}

bool Value::asBool() const
{
    switch (m_type) {
    case Type::INTEGER: return m_number.i != 0;
    case Type::FLOAT: return m_number.f != 0.0f;
    case Type::DOUBLE: return m_number.d != 0.0;
    case Type::BOOLEAN: return m_number.b;
    // The match is on exact text, so "0.0" and "False" count as true.
    case Type::STRING: return !(m_string.empty() || m_string == "0" || m_string == "false");
    default: return false;
    }
}

std::string Value::asString() const
{
    switch (m_type) {
    case Type::INTEGER: return std::to_string(m_number.i);
    // 9 significant digits tell any two floats apart and 17 any two doubles, so the search in
    // shortestForm finds an exact form for every finite number.
    case Type::FLOAT: return shortestForm(m_number.f, 9);
    case Type::DOUBLE: return shortestForm(m_number.d, 17);
    case Type::BOOLEAN: return m_number.b ? "true" : "false";
    case Type::STRING: return m_string;
    default: return std::string();
    }
}

const ValueList& Value::asValueList() const
{
    return (m_type == Type::VECTOR && m_list) ? *m_list : kEmptyList;
}

const ValueMap& Value::asValueMap() const
{
    return (m_type == Type::MAP && m_map) ? *m_map : kEmptyMap;
}

} // namespace pf
