// One tagged value cell of a message body: a number of one of ten widths, an
// owned copy of a text or of a byte block, or a foreign pointer. Never copied.
#pragma once

#include <cstdint>
#include <string>

class VALUE_DATA_UNIT {
public:
    enum Kind : int32_t {
        KIND_NONE = 0,
        KIND_INT8 = 1,
        KIND_INT16 = 2,
        KIND_INT32 = 3,
        KIND_INT64 = 4,
        KIND_UINT8 = 5,
        KIND_UINT16 = 6,
        KIND_UINT32 = 7,
        KIND_UINT64 = 8,
        KIND_FLOAT = 9,
        KIND_DOUBLE = 10,
        KIND_TEXT = 11,
        KIND_BYTES = 12,
        KIND_POINTER = 13,
    };

    VALUE_DATA_UNIT();
    explicit VALUE_DATA_UNIT(int8_t v);
    explicit VALUE_DATA_UNIT(int16_t v);
    explicit VALUE_DATA_UNIT(int32_t v);
    explicit VALUE_DATA_UNIT(int64_t v);
    explicit VALUE_DATA_UNIT(uint8_t v);
    explicit VALUE_DATA_UNIT(uint16_t v);
    explicit VALUE_DATA_UNIT(uint32_t v);
    explicit VALUE_DATA_UNIT(uint64_t v);
    explicit VALUE_DATA_UNIT(float v);
    explicit VALUE_DATA_UNIT(double v);
    // Copies the characters and the terminating zero; a null text gives kind 0.
    explicit VALUE_DATA_UNIT(const char* text);
    explicit VALUE_DATA_UNIT(const std::string& text);
    // Stores the pointer without owning what it points at (kind 13).
    explicit VALUE_DATA_UNIT(void* pointer);
    // Copies `count` bytes (kind 12); a null block or a count below 1 gives kind 0.
    VALUE_DATA_UNIT(const void* bytes, int32_t count);
    ~VALUE_DATA_UNIT();

    VALUE_DATA_UNIT(const VALUE_DATA_UNIT&) = delete;
    VALUE_DATA_UNIT& operator=(const VALUE_DATA_UNIT&) = delete;

    // Each setValue resets the cell first, then stores as the matching constructor.
    void setValue(int8_t v);
    void setValue(int16_t v);
    void setValue(int32_t v);
    void setValue(int64_t v);
    void setValue(uint8_t v);
    void setValue(uint16_t v);
    void setValue(uint32_t v);
    void setValue(uint64_t v);
    void setValue(float v);
    void setValue(double v);
    void setValue(const char* text);
    void setValue(const std::string& text);
    void setValue(void* pointer);
    void setValue(const void* bytes, int32_t count);

    // Frees an owned copy and returns to kind 0.
    void reset();

    int32_t getType() const { return type; }
    int32_t getLength() const { return len; }
    // The number of kinds 1-10 taken to 64 bits (0 for other kinds).
    int64_t asInt64() const;
    // The characters of a text (kind 11); empty for other kinds.
    std::string getText() const;
    const void* getPointer() const;
    // The value's text: "%d", "%lld", "%u", "%llu", "%.5f", the characters of a
    // text, or the empty text for kinds 0, 12 and 13.
    std::string toText() const;

private:
    union Data {
        int8_t i8;
        int16_t i16;
        int32_t i32;
        int64_t i64;
        uint8_t u8;
        uint16_t u16;
        uint32_t u32;
        uint64_t u64;
        float f32;
        double f64;
        void* ptr;
    };

    void storeText(const char* text, size_t length);

    Data data;
    int32_t type;
    int32_t len;
};
