/*
 * Picks the music key for the pass in m_nPassNum, starts that loop and stops the rest. Stopping
 * works from the whole pass list, not the current pass, so it still silences the old loop after
 * the pass number has moved on.
 */
#include "flow/PassMusic.h"

#include <algorithm>
#include <vector>

#include "game/Ids.h"
#include "sound/SoundTable.h"

int32_t PassMusicKey(const GameState& state)
{
    // Endless waves come after the whole campaign: they play the last pass's loop.
    const int32_t i = state.m_endless.running ? static_cast<int32_t>(state.m_passes.size()) - 1 : state.m_nPassNum - 1;
    if (i >= 0 && i < static_cast<int32_t>(state.m_passes.size()) && state.m_passes[i].music > 0)
        return state.m_passes[i].music;
    return sound::kPlayMusic;
}

void StopPassMusic(GameContext& g)
{
    StopSoundEntry(g.sound, sound::kPlayMusic);
    // Starts with the shared key, so a loop named twice is stopped once.
    std::vector<int32_t> stopped{sound::kPlayMusic};
    for (const PassRecord& p : g.state.m_passes) {
        if (p.music <= 0 || std::find(stopped.begin(), stopped.end(), p.music) != stopped.end())
            continue;
        stopped.push_back(p.music);
        StopSoundEntry(g.sound, p.music);
    }
}

void PlayPassMusic(GameContext& g, bool loop)
{
    PlaySoundEntry(g.sound, sound::kGameGroup, PassMusicKey(g.state), loop);
}
