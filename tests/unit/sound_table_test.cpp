// The sound table: which files become entries, first match wins, stop touches
// group 20000 only, and what the player is told when sounds fail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/MessageBoxes.h"
#include "platform/Timers.h"
#include "platform/Trace.h"
#include "sound/MusicManager.h"
#include "sound/SoundTable.h"
#include "support/Fixture.h"

namespace {

// A device that loads any file whose name does not contain "broken", and
// remembers what it was asked to do.
class FakeAudio : public AudioDevice {
public:
    // Answer given by Available(). Set it to false before Start to imitate a device object that
    // cannot play.
    bool available = true;
    // Makes each Play call fail while loading goes on working.
    bool playFails = false;
    // `loaded` and `playing` grow together, and a handle is the index into both.
    std::vector<std::string> loaded;
    std::vector<bool> playing;
    std::vector<int> stopped;
    // Free only counts its calls; it does not note which handle was released.
    int stopAlls = 0, frees = 0;

    bool Available() const override { return available; }
    int Load(const std::string& nativePath) override
    {
        // A refused file takes no handle, so handles and table positions drift apart after a
        // broken file: the next good file gets handle 0 although it is entry 1.
        if (nativePath.find("broken") != std::string::npos)
            return -1;
        loaded.push_back(nativePath);
        playing.push_back(false);
        return static_cast<int>(loaded.size()) - 1;
    }
    bool Play(int handle, bool) override
    {
        if (playFails)
            return false;
        // at() throws for a handle of -1, so a caller that tried to play a sound that never loaded
        // would fail the test instead of passing unnoticed.
        playing.at(handle) = true;
        return true;
    }
    bool IsPlaying(int handle) const override { return playing.at(handle); }
    void Stop(int handle) override
    {
        stopped.push_back(handle);
        playing.at(handle) = false;
    }
    void StopAll() override
    {
        // Counted apart from `stopped`, so a test can tell one stop-all from a series of single
        // stops.
        ++stopAlls;
        for (size_t i = 0; i < playing.size(); ++i)
            playing[i] = false;
    }
    void Free(int) override { ++frees; }
};

class RecordingBoxes : public MessageBoxService {
public:
    // Message texts in the order they were shown; nothing appears on screen.
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

class RecordingTrace : public TraceSink {
public:
    std::vector<std::string> lines;
    void Record(std::string_view op, const std::vector<TraceValue>& args, const TraceValue& ret) override
    {
        // Builds one line per call: the operation, its arguments as JSON separated by spaces, then
        // the result, as in `PlaySoundEntry 20000 13 true -> 0`. A call without a result ends in
        // `null`.
        std::string line(op);
        for (const TraceValue& a : args) {
            line += ' ';
            AppendTraceJson(line, a);
        }
        line += " -> ";
        AppendTraceJson(line, ret);
        lines.push_back(line);
    }
};

// A dialog over a sound folder written by the test, with or without a device.
struct SoundRig {
    fixture::TempDir dir;
    TimerQueue timers;
    // Created in Start rather than with the rig, so a test writes its sound files first.
    std::unique_ptr<FileSystem> files;
    std::unique_ptr<IniService> ini;
    RecordingBoxes boxes;
    RecordingTrace trace;
    FakeAudio audio;
    // Declared last and so destroyed first, while the timers, files and fakes it was given are
    // still alive.
    std::unique_ptr<CKivDlg> dlg;

