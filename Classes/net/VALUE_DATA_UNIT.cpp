/*
 * Holds one value in a union, with a tag that tells which member is live and whether the cell owns
 * heap memory. The constructors start from the empty cell and pass their argument to setValue,
 * which resets the cell before storing, so an earlier copy is freed first. The readers check the
 * tag before they touch the union.
 */
#include "net/VALUE_DATA_UNIT.h"

#include <cstdio>
#include <cstring>

// The other constructors delegate here first because setValue begins with reset, which reads the
// tag: an uninitialised one could make it delete a random address.
VALUE_DATA_UNIT::VALUE_DATA_UNIT() : type(KIND_NONE), len(0)
{
    data.u64 = 0;
}

VALUE_DATA_UNIT::VALUE_DATA_UNIT(int8_t v) : VALUE_DATA_UNIT() { setValue(v); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(int16_t v) : VALUE_DATA_UNIT() { setValue(v); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(int32_t v) : VALUE_DATA_UNIT() { setValue(v); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(int64_t v) : VALUE_DATA_UNIT() { setValue(v); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(uint8_t v) : VALUE_DATA_UNIT() { setValue(v); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(uint16_t v) : VALUE_DATA_UNIT() { setValue(v); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(uint32_t v) : VALUE_DATA_UNIT() { setValue(v); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(uint64_t v) : VALUE_DATA_UNIT() { setValue(v); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(float v) : VALUE_DATA_UNIT() { setValue(v); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(double v) : VALUE_DATA_UNIT() { setValue(v); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(const char* text) : VALUE_DATA_UNIT() { setValue(text); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(const std::string& text) : VALUE_DATA_UNIT() { setValue(text); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(void* pointer) : VALUE_DATA_UNIT() { setValue(pointer); }
VALUE_DATA_UNIT::VALUE_DATA_UNIT(const void* bytes, int32_t count) : VALUE_DATA_UNIT() { setValue(bytes, count); }

VALUE_DATA_UNIT::~VALUE_DATA_UNIT()
{
    reset();
}

void VALUE_DATA_UNIT::reset()
{
    // Both owned kinds were allocated as char arrays, so the pointer goes back to char* for
    // delete[]. A KIND_POINTER belongs to someone else and is only forgotten.
    if (type == KIND_TEXT || type == KIND_BYTES)
        delete[] static_cast<char*>(data.ptr);
    // Clearing the address and the tag after the delete makes a second reset harmless, for
    // instance an explicit one followed by the destructor.
    data.u64 = 0;
    type = KIND_NONE;
    len = 0;
}

// In all the number setters reset must come before the write, as it needs the old pointer and then
// clears the union. The length stays 0 for numbers.
void VALUE_DATA_UNIT::setValue(int8_t v) { reset(); data.i8 = v; type = KIND_INT8; }
void VALUE_DATA_UNIT::setValue(int16_t v) { reset(); data.i16 = v; type = KIND_INT16; }
void VALUE_DATA_UNIT::setValue(int32_t v) { reset(); data.i32 = v; type = KIND_INT32; }
void VALUE_DATA_UNIT::setValue(int64_t v) { reset(); data.i64 = v; type = KIND_INT64; }
void VALUE_DATA_UNIT::setValue(uint8_t v) { reset(); data.u8 = v; type = KIND_UINT8; }
void VALUE_DATA_UNIT::setValue(uint16_t v) { reset(); data.u16 = v; type = KIND_UINT16; }
void VALUE_DATA_UNIT::setValue(uint32_t v) { reset(); data.u32 = v; type = KIND_UINT32; }
void VALUE_DATA_UNIT::setValue(uint64_t v) { reset(); data.u64 = v; type = KIND_UINT64; }
void VALUE_DATA_UNIT::setValue(float v) { reset(); data.f32 = v; type = KIND_FLOAT; }
void VALUE_DATA_UNIT::setValue(double v) { reset(); data.f64 = v; type = KIND_DOUBLE; }

void VALUE_DATA_UNIT::setValue(const char* text)
{
    reset();
    // A null text leaves the cell empty, while "" is stored as a real text of length 1, its
    // terminator.
    if (text)
        storeText(text, std::strlen(text));
}

void VALUE_DATA_UNIT::setValue(const std::string& text)
{
    reset();
    // Measured with strlen and not size(), so a text with an embedded zero is cut there: the five
    // characters a, b, zero, c, d are stored as "ab" with length 3.
    storeText(text.c_str(), std::strlen(text.c_str()));
}

void VALUE_DATA_UNIT::setValue(void* pointer)
{
    reset();
    // A null pointer is stored as KIND_POINTER too, so only the tag tells it from an empty cell.
    data.ptr = pointer;
    type = KIND_POINTER;
}

void VALUE_DATA_UNIT::setValue(const void* bytes, int32_t count)
{
    reset();
    // Checked after the reset, so a rejected block still clears the previous value.
    if (!bytes || count < 1)
        return;
    char* copy = new char[count];
    std::memcpy(copy, bytes, static_cast<size_t>(count));
    data.ptr = copy;
    type = KIND_BYTES;
    // The exact byte count: unlike a text, a block gets no terminator, and it may contain zeros.
    len = count;
}

void VALUE_DATA_UNIT::storeText(const char* text, size_t length)
{
    // One byte more for the terminator, which the length counts as well: "abc" allocates 4 bytes
    // and gives length 4.
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    data.ptr = copy;
    type = KIND_TEXT;
    len = static_cast<int32_t>(length + 1);
}

int64_t VALUE_DATA_UNIT::asInt64() const
{
    switch (type) {
    case KIND_INT8: return data.i8;
    case KIND_INT16: return data.i16;
    case KIND_INT32: return data.i32;
    case KIND_INT64: return data.i64;
    case KIND_UINT8: return data.u8;
    case KIND_UINT16: return data.u16;
    case KIND_UINT32: return data.u32;
    // Values from 2^63 upwards come out negative; the largest uint64_t gives -1.
    case KIND_UINT64: return static_cast<int64_t>(data.u64);
    // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
    case KIND_FLOAT: return static_cast<int64_t>(data.f32);
    case KIND_DOUBLE: return static_cast<int64_t>(data.f64);
    default: return 0;
    }
}

std::string VALUE_DATA_UNIT::getText() const
{
    // A byte block must not get past this test: without a terminator, reading it as a C string
    // would run beyond its end.
    if (type != KIND_TEXT)
        return std::string();
    return std::string(static_cast<const char*>(data.ptr));
}

const void* VALUE_DATA_UNIT::getPointer() const
{
    return (type == KIND_TEXT || type == KIND_BYTES || type == KIND_POINTER) ? data.ptr : nullptr;
}

namespace {

// Doubles near their range print hundreds of digits, so the buffer is sized by the format.
std::string formatDouble(double v)
{
    // The first call only measures, without the terminator: 1.5 prints as "1.50000", so n is 7.
    // The buffer gets 8 characters for the second call, and the resize to 7 drops the terminator
    // again.
    int n = std::snprintf(nullptr, 0, "%.5f", v);
    if (n <= 0)
        return std::string();
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&out[0], out.size(), "%.5f", v);
    out.resize(static_cast<size_t>(n));
    return out;
}

} // namespace

std::string VALUE_DATA_UNIT::toText() const
{
    // The longest integer text, "-9223372036854775808", needs 21 bytes with its terminator. The
    // floating kinds return through formatDouble and don't use this buffer.
    char buf[32];
    switch (type) {
    case KIND_INT8: std::snprintf(buf, sizeof buf, "%d", data.i8); break;
    case KIND_INT16: std::snprintf(buf, sizeof buf, "%d", data.i16); break;
    case KIND_INT32: std::snprintf(buf, sizeof buf, "%d", data.i32); break;
    case KIND_INT64: std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(data.i64)); break;
    case KIND_UINT8: std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(data.u8)); break;
    case KIND_UINT16: std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(data.u16)); break;
    case KIND_UINT32: std::snprintf(buf, sizeof buf, "%u", data.u32); break;
    case KIND_UINT64: std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(data.u64)); break;
    case KIND_FLOAT: return formatDouble(static_cast<double>(data.f32));
    case KIND_DOUBLE: return formatDouble(data.f64);
    case KIND_TEXT: return getText();
    default: return std::string();
    }
    return std::string(buf);
}
