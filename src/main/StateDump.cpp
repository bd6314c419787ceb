// The state dump of the headless runner. Each record is written from a table
// of its fields (name and member), so adding a field is one line and the names
// in the JSON are the names in the code.
#include "main/StateDump.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/CKivDlg.h"
#include "platform/Timers.h"
#include "platform/Trace.h"

namespace {

// One row of a table: a JSON key and a pointer to the member it stands for. T lists the value
// types that occur in the table, so rows of different types fit one array. A member whose type is
// not in the list does not compile.
template <class R, class... T>
struct Field {
    const char* name;
    std::variant<T R::*...> member;
};

// Every value type a dumped field can have; declared before the templates
// below so that they find each other.
template <class T> requires std::is_integral_v<T> void Put(std::string& o, T v);
void Put(std::string& o, float v);
void Put(std::string& o, const std::string& v);
void Put(std::string& o, const float (&v)[3]);
void Put(std::string& o, const std::pair<float, float>& v);
void Put(std::string& o, const PairEntry& v);
void Put(std::string& o, const SpawnEntry& v);
void Put(std::string& o, const ImageEntry& v);
void Put(std::string& o, const SoundEntry& v);
void Put(std::string& o, const PassRecord& v);
void Put(std::string& o, const ObjectRecord& v);
void Put(std::string& o, const CannonState& v);
void Put(std::string& o, const SeedState& v);
void Put(std::string& o, const BonusItemState& v);
void Put(std::string& o, const PanelSlot& v);
void Put(std::string& o, const Panel& v);
template <class T> void Put(std::string& o, const std::vector<T>& list);

template <class T> requires std::is_integral_v<T>
void Put(std::string& o, T v)
{
    // bool is an integral type too and would otherwise come out as 1 or 0. The other widths go
    // through int64_t, so an int8_t of -1 prints as -1 and a uint8_t of 255 as 255.
    if constexpr (std::is_same_v<T, bool>)
        o += v ? "true" : "false";
    else
        o += std::to_string(static_cast<int64_t>(v));
}

void Put(std::string& o, float v) { AppendJsonFloat(o, v); }
void Put(std::string& o, const std::string& v) { AppendJsonString(o, v); }

// Short fixed tuples are written as JSON arrays of their values.
template <class... T>
void PutTuple(std::string& o, const T&... values)
{
    o += '[';
    // The fold below runs left to right, so only the first value goes without a separator: 1, 2
    // and 3 give [1, 2, 3].
    bool first = true;
    ((o += first ? "" : ", ", first = false, Put(o, values)), ...);
    o += ']';
}

// Binds to an array of exactly three floats; one of another length finds no overload.
void Put(std::string& o, const float (&v)[3]) { PutTuple(o, v[0], v[1], v[2]); }
void Put(std::string& o, const std::pair<float, float>& v) { PutTuple(o, v.first, v.second); }
void Put(std::string& o, const PairEntry& v) { PutTuple(o, v.value, v.extra, v.key); }
// These short forms carry no keys, so position alone tells the values apart: a spawn is [kind,
// delay, row, column]. Reordering the arguments changes what a reader of the dump gets.
void Put(std::string& o, const SpawnEntry& v) { PutTuple(o, v.kind, v.delay, v.row, v.column); }
void Put(std::string& o, const ImageEntry& v) { PutTuple(o, v.imageId, v.key, v.group); }
// The sound's own number is not written, only whether it is 0 or more, so two runs that were given
// different numbers still dump alike.
void Put(std::string& o, const SoundEntry& v) { PutTuple(o, v.group, v.key, v.sound >= 0); }

// Each entry goes back through Put, so lists nest without code of their own: a list of slots
// writes each slot, and each slot writes its list of path points. An empty list gives [].
template <class T>
void Put(std::string& o, const std::vector<T>& list)
{
    o += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i)
            o += ", ";
        Put(o, list[i]);
    }
    o += ']';
}

// The caller keeps `first` for as long as one object is open, so keys from a table and keys
// written by hand can follow each other with the commas right.
void PutName(std::string& o, bool& first, const char* name)
{
    o += first ? "" : ", ";
    first = false;
    AppendJsonString(o, name);
    o += ": ";
}

