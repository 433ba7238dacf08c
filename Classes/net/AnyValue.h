// A named value cell of a message body. The name is fixed at construction.
#pragma once

#include <string>

#include "net/VALUE_DATA_UNIT.h"

class AnyValue {
public:
    explicit AnyValue(const std::string& name);
    // Any single-argument form the cell accepts (numbers, text, pointer).
    template <typename T>
    AnyValue(const std::string& name, T value) : m_name(name), m_value(value) {}
    AnyValue(const std::string& name, const void* bytes, int32_t count);

    AnyValue(const AnyValue&) = delete;
    AnyValue& operator=(const AnyValue&) = delete;

    const std::string& getName() const { return m_name; }
    VALUE_DATA_UNIT& getValue() { return m_value; }
    const VALUE_DATA_UNIT& getValue() const { return m_value; }
    // Stores a signed 32-bit value (kind 3).
    void setValue(int value);

private:
    std::string m_name;
    VALUE_DATA_UNIT m_value;
};
