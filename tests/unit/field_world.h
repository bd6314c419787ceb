#pragma once
// A dialog over a virtual clock with a recording trace, for tests of the
// playing field: kinds and pictures are put in by hand, ticks are run by the
// test, and every drawing, sound and timer call is kept with the tick it
// happened in.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "field/ObjectPool.h"
#include "flow/SpawnSchedule.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/NullAudio.h"
#include "platform/Timers.h"
#include "platform/Trace.h"
#include "support/Fixture.h"

namespace fieldtest {

struct Call {
    int tick;
    std::string op;
    std::vector<TraceValue> args;
};

class RecordingTrace : public TraceSink {
public:
    void Record(std::string_view op, const std::vector<TraceValue>& args, const TraceValue&) override
    {
        calls.push_back({tick, std::string(op), args});
    }
    int tick = 0;
    std::vector<Call> calls;
};

inline int64_t Int(const TraceValue& v)
{
    return std::holds_alternative<int64_t>(v) ? std::get<int64_t>(v) : -999999;
}

class World {
public:
    World()
        : files(dir.path()), ini(files), audio(timers)
    {
        platform.timers = &timers;
        platform.files = &files;
        platform.ini = &ini;
        platform.audio = &audio;
        platform.trace = &trace;
        dlg = std::make_unique<CKivDlg>(platform);
        dlg->m_state.m_bPlaying = true;
        dlg->m_state.m_kinds.reserve(64);  // Kind() hands out references that must stay valid
    }

    CKivDlg& d() { return *dlg; }
    std::vector<ObjectRecord>& pool() { return dlg->m_state.m_objects; }
    ObjectRecord& at(int i) { return dlg->m_state.m_objects.at(i); }

    // A kind record of the kind table; the test fills in what it needs.
    ObjectRecord& Kind(int32_t code)
    {
        ObjectRecord k;
        k.code = code;
        dlg->m_state.m_kinds.push_back(k);
        return dlg->m_state.m_kinds.back();
    }
    // Registers picture (group, key); returns its image id.
    int32_t Image(int32_t group, int32_t key)
    {
        const int32_t id = static_cast<int32_t>(dlg->m_state.m_images.size()) + 101;
        dlg->m_state.m_images.push_back({id, key, group});
        return id;
    }
    // Creates an object of a kind with its rectangle's lower-left corner at
    // (x, y), 1 x 1; returns its pool index.
    int Place(int32_t code, float x, float y, int32_t side, float w = 1, float h = 1)
    {
        const int32_t id = CreateObjectFromKind(*dlg, code, x, y, 0, x + w, y + h, 0, side);
        for (size_t i = 0; i < dlg->m_state.m_objects.size(); ++i)
            if (dlg->m_state.m_objects[i].objectId == id)
                return static_cast<int>(i);
        return -1;
    }

    // The field part of a play tick: every object, then the spawn schedule.
    void Tick()
    {
        trace.tick = ++ticks;
        StepObjects(*dlg);
        RunSpawnSchedule(*dlg);
    }
    void StepOnly()
    {
        trace.tick = ++ticks;
        StepObjects(*dlg);
    }

    // The images shown on one picture object, in order, with their ticks.
    std::vector<std::pair<int, int32_t>> ImagesShown(int32_t objectId) const
    {
        std::vector<std::pair<int, int32_t>> shown;
        for (const Call& c : trace.calls)
            if (c.op == "SetObjectImage" && Int(c.args.at(0)) == objectId)
                shown.push_back({c.tick, static_cast<int32_t>(Int(c.args.at(1)))});
        return shown;
    }
    std::vector<Call> CallsOf(const std::string& op) const
    {
        std::vector<Call> out;
        for (const Call& c : trace.calls)
            if (c.op == op)
                out.push_back(c);
        return out;
    }

    // The reference generator advanced as often as the game should have drawn.
    static std::mt19937 Advanced(int draws)
    {
        std::mt19937 ref(5489u);
        ref.discard(static_cast<unsigned long long>(draws));
        return ref;
    }

    fixture::TempDir dir;
    TimerQueue timers;
    FileSystem files;
    IniService ini;
    NullAudioDevice audio;
    RecordingTrace trace;
    Platform platform;
    std::unique_ptr<CKivDlg> dlg;
    int ticks = 0;
};

inline PairList Frames(std::initializer_list<PairEntry> entries)
{
    return PairList(entries);
}

}  // namespace fieldtest
