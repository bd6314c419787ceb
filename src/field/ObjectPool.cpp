#include "field/ObjectPool.h"

#include <cmath>

#include "field/CreatureStep.h"
#include "field/Weapons.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
#include "game/PoolScans.h"

void ShowPicture(GameContext& g, int32_t objectId, int32_t group, int32_t key)
{
    const int32_t image = FindImage(g.state, group, key);
    if (image != 0)
        g.draw.SetObjectImage(objectId, image);
}

int FirstFreeSlot(const FieldState& state)
{
    if (state.m_poolIndex.InForce())
        return state.m_poolIndex.FirstFreeSlot();
    return scan::FirstFreeSlot(state.m_objects);
}

void TouchSlot(FieldState& state, int i)
{
    state.m_poolIndex.Touch(state.m_objects, i);
}

// The default picture is looked up by (code, 0) directly: FindImage would
// answer 0 for code 0, and a kind-less object still gets the picture of its
// code when the image table has one.
static int32_t DefaultPicture(const GameContext& g, int32_t code)
{
    for (const ImageEntry& e : g.state.m_images)
        if (e.group == code && e.key == 0)
            return e.imageId;
    return 0;
}

static void PlaceRect(ObjectRecord& o, float x1, float y1, float z1, float x2, float y2, float z2)
{
    o.x1 = x1, o.y1 = y1, o.z1 = z1, o.x2 = x2, o.y2 = y2, o.z2 = z2;
    o.cx = (x1 + x2) / 2;
    o.cy = (y1 + y2) / 2;
    o.cz = (z1 + z2) / 2;
}

int32_t CreateObjectFromKind(GameContext& g, int32_t code, float x1, float y1, float z1, float x2, float y2,
                             float z2, int32_t side)
{
    const int slot = FirstFreeSlot(g.state);
    const ObjectRecord* kind = nullptr;
    for (const ObjectRecord& k : g.state.m_kinds)
        if (k.code == code) {
            kind = &k;
            break;
        }
    const int32_t picture = DefaultPicture(g, code);

    if (slot >= 0) {
        // A reused slot keeps its picture object; with no kind of that code
        // nothing is copied and the slot stays free.
        ObjectRecord& o = g.state.m_objects[slot];
        if (kind) {
            const int32_t keepId = o.objectId;
            o = *kind;  // copy assignment reuses the slot's list storage
            o.objectId = keepId;
        }
        PlaceRect(o, x1, y1, z1, x2, y2, z2);
        o.friend_ = side;
        g.draw.SetObjectImage(o.objectId, picture);
        g.draw.SetObjectRect(o.objectId, o.x1, o.y1, o.z1, o.x2, o.y2, o.z2);
        TouchSlot(g.state, slot);
        return o.objectId;
    }

    ObjectRecord o = kind ? *kind : ObjectRecord{};
    PlaceRect(o, x1, y1, z1, x2, y2, z2);
    o.friend_ = side;
    o.objectId = g.draw.AddImageObject(o.x1, o.y1, o.z1, o.x2, o.y2, o.z2, picture);
    g.state.m_objects.push_back(std::move(o));
    TouchSlot(g.state, static_cast<int>(g.state.m_objects.size()) - 1);
    return g.state.m_objects.back().objectId;
}

bool IsCellTaken(const FieldState& state, int32_t x, int32_t y)
{
    if (x < 0 || x > 5)
        return true;
    for (const ObjectRecord& o : state.m_objects)
        if (std::fabs(o.x1 - static_cast<float>(x)) < 0.0001 && std::fabs(o.y1 - static_cast<float>(y)) < 0.0001 &&
            o.isFree == 0 && o.friend_ == 1)
            return true;
    return false;
}

bool PaceStep(ObjectRecord& o)
{
    if (o.stepMs < o.timeunit) {
        o.stepMs += 50;
        return false;
    }
    o.stepMs = 0;
    return true;
}

namespace {

// The pool index is in force for one pass over the pool, however it ends.
class IndexedPass {
public:
    explicit IndexedPass(GameState& state) : m_index(state.m_poolIndex) { m_index.Begin(state.m_objects); }
    ~IndexedPass() { m_index.End(); }
    IndexedPass(const IndexedPass&) = delete;
    IndexedPass& operator=(const IndexedPass&) = delete;

private:
    PoolIndex& m_index;
};

}  // namespace

void StepObjects(GameContext& g)
{
    const IndexedPass pass(g.state);
    // The bound is read again at every visit: shots and strikes fired during
    // the pass are appended and get their first visit in this same pass. No
    // reference into the pool is held across a step, because a step that
    // fires may grow the pool.
    // A pack whose kinds state no roles is told by the code alone, without a
    // call per slot.
    const KindRoles& roles = g.state.m_kindRoles;
    const bool byCodeOnly = roles.Empty();
    for (size_t i = 0; i < g.state.m_objects.size(); ++i) {
        ObjectRecord& o = g.state.m_objects[i];
        if (o.isFree == 1)
            continue;
        const int index = static_cast<int>(i);
        const bool byCode = code::IsSteppedCreature(o.code);
        if (byCodeOnly ? byCode : roles.IsCreature(o.code, byCode)) {
            if (PaceStep(o))
                CreatureStep(g, index);
        } else if (o.code == code::kShot) {
            if (PaceStep(o))
                WeaponStep(g, index);
        } else if (o.code == code::kEffect) {
            EffectStep(g, index);
        }
    }
}

void HoldAtLossLine(FieldState& field, int objectIndex)
{
    if (objectIndex >= 0 && objectIndex < static_cast<int>(field.m_objects.size()))
        field.m_objects[objectIndex].x1 = 0;
}
