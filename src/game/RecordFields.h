#pragma once
// A record's fields written once, as a list of lines
//   X(member, key, file, pad, seen, place)
//     member  the member of the record
//     key     its name in the state dump
//     file    Y: the save file holds it (a pair list goes to the lists' file,
//             numbered by its place among the record's lists); N: it lives
//             only for the session
//     pad     bytes of zeros after it in the save file
//     seen    Y: the pool index keeps a copy to tell a changed slot
//     place   Y: the searches of the index's cells test it
// in the order of the save file, which is also the order of the state dump.
// From the list come the table that the save encoder and decoder and the
// state dump walk (TESMAR_RECORD_TABLE), and the small copies that the pool
// index keeps of a record (TESMAR_RECORD_VIEW), so a field is added once.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace fields {

template <class R, class T>
struct Field {
    using Record = R;
    using Type = T;
    const char* key;
    T R::*member;
    bool inFile;
    int padAfter;
};

// Specialised for each record by TESMAR_RECORD_TABLE: kFields, a tuple of
// Field in the list's order.
template <class R>
struct Table;

template <class R, class F>
constexpr void ForEach(F&& visit)
{
    std::apply([&](const auto&... field) { (visit(field), ...); }, Table<R>::kFields);
}

template <class T>
inline constexpr bool kIsList = false;
template <class T, class A>
inline constexpr bool kIsList<std::vector<T, A>> = true;

// Bits, not values: a NaN or a change between 0 and -0 counts as a change.
// A field of a word or less is compared as a whole number: the compiler
// calls the library's memcmp even for four bytes, and the pool index
// compares ten fields of every slot at each pass.
template <class T>
bool SameBits(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (sizeof(T) == 1)
        return std::bit_cast<uint8_t>(a) == std::bit_cast<uint8_t>(b);
    else if constexpr (sizeof(T) == 2)
        return std::bit_cast<uint16_t>(a) == std::bit_cast<uint16_t>(b);
    else if constexpr (sizeof(T) == 4)
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    else if constexpr (sizeof(T) == 8)
        return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
    else
        return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace fields

#define TESMAR_FIELD_IS_Y true
#define TESMAR_FIELD_IS_N false
#define TESMAR_FIELD_IF_Y(...) __VA_ARGS__
#define TESMAR_FIELD_IF_N(...)

#define TESMAR_FIELD_ENTRY(member, key, file, pad, seen, place) \
    ::fields::Field<Record, decltype(Record::member)>{key, &Record::member, TESMAR_FIELD_IS_##file, pad},

// At namespace scope: the table of record R from its list.
#define TESMAR_RECORD_TABLE(R, LIST)                                      \
    template <>                                                           \
    struct fields::Table<R> {                                             \
        using Record = R;                                                 \
        static constexpr auto kFields = std::tuple{LIST(TESMAR_FIELD_ENTRY)}; \
    }

#define TESMAR_VIEW_MEMBER_SEEN(member, key, file, pad, seen, place) \
    TESMAR_FIELD_IF_##seen(decltype(Record::member) member{};)
#define TESMAR_VIEW_MEMBER_PLACE(member, key, file, pad, seen, place) \
    TESMAR_FIELD_IF_##place(decltype(Record::member) member{};)
#define TESMAR_VIEW_COPY_SEEN(member, key, file, pad, seen, place) TESMAR_FIELD_IF_##seen(v.member = r.member;)
#define TESMAR_VIEW_COPY_PLACE(member, key, file, pad, seen, place) TESMAR_FIELD_IF_##place(v.member = r.member;)
#define TESMAR_VIEW_SAME_SEEN(member, key, file, pad, seen, place) \
    TESMAR_FIELD_IF_##seen(same = ::fields::SameBits(v.member, r.member) & same;)
#define TESMAR_VIEW_SAME_PLACE(member, key, file, pad, seen, place) \
    TESMAR_FIELD_IF_##place(same = ::fields::SameBits(v.member, r.member) & same;)

// In the body of struct Self: the fields of record R's list marked Y in
// column SEEN or PLACE, under the record's names, with Of(record) to copy
// them and Same(view, record) to compare them bit for bit.
#define TESMAR_RECORD_VIEW(Self, R, LIST, column) \
    using Record = R;                             \
    LIST(TESMAR_VIEW_MEMBER_##column)             \
    static Self Of(const Record& r)               \
    {                                             \
        Self v;                                   \
        LIST(TESMAR_VIEW_COPY_##column)           \
        return v;                                 \
    }                                             \
    static bool Same(const Self& v, const Record& r) \
    {                                             \
        bool same = true;                         \
        LIST(TESMAR_VIEW_SAME_##column)           \
        return same;                              \
    }
