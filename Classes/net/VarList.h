// IVarList over a vector of owned value cells, one appended per push.
// Offered as a facility; nothing in the game creates one.
#pragma once

#include <memory>
#include <vector>

#include "net/IVarList.h"
#include "net/VALUE_DATA_UNIT.h"

// Keeps pushed values in call order and lends them out through getItems as a const reference, so
// the list remains their owner and the reference must not outlive it. The typed pushes lead to one
// template that builds the cell.
class VarList : public IVarList {
public:
    VarList() = default;
    ~VarList() override;
    VarList(const VarList&) = delete;
    VarList& operator=(const VarList&) = delete;

    void clear() override;
    void pushInt8(int8_t value) override;
    void pushInt16(int16_t value) override;
    void pushInt32(int32_t value) override;
    void pushInt64(int64_t value) override;
    void pushUint8(uint8_t value) override;
    void pushUint16(uint16_t value) override;
    void pushUint32(uint32_t value) override;
    void pushUint64(uint64_t value) override;
    void pushFloat(float value) override;
    void pushDouble(double value) override;
    void pushString(const char* text) override;
    void pushString(const std::string& text) override;
    void pushBinary(const void* bytes, int32_t count) override;
    void pushPointer(void* pointer) override;

    const std::vector<std::unique_ptr<VALUE_DATA_UNIT>>& getItems() const { return m_items; }

private:
    template <typename T>
    void append(T value)
    {
        // T must keep the caller's exact type, since it selects the constructor and so the kind:
        // an int8_t gives KIND_INT8, not KIND_INT32.
        m_items.emplace_back(new VALUE_DATA_UNIT(value));
    }

    // Held by pointer because a cell can't be copied or moved; the vector can grow while each cell
    // keeps its address.
    std::vector<std::unique_ptr<VALUE_DATA_UNIT>> m_items;
};
