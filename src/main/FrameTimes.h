#pragma once
// The time of every frame the window shows, one line a frame in
// milliseconds, written to the file that TESMAR_FRAME_TIMES names: what the
// frame pacing benchmark reads. Each line also says how many pictures the
// frame drew for the first time (a kind's first walker, a banner): the frames
// where a stall would come from. Without the variable nothing is written.

#include <cstdio>

class FrameTimes {
public:
    FrameTimes();
    ~FrameTimes();
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    // A frame was just presented; it drew `firstShowings` pictures for the first time.
    void Shown(unsigned firstShowings);

private:
    std::FILE* m_file = nullptr;
};
