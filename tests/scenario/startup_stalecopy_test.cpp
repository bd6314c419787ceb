// Starting with a per-user copy of test.ini whose kinds or passes no longer
// match the pack's: the game says so once and names both files; messages
// name files as this machine spells them, while the trace keeps the paths the
// game passes.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/CKivDlg.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kPack = "[c3]\nfriend=1\nnormal=1_50\n[pass1]\ng1=201_10_1_7\n[setting]\npassnum=1\n";

struct Start {
    std::ostringstream trace;
    std::string errors;
    std::unique_ptr<HeadlessSession> session;
    Start(const fixture::GameFolder& f, int waitMs = 0)
    {
        testing::internal::CaptureStderr();
        session = std::make_unique<HeadlessSession>(fixture::Options(f, &trace));
        if (waitMs > 0)
            session->Wait(waitMs);
        errors = testing::internal::GetCapturedStderr();
    }
    size_t Count(const std::string& text, const std::string& what) const
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

TEST(StartupStaleCopy, AChangedPackIsToldOnceNamingBothFiles)
{
    fixture::GameFolder f;
    f.Write("test.ini", kPack);
    fixture::WriteFile(f.dataDir() + "/test.ini", "[c3]\nfriend=1\nnormal=1_40\n[pass1]\ng1=201_10_1_7\n");
    Start run(f, 3000);
    const std::string notice = "The game plays " + f.dataDir() + "/test.ini, copied from " + f.resources() +
                               "/test.ini on the first run; their kinds or passes now differ.";
    EXPECT_EQ(run.session->Dialog().m_state.m_strNotice.rfind(notice, 0), 0u) << run.session->Dialog().m_state.m_strNotice;
    EXPECT_EQ(run.Count(run.errors, "tesmar: " + notice), 1u) << run.errors;
    // Nothing of the game's own changes: it plays the copy, untouched.
    EXPECT_EQ(fixture::ReadFile(f.dataDir() + "/test.ini"), "[c3]\nfriend=1\nnormal=1_40\n[pass1]\ng1=201_10_1_7\n");
}

TEST(StartupStaleCopy, NoWordWhenTheyAgreeOrOnTheFirstRun)
{
    fixture::GameFolder f;
    f.Write("test.ini", kPack);
    {
        Start first(f);  // copies the pack's
        EXPECT_EQ(first.session->Dialog().m_state.m_strNotice, "");
        EXPECT_EQ(first.errors.find("The game plays"), std::string::npos) << first.errors;
    }
    // Progress moved on: the setting section is meant to differ.
    fixture::WriteFile(f.dataDir() + "/test.ini",
                       "[c3]\nfriend=1\nnormal=1_50\n[pass1]\ng1=201_10_1_7\n[setting]\npassnum=5\nmoney=7\n");
    Start second(f);
    EXPECT_EQ(second.session->Dialog().m_state.m_strNotice, "");
    EXPECT_EQ(second.errors.find("The game plays"), std::string::npos) << second.errors;
}

TEST(StartupStaleCopy, MessagesNameNativePathsAndTheTraceKeepsTheGamesOwn)
{
    fixture::GameFolder f;
    f.Write("test.ini", "[c3]\nbeataction=1_2_3\n[pass1]\n");
    f.Wave("gameresource/sound/s_20000_1.wav");
    f.Write("gameresource/sound/s_20000_2.wav", "broken");
    Start run(f, 12000);  // past the opening: the pass set-up reads test.ini
    const std::string ini = f.dataDir() + "/test.ini";
    EXPECT_NE(run.errors.find("tesmar: " + ini + ":2: [c3] beataction: odd number of pieces in \"1_2_3\""),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("tesmar: sound file " + f.resources() + "/gameresource/sound/s_20000_2.wav cannot be"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.errors.find('\\'), std::string::npos) << run.errors;

    const std::string trace = run.trace.str();
    // The box shows the native path too; the trace records the box as shown.
    EXPECT_NE(trace.find(ini + ":2: [c3] beataction"), std::string::npos) << trace.substr(0, 2000);
    EXPECT_NE(trace.find(R"("op": "LoadSound", "args": [".\\gameresource\\sound\\s_20000_2.wav"], "ret": false)"),
              std::string::npos)
        << trace.substr(0, 2000);
}

}  // namespace
