// A growable array of plain values kept in one block of malloc'd memory and grown by realloc,
// for the Dex tables' large arrays.
//
// A vector grows by allocating a new block and copying, so while it grows the old and the new
// block are both resident. realloc can instead grow a large block in place (the C library
// remaps its pages), so a table of a few megabytes costs about its own size at its peak.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>

template <typename T>
class dex_flat_array {
    static_assert(std::is_trivially_copyable_v<T>, "the array moves its values with realloc");

public:
    dex_flat_array() = default;
    dex_flat_array(const dex_flat_array&) = delete;
    dex_flat_array& operator=(const dex_flat_array&) = delete;
    ~dex_flat_array() { std::free(m_data); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }

    // Grows (new values are `fill`) or shrinks to n values.
    void resize(std::size_t n, const T& fill = T{}) {
        reserve(n);
        std::fill(m_data + std::min(n, m_size), m_data + n, fill);
        m_size = n;
    }
    // Grows to n values and leaves the new ones unset, for a caller that writes them itself.
    void resize_for_overwrite(std::size_t n) {
        reserve(n);
        m_size = n;
    }
    void append(const T* values, std::size_t n) {
        reserve(m_size + n);
        std::copy(values, values + n, m_data + m_size);
        m_size += n;
    }
    void push_back(const T& value) { append(&value, 1); }
    // Room for exactly n values (at least the size), for an array that is filled once to a
    // size known beforehand and then only read.
    void reserve_exactly(std::size_t n) {
        n = std::max(n, m_size);
        if (n == m_capacity || n == 0)
            return;
        void* moved = std::realloc(m_data, n * sizeof(T));
        if (!moved)
            throw std::bad_alloc();
        m_data = static_cast<T*>(moved);
        m_capacity = n;
    }
    void swap(dex_flat_array& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }
    // Frees the block.
    void clear() {
        std::free(m_data);
        m_data = nullptr;
        m_size = m_capacity = 0;
    }

private:
    void reserve(std::size_t n) {
        if (n <= m_capacity)
            return;
        const std::size_t capacity = std::max<std::size_t>({n, m_capacity * 2, 16});
        void* grown = std::realloc(m_data, capacity * sizeof(T));
        if (!grown)
            throw std::bad_alloc();
        m_data = static_cast<T*>(grown);
        m_capacity = capacity;
    }

    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