// Writes the rows without braces, which lets DumpState put other keys before and after them in the
// same object. PutRecord adds the braces for a record that stands alone.
template <class R, class Table>
void PutFields(std::string& o, bool& first, const R& record, const Table& table)
{
    for (const auto& field : table) {
        PutName(o, first, field.name);
        // The visit recovers the member's real type and so picks the overload: a float row goes to
        // AppendJsonFloat, a PassRecord row to that record's own Put.
        std::visit([&](auto member) { Put(o, record.*member); }, field.member);
    }
}

template <class R, class Table>
void PutRecord(std::string& o, const R& record, const Table& table)
{
    o += '{';
    bool first = true;
    PutFields(o, first, record, table);
    o += '}';
}

void Put(std::string& o, const PassRecord& v)
{
    // The type list names only what this record holds. A new field of another type needs that type
    // added here as well as its row.
    static const Field<PassRecord, std::vector<SpawnEntry>, int32_t> fields[] = {
        {"spawns", &PassRecord::spawns},
        {"enco", &PassRecord::enco},
    };
    PutRecord(o, v, fields);
}

// Serves the entries of m_objects and also the cannon, the seed and the bonus item, which are
// copied into an ObjectRecord below. A row added here therefore shows up in all of them.
void Put(std::string& o, const ObjectRecord& v)
{
    using R = ObjectRecord;
    // The rows' order is the order of the keys. Key and member name agree except for "friend", a
    // C++ keyword, which the member has to spell friend_.
    static const Field<R, int32_t, int8_t, uint8_t, float, float[3], PairList> fields[] = {
        {"code", &R::code}, {"objectId", &R::objectId}, {"movetype", &R::movetype},
        {"timeunit", &R::timeunit}, {"friend", &R::friend_}, {"beat", &R::beat},
        {"antibeat", &R::antibeat}, {"isFree", &R::isFree}, {"reserved1", &R::reserved1},
        {"attackbnd", &R::attackbnd}, {"speed", &R::speed}, {"weapontimeunit", &R::weapontimeunit},
        {"weaponspeed", &R::weaponspeed}, {"ownerId", &R::ownerId}, {"bombtimeunit", &R::bombtimeunit},
        {"vector", &R::vector}, {"beataction", &R::beataction}, {"frames", &R::frames},
        {"weapon", &R::weapon}, {"bomb", &R::bomb}, {"normal", &R::normal},
        {"destroy", &R::destroy}, {"beatstyle", &R::beatstyle}, {"weapondirnum", &R::weapondirnum},
        {"stepMs", &R::stepMs}, {"attackState", &R::attackState}, {"targetId", &R::targetId},
        {"pauseMs", &R::pauseMs}, {"hungryShown", &R::hungryShown}, {"reserved2", &R::reserved2},
        {"x1", &R::x1}, {"y1", &R::y1}, {"z1", &R::z1}, {"x2", &R::x2}, {"y2", &R::y2}, {"z2", &R::z2},
        {"cx", &R::cx}, {"cy", &R::cy}, {"cz", &R::cz}, {"weaponzvalue", &R::weaponzvalue},
        {"beatslow", &R::beatslow}, {"beatsound1", &R::beatsound1}, {"beatsound2", &R::beatsound2},
        {"beatsound3", &R::beatsound3}, {"beattimes", &R::beattimes}, {"eatstar", &R::eatstar},
        {"createstar", &R::createstar}, {"createtime", &R::createtime}, {"liveWeapons", &R::liveWeapons},
        {"reserved3", &R::reserved3}, {"reserved4", &R::reserved4}, {"imageRestored", &R::imageRestored},
        {"linksRestored", &R::linksRestored},
    };
    PutRecord(o, v, fields);
}

