/*
 * Keeps a zero-filled array that addChar doubles when short of room, while setCharAt writes
 * anywhere within the capacity and leaves the length alone.
 */
#include "net/CharBuffer.h"

#include <cstring>

CharBuffer::CharBuffer(int32_t capacity)
    : m_buffer(nullptr), m_length(0), m_capacity(capacity < 1 ? 16 : capacity)
{
    m_buffer = new char[m_capacity];
    std::memset(m_buffer, 0, static_cast<size_t>(m_capacity));
}

CharBuffer::~CharBuffer()
{
    delete[] m_buffer;
}

void CharBuffer::addChar(char c)
{
    // At capacity 16, the append at length 15 grows to 32, leaving a free place behind the last
    // character.
    if (m_capacity < m_length + 2) {
        int32_t grown = m_capacity * 2;
        char* bigger = new char[grown];
        std::memset(bigger, 0, static_cast<size_t>(grown));
        std::memcpy(bigger, m_buffer, static_cast<size_t>(m_length));
        delete[] m_buffer;
        m_buffer = bigger;
        m_capacity = grown;
    }
    m_buffer[m_length++] = c;
}

void CharBuffer::setCharAt(int32_t position, char c)
{
    if (position >= 0 && position < m_capacity)
        m_buffer[position] = c;
}
