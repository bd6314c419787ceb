// The window shows its first frame from inside the start-up, once the scene
// holds its view and backdrop and before the sounds load. Nothing the game
// does may change for it: the same calls in the same order, and nothing a
// player could see changes between that frame and the end of the start-up.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CKivApp.h"
#include "app/CKivDlg.h"
#include "main/JsonlTrace.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/MessageBoxes.h"
#include "platform/NullAudio.h"
#include "platform/Timers.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "support/Fixture.h"

namespace {

class NotedBoxes : public MessageBoxService {
public:
    void Show(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// One start-up of the dialog over a game folder; `early` asks for the frame.
struct StartUp {
    std::ostringstream trace;
    NotedBoxes boxes;
    int framesAsked = 0;
    std::string traceAtFrame, backdropAtFrame;
    size_t boxesAtFrame = 0;
    uint64_t shownAtFrame = 0, shownAtEnd = 0;

    StartUp(const fixture::GameFolder& f, bool early)
    {
        TimerQueue timers;
        FileSystem files(f.resources());
        IniService ini(files);
        NullAudioDevice audio(timers);
        SdlImageDecoder images;
        JsonlTrace jsonl(trace, timers);
        Platform p;
        p.timers = &timers;
        p.files = &files;
        p.ini = &ini;
        p.boxes = &boxes;
        p.audio = &audio;
        p.images = &images;
        p.trace = &jsonl;
        p.documentsDir = f.documents();
        p.executableDir = f.resources();
        CKivApp app(p);
        testing::internal::CaptureStderr();
        CKivDlg& dlg = early ? app.InitInstance([&](CKivDlg& opened) {
            ++framesAsked;
            traceAtFrame = trace.str();
            boxesAtFrame = boxes.texts.size();
            backdropAtFrame = opened.m_ctrlDraw.Scene().backgroundFile;
            shownAtFrame = opened.m_ctrlDraw.Scene().shownVersion;
        })
                             : app.InitInstance();
        testing::internal::GetCapturedStderr();
        shownAtEnd = dlg.m_ctrlDraw.Scene().shownVersion;
        app.ExitInstance();
    }
};

TEST(StartupFirstFrame, TheBackdropShowsBeforeTheSoundsAndNothingElseChanges)
{
    // One sound of the pack is there, one is broken: its message comes after the frame.
    const struct {
        const char* name;
        bool brokenSound;
    } cases[] = {{"sounds that load", false}, {"a broken sound", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::GameFolder f;
        f.Write("test.ini", "[c3]\nfriend=1\nnormal=1_50\n[pass1]\ng1=201_10_1_7\n[setting]\npassnum=1\n");
        f.Picture("bk.jpg");
        f.Wave("gameresource/sound/game/s_20000_1.wav");
        if (c.brokenSound)
            f.Write("gameresource/sound/game/s_20000_2.wav", "RIFF, but nothing more");
        const StartUp plain(f, false);
        const StartUp early(f, true);
        EXPECT_EQ(early.framesAsked, 1);
        EXPECT_EQ(early.trace.str(), plain.trace.str());
        EXPECT_EQ(early.boxes.texts, plain.boxes.texts);
        // The frame stands between the scene's set-up and the first sound.
        EXPECT_NE(early.traceAtFrame.find("\"SetBackgroundImage\""), std::string::npos);
        EXPECT_EQ(early.traceAtFrame.find("Sound"), std::string::npos) << early.traceAtFrame;
        EXPECT_NE(early.trace.str().find("Sound", early.traceAtFrame.size()), std::string::npos);
        EXPECT_EQ(early.backdropAtFrame.empty(), false);
        EXPECT_EQ(early.boxesAtFrame, 0u);
        EXPECT_EQ(early.boxes.texts.empty(), !c.brokenSound);
        // What it drew is what the end of the start-up would draw.
        EXPECT_EQ(early.shownAtEnd, early.shownAtFrame);
    }
}

}  // namespace
