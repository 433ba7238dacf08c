/*
 * Adds a new cell at the end of the list for each accepted push, mostly through append, where the
 * argument's type picks the cell's constructor. Null texts and blocks without bytes are dropped,
 * so there can be fewer items than pushes.
 */
#include "net/VarList.h"

VarList::~VarList()
{
    clear();
}

void VarList::clear()
{
    // Destroys the cells with their owned copies, so cell pointers taken from getItems end here.
    m_items.clear();
}

void VarList::pushInt8(int8_t value) { append(value); }
void VarList::pushInt16(int16_t value) { append(value); }
void VarList::pushInt32(int32_t value) { append(value); }
void VarList::pushInt64(int64_t value) { append(value); }
void VarList::pushUint8(uint8_t value) { append(value); }
void VarList::pushUint16(uint16_t value) { append(value); }
void VarList::pushUint32(uint32_t value) { append(value); }
void VarList::pushUint64(uint64_t value) { append(value); }
void VarList::pushFloat(float value) { append(value); }
void VarList::pushDouble(double value) { append(value); }

void VarList::pushString(const char* text)
{
    if (text)
        append(text);
}

void VarList::pushString(const std::string& text)
{
    pushString(text.c_str());
}

void VarList::pushBinary(const void* bytes, int32_t count)
{
    if (bytes && count >= 1)
        m_items.emplace_back(new VALUE_DATA_UNIT(bytes, count));
}

void VarList::pushPointer(void* pointer)
{
    append(pointer);
}
