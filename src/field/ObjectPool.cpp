#include "field/ObjectPool.h"

#include <cmath>

#include "app/CKivDlg.h"
#include "field/CreatureStep.h"
#include "game/PoolScans.h"
#include "field/Weapons.h"

int32_t FindImage(const CKivDlg& dlg, int32_t group, int32_t key)
{
    if (group == 0 && key == 0)
        return 0;
    for (const ImageEntry& e : dlg.m_images)
        if (e.group == group && e.key == key)
            return e.imageId;
    return 0;
}

void ShowPicture(CKivDlg& dlg, int32_t objectId, int32_t group, int32_t key)
{
    const int32_t image = FindImage(dlg, group, key);
    if (image != 0)
        dlg.m_ctrlDraw.SetObjectImage(objectId, image);
}

int FirstFreeSlot(const CKivDlg& dlg)
{
    if (dlg.m_poolIndex.InForce())
        return dlg.m_poolIndex.FirstFreeSlot();
    return scan::FirstFreeSlot(dlg.m_objects);
}

void TouchSlot(CKivDlg& dlg, int i)
{
    dlg.m_poolIndex.Touch(dlg.m_objects, i);
}

// The default picture is looked up by (code, 0) directly: FindImage would
// answer 0 for code 0, and a kind-less object still gets the picture of its
// code when the image table has one.
static int32_t DefaultPicture(const CKivDlg& dlg, int32_t code)
{
    for (const ImageEntry& e : dlg.m_images)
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

int32_t CreateObjectFromKind(CKivDlg& dlg, int32_t code, float x1, float y1, float z1, float x2, float y2,
                             float z2, int32_t side)
{
    const int slot = FirstFreeSlot(dlg);
    const ObjectRecord* kind = nullptr;
    for (const ObjectRecord& k : dlg.m_kinds)
        if (k.code == code) {
            kind = &k;
            break;
        }
    const int32_t picture = DefaultPicture(dlg, code);

    if (slot >= 0) {
        // A reused slot keeps its picture object; with no kind of that code
        // nothing is copied and the slot stays free.
        ObjectRecord& o = dlg.m_objects[slot];
        if (kind) {
            const int32_t keepId = o.objectId;
            o = *kind;  // copy assignment reuses the slot's list storage
            o.objectId = keepId;
        }
        PlaceRect(o, x1, y1, z1, x2, y2, z2);
        o.friend_ = side;
        dlg.m_ctrlDraw.SetObjectImage(o.objectId, picture);
        dlg.m_ctrlDraw.SetObjectRect(o.objectId, o.x1, o.y1, o.z1, o.x2, o.y2, o.z2);
        TouchSlot(dlg, slot);
        return o.objectId;
    }

    ObjectRecord o = kind ? *kind : ObjectRecord{};
    PlaceRect(o, x1, y1, z1, x2, y2, z2);
    o.friend_ = side;
    o.objectId = dlg.m_ctrlDraw.AddImageObject(o.x1, o.y1, o.z1, o.x2, o.y2, o.z2, picture);
    dlg.m_objects.push_back(std::move(o));
    TouchSlot(dlg, static_cast<int>(dlg.m_objects.size()) - 1);
    return dlg.m_objects.back().objectId;
}

bool IsCellTaken(const CKivDlg& dlg, int32_t x, int32_t y)
{
    if (x < 0 || x > 5)
        return true;
    for (const ObjectRecord& o : dlg.m_objects)
        if (std::fabs(o.x1 - static_cast<float>(x)) < 0.0001 && std::fabs(o.y1 - static_cast<float>(y)) < 0.0001 &&
            o.isFree == 0 && o.friend_ == 1)
            return true;
    return false;
}

bool IsCreatureCode(int32_t code)
{
    switch (code) {
    case 1: case 3: case 8: case 12: case 13: case 16: case 18: case 19: case 20: case 34:
    case 201: case 202: case 204: case 205: case 206:
        return true;
    default:
        return code >= 39 && code <= 47;
    }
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
    explicit IndexedPass(CKivDlg& dlg) : m_index(dlg.m_poolIndex) { m_index.Begin(dlg.m_objects); }
    ~IndexedPass() { m_index.End(); }
    IndexedPass(const IndexedPass&) = delete;
    IndexedPass& operator=(const IndexedPass&) = delete;

private:
    PoolIndex& m_index;
};

}  // namespace

void StepObjects(CKivDlg& dlg)
{
    const IndexedPass pass(dlg);
    // The bound is read again at every visit: shots and strikes fired during
    // the pass are appended and get their first visit in this same pass. No
    // reference into the pool is held across a step, because a step that
    // fires may grow the pool.
    for (size_t i = 0; i < dlg.m_objects.size(); ++i) {
        ObjectRecord& o = dlg.m_objects[i];
        if (o.isFree == 1)
            continue;
        const int index = static_cast<int>(i);
        if (IsCreatureCode(o.code)) {
            if (PaceStep(o))
                CreatureStep(dlg, index);
        } else if (o.code == 10000) {
            if (PaceStep(o))
                WeaponStep(dlg, index);
        } else if (o.code == 20000) {
            EffectStep(dlg, index);
        }
    }
}
