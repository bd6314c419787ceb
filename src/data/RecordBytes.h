#pragma once
// A record's save-file bytes, walked from its field table (game/RecordFields.h):
// each field the file holds, in the table's order, little-endian, followed by
// its padding, so the bytes are the same whatever the compiler does with the
// struct's layout. Pair lists are not in these bytes: they have a file of
// their own.

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "game/RecordFields.h"

namespace record_bytes {

template <class T>
constexpr size_t SizeOf()
{
    if constexpr (std::is_array_v<T>)
        return std::extent_v<T> * SizeOf<std::remove_extent_t<T>>();
    else
        return sizeof(T);
}

template <class T>
void Put(std::string& out, const T& v)
{
    if constexpr (std::is_array_v<T>) {
        for (const auto& e : v)
            Put(out, e);
    } else {
        static_assert(std::is_arithmetic_v<T> && (sizeof(T) == 1 || sizeof(T) == 4));
        uint32_t bits = 0;
        if constexpr (sizeof(T) == 1)
            bits = static_cast<uint8_t>(v);
        else
            std::memcpy(&bits, &v, 4);
        for (size_t i = 0; i < sizeof(T); ++i)
            out += static_cast<char>(static_cast<uint8_t>(bits >> (8 * i)));
    }
}

template <class T>
const unsigned char* Get(const unsigned char* p, T& v)
{
    if constexpr (std::is_array_v<T>) {
        for (auto& e : v)
            p = Get(p, e);
    } else {
        static_assert(std::is_arithmetic_v<T> && (sizeof(T) == 1 || sizeof(T) == 4));
        uint32_t bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<uint32_t>(p[i]) << (8 * i);
        if constexpr (sizeof(T) == 1)
            v = static_cast<T>(static_cast<uint8_t>(bits));
        else
            std::memcpy(&v, &bits, 4);
        p += sizeof(T);
    }
    return p;
}

template <class Field>
constexpr bool InBytes(const Field& field)
{
    return field.inFile && !fields::kIsList<typename Field::Type>;
}

}  // namespace record_bytes

// The bytes of one record in the save file.
template <class R>
constexpr size_t RecordFileSize()
{
    size_t size = 0;
    fields::ForEach<R>([&](const auto& field) {
        if (record_bytes::InBytes(field))
            size += record_bytes::SizeOf<typename std::remove_cvref_t<decltype(field)>::Type>() +
                    static_cast<size_t>(field.padAfter);
    });
    return size;
}

// Appends RecordFileSize<R>() bytes.
template <class R>
void EncodeRecord(const R& record, std::string& out)
{
    fields::ForEach<R>([&](const auto& field) {
        if constexpr (!fields::kIsList<typename std::remove_cvref_t<decltype(field)>::Type>) {
            if (!field.inFile)
                return;
            record_bytes::Put(out, record.*field.member);
            out.append(static_cast<size_t>(field.padAfter), '\0');
        }
    });
}

// Reads RecordFileSize<R>() bytes; the fields not in the file keep their values.
template <class R>
void DecodeRecord(const unsigned char* bytes, R& record)
{
    fields::ForEach<R>([&](const auto& field) {
        if constexpr (!fields::kIsList<typename std::remove_cvref_t<decltype(field)>::Type>) {
            if (!field.inFile)
                return;
            bytes = record_bytes::Get(bytes, record.*field.member) + field.padAfter;
        }
    });
}
