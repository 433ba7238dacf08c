// Growable little-endian byte buffer with a cursor; the settings file is built
// and parsed through it. The buffer owns its storage; copies are deep.
#pragma once

#include <cstdint>
#include <memory>

class ByteArray
{
public:
    // Always true: every multi-byte value the buffer handles is little-endian.
    static bool isLittleEndian();
    static const bool s_bLittleEndian;

    ByteArray() = default;
    ByteArray(const ByteArray& other);
    ByteArray& operator=(const ByteArray& other);
    ByteArray(ByteArray&& other) noexcept;
    ByteArray& operator=(ByteArray&& other) noexcept;
    ~ByteArray() = default;

    // Grows the storage (zero-filled, twice the need when that fits in an int)
    // so that it holds at least `need` bytes. False for a negative need.
    bool fitBufferSize(int need);

    // Writes at the position, advances it and sets the length to it. Nothing is
    // written when the bytes are null, the count is not positive or the
    // buffer cannot grow that far.
    void writeBytes(const uint8_t* bytes, int count);
    // Appends `count` bytes of `source` from `offset`; nothing unless the range
    // lies inside the source's length.
    void writeBytes(const ByteArray& source, int offset, int count);
    void writeByte(uint8_t value);
    void writeShort(uint16_t value);
    void writeInt(int32_t value);

    // Reads at the position and advances; 0 (and no move) when too few bytes remain.
    int32_t readInt();
    uint16_t readShort();
    uint8_t readByte();
    // Copies n bytes from the position into `out` when n >= 1 and they are all there.
    void readBytes(ByteArray& out, int n);

    const uint8_t* getData() const { return m_data.get(); }
    int getLength() const { return m_length; }
    int getPosition() const { return m_position; }
    // Moves the cursor; clamped to 0..length.
    void setPosition(int position);
    int getCapacity() const { return m_capacity; }

private:
    // Room for `count` more bytes at the position; false when that overflows.
    bool reserveAt(int count);
    bool canRead(int count) const;

    std::unique_ptr<uint8_t[]> m_data;
    int m_length = 0;
    int m_position = 0;
    int m_capacity = 0;
};
