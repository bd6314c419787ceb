#pragma once
// The time of every frame the window shows, one line a frame in
// milliseconds, written to the file that TESMAR_FRAME_TIMES names: what the
// frame pacing benchmark reads. Without it nothing is written or timed.

#include <cstdio>

class FrameTimes {
public:
    FrameTimes();
    ~FrameTimes();
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    // A frame was just presented.
    void Shown();

private:
    std::FILE* m_file = nullptr;
};
