#pragma once
// What the window tells the player, read from the game state without
// changing it: the pass and the enemies still to come, and the card under the
// pointer with its kind's name, price and one-line description. (Why a press
// was refused the game says itself, as it refuses it: input/PressRefusal.h.)

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CKivDlg;
class IniService;

// The optional `name` and `about` keys of the kind sections, or with
// `chinese` their `name_zh` and `about_zh` where the kind has them (a kind
// without them shows its English).
struct KindText {
    std::string name;
    std::string about;
};
using KindTexts = std::map<int32_t, KindText>;
// From the game's test.ini (a game-style path, as the dialog keeps it). The
// first section of a code wins, as in the kind table.
KindTexts ReadKindTexts(const IniService& ini, const std::string& iniPath, bool chinese = false);

struct PlayFacts {
    bool playing = false;
    int32_t passNum = 0;
    int enemiesToCome = 0;  // the entries of the pass's schedule not yet sent in
};
PlayFacts ReadPlayFacts(const CKivDlg& dlg);

// The pass the counter names. The won pass's sequence counts on to the next
// pass at its first step, long before its banner names that pass; until then
// the counter goes on naming the pass just won, so counter and banner agree.
int32_t ShownPassNumber(const CKivDlg& dlg);

// The banner's image at a step that puts up a banner picture anew (the won
// banner, then the reward's banner): that image keeps the frame picture a
// former pass's sequence told it to show (the reward's banner would name the
// last pass before its time); the window draws it as its own picture. 0 at
// every other moment.
int32_t BannerShownAsItself(const CKivDlg& dlg);

// Between passes, while the player chooses cards on the collection panel:
// the almanac's button shows.
bool AlmanacButtonShown(const CKivDlg& dlg);

// A scene rectangle: x, y the lower-left corner.
struct CardBox {
    float x = 0, y = 0, w = 0, h = 0;
};

struct CardFacts {
    int32_t kind = 0;
    int32_t price = 0;
    std::string name;   // the kind's name, else "Kind <code>" in the player's language
    std::string about;  // may be empty
    CardBox box;
};
// The card of the collection panel or the selection bar under the scene
// position, when one is shown there.
std::optional<CardFacts> CardUnder(const CKivDlg& dlg, const KindTexts& texts, double x, double y);

// The selection bar's cards a click could not pick up now, during play: too
// dear for the money, or still cooling down. The window dims them.
std::vector<CardBox> UnplayableCards(const CKivDlg& dlg);
