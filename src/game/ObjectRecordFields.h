#pragma once
// The fields of ObjectRecord, one line each (see game/RecordFields.h for the
// columns), in the order of a grect.dat record, 164 bytes. The pair lists sit
// where the state dump writes them; grect.dat leaves them out and gaction.dat
// numbers them 1..8 in this order.

#include "game/ObjectRecord.h"
#include "game/RecordFields.h"

// clang-format off
#define TESMAR_OBJECT_RECORD_FIELDS(X)                          \
    /* member        key               file pad seen place */   \
    X(code,           "code",           Y, 0, Y, Y)             \
    X(objectId,       "objectId",       Y, 0, Y, N)             \
    X(movetype,       "movetype",       Y, 0, N, N)             \
    X(timeunit,       "timeunit",       Y, 0, N, N)             \
    X(friend_,        "friend",         Y, 0, Y, Y)             \
    X(beat,           "beat",           Y, 0, N, N)             \
    X(antibeat,       "antibeat",       Y, 0, N, N)             \
    X(isFree,         "isFree",         Y, 1, Y, N)             \
    X(reserved1,      "reserved1",      Y, 0, N, N)             \
    X(attackbnd,      "attackbnd",      Y, 0, N, N)             \
    X(speed,          "speed",          Y, 0, N, N)             \
    X(weapontimeunit, "weapontimeunit", Y, 0, N, N)             \
    X(weaponspeed,    "weaponspeed",    Y, 0, N, N)             \
    X(ownerId,        "ownerId",        Y, 0, Y, N)             \
    X(bombtimeunit,   "bombtimeunit",   Y, 0, N, N)             \
    X(vector,         "vector",         Y, 0, N, N)             \
    X(beataction,     "beataction",     Y, 0, N, N)             \
    X(frames,         "frames",         Y, 0, N, N)             \
    X(weapon,         "weapon",         Y, 0, N, N)             \
    X(bomb,           "bomb",           Y, 0, N, N)             \
    X(normal,         "normal",         Y, 0, N, N)             \
    X(destroy,        "destroy",        Y, 0, N, N)             \
    X(beatstyle,      "beatstyle",      Y, 0, N, N)             \
    X(weapondirnum,   "weapondirnum",   Y, 0, N, N)             \
    X(stepMs,         "stepMs",         Y, 0, N, N)             \
    X(attackState,    "attackState",    Y, 0, N, N)             \
    X(targetId,       "targetId",       Y, 0, N, N)             \
    X(pauseMs,        "pauseMs",        Y, 0, N, N)             \
    X(hungryShown,    "hungryShown",    Y, 0, N, N)             \
    X(reserved2,      "reserved2",      Y, 2, N, N)             \
    X(x1,             "x1",             Y, 0, Y, Y)             \
    X(y1,             "y1",             Y, 0, Y, Y)             \
    X(z1,             "z1",             Y, 0, N, N)             \
    X(x2,             "x2",             Y, 0, Y, Y)             \
    X(y2,             "y2",             Y, 0, Y, Y)             \
    X(z2,             "z2",             Y, 0, N, N)             \
    X(cx,             "cx",             Y, 0, Y, Y)             \
    X(cy,             "cy",             Y, 0, Y, Y)             \
    X(cz,             "cz",             Y, 0, N, N)             \
    X(weaponzvalue,   "weaponzvalue",   Y, 0, N, N)             \
    X(beatslow,       "beatslow",       Y, 0, N, N)             \
    X(beatsound1,     "beatsound1",     Y, 0, N, N)             \
    X(beatsound2,     "beatsound2",     Y, 0, N, N)             \
    X(beatsound3,     "beatsound3",     Y, 0, N, N)             \
    X(beattimes,      "beattimes",      Y, 0, N, N)             \
    X(eatstar,        "eatstar",        Y, 0, N, N)             \
    X(createstar,     "createstar",     Y, 0, N, N)             \
    X(createtime,     "createtime",     Y, 0, N, N)             \
    X(liveWeapons,    "liveWeapons",    Y, 0, N, N)             \
    X(reserved3,      "reserved3",      Y, 0, N, N)             \
    X(reserved4,      "reserved4",      Y, 2, N, N)             \
    X(imageRestored,  "imageRestored",  N, 0, N, N)             \
    X(linksRestored,  "linksRestored",  N, 0, N, N)
// clang-format on

TESMAR_RECORD_TABLE(ObjectRecord, TESMAR_OBJECT_RECORD_FIELDS);
