#include "main/PassReadAhead.h"

#include "data/ImageSets.h"
#include "draw/SceneModel.h"
#include "game/GameState.h"
#include "game/ObjectRecord.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
#include "game/PassPictures.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

// The failure sequence's first two pictures (the second has its texture made
// while the first shows); the renderer reads each next one while the one
// before shows.
constexpr const char* kFirstFailurePictures[] = {".\\gameresource\\proc\\fail\\g01.jpg",
                                                 ".\\gameresource\\proc\\fail\\g02.jpg"};
// What the failure and finale sequences end on.
constexpr const char* kPlayBackground = ".\\gameresource\\proc\\bk1.jpg";

}  // namespace

void PassReadAhead::Update(const GameState& state, const SceneModel& scene, SceneRenderer& renderer,
                           const std::function<std::string(const std::string&)>& nativePath)
{
    // A failure or finale has just begun: the play background comes back at its end.
    const bool ending = state.m_bLossRunning || state.m_bFinaleRunning;
    if (ending && !m_ending)
        renderer.ReadBackgroundsAhead({nativePath(kPlayBackground)});
    m_ending = ending;
    const size_t spawns = state.m_curPass.spawns.size();
    const bool setUp = state.m_nPassNum != m_pass || spawns > m_spawns;
    m_pass = state.m_nPassNum;
    m_spawns = spawns;
    if (setUp && spawns != 0) {
        // What the opening left read ahead and never showed goes.
        renderer.ReadBackgroundsAhead({}, true);
        m_wonAhead = m_failureAhead = false;
        m_kindsAsked.clear();
        m_nextWait = -1;
    }
    // The kinds the schedule sends in the next seconds, each once: all of a
    // pass's kinds read at its set-up would be held from its first second,
    // though many come only minutes later.
    const int32_t nextWait = spawns == 0 ? -1 : state.m_curPass.spawns.back().delay;
    if (spawns != 0 && (setUp || nextWait != m_nextWait || spawns != m_kindsSpawns)) {
        m_nextWait = nextWait;
        m_kindsSpawns = spawns;
        std::vector<int32_t> images;
        for (int32_t id : PassKindImages(state.m_curPass, state.m_images, kKindsAheadTicks))
            if (m_kindsAsked.insert(id).second)
                images.push_back(id);
        if (!images.empty())
            renderer.ReadAhead(scene, images);
    }
    if (ending || !state.m_bPlaying)
        return;
    // The pictures of the pass's end are window-size, a few MB each: held
    // through a whole pass they would take more than play itself, so each
    // end's are read only once it nears. A pass is won once its last enemy
    // has come and gone, so the won sequence's pictures are read once the
    // schedule has sent them all.
    if (spawns == 0 && !m_wonAhead) {
        m_wonAhead = true;
        std::vector<int32_t> images;
        // The won banner, then the reward.
        for (int32_t key : picture::kBannerKeys)
            if (const int32_t id = FindImage(state, picture::kBannerGroup, key); id != 0)
                images.push_back(id);
        if (const int32_t reward = state.m_curPass.enco != 0 ? FindImage(state, state.m_curPass.enco, 0) : 0)
            images.push_back(reward);
        renderer.ReadAhead(scene, images);
        // The won sequence's first frame (the next ones are read as each shows)
        // and the banner that names the next pass.
        renderer.ReadFramesAhead(scene, {0, PassBannerFrame(state.m_passes, state.m_nPassNum + 1)});
    }
    // A pass is lost when an enemy walks past the line at x 0: the first two
    // failure pictures are read while one walks near it. The fastest enemy
    // of the default pack walks that far in over a second at 1x; the pictures
    // take a few tens of milliseconds on a helper. The window calls this at
    // every turn of its loop: the pool is looked over only once something
    // shown has changed, as every step of an enemy does.
    if (scene.shownVersion == m_poolSeenAt && !setUp)
        return;
    m_poolSeenAt = scene.shownVersion;
    const float nearFrom = m_failureAhead ? kLetGoFrom : kReadFrom;
    bool near = false;
    for (const ObjectRecord& o : state.m_objects)
        if (o.isFree == 0 && o.friend_ < 0 && o.x1 < nearFrom) {
            near = true;
            break;
        }
    if (near != m_failureAhead) {
        m_failureAhead = near;
        if (near)
            renderer.ReadBackgroundsAhead({nativePath(kFirstFailurePictures[0]), nativePath(kFirstFailurePictures[1])});
        else
            renderer.ReadBackgroundsAhead({}, true);
    }
}
