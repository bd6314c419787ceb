/*
 * Starts a picture read-ahead when a pass's spawn list newly appears.
 */
#include "main/PassReadAhead.h"

#include "game/GameState.h"
#include "game/PassPictures.h"
#include "platform/sdl/SceneRenderer.h"

void PassReadAhead::Update(const GameState& state, const SceneModel& scene, SceneRenderer& renderer)
{
    const size_t spawns = state.m_curPass.spawns.size();
    // From 5 spawns to 4 is play; from 0 to 5 under the same number is a setup.
    const bool setUp = state.m_nPassNum != m_pass || spawns > m_spawns;
    m_pass = state.m_nPassNum;
    m_spawns = spawns;
    if (setUp && spawns > 0)
        renderer.ReadAhead(scene, PassKindImages(state.m_curPass, state.m_images));
}
