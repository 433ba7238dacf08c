/*
 * Passes names and raw bytes on to the cell, and stores integers through its signed 32-bit form.
 */
#include "net/AnyValue.h"

AnyValue::AnyValue(const std::string& name) : m_name(name) {}

AnyValue::AnyValue(const std::string& name, const void* bytes, int32_t count)
    : m_name(name), m_value(bytes, count)
{
}

void AnyValue::setValue(int value)
{
    m_value.setValue(static_cast<int32_t>(value));
}
