// An abstract list of value cells. Offered with VarList; nothing in the game uses it.
#pragma once

#include <cstdint>
#include <string>

class IVarList {
public:
    virtual ~IVarList() = default;
    virtual void clear() = 0;
    virtual void pushInt8(int8_t value) = 0;
    virtual void pushInt16(int16_t value) = 0;
    virtual void pushInt32(int32_t value) = 0;
    virtual void pushInt64(int64_t value) = 0;
    virtual void pushUint8(uint8_t value) = 0;
    virtual void pushUint16(uint16_t value) = 0;
    virtual void pushUint32(uint32_t value) = 0;
    virtual void pushUint64(uint64_t value) = 0;
    virtual void pushFloat(float value) = 0;
    virtual void pushDouble(double value) = 0;
    // A null text appends nothing.
    virtual void pushString(const char* text) = 0;
    virtual void pushString(const std::string& text) = 0;
    // A null block or a count below 1 appends nothing.
    virtual void pushBinary(const void* bytes, int32_t count) = 0;
    virtual void pushPointer(void* pointer) = 0;
};
