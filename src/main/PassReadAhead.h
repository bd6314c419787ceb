#pragma once
// Tells the renderer to read a pass's pictures when the pass is set up: its
// spawn list is whole then and only shrinks as the pass sends its kinds. The
// pictures of the pass's end are asked for too: the first of the won
// sequence's banners, the reward, the banner naming the next pass (a k picture
// past k18 included) and the first two failure pictures, so that neither end of the
// pass decodes a picture on the frame that shows it. When a failure or the
// finale begins, the play background they end on is read again.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct GameState;
class SceneRenderer;
struct SceneModel;

class PassReadAhead {
public:
    // `nativePath` turns a path of the game's into a file's.
    void Update(const GameState& state, const SceneModel& scene, SceneRenderer& renderer,
                const std::function<std::string(const std::string&)>& nativePath);

private:
    int32_t m_pass = 0;
    size_t m_spawns = 0;
    bool m_ending = false;
};
