#pragma once
// Tells the renderer to read a pass's pictures ahead of their first showing:
// a kind's once the spawn schedule is about to send it (the list is whole at
// the set-up and only shrinks as the pass sends its kinds). The
// pictures of the pass's ends are asked for as each end nears, so that it
// decodes no picture on the frame that shows it: the won banner, the reward,
// the won sequence's first frame and the banner naming the next pass (a k
// picture past k18 included) once the last enemy is sent; the first two
// failure pictures while an enemy walks near the line. When a failure or the
// finale begins, the play background they end on is read again.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

struct GameState;
class SceneRenderer;
struct SceneModel;

class PassReadAhead {
public:
    // `nativePath` turns a path of the game's into a file's.
    void Update(const GameState& state, const SceneModel& scene, SceneRenderer& renderer,
                const std::function<std::string(const std::string&)>& nativePath);

private:
    // Near the line from 1.5 units, no longer near past 2.5: an enemy pushed
    // back and forth at the edge does not read and drop them again and again.
    static constexpr float kReadFrom = 1.5f, kLetGoFrom = 2.5f;
    // A kind's pictures are read once the schedule sends it within 10 s (200
    // main ticks): time enough at any speed to read them on helpers and make
    // their textures a few a frame.
    static constexpr int64_t kKindsAheadTicks = 200;
    std::unordered_set<int32_t> m_kindsAsked;  // image ids, since the pass's set-up
    int32_t m_nextWait = -1;
    size_t m_kindsSpawns = 0;
    uint64_t m_poolSeenAt = ~uint64_t{0};  // the scene's shownVersion when the pool was last looked over
    bool m_wonAhead = false, m_failureAhead = false;
    int32_t m_pass = 0;
    size_t m_spawns = 0;
    bool m_ending = false;
};
