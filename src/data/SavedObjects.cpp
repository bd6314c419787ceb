#include "data/SavedObjects.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "data/Progress.h"
#include "game/GameContext.h"
#include "game/ObjectRecord.h"
#include "platform/FileSet.h"
#include "platform/Files.h"
#include "platform/PlayerMessages.h"

namespace {

std::string GrectPath(const GameContext& g) { return g.state.m_strDataDir + "grect.dat"; }
std::string GactionPath(const GameContext& g) { return g.state.m_strDataDir + "gaction.dat"; }

// What a damaged save did to the restore, told to the player in one message.
struct DamageNotes {
    size_t droppedObjects = 0;
    size_t droppedEntries = 0;
    std::string first;
    void Note(const std::string& text)
    {
        if (first.empty())
            first = text;
    }
};

// A record whose floats are not finite, or whose picture lies far outside the
// field, comes from a damaged file: restoring it would leave an enemy that can
// never be reached or a position that poisons every later step. Such a record
// is left out (with its list entries); the rest of the save is restored.
const char* DamagedField(const ObjectRecord& r)
{
    struct Field { const char* name; float value; bool position; };
    const Field fields[] = {
        {"x1", r.x1, true}, {"y1", r.y1, true}, {"z1", r.z1, true}, {"x2", r.x2, true}, {"y2", r.y2, true},
        {"z2", r.z2, true}, {"cx", r.cx, true}, {"cy", r.cy, true}, {"cz", r.cz, true},
        {"attackbnd", r.attackbnd, false}, {"speed", r.speed, false}, {"weaponspeed", r.weaponspeed, false},
        {"vector x", r.vector[0], false}, {"vector y", r.vector[1], false}, {"vector z", r.vector[2], false},
        {"weaponzvalue", r.weaponzvalue, false},
    };
    for (const Field& f : fields) {
        if (!std::isfinite(f.value))
            return f.name;
        if (f.position && std::fabs(f.value) > kMaxRestoredCoordinate)
            return f.name;
    }
    return nullptr;
}

// Gives every object from `first` on a new picture and moves the references
// other objects hold to it. Each object's references are renewed once, by the
// first object in pool order whose old id one of them holds; a map of old ids
// does in one pass what a scan of the pool per object would do.
void RenewPictures(GameContext& g, size_t first)
{
    std::vector<ObjectRecord>& pool = g.state.m_objects;
    std::vector<int32_t> oldIds(pool.size(), 0);
    std::unordered_map<int32_t, size_t> firstWithOld;
    for (size_t a = first; a < pool.size(); ++a) {
        ObjectRecord& o = pool[a];
        if (o.imageRestored)
            continue;
        oldIds[a] = o.objectId;
        firstWithOld.emplace(o.objectId, a);
        o.objectId = g.draw.AddImageObject(o.x1, o.y1, o.z1, o.x2, o.y2, o.z2, 0);
        o.imageRestored = 1;
    }
    for (ObjectRecord& b : pool) {
        if (b.linksRestored)
            continue;
        size_t by = pool.size();
        for (int32_t ref : {b.ownerId, b.targetId}) {
            auto it = firstWithOld.find(ref);
            if (it != firstWithOld.end() && it->second < by)
                by = it->second;
        }
        if (by == pool.size())
            continue;
        const int32_t old = oldIds[by], renewed = pool[by].objectId;
        if (b.ownerId == old)
            b.ownerId = renewed;
        if (b.targetId == old)
            b.targetId = renewed;
        b.linksRestored = 1;
    }
    for (ObjectRecord& o : pool)
        o.imageRestored = o.linksRestored = 0;
}

// Hands each whole record of a save file to `take` in file order, reading the
// file in pieces so that a damaged file of any size costs bounded memory. A
// trailing part shorter than a record is left out. `take` returns false to stop.
bool ForEachSaveRecord(const GameContext& g, const std::string& path, size_t recordSize,
                       const std::function<bool(const unsigned char*)>& take)
{
    const FileSystem* files = g.platform.files;
    if (!files || !files->FileExists(path))
        return false;
    std::string pending;
    return files->ReadInChunks(path, recordSize * 4096, [&](std::string_view piece) {
        pending.append(piece);
        size_t at = 0;
        bool more = true;
        for (; more && at + recordSize <= pending.size(); at += recordSize)
            more = take(reinterpret_cast<const unsigned char*>(pending.data() + at));
        pending.erase(0, at);
        return more;
    });
}

}  // namespace

