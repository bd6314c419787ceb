#pragma once
// A record as a JSON object, walked from its field table
// (game/RecordFields.h): every field, under its key, in the table's order.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "game/ObjectRecord.h"
#include "game/RecordFields.h"
#include "platform/Trace.h"

namespace record_json {

template <class T>
    requires std::is_integral_v<T>
void Put(std::string& o, T v)
{
    if constexpr (std::is_same_v<T, bool>)
        o += v ? "true" : "false";
    else
        o += std::to_string(static_cast<int64_t>(v));
}

inline void Put(std::string& o, float v) { AppendJsonFloat(o, v); }

// Short fixed tuples are written as JSON arrays of their values.
template <class... T>
void PutTuple(std::string& o, const T&... values)
{
    o += '[';
    bool first = true;
    ((o += first ? "" : ", ", first = false, Put(o, values)), ...);
    o += ']';
}

inline void Put(std::string& o, const float (&v)[3]) { PutTuple(o, v[0], v[1], v[2]); }
inline void Put(std::string& o, const PairEntry& v) { PutTuple(o, v.value, v.extra, v.key); }

// A list as a JSON array, each entry written by `put`.
template <class T, class PutOne>
void PutList(std::string& o, const std::vector<T>& list, PutOne&& put)
{
    o += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i)
            o += ", ";
        put(list[i]);
    }
    o += ']';
}

inline void Put(std::string& o, const PairList& list)
{
    PutList(o, list, [&](const PairEntry& e) { Put(o, e); });
}

inline void PutName(std::string& o, bool& first, const char* name)
{
    o += first ? "" : ", ";
    first = false;
    AppendJsonString(o, name);
    o += ": ";
}

// The fields whose keys `keep` accepts, in the table's order.
template <class R, class Keep>
void PutRecord(std::string& o, const R& record, Keep&& keep)
{
    o += '{';
    bool first = true;
    fields::ForEach<R>([&](const auto& field) {
        if (!keep(field.key))
            return;
        PutName(o, first, field.key);
        Put(o, record.*field.member);
    });
    o += '}';
}

template <class R>
void PutRecord(std::string& o, const R& record)
{
    PutRecord(o, record, [](const char*) { return true; });
}

}  // namespace record_json
