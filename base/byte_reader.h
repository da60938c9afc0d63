// The one reader of the big-endian binary formats (archives, language parts, templates,
// icons): every parser of outside bytes reads its numbers through it, so that no read can run
// past the end of what it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class byte_reader {
public:
    byte_reader(const void* data, std::size_t size) : m_data(static_cast<const unsigned char*>(data)), m_size(size) {}
    explicit byte_reader(std::string_view bytes) : byte_reader(bytes.data(), bytes.size()) {}

    std::size_t size() const { return m_size; }
    // True when `count` bytes starting at `at` lie inside the data (no sum can wrap around).
    bool has(std::size_t at, std::size_t count) const { return at <= m_size && count <= m_size - at; }

    // The unsigned big-endian number of 1, 2, 3 or 4 bytes at `at`; false, with `value`
    // untouched, when it would reach past the end.
    bool u8(std::size_t at, std::uint8_t& value) const { return read(at, 1, value); }
    bool u16(std::size_t at, std::uint16_t& value) const { return read(at, 2, value); }
    bool u24(std::size_t at, std::uint32_t& value) const { return read(at, 3, value); }
    bool u32(std::size_t at, std::uint32_t& value) const { return read(at, 4, value); }

    // The same numbers with `fallback` in place of a read past the end.
    std::uint8_t u8_or(std::size_t at, std::uint8_t fallback = 0) const { return value_or(at, fallback); }
    std::uint16_t u16_or(std::size_t at, std::uint16_t fallback = 0) const { return value_or(at, fallback); }
    std::uint32_t u24_or(std::size_t at, std::uint32_t fallback = 0) const {
        std::uint32_t value = fallback;
        u24(at, value);
        return value;
    }
    std::uint32_t u32_or(std::size_t at, std::uint32_t fallback = 0) const { return value_or(at, fallback); }
    // Four bytes as a two's-complement signed number.
    std::int32_t s32_or(std::size_t at, std::int32_t fallback = 0) const {
        std::uint32_t value = 0;
        return u32(at, value) ? static_cast<std::int32_t>(value) : fallback;
    }

private:
    template <typename T>
    bool read(std::size_t at, std::size_t count, T& value) const {
        if (!has(at, count))
            return false;
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < count; ++i)
            v = v << 8 | m_data[at + i];
        value = static_cast<T>(v);
        return true;
    }
    template <typename T>
    T value_or(std::size_t at, T fallback) const {
        T value = fallback;
        read(at, sizeof(T), value);
        return value;
    }

    const unsigned char* m_data;
    std::size_t m_size;
};