void EncodeSavedObjects(const GameState& state, std::string& rects, std::string& actions)
{
    int32_t n = 0;
    for (const ObjectRecord& o : state.m_objects) {
        if (o.isFree != 0)
            continue;
        EncodeObjectRecord(o, rects);
        for (int list = 1; list <= 8; ++list)
            for (const PairEntry& e : *o.ListByNumber(list))
                EncodeActionRecord({n, list, e.value, e.extra, e.key}, actions);
        ++n;
    }
}

void SaveObjects(GameContext& g)
{
    std::string rects, actions;
    EncodeSavedObjects(g.state, rects, actions);
    const FileSystem* files = g.platform.files;
    if (!files) {
        ReportSaveFailure(g, GrectPath(g), "no file system");
        return;
    }
    // The entries of gaction.dat point at records of grect.dat: one without
    // the other would be a broken save.
    FileSet set(*files, g.state.m_strDataDir);
    set.Put("grect.dat", std::move(rects));
    set.Put("gaction.dat", std::move(actions));
    std::string file, error;
    if (!set.Commit(&file, &error))
        ReportSaveFailure(g, file, error);
}

void LoadSavedObjects(GameContext& g)
{
    DamageNotes notes;
    std::vector<ObjectRecord> restored;
    std::vector<bool> kept;
    const bool haveRects = ForEachSaveRecord(g, GrectPath(g), kObjectFileRecordSize,
                                             [&](const unsigned char* bytes) {
        if (restored.size() >= kMaxRestoredObjects) {
            ++notes.droppedObjects;
            notes.Note("more than " + std::to_string(kMaxRestoredObjects) + " records");
            return true;  // count what is left out, keep nothing more
        }
        restored.emplace_back();
        DecodeObjectRecord(bytes, restored.back());
        const char* field = DamagedField(restored.back());
        kept.push_back(field == nullptr);
        if (field) {
            ++notes.droppedObjects;
            notes.Note("record " + std::to_string(restored.size() - 1) + ": " + field +
                       " is not a finite number within the field's reach");
        }
        return true;
    });

    if (haveRects) {
        // The list entries, in file order, go straight to their object: one
        // pass over gaction.dat whatever its size, with bounded memory.
        const size_t count = restored.size();
        size_t entries = 0;
        ForEachSaveRecord(g, GactionPath(g), kActionFileRecordSize, [&](const unsigned char* bytes) {
            const ActionFileRecord a = DecodeActionRecord(bytes);
            if (a.objectIndex < 0 || static_cast<size_t>(a.objectIndex) >= count || !kept[a.objectIndex])
                return true;
            PairList* list = restored[a.objectIndex].ListByNumber(a.listNumber);
            if (!list)
                return true;
            if (list->size() >= kMaxRestoredListEntries || entries >= kMaxRestoredEntries) {
                ++notes.droppedEntries;
                notes.Note("object " + std::to_string(a.objectIndex) + " has more than " +
                           std::to_string(kMaxRestoredListEntries) + " entries in list " +
                           std::to_string(a.listNumber) + ", or the file more than " +
                           std::to_string(kMaxRestoredEntries) + " in all");
                return true;
            }
            list->push_back({a.value, a.extra, a.key});
            ++entries;
            return true;
        });

        for (size_t i = 0; i < count; ++i)
            if (kept[i])
                g.state.m_objects.push_back(std::move(restored[i]));
        RenewPictures(g, 0);

        if (notes.droppedObjects || notes.droppedEntries)
            g.MessageBox(FillTemplate(msg::kSavedGameDamaged,
                                      {g.ShownPath(GrectPath(g)), notes.first, std::to_string(notes.droppedObjects),
                                       std::to_string(notes.droppedEntries)}));
    }
    g.state.m_lastSel.clear();
    ReadLastSelection(g, g.state.m_lastSel);
}
