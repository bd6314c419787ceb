#include <gtest/gtest.h>

#include "app/CKivDlg.h"
#include "data/TestIni.h"
#include "support/Fixture.h"

namespace {

// A modder's slip in test.ini reaches the player as the framework's message,
// followed by the line that holds it, once the opening hands over to the set-up.
TEST(DataSetUpScenario, AMalformedValueIsReportedWithItsLine)
{
    fixture::GameFolder folder;
    folder.Write("test.ini", "[c201]\nnormal=1_100\nbeataction=1_2_3\n[pass1]\ng1=201_10_1_7\n[setting]\npassnum=1\n");
    fixture::Run run(folder);
    run.session->Wait(30000);
    const auto boxes = run.TraceLines({"MessageBox"});
    ASSERT_EQ(boxes.size(), 1u) << run.traceText.str().substr(0, 2000);
    EXPECT_NE(boxes[0].find(kInvalidArgumentText), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("test.ini:3: [c201] beataction: odd number of pieces in \\\"1_2_3\\\""), std::string::npos)
        << boxes[0];
    // The kind being read is lost; nothing after it was read.
    EXPECT_TRUE(run.session->Dialog().m_state.m_kinds.empty());
    EXPECT_TRUE(run.session->Dialog().m_state.m_passes.empty());
    // Close while the trace text still exists (fixture::Run destroys it before the session).
    run.session->Close();
}

}  // namespace
