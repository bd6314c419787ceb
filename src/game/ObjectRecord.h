#pragma once
// The one record of an object kind and of an object in play, and the small
// records that the kind and pass tables are made of.

#include <cstdint>
#include <vector>

struct PairEntry {
    int32_t value = 0;  // frame: duration in ms; weapondirnum: direction code
    int32_t extra = 0;  // frame: elapsed ms; weapondirnum: shot count
    int32_t key = 0;    // frame: image key
    bool operator==(const PairEntry&) const = default;
};

using PairList = std::vector<PairEntry>;

// The fields that every search of the pool and every step read come first,
// in one cache line of the record (the record starts on a line). The files
// are written field by field, so this order is nobody's but the compiler's.
struct alignas(64) ObjectRecord {
    int32_t code = 0;
    int32_t objectId = 0;
    int32_t friend_ = 0;        // "friend" in test.ini and in the saves
    int32_t ownerId = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float cx = 0, cy = 0;
    int32_t timeunit = 0;
    int32_t stepMs = 0;
    float attackbnd = 0;
    int32_t beattimes = 0;
    int8_t beat = 0;
    int8_t antibeat = 0;
    uint8_t isFree = 0;
    uint8_t hungryShown = 0;
    int32_t movetype = 0;
    // The rest.
    int32_t reserved1 = 0;
    float speed = 0;
    int32_t weapontimeunit = 0;
    float weaponspeed = 0;
    int32_t bombtimeunit = 0;
    float vector[3] = {0, 0, 0};
    float z1 = 0, z2 = 0, cz = 0;
    PairList beataction;        // list 1
    PairList frames;            // list 2: the current frame list, used as a stack
    PairList weapon;            // list 3
    PairList bomb;              // list 4
    PairList normal;            // list 5
    PairList destroy;           // list 6
    PairList beatstyle;         // list 7
    PairList weapondirnum;      // list 8
    int32_t attackState = 0;
    int32_t targetId = 0;
    int32_t pauseMs = 0;
    uint8_t reserved2 = 0;
    float weaponzvalue = 0;
    int32_t beatslow = 0;
    int32_t beatsound1 = 0;
    int32_t beatsound2 = 0;
    int32_t beatsound3 = 0;
    int32_t eatstar = 0;
    int32_t createstar = 60;
    int32_t createtime = 3;
    int32_t liveWeapons = 0;
    uint8_t reserved3 = 0;
    uint8_t reserved4 = 0;
    uint8_t imageRestored = 0;
    uint8_t linksRestored = 0;

    // The eight pair lists by their save-file number 1..8; nullptr otherwise.
    PairList* ListByNumber(int number);
    const PairList* ListByNumber(int number) const;

    bool operator==(const ObjectRecord&) const = default;
};

struct SpawnEntry {
    int32_t kind = 0;
    int32_t delay = 0;   // main ticks to wait before this entry is used
    int32_t row = 0;
    int32_t column = 0;
    bool operator==(const SpawnEntry&) const = default;
};

struct PassRecord {
    std::vector<SpawnEntry> spawns;  // last-in-file first; taken from the end
    int32_t enco = 0;
    int32_t music = 0;   // key of the loop played in this pass; 0: the shared play music
    int32_t banner = 0;  // number of the k picture that names this pass before it; 0: its pass number's
    bool operator==(const PassRecord&) const = default;
};

struct ImageEntry {
    int32_t imageId = 0;
    int32_t key = 0;
    int32_t group = 0;
};
