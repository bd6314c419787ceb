#pragma once
#include <cstdint>
#include <string>
#include <vector>
struct GameContext;
struct GameState;
struct ObjectRecord;
constexpr size_t kObjectFileRecordSize = 164;
constexpr size_t kActionFileRecordSize = 20;
void EncodeObjectRecord(const ObjectRecord& r, std::string& out);      // appends 164 bytes
void DecodeObjectRecord(const unsigned char* bytes, ObjectRecord& r);  // reads 164 bytes
// The two save files' bytes for the objects in use, in pool order.
void EncodeSavedObjects(const GameState& state, std::string& rects, std::string& actions);
void SaveObjects(GameContext& g);  // both files, replaced together
void LoadSavedObjects(GameContext& g);

// One record of gaction.dat: an entry of one of the eight pair lists.
struct ActionFileRecord {
    int32_t objectIndex = 0;  // position of the owner's record in grect.dat
    int32_t listNumber = 0;   // 1..8, ObjectRecord::ListByNumber
    int32_t value = 0;
    int32_t extra = 0;
    int32_t key = 0;
};
void EncodeActionRecord(const ActionFileRecord& a, std::string& out);      // appends 20 bytes
ActionFileRecord DecodeActionRecord(const unsigned char* bytes);          // reads 20 bytes

// Bounds that keep a damaged save from taking unbounded memory or time; a real
// game never comes near them.
constexpr size_t kMaxRestoredObjects = 20000;
constexpr size_t kMaxRestoredListEntries = 1024;  // per pair list of one object
constexpr size_t kMaxRestoredEntries = 1u << 20;     // all pair lists together
// Coordinates beyond this many scene units (the field is 10 x 5) mark a record as damaged.
constexpr float kMaxRestoredCoordinate = 1000.0f;