    void Wave(const std::string& name) { fixture::WriteWave(dir / ("gameresource/sound/" + name)); }
    // Writes any content under a sound name, which allows a .wav file that holds no wave data.
    void Bytes(const std::string& name, const std::string& bytes)
    {
        fixture::WriteFile(dir / ("gameresource/sound/" + name), bytes);
    }
    // Builds the dialog over the fakes, starts the music manager and then loads the sounds, so the
    // table is full on return. The rig keeps ownership of the dialog, and the reference is good
    // only as long as the rig.
    CKivDlg& Start(bool withDevice = true)
    {
        files = std::make_unique<FileSystem>(dir.path());
        ini = std::make_unique<IniService>(*files);
        Platform p;
        p.timers = &timers;
        p.files = files.get();
        p.ini = ini.get();
        p.boxes = &boxes;
        // Null stands for having no device object at all; the other silent case is a device whose
        // `available` is false.
        p.audio = withDevice ? &audio : nullptr;
        p.trace = &trace;
        dlg = std::make_unique<CKivDlg>(p);
        StartMusic(*dlg);
        LoadSounds(*dlg);
        return *dlg;
    }
    // Group and key of each entry in table order, which is also the order in which a lookup meets
    // them.
    std::vector<std::pair<int32_t, int32_t>> Keys() const
    {
        std::vector<std::pair<int32_t, int32_t>> keys;
        for (const SoundEntry& e : dlg->m_state.m_sounds)
            keys.emplace_back(e.group, e.key);
        return keys;
    }
};

// The name is split at underscores and needs at least three pieces: the second gives the group,
// the third the key, and further ones are ignored. So `x_30000_7_extra.wav` gives 30000 and 7,
// while `a_1.wav` is turned down for having only two.
TEST(SoundTable, KeysFromFileNames)
{
    struct Case {
        const char* path;
        bool loads;
        int32_t group, key;
    } cases[] = {
        {".\\gameresource\\sound\\s_20000_13.wav", true, 20000, 13},
        {".\\gameresource\\sound\\S_20000_13.WAV", true, 20000, 13},   // extension ignores case
        {".\\gameresource\\sound\\a_b_c.wav", true, 0, 0},             // not numbers: 0
        {".\\gameresource\\sound\\x_30000_7_extra.wav", true, 30000, 7},
        {".\\gameresource\\sound\\m_12x_4y.wav", true, 12, 4},         // leading digits
        {".\\gameresource\\sound\\a__5.wav", true, 0, 5},              // empty pieces count
        {".\\gameresource\\sound\\music.wav", false, 0, 0},            // one piece
        {".\\gameresource\\sound\\a_1.wav", false, 0, 0},              // two pieces
        {".\\gameresource\\sound\\s_20000_13.mp3", false, 0, 0},
        {".\\gameresource\\sound\\s_20000_13.wave", false, 0, 0},
        {".\\gameresource\\sound\\sub.d\\s_1_2", false, 0, 0},         // no extension
        {".\\gameresource\\sound\\sub\\e_9_8.Wav", true, 9, 8},
    };
    for (const Case& c : cases) {
        // Starting from -1 tells a parsed 0 from a value that was never written. When the path is
        // refused, the outputs are not checked.
        int32_t group = -1, key = -1;
        EXPECT_EQ(SoundKeysFromPath(c.path, group, key), c.loads) << c.path;
        if (c.loads) {
            EXPECT_EQ(group, c.group) << c.path;
            EXPECT_EQ(key, c.key) << c.path;
        }
    }
}

// Capital S sorts before small a, and the subfolder is listed in its place among the names. That
// gives S_20000_13, a_b_c, sub/k_30000_5 and z_20000_13; music.wav has too few pieces and
// notes.txt the wrong extension, although both hold wave data.
TEST(SoundTable, LoadsWaveFilesInListingOrderFirstMatchWins)
{
    SoundRig rig;
    rig.Wave("S_20000_13.WAV");
    rig.Wave("a_b_c.wav");
    rig.Wave("music.wav");
    rig.Wave("notes.txt");
    rig.Wave("z_20000_13.wav");   // same keys as the first: never played
    rig.Wave("sub/k_30000_5.wav");
    CKivDlg& dlg = rig.Start();

    using P = std::pair<int32_t, int32_t>;
    // The duplicate pair is kept as a fourth entry; loading does not weed out repeats.
    EXPECT_EQ(rig.Keys(), (std::vector<P>{{20000, 13}, {0, 0}, {30000, 5}, {20000, 13}}));
    EXPECT_TRUE(rig.boxes.shown.empty());
    ASSERT_EQ(rig.audio.loaded.size(), 4u);

    // The result is the index of the entry found, not the device handle. Entry 0 hides entry 3,
    // which has the same keys.
    EXPECT_EQ(PlaySoundEntry(dlg, 20000, 13, true), 0);
    EXPECT_TRUE(rig.audio.playing[0]);
    EXPECT_FALSE(rig.audio.playing[3]);
    EXPECT_EQ(StopSoundEntry(dlg, 13), 0);
    EXPECT_FALSE(rig.audio.playing[0]);
    // No entry has key 99, so both play and stop answer -1 and show no box.
    EXPECT_EQ(PlaySoundEntry(dlg, 20000, 99, false), -1);
    EXPECT_EQ(StopSoundEntry(dlg, 99), -1);

    const std::vector<std::string> expected = {
        "LoadSound \".\\\\gameresource\\\\sound\\\\S_20000_13.WAV\" -> true",
        "LoadSound \".\\\\gameresource\\\\sound\\\\a_b_c.wav\" -> true",
        "LoadSound \".\\\\gameresource\\\\sound\\\\sub\\\\k_30000_5.wav\" -> true",
        "LoadSound \".\\\\gameresource\\\\sound\\\\z_20000_13.wav\" -> true",
        "PlaySoundEntry 20000 13 true -> 0",
        "StopSoundEntry 13 -> 0",
        "PlaySoundEntry 20000 99 false -> -1",
        "StopSoundEntry 99 -> -1",
    };
    // The whole log is compared, so an extra, missing or reordered record fails too. Failed
    // lookups are recorded like successful ones.
    EXPECT_EQ(rig.trace.lines, expected);
}

// All three files share key 5 and differ only in group. They list as card (0), own (1) and s (2),
// so a stop that looked at the key alone would hit entry 0; the answer 2 shows that the group was
// matched as well.
TEST(SoundTable, StopSoundEntryOnlyStopsGroup20000AndOnlyWhatPlays)
{
    SoundRig rig;
    rig.Wave("card_30000_5.wav");
    rig.Wave("own_105_5.wav");
    rig.Wave("s_20000_5.wav");
    CKivDlg& dlg = rig.Start();

    EXPECT_EQ(PlaySoundEntry(dlg, 30000, 5, true), 0);
    EXPECT_EQ(PlaySoundEntry(dlg, 105, 5, false), 1);
    // Group 20000 key 5 is not playing: the device is not asked to stop it.
    EXPECT_EQ(StopSoundEntry(dlg, 5), 2);
    EXPECT_TRUE(rig.audio.stopped.empty());
    EXPECT_TRUE(rig.audio.playing[0]);
    EXPECT_TRUE(rig.audio.playing[1]);

    // Unlike StopSoundEntry, this reaches every group, through a single StopAll call on the
    // device.
    StopAllSounds(dlg);
    EXPECT_EQ(rig.audio.stopAlls, 1);
    EXPECT_FALSE(rig.audio.playing[0]);
    EXPECT_EQ(rig.trace.lines.back(), "StopAllSounds -> null");
}

TEST(SoundTable, BrokenFileShowsOneBoxAndPlaysNothingLater)
{
    SoundRig rig;
    rig.Wave("broken_20000_4.wav");
    rig.Wave("s_20000_6.wav");
    CKivDlg& dlg = rig.Start();

    // The box appears during loading, and the good file after the broken one is still loaded.
    EXPECT_EQ(rig.boxes.shown, std::vector<std::string>{"No find Music sound."});
    ASSERT_EQ(dlg.m_state.m_sounds.size(), 2u);
    // The broken file keeps its place in the table with -1 as its sound. Dropping it would shift
    // the indices of the entries behind it.
    EXPECT_EQ(dlg.m_state.m_sounds[0].sound, -1);
    EXPECT_EQ(rig.trace.lines[0], "LoadSound \".\\\\gameresource\\\\sound\\\\broken_20000_4.wav\" -> false");
    // Showing a box is traced as well, right after the load that caused it.
    EXPECT_EQ(rig.trace.lines[1], "MessageBox \"No find Music sound.\" -> null");

    // The entry exists, so play and stop find it; it plays nothing and says nothing.
    EXPECT_EQ(PlaySoundEntry(dlg, 20000, 4, true), 0);
    EXPECT_EQ(StopSoundEntry(dlg, 4), 0);
    // Still the one box from loading: playing the broken entry adds none.
    EXPECT_EQ(rig.boxes.shown.size(), 1u);
}

TEST(SoundTable, FailedPlayShowsItsBox)
{
    SoundRig rig;
    rig.Wave("s_20000_6.wav");
    CKivDlg& dlg = rig.Start();
    // Switched on after Start, so the entry holds a valid handle and only playing it fails.
    rig.audio.playFails = true;
    // A failed play still returns the entry's index, so the box is the sign of failure, not the
    // result.
    EXPECT_EQ(PlaySoundEntry(dlg, 20000, 6, false), 0);
    EXPECT_EQ(rig.boxes.shown, std::vector<std::string>{"播放失败"});
}

TEST(SoundTable, NoDeviceRunsSilentSayingSoOnce)
{
    // Covers both ways of having no sound: no device object, and one that reports itself
    // unavailable.
    for (bool deviceObject : {false, true}) {
        SoundRig rig;
        rig.audio.available = false;
        rig.Wave("s_20000_4.wav");
        rig.Wave("s_20000_5.wav");
        rig.Wave("s_20000_11.wav");
        // Capturing starts before the dialog is built and ends after the last sound call, so the
        // exact comparison below shows that the notice is printed once over the whole run.
        testing::internal::CaptureStderr();
        CKivDlg& dlg = rig.Start(deviceObject);
        // Listing order is name order: s_20000_11, s_20000_4, s_20000_5.
        EXPECT_EQ(PlaySoundEntry(dlg, 20000, 4, true), 1);
        EXPECT_EQ(StopSoundEntry(dlg, 4), 1);
        StopAllSounds(dlg);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(rig.boxes.shown.empty()) << "device object: " << deviceObject;
        EXPECT_EQ(err, std::string(kSilentNotice) + "\n");
        // The table is filled even without a device, so lookups return the same indices as they
        // would with sound.
        EXPECT_EQ(dlg.m_state.m_sounds.size(), 3u);
        // An unavailable device is never asked to load or stop anything.
        EXPECT_TRUE(rig.audio.loaded.empty());
        EXPECT_EQ(rig.audio.stopAlls, 0);
    }
}

// File contents are checked even when nothing can be played. The bad file brings up the usual box
// and is named on stderr; the good one is not mentioned.
TEST(SoundTable, NoDeviceStillReportsABrokenFile)
{
    SoundRig rig;
    rig.Bytes("s_20000_4.wav", "this is not a wave file");
    rig.Wave("s_20000_5.wav");
    testing::internal::CaptureStderr();
    rig.Start(false);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rig.boxes.shown, std::vector<std::string>{"No find Music sound."});
    EXPECT_NE(err.find("s_20000_4.wav"), std::string::npos);
    EXPECT_EQ(err.find("s_20000_5.wav"), std::string::npos);
}

TEST(SoundTable, ReleaseFreesEverySoundAndStopsAll)
{
    SoundRig rig;
    rig.Wave("s_20000_4.wav");
    rig.Wave("broken_20000_5.wav");
    rig.Wave("s_20000_6.wav");
    CKivDlg& dlg = rig.Start();
    PlaySoundEntry(dlg, 20000, 4, true);
    ReleaseSounds(dlg);
    // Three entries but two frees: the broken file has no device sound to give back.
    EXPECT_EQ(rig.audio.frees, 2);
    EXPECT_EQ(rig.audio.stopAlls, 1);
    EXPECT_TRUE(dlg.m_state.m_sounds.empty());
    // Releasing also clears the music manager pointer, so sound calls that need it have to come
    // before this.
    EXPECT_EQ(dlg.m_pMusic, nullptr);
}

}  // namespace
