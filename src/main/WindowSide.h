#pragma once
// What the window keeps around the game while it runs: the menu, the player's
// settings, the signs and notices of the overlay, and the parts of the window
// the loop's pieces share.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/FirstPassHints.h"
#include "main/GameFacts.h"
#include "main/PressGuard.h"
#include "platform/Trace.h"
#include "platform/sdl/PauseMenu.h"
#include "platform/sdl/Settings.h"

class CKivDlg;
class FileSystem;
class GameWindow;
class IniService;
class LanguagePictureDecoder;
class RealClock;
class SdlAudioDevice;
class SdlMessageBoxes;
class SessionRecorder;

// How long a refused press shows its red sign, and a notice its line.
inline constexpr int64_t kFlashMs = 500;
inline constexpr int64_t kNoticeMs = 5000;
// A tooltip waits for the pointer to rest this long, and goes after this
// long, so it never hides the lanes for a whole pass.
inline constexpr int64_t kTooltipRestMs = 400;
inline constexpr int64_t kTooltipLastsMs = 6000;

struct WindowSide {
    PauseMenu menu;
    Settings settings;
    std::string settingsPath;
    bool hadFocus = false;
    bool shotWanted = false;
    bool quitAsked = false;
    double pointerX = -100, pointerY = -100;  // scene units
    uint64_t pointerMovedAt = 0;              // SDL ticks of its last move
    struct Flash {
        CardBox box;
        uint64_t since;
    };
    std::vector<Flash> flashes;
    struct Notice {
        std::string text;
        uint64_t since;
        int64_t lastsMs = kNoticeMs;
        bool fromGame = false;  // the game's English, put into the player's language when drawn
    };
    std::deque<Notice> notices;
    std::vector<std::string> undelivered;  // the game's texts of the boxes still to be drawn
    KindTexts kindTexts;
    // The almanac: the enemy kinds met (kept in the progress file), and the
    // kind chosen on its page.
    std::vector<int32_t> seenEnemies;
    bool seenRead = false;
    int almanacChosen = 0;
    std::vector<int32_t> owned;  // the collection as last seen, for the news of a reward
    bool ownedRead = false;
    PressGuard pressGuard;
    std::optional<HintSpot> hint;  // the first-pass hint showing now
    size_t kindsRead = 0;
    bool kindTextsChinese = false;

    // A line at the foot of the scene for a while, and on standard error.
    void Notify(const std::string& text);
    // Drops the signs and notices whose time is up.
    void Expire(uint64_t now);
    // A red sign fades frame by frame, and the open almanac walks its kinds:
    // while either shows, the window draws every frame.
    bool Animating() const { return !flashes.empty() || menu.Showing() == PauseMenu::Screen::Almanac; }
    // The next moment the overlay changes by itself, with nothing moving in
    // the scene: a tooltip comes or goes (only over a card: elsewhere there
    // is none), a notice goes. The window sleeps until then rather than
    // drawing the same frame again and again.
    std::optional<uint64_t> NextOverlayChange(uint64_t now, bool overCard) const;
    // What the overlay holds that is not drawn from the game or the clock:
    // a notice or a sign added since the last frame asks for a new one.
    struct Shown {
        size_t notices = 0, flashes = 0;
        uint64_t newest = 0;
        bool operator==(const Shown&) const = default;
    };
    Shown Showing() const;
};

// The window's parts, handed together to the pieces of the loop.
struct WindowParts {
    GameWindow& window;
    CKivDlg& dlg;
    RealClock& clock;
    SdlAudioDevice& audio;
    SdlMessageBoxes& boxes;
    FileSystem& files;
    IniService& ini;
    WindowSide& side;
    // The window's own trace records (a no-op without --trace).
    std::function<void(std::string_view, const std::vector<TraceValue>&)> record;
    SessionRecorder* recorder = nullptr;  // --record: the inputs go there too
    LanguagePictureDecoder* pictures = nullptr;  // the game's decoder, in the player's language
};
