/*
 * Copies integers to and from byte strings in little or big endian order, and hashes bytes for a
 * checksum. The big endian helpers reverse the bytes around the little endian ones.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace dbf {

// The little endian helpers copy memory as it stands, which is right only on such a machine.
static_assert(std::endian::native == std::endian::little);

template <class T>
T get_little(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void put_little(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

template <class T>
void append_little(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T get_big(const char* at) {
    char reversed[sizeof(T)];
    std::reverse_copy(at, at + sizeof(T), reversed);
    return get_little<T>(reversed);
}

template <class T>
void append_big(std::string& bytes, T value) {
    append_little(bytes, value);
    std::reverse(bytes.end() - sizeof value, bytes.end());
}

/// Journals on disk carry this as their checksum, so it must never change.
inline std::uint64_t hash_of(std::string_view bytes) {
    std::uint64_t hash = 0;
    const auto mix = [&](std::uint64_t word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15;
        hash ^= hash >> 32;
    };
    // The length goes in first, so a lone byte 1 and the bytes 0, 1 differ although both leave
    // rest at 1.
    mix(bytes.size() + 1);
    for (; bytes.size() >= 8; bytes.remove_prefix(8)) mix(get_little<std::uint64_t>(bytes.data()));
    std::uint64_t rest = 0;
    for (const char byte : bytes) rest = rest << 8 | static_cast<unsigned char>(byte);
    mix(rest);
    return hash;
}

} // namespace dbf