// The cannon, the seed and the bonus item are written as the object records
// they were dumped as before they had records of their own, each field of
// theirs under the key that held it; the other keys keep a fresh record's values.
void Put(std::string& o, const CannonState& v)
{
    // The object record's table has no bool among its types, so the flags go out as numbers: a
    // placed cannon reads as code 1, not true.
    ObjectRecord r;
    r.code = v.placed ? 1 : 0;
    r.objectId = v.objectId;
    r.attackState = v.image;
    r.stepMs = v.shown ? 1 : 0;
    r.cx = v.cx, r.cy = v.cy, r.cz = v.cz;
    r.speed = v.aimAngle;
    // The length comes from aimStep while the target holds three floats, so aimStep must not grow
    // beyond three.
    std::copy(std::begin(v.aimStep), std::end(v.aimStep), r.vector);
    Put(o, r);
}

// The borrowed keys mean something else in each record: stepMs is inFlight here, shown for the
// cannon and the phase for the bonus item. Compare such a value only with the same record of
// another dump.
void Put(std::string& o, const SeedState& v)
{
    ObjectRecord r;
    r.code = v.loaded ? 1 : 0;
    r.objectId = v.objectId;
    r.attackState = v.flightImage;
    r.pauseMs = v.flightImage2;
    r.beatslow = v.hitImage;
    r.stepMs = v.inFlight ? 1 : 0;
    r.targetId = v.hiddenAfterHit ? 1 : 0;
    r.cx = v.cx, r.cy = v.cy, r.cz = v.cz;
    // The same limit as for the cannon: step may hold three values at most.
    std::copy(std::begin(v.step), std::end(v.step), r.vector);
    Put(o, r);
}

// Here stepMs and attackState carry the phase and its ticks, not a flag and an image, and the
// vector is left as a fresh record has it.
void Put(std::string& o, const BonusItemState& v)
{
    ObjectRecord r;
    r.code = v.present ? 1 : 0;
    r.objectId = v.objectId;
    r.pauseMs = v.fallingImage;
    r.targetId = v.shown ? 1 : 0;
    r.stepMs = v.phase;
    r.attackState = v.phaseTicks;
    r.speed = v.turned;
    r.cx = v.cx, r.cy = v.cy, r.cz = v.cz;
    Put(o, r);
}

void Put(std::string& o, const PanelSlot& v)
{
    using R = PanelSlot;
    // path comes out as an array of two-value arrays, one for each point.
    static const Field<R, uint8_t, float, int32_t, int16_t, std::vector<std::pair<float, float>>> fields[] = {
        {"carrier", &R::carrier}, {"x", &R::x}, {"y", &R::y}, {"w", &R::w}, {"h", &R::h},
        {"kind", &R::kind}, {"variant", &R::variant}, {"hoverKey", &R::hoverKey},
        {"coverKey", &R::coverKey}, {"cover", &R::cover}, {"locked", &R::locked},
        {"object", &R::object}, {"normalImage", &R::normalImage}, {"role", &R::role},
        {"moveTimer", &R::moveTimer}, {"picked", &R::picked}, {"price", &R::price},
        {"coolTotal", &R::coolTotal}, {"coolLeft", &R::coolLeft}, {"coolStep", &R::coolStep},
        {"coolTicks", &R::coolTicks}, {"coolStage", &R::coolStage}, {"path", &R::path},
    };
    PutRecord(o, v, fields);
}

void Put(std::string& o, const Panel& v)
{
    using R = Panel;
    // slots goes through the list overload, which writes each PanelSlot from its own table, so a
    // panel brings the full fields of its slots with it.
    static const Field<R, bool, float, int32_t, std::vector<PanelSlot>> fields[] = {
        {"shown", &R::shown}, {"x", &R::x}, {"y", &R::y}, {"w", &R::w}, {"h", &R::h},
        {"backgroundGroup", &R::backgroundGroup}, {"backgroundKey", &R::backgroundKey},
        {"background", &R::background}, {"backgroundImage", &R::backgroundImage},
        {"hoverIndex", &R::hoverIndex}, {"slots", &R::slots}, {"labels", &R::labels},
    };
    PutRecord(o, v, fields);
}

// The dialog's members in the order it declares them. Left out: the drawing
// control and the music manager (the trace shows what was asked of them) and
// the generator, written separately.
using DialogField = Field<GameState, std::string, bool, int32_t, float, CannonState, SeedState, BonusItemState, PassRecord,
                          std::vector<int32_t>, Panel, std::vector<SoundEntry>, std::vector<ObjectRecord>,
                          std::vector<ImageEntry>, std::vector<PassRecord>>;

