// The state dump of the headless runner. Each record is written from a table
// of its fields (name and member), so adding a field is one line and the names
// in the JSON are the names in the code.
#include "main/StateDump.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/CKivDlg.h"
#include "game/ObjectRecordFields.h"
#include "main/RecordJson.h"
#include "platform/Timers.h"
#include "platform/Trace.h"

namespace {

template <class R, class... T>
struct Field {
    const char* name;
    std::variant<T R::*...> member;
};

// Every value type a dumped field can have; declared before the templates
// below so that they find each other.
using record_json::Put;
using record_json::PutName;
using record_json::PutTuple;
void Put(std::string& o, const std::string& v);
void Put(std::string& o, const std::pair<float, float>& v);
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

void Put(std::string& o, const std::string& v) { AppendJsonString(o, v); }
void Put(std::string& o, const std::pair<float, float>& v) { PutTuple(o, v.first, v.second); }
void Put(std::string& o, const SpawnEntry& v) { PutTuple(o, v.kind, v.delay, v.row, v.column); }
void Put(std::string& o, const ImageEntry& v) { PutTuple(o, v.imageId, v.key, v.group); }
void Put(std::string& o, const SoundEntry& v) { PutTuple(o, v.group, v.key, v.sound >= 0); }

template <class T>
void Put(std::string& o, const std::vector<T>& list)
{
    record_json::PutList(o, list, [&](const T& e) { Put(o, e); });
}

template <class R, class Table>
void PutFields(std::string& o, bool& first, const R& record, const Table& table)
{
    for (const auto& field : table) {
        PutName(o, first, field.name);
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
    static const Field<PassRecord, std::vector<SpawnEntry>, int32_t> fields[] = {
        {"spawns", &PassRecord::spawns},
        {"enco", &PassRecord::enco},
    };
    PutRecord(o, v, fields);
}

void Put(std::string& o, const ObjectRecord& v) { record_json::PutRecord(o, v); }

// The cannon, the seed and the bonus item are written as the object records
// they were dumped as before they had records of their own: each one's table
// says under which record key each of its fields goes; the other keys keep a
// fresh record's values.
template <class S, class T, class U>
struct HeldAs {
    T S::*member;
    U ObjectRecord::*key;
};

template <class S, class T, class U>
constexpr HeldAs<S, T, U> Held(T S::*member, U ObjectRecord::*key)
{
    return {member, key};
}

void Hold(int32_t& to, bool v) { to = v ? 1 : 0; }
void Hold(int32_t& to, int32_t v) { to = v; }
void Hold(float& to, float v) { to = v; }
void Hold(float (&to)[3], const float (&v)[3]) { std::copy(std::begin(v), std::end(v), to); }

template <class S, class Table>
void PutAsRecord(std::string& o, const S& v, const Table& table)
{
    ObjectRecord r;
    std::apply([&](const auto&... held) { (Hold(r.*held.key, v.*held.member), ...); }, table);
    Put(o, r);
}

void Put(std::string& o, const CannonState& v)
{
    using C = CannonState;
    using R = ObjectRecord;
    static constexpr std::tuple keys{
        Held(&C::placed, &R::code), Held(&C::objectId, &R::objectId), Held(&C::image, &R::attackState),
        Held(&C::shown, &R::stepMs), Held(&C::cx, &R::cx), Held(&C::cy, &R::cy), Held(&C::cz, &R::cz),
        Held(&C::aimAngle, &R::speed), Held(&C::aimStep, &R::vector),
    };
    PutAsRecord(o, v, keys);
}

void Put(std::string& o, const SeedState& v)
{
    using S = SeedState;
    using R = ObjectRecord;
    static constexpr std::tuple keys{
        Held(&S::loaded, &R::code), Held(&S::objectId, &R::objectId), Held(&S::flightImage, &R::attackState),
        Held(&S::flightImage2, &R::pauseMs), Held(&S::hitImage, &R::beatslow), Held(&S::inFlight, &R::stepMs),
        Held(&S::hiddenAfterHit, &R::targetId), Held(&S::cx, &R::cx), Held(&S::cy, &R::cy), Held(&S::cz, &R::cz),
        Held(&S::step, &R::vector),
    };
    PutAsRecord(o, v, keys);
}

void Put(std::string& o, const BonusItemState& v)
{
    using B = BonusItemState;
    using R = ObjectRecord;
    static constexpr std::tuple keys{
        Held(&B::present, &R::code), Held(&B::objectId, &R::objectId), Held(&B::fallingImage, &R::pauseMs),
        Held(&B::shown, &R::targetId), Held(&B::phase, &R::stepMs), Held(&B::phaseTicks, &R::attackState),
        Held(&B::turned, &R::speed), Held(&B::cx, &R::cx), Held(&B::cy, &R::cy), Held(&B::cz, &R::cz),
    };
    PutAsRecord(o, v, keys);
}

void Put(std::string& o, const PanelSlot& v)
{
    using R = PanelSlot;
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

void PutTimers(std::string& o, const TimerQueue& timers)
{
    std::vector<TimerQueue::Timer> running = timers.Running();
    std::sort(running.begin(), running.end(), [](const auto& a, const auto& b) {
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

// Which top-level keys a state holds: all of them, or those a StateKeys names.
struct Wanted {
    const StateKeys* only;
    bool operator()(const char* name) const { return !only || only->keys.count(name) != 0; }
};

// The keys that are written whatever the dialog declares, in their order.
const char* const kOuterKeys[] = {"t", "m_rng", "timers", "shovel", "passSelect", "endless", "difficulty"};
// The keys whose records can be cut down to some of their fields.
const char* const kRecordListKeys[] = {"m_kinds", "m_objects"};

// The dialog's members, each written whole or, for a list of records with
// fields named, with those fields of each record.
void PutDialog(std::string& o, bool& first, const CKivDlg& dlg, const StateKeys* only)
{
    for (const DialogField& field : kDialogFields) {
        if (!Wanted{only}(field.name))
            continue;
        PutName(o, first, field.name);
        const std::set<std::string>* chosen = nullptr;
        if (only)
            if (auto it = only->fields.find(field.name); it != only->fields.end())
                chosen = &it->second;
        if (chosen) {
            const auto& list = dlg.m_state.*std::get<std::vector<ObjectRecord> GameState::*>(field.member);
            record_json::PutList(o, list, [&](const ObjectRecord& r) {
                record_json::PutRecord(o, r, [&](const char* key) { return chosen->count(key) != 0; });
            });
            continue;
        }
        std::visit([&](auto member) { Put(o, dlg.m_state.*member); }, field.member);
    }
}

// The pass select, the endless waves and the difficulty, each only when it
// is on, so every other state reads as it always did.
void PutModes(std::string& o, bool& first, const CKivDlg& dlg, const Wanted& wanted)
{
    if (const PassSelectState& s = dlg.m_state.m_passSelect; s.enabled && wanted("passSelect")) {
        PutName(o, first, "passSelect");
        o += "{\"shown\": ";
        Put(o, s.shown);
        o += ", \"current\": ";
        Put(o, dlg.m_state.m_nPassNum);
        o += ", \"max\": ";
        Put(o, s.maxPass);
        o += ", ";
        PutBox(o, "left", s.left);
        o += ", ";
        PutBox(o, "right", s.right);
        o += '}';
    }
    if (const EndlessState& e = dlg.m_state.m_endless; e.enabled && wanted("endless")) {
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
    if (dlg.m_state.m_difficulty != Difficulty::Normal && wanted("difficulty")) {
        PutName(o, first, "difficulty");
        Put(o, std::string(DifficultyName(dlg.m_state.m_difficulty)));
    }
}

}  // namespace

std::string DumpState(const CKivDlg& dlg, const TimerQueue& timers, const StateKeys* only)
{
    const Wanted wanted{only};
    std::string o = "{";
    bool first = true;
    if (wanted("t")) {
        PutName(o, first, "t");
        Put(o, timers.Now());
    }
    PutDialog(o, first, dlg, only);
    // The generator's next output, drawn from a copy: two runs that drew the
    // same numbers show the same value here.
    if (wanted("m_rng")) {
        PutName(o, first, "m_rng");
        std::mt19937 peek = dlg.m_state.m_rng;
        Put(o, static_cast<int64_t>(peek()));
    }
    if (wanted("timers")) {
        PutName(o, first, "timers");
        PutTimers(o, timers);
    }
    // Only a pack that switches the shovel on has it; every other state reads as it always did.
    if (const ShovelState& s = dlg.m_state.m_shovel; s.enabled && wanted("shovel")) {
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
    PutModes(o, first, dlg, wanted);
    o += '}';
    return o;
}

bool ReadStateKeys(const std::string& list, StateKeys& keys, std::string& error)
{
    auto known = [](const std::string& name) {
        for (const char* k : kOuterKeys)
            if (name == k)
                return true;
        for (const DialogField& field : kDialogFields)
            if (name == field.name)
                return true;
        return false;
    };
    auto recordList = [](const std::string& name) {
        for (const char* k : kRecordListKeys)
            if (name == k)
                return true;
        return false;
    };
    auto recordField = [](const std::string& name) {
        bool found = false;
        fields::ForEach<ObjectRecord>([&](const auto& f) { found = found || name == f.key; });
        return found;
    };
    StateKeys read;
    std::set<std::string> whole;
    size_t from = 0;
    for (;;) {
        const size_t comma = list.find(',', from);
        const std::string item = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const size_t dot = item.find('.');
        const std::string key = item.substr(0, dot);
        if (item.empty()) {
            error = "--state-keys takes a list of keys separated by commas, with no empty item";
            return false;
        }
        if (!known(key)) {
            error = "--state-keys: the state has no key '" + key + "'";
            return false;
        }
        read.keys.insert(key);
        if (dot == std::string::npos) {
            whole.insert(key);
        } else {
            const std::string field = item.substr(dot + 1);
            if (!recordList(key)) {
                error = "--state-keys: only m_kinds and m_objects take record fields, not '" + key + "'";
                return false;
            }
            if (!recordField(field)) {
                error = "--state-keys: an object record has no field '" + field + "'";
                return false;
            }
            read.fields[key].insert(field);
        }
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    // A key named whole as well as by fields is written whole.
    for (const std::string& key : whole)
        read.fields.erase(key);
    keys = std::move(read);
    return true;
}
