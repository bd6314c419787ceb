#pragma once
// The cannon at the left edge and the one seed it fires. Neither is an object
// of the pool nor of the saves: they live for the session, from the first play
// tick (the cannon) and the first shot (the seed).

#include <cstdint>

struct CannonState {
    bool placed = false;          // its picture object exists
    int32_t objectId = 0;
    int32_t image = 0;            // its picture, put back after the field is cleared
    bool shown = false;           // false while the clearing of the field hides it
    float cx = 0, cy = 0, cz = 0;  // the centre it turns about
    float aimAngle = 0;           // radians from the lane's direction
    // One tick of a seed's flight along the aim; straight along the lane
    // before the pointer ever turns it, so a seed fired before the first aim
    // flies instead of standing still.
    float aimStep[3] = {1, 0, 0};

    bool operator==(const CannonState&) const = default;
};

struct SeedState {
    bool loaded = false;          // the first shot made its picture object
    int32_t objectId = 0;
    int32_t flightImage = 0;      // the two pictures that flicker in flight
    int32_t flightImage2 = 0;
    int32_t hitImage = 0;         // shown on the tick it hits
    bool inFlight = false;
    bool hiddenAfterHit = false;  // hidden for one tick after a hit
    float cx = 0, cy = 0, cz = 0;
    float step[3] = {0, 0, 0};    // the aim it was fired along

    bool operator==(const SeedState&) const = default;
};
