// A dynamically typed value as read from property lists and configuration:
// a number, a bool, a string, a list of values or a string-keyed map of values.
// Conversions never fail: an unconvertible value gives 0, false, "" or empty.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pf {

class Value;
using ValueList = std::vector<Value>;
// Ordered so that walking a map is deterministic.
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP };

    // Implicit so that maps and lists can be filled with plain literals.
    Value();
    Value(int v);
    Value(float v);
    Value(double v);
    Value(bool v);
    Value(const char* v);
    Value(const std::string& v);
    Value(const ValueList& v);
    Value(ValueList&& v);
    Value(const ValueMap& v);
    Value(ValueMap&& v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return m_type; }
    bool isNull() const { return m_type == Type::NONE; }

    // Strings are parsed the way strtol/strtod do (leading number, else 0);
    // bools give 0/1; floats truncate toward zero.
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // Strings: "", "0" and "false" are false, anything else true; numbers: != 0.
    bool asBool() const;
    // Numbers are written in their shortest exact form; bools as "true"/"false".
    std::string asString() const;
    // The held list or map; an empty one for any other type. The reference is
    // valid while this value lives unchanged.
    const ValueList& asValueList() const;
    const ValueMap& asValueMap() const;

private:
    void clear();
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;

    Type m_type = Type::NONE;
    union {
        int i;
        float f;
        double d;
        bool b;
    } m_number{};
    std::string m_string;
    std::unique_ptr<ValueList> m_list;
    std::unique_ptr<ValueMap> m_map;
};

} // namespace pf