// The keys are plain strings, so renaming a member leaves its key as it was unless both are
// changed. m_passSelect, m_endless, m_difficulty and m_shovel have no row because they are written
// only under a condition, by PutModes and DumpState.
const DialogField kDialogFields[] = {
    {"m_strDataDir", &GameState::m_strDataDir}, {"m_strIniPath", &GameState::m_strIniPath},
    {"m_bClickUsed", &GameState::m_bClickUsed}, {"m_nAimLineObj", &GameState::m_nAimLineObj},
    {"m_cannon", &GameState::m_cannon}, {"m_seed", &GameState::m_seed}, {"m_bonusItem", &GameState::m_bonusItem},
    {"m_bVisitorCursor", &GameState::m_bVisitorCursor}, {"m_nShakeSign", &GameState::m_nShakeSign},
    {"m_nVisitorGateCount", &GameState::m_nVisitorGateCount}, {"m_nBonusGateCount", &GameState::m_nBonusGateCount},
    {"m_nVisitorObj", &GameState::m_nVisitorObj}, {"m_nVisitorImage", &GameState::m_nVisitorImage},
    {"m_nVisitorPhase", &GameState::m_nVisitorPhase}, {"m_nVisitorVariant", &GameState::m_nVisitorVariant},
    {"m_fVisitorX1", &GameState::m_fVisitorX1}, {"m_fVisitorY1", &GameState::m_fVisitorY1},
    {"m_fVisitorX2", &GameState::m_fVisitorX2}, {"m_fVisitorY2", &GameState::m_fVisitorY2},
    {"m_nMoney", &GameState::m_nMoney}, {"m_nMoneyImage", &GameState::m_nMoneyImage},
    {"m_nMoneyObj", &GameState::m_nMoneyObj}, {"m_bFinaleRunning", &GameState::m_bFinaleRunning},
    {"m_nFinaleFrame", &GameState::m_nFinaleFrame}, {"m_bLossRunning", &GameState::m_bLossRunning},
    {"m_nLossFrame", &GameState::m_nLossFrame}, {"m_nOpeningFrame", &GameState::m_nOpeningFrame},
    {"m_bPlaying", &GameState::m_bPlaying}, {"m_curPass", &GameState::m_curPass},
    {"m_nBannerObj", &GameState::m_nBannerObj}, {"m_nSeqStep", &GameState::m_nSeqStep},
    {"m_fMouseX", &GameState::m_fMouseX}, {"m_fMouseY", &GameState::m_fMouseY},
    {"m_obtained", &GameState::m_obtained}, {"m_lastSel", &GameState::m_lastSel},
    {"m_nPassNum", &GameState::m_nPassNum}, {"m_nScrProc", &GameState::m_nScrProc},
    {"m_selectionBar", &GameState::m_selectionBar}, {"m_collectionPanel", &GameState::m_collectionPanel},
    {"m_sounds", &GameState::m_sounds}, {"m_kinds", &GameState::m_kinds}, {"m_objects", &GameState::m_objects},
    {"m_images", &GameState::m_images}, {"m_passes", &GameState::m_passes},
    {"m_bSaveFailureShown", &GameState::m_bSaveFailureShown}, {"m_bRewardRecorded", &GameState::m_bRewardRecorded},
};

