/*
 * Passes timer, message box and path requests on to the platform services; a timer call is first
 * recorded in the trace when there is one.
 */
#include "game/GameContext.h"

#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "platform/Timers.h"
#include "platform/Trace.h"

void GameContext::SetTimer(int id, int ms) const
{
    if (platform.trace)
        platform.trace->Record("SetTimer", {int64_t{id}, int64_t{ms}}, TraceNull{});
    platform.timers->SetTimer(id, ms);
}

void GameContext::KillTimer(int id) const
{
    if (platform.trace)
        platform.trace->Record("KillTimer", {int64_t{id}}, TraceNull{});
    platform.timers->KillTimer(id);
}

void GameContext::MessageBox(const std::string& text) const
{
    ShowTracedBox(platform.boxes, platform.trace, text);
}

std::string GameContext::ShownPath(const std::string& gamePath) const
{
    // Without a file service the path comes back in the game's own spelling.
    return platform.files ? platform.files->NativePath(gamePath) : gamePath;
}
