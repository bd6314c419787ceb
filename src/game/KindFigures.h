#pragma once
// The figures a player weighs a kind by, worked out from its record as the
// rules use it: what it costs, how long its card rests, how much it takes and
// deals, how far it reaches, how fast it walks and how often it must be fed.

#include <cstdint>

struct ObjectRecord;

struct KindFigures {
    int32_t price = 0;          // money to place one (createstar)
    int32_t coolDownSeconds = 0;  // the card's rest after a placement (createtime)
    int32_t hitPoints = 0;      // antibeat, as the 8-bit field holds it
    int32_t damage = 0;         // one hit (beat, 8-bit)
    int32_t hitsPerAttack = 0;  // shots of one attack; 1 for a strike or a bite
    int32_t reach = 0;          // cells (attackbnd)
    bool walks = false;         // it moves along its lane
    double secondsPerCell = 0;  // when it walks: time to cross one cell; 0 when it never gets there
    int32_t shots = 0;          // attacks before it is hungry (beattimes)
    int32_t feedPrice = 0;      // money to refill it (eatstar); 0 or less: it is never fed
    bool attacks = false;       // it has a weapon or a strike of its own
};

KindFigures FiguresOf(const ObjectRecord& kind);
