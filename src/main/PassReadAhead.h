#pragma once
// Tells the renderer to read a pass's pictures when the pass is set up: its
// spawn list is whole then and only shrinks as the pass sends its kinds.

#include <cstddef>
#include <cstdint>

struct GameState;
class SceneRenderer;
struct SceneModel;

class PassReadAhead {
public:
    void Update(const GameState& state, const SceneModel& scene, SceneRenderer& renderer);

private:
    int32_t m_pass = 0;
    size_t m_spawns = 0;
};