// Writes the running timers as [id, due] pairs, the earliest due first.
void PutTimers(std::string& o, const TimerQueue& timers)
{
    // A local list, so sorting it leaves the queue's own order alone.
    std::vector<TimerQueue::Timer> running = timers.Running();
    std::sort(running.begin(), running.end(), [](const auto& a, const auto& b) {
        // std::sort does not keep equal entries in place, so timers due together need `order` to
        // settle them: (due 500, order 3), (500, 1) and (200, 7) come out with orders 7, 1, 3.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    o += '[';
    for (size_t i = 0; i < running.size(); ++i) {
        if (i)
            o += ", ";
        PutTuple(o, running[i].id, running[i].due);
    }
    o += ']';
}

// The name goes in without the escaping PutName gives, so it must be plain text like the literals
// passed below. The separator before the box is the caller's to write.
void PutBox(std::string& o, const char* name, const ButtonBox& b)
{
    o += '"';
    o += name;
    o += "\": {\"x\": ";
    Put(o, b.x);
    o += ", \"y\": ";
    Put(o, b.y);
    o += ", \"w\": ";
    Put(o, b.w);
    o += ", \"h\": ";
    Put(o, b.h);
    o += '}';
}

// The pass select, the endless waves and the difficulty, each only when it
// is on, so every other state reads as it always did.
void PutModes(std::string& o, bool& first, const CKivDlg& dlg)
{
    if (const PassSelectState& s = dlg.m_state.m_passSelect; s.enabled) {
        PutName(o, first, "passSelect");
        // The commas inside this object are written by hand, since `first` counts only the keys of
        // the outer one.
        o += "{\"shown\": ";
        Put(o, s.shown);
        o += ", \"current\": ";
        // The same number the table writes as m_nPassNum.
        Put(o, dlg.m_state.m_nPassNum);
        o += ", \"max\": ";
        Put(o, s.maxPass);
        o += ", ";
        PutBox(o, "left", s.left);
        o += ", ";
        PutBox(o, "right", s.right);
        o += '}';
    }
    // `enabled` decides only whether the object appears. The other flags are written as they
    // stand, so a mode that is on but not yet unlocked shows "unlocked": false.
    if (const EndlessState& e = dlg.m_state.m_endless; e.enabled) {
        PutName(o, first, "endless");
        o += "{\"unlocked\": ";
        Put(o, e.unlocked);
        o += ", \"shown\": ";
        Put(o, e.shown);
        o += ", \"running\": ";
        Put(o, e.running);
        o += ", \"wave\": ";
        Put(o, e.wave);
        o += ", \"best\": ";
        Put(o, e.best);
        o += ", ";
        PutBox(o, "button", e.button);
        o += '}';
    }
    // A dump without this key therefore means Normal.
    if (dlg.m_state.m_difficulty != Difficulty::Normal) {
        PutName(o, first, "difficulty");
        Put(o, std::string(DifficultyName(dlg.m_state.m_difficulty)));
    }
}

}  // namespace

// Builds one JSON object: the time, the dialog's table, the generator, the timers, then the
// optional parts. The dialog and the queue are only read, and what must be sorted or advanced is
// copied first, so taking a dump between two steps does not change the run.
std::string DumpState(const CKivDlg& dlg, const TimerQueue& timers)
{
    std::string o = "{";
    bool first = true;
    PutName(o, first, "t");
    Put(o, timers.Now());
    PutFields(o, first, dlg.m_state, kDialogFields);
    // The generator's next output, drawn from a copy: two runs that drew the
    // same numbers show the same value here.
    PutName(o, first, "m_rng");
    // Drawing advances a generator. Taken from the dialog's own, the number would be lost to the
    // game, and a run's later draws would depend on how often it was dumped.
    std::mt19937 peek = dlg.m_state.m_rng;
    // The output reaches 4294967295, which fits int64_t; in 32 signed bits the upper half would
    // turn negative.
    Put(o, static_cast<int64_t>(peek()));
    PutName(o, first, "timers");
    PutTimers(o, timers);
    // Only a pack that switches the shovel on has it; every other state reads as it always did.
    if (const ShovelState& s = dlg.m_state.m_shovel; s.enabled) {
        PutName(o, first, "shovel");
        o += "{\"x\": ";
        Put(o, s.x);
        o += ", \"y\": ";
        Put(o, s.y);
        o += ", \"w\": ";
        Put(o, s.w);
        o += ", \"h\": ";
        Put(o, s.h);
        o += ", \"shown\": ";
        Put(o, s.shown);
        o += ", \"picked\": ";
        Put(o, s.picked);
        o += '}';
    }
    // The optional keys come last, so with the shovel and the modes off and the difficulty Normal
    // the dump ends right after the timers.
    PutModes(o, first, dlg);
    o += '}';
    return o;
}
