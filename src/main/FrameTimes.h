#pragma once
// The time of every frame the window shows, one line a frame in
// milliseconds, written to the file that TESMAR_FRAME_TIMES names: what the
// frame pacing benchmark reads. Each line also says how many pictures the
// frame drew for the first time (a kind's first walker, a banner): the frames
// where a stall would come from; then where the time since the frame before
// went (see FrameParts), so a long frame can be told apart from a long wait,
// how long the frame took from the loop's waking to its present, and how many
// pictures it drew.
// Without the variable nothing is written or timed.

#include <cstdint>
#include <cstdio>

// Milliseconds spent since the last frame shown, by part of the window's loop.
struct FrameParts {
    double ticks = 0;       // the game's timers (RealClock::FireDue)
    double textures = 0;    // pixels waited for and textures made, in the frame and ahead after the one before
    double draw = 0;        // the scene drawn, textures included
    double overlay = 0;     // the overlay drawn
    double present = 0;     // SDL_RenderPresent
    unsigned banner = 0;    // 1 when the frame first drew a frame picture (a banner) or a new background
    unsigned pictures = 0;  // pictures the frame drew
};

class FrameTimes {
public:
    FrameTimes();
    ~FrameTimes();
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    bool On() const { return m_file != nullptr; }
    // Milliseconds on the performance counter (0 when off, so nothing is timed).
    double Now() const;
    // Parts of the frame being made, summed until the frame is shown.
    FrameParts& Parts() { return m_parts; }

    // The loop stopped waiting: what follows until a frame is shown is that frame's work.
    void Woke() { m_woke = Now(); }
    // A frame was just presented; it drew `firstShowings` pictures for the first time.
    void Shown(unsigned firstShowings);

private:
    std::FILE* m_file = nullptr;
    FrameParts m_parts;
    double m_woke = 0;
};
