// The two save-file records, each written and read by walking its field table
// (data/RecordBytes.h); an object's table is game/ObjectRecordFields.h.
#include "data/SavedObjects.h"
#include "data/RecordBytes.h"
#include "game/ObjectRecordFields.h"

// clang-format off
#define TESMAR_ACTION_RECORD_FIELDS(X)                  \
    /* member     key            file pad seen place */ \
    X(objectIndex, "objectIndex", Y, 0, N, N)           \
    X(listNumber,  "listNumber",  Y, 0, N, N)           \
    X(value,       "value",       Y, 0, N, N)           \
    X(extra,       "extra",       Y, 0, N, N)           \
    X(key,         "key",         Y, 0, N, N)
// clang-format on

TESMAR_RECORD_TABLE(ActionFileRecord, TESMAR_ACTION_RECORD_FIELDS);

static_assert(RecordFileSize<ObjectRecord>() == kObjectFileRecordSize);

void EncodeObjectRecord(const ObjectRecord& r, std::string& out)
{
    EncodeRecord(r, out);
}

void DecodeObjectRecord(const unsigned char* bytes, ObjectRecord& r)
{
    DecodeRecord(bytes, r);
}

static_assert(RecordFileSize<ActionFileRecord>() == kActionFileRecordSize);

void EncodeActionRecord(const ActionFileRecord& a, std::string& out)
{
    EncodeRecord(a, out);
}

ActionFileRecord DecodeActionRecord(const unsigned char* bytes)
{
    ActionFileRecord a;
    DecodeRecord(bytes, a);
    return a;
}
