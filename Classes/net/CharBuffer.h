// A growable character array; holds the bytes of a server reply.
#pragma once

#include <cstdint>

class CharBuffer {
public:
    // An array of `capacity` characters (16 when below 1).
    explicit CharBuffer(int32_t capacity);
    ~CharBuffer();
    CharBuffer(const CharBuffer&) = delete;
    CharBuffer& operator=(const CharBuffer&) = delete;

    char* getBuffer() { return m_buffer; }
    const char* getBuffer() const { return m_buffer; }
    int32_t getLength() const { return m_length; }
    int32_t getCapacity() const { return m_capacity; }
    // Appends one character, doubling the array when fewer than two places are left.
    void addChar(char c);
    // Stores c at position when 0 <= position < capacity.
    void setCharAt(int32_t position, char c);

private:
    char* m_buffer;
    int32_t m_length;
    int32_t m_capacity;
};
