/*
 * Keeps bytes in one owned block with a single cursor shared by reading and writing. The integer
 * writers split their value into bytes and go through writeBytes, which makes room with reserveAt
 * and fitBufferSize; the readers test canRead before they touch the storage. After writing, the
 * cursor stands at the end, so a caller must set the position back before reading. The length
 * never exceeds the capacity, and the position never exceeds the length.
 */
#include "foundation/ByteArray.h"

#include <climits>
#include <cstring>
#include <functional>
#include <utility>

bool ByteArray::isLittleEndian()
{
    return true;
}

const bool ByteArray::s_bLittleEndian = ByteArray::isLittleEndian();

ByteArray::ByteArray(const ByteArray& other)
{
    *this = other;
}

ByteArray& ByteArray::operator=(const ByteArray& other)
{
    // Without this test a self-assignment would free the storage it is about to copy.
    if (this == &other)
        return *this;
    m_data.reset();
    m_capacity = 0;
    if (other.m_capacity > 0) {
        m_data.reset(new uint8_t[other.m_capacity]());
        // The whole capacity is copied, not just the length, so the copy has the same room to
        // grow.
        std::memcpy(m_data.get(), other.m_data.get(), static_cast<size_t>(other.m_capacity));
        m_capacity = other.m_capacity;
    }
    m_length = other.m_length;
    m_position = other.m_position;
    return *this;
}

ByteArray::ByteArray(ByteArray&& other) noexcept
{
    *this = std::move(other);
}

ByteArray& ByteArray::operator=(ByteArray&& other) noexcept
{
    if (this == &other)
        return *this;
    m_data = std::move(other.m_data);
    // The source's counts must drop to zero with its storage; a leftover capacity would let a
    // later write go through a null pointer.
    m_length = std::exchange(other.m_length, 0);
    m_position = std::exchange(other.m_position, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    return *this;
}

bool ByteArray::fitBufferSize(int need)
{
    if (need < 0)
        return false;
    if (m_capacity >= need)
        return true;
    // Doubling keeps appends amortised linear; near INT_MAX take just the need.
    const int newCapacity = need <= INT_MAX / 2 ? need * 2 : need;
    std::unique_ptr<uint8_t[]> grown(new uint8_t[newCapacity]());
    if (m_data && m_capacity > 0)
        std::memcpy(grown.get(), m_data.get(), static_cast<size_t>(m_capacity));
    m_data = std::move(grown);
    m_capacity = newCapacity;
    return true;
}

bool ByteArray::reserveAt(int count)
{
    // Comparing by subtraction avoids overflowing position + count in the test itself.
    if (count < 0 || m_position > INT_MAX - count)
        return false;
    return fitBufferSize(m_position + count);
}

bool ByteArray::canRead(int count) const
{
    // With length 10 and position 7, a count of 3 passes and 4 does not.
    return m_position >= 0 && count >= 0 && m_position <= m_length - count;
}

void ByteArray::writeBytes(const uint8_t* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return;
    // Growing frees the old storage, so a slice of this buffer is copied first.
    std::unique_ptr<uint8_t[]> own;
    // std::less orders pointers into unrelated blocks reliably, which the plain < operator does
    // not promise.
    const std::less<const uint8_t*> before;
    if (m_data && !before(bytes, m_data.get()) && before(bytes, m_data.get() + m_capacity)) {
        own.reset(new uint8_t[count]);
        std::memcpy(own.get(), bytes, static_cast<size_t>(count));
        bytes = own.get();
    }
    if (!reserveAt(count))
        return;
    std::memcpy(m_data.get() + m_position, bytes, static_cast<size_t>(count));
    m_position += count;
    // The length follows the cursor even backwards, so a write in the middle cuts off the rest:
    // length 10, position 2, then writeInt leaves length 6.
    m_length = m_position;
}

void ByteArray::writeBytes(const ByteArray& source, int offset, int count)
{
    if (offset < 0 || count <= 0 || offset > source.m_length - count)
        return;
    // The source may be this same buffer, since the overload called here copies such a slice
    // before growing.
    writeBytes(source.m_data.get() + offset, count);
}

void ByteArray::writeByte(uint8_t value)
{
    writeBytes(&value, 1);
}

void ByteArray::writeShort(uint16_t value)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
    writeBytes(bytes, 2);
}

void ByteArray::writeInt(int32_t value)
{
    // Shifts on the unsigned value are well defined for negatives too: -2 is stored as FE FF FF
    // FF.
    const uint32_t u = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>((u >> 8) & 0xFF),
                              static_cast<uint8_t>((u >> 16) & 0xFF), static_cast<uint8_t>(u >> 24)};
    writeBytes(bytes, 4);
}

int32_t ByteArray::readInt()
{
    if (!canRead(4))
        return 0;
    const uint8_t* p = m_data.get() + m_position;
    const uint32_t u = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                       (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    m_position += 4;
    return static_cast<int32_t>(u);
}

uint16_t ByteArray::readShort()
{
    if (!canRead(2))
        return 0;
    const uint8_t* p = m_data.get() + m_position;
    m_position += 2;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint8_t ByteArray::readByte()
{
    if (!canRead(1))
        return 0;
    return m_data[m_position++];
}

void ByteArray::readBytes(ByteArray& out, int n)
{
    // Reading into itself is refused because the write would move the shared cursor and cut the
    // length.
    if (n < 1 || !canRead(n) || &out == this)
        return;
    out.writeBytes(m_data.get() + m_position, n);
    m_position += n;
}

void ByteArray::setPosition(int position)
{
    // The length itself is a valid position: it is where appending continues.
    m_position = position < 0 ? 0 : (position > m_length ? m_length : position);
}
