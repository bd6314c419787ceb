#pragma once
// Four rules of the game that were plainly wrong have been mended. Each mend
// can be switched back here so that a test can show, side by side, what the
// old rule gave and what the game does now. The game itself never switches
// them on: the command line and the headless runner have no way to.

struct OldRules {
    // "weapondirnum" pairs read as {value = second piece, extra 0, key = first
    // piece}, so a unit fires no shot; and a firing without a shot left the
    // unit locked in its attack for good.
    bool weapondirnumAsFrames = false;
    // The start button counted the bar's carrier as a card, also while it
    // flew back to the collection panel.
    bool startCountsCarrier = false;
    // A placement checked only the column, so units could be put above or
    // below the five rows of the field.
    bool placeInAnyRow = false;
};
