// Opening the dialog: the per-user data folder, the first-run copy, the view,
// the control settings, the timers and the opening values.
#include <filesystem>
#include <iostream>

#include "app/CKivDlg.h"
#include "data/StaleCopy.h"
#include "game/CursorFiles.h"
#include "game/Ids.h"
#include "platform/FileSet.h"
#include "platform/PlayerMessages.h"
#include "platform/Files.h"
#include "platform/Timers.h"
#include "sound/SoundTable.h"

namespace {

// Without a usable documents folder the progress goes into the game's own
// folder, as it always did; the player is told once where to find it.
void TellWhereProgressIsKept(CKivDlg& dlg, const std::string& why)
{
    std::error_code ec;
    const std::string here = std::filesystem::absolute(dlg.platform().files->NativePath("."), ec).lexically_normal();
    dlg.MessageBox(FillTemplate(msg::kProgressKeptHere, {here, why}));
}

std::string WhyNotTheDocuments(CKivDlg& dlg, const std::optional<std::string>& docs)
{
    return docs ? FillTemplate(msg::kFolderUnusable, {dlg.platform().files->NativePath(*docs + "\\Tesmar3DSet")})
                : std::string(msg::kNoDocumentsFolder);
}

// The copy was made on an earlier run and is all the game reads; a modder who
// has since mended the pack's test.ini would otherwise chase errors that are
// gone. Told once, at the start: on standard error and by the window.
void TellOfAStaleCopy(CKivDlg& dlg)
{
    const std::optional<std::string> notice = CheckStaleCopy(*dlg.platform().files, ".\\test.ini", dlg.m_state.m_strIniPath);
    if (!notice)
        return;
    std::cerr << "tesmar: " << *notice << '\n';
    dlg.m_state.m_strNotice = *notice;
}

// A save cut short by a crash or a full disk is made whole at the start: the
// new one when it was complete on the disk, the old one otherwise.
void FinishInterruptedSave(CKivDlg& dlg)
{
    const FileSetRecovery r =
        RecoverFileSet(*dlg.platform().files, dlg.m_state.m_strDataDir, {"test.ini", "grect.dat", "gaction.dat"});
    const std::string folder = dlg.platform().files->NativePath(dlg.m_state.m_strDataDir);
    if (r.outcome == FileSetRecovery::Outcome::Damaged)
        dlg.MessageBox(FillTemplate(msg::kSaveInterrupted, {folder, r.detail}));
    else if (r.outcome == FileSetRecovery::Outcome::Unfinished)
        dlg.MessageBox(FillTemplate(msg::kSaveUnfinished, {folder, r.detail}));
}

void PrepareDataFolder(CKivDlg& dlg)
{
    const FileSystem& files = *dlg.platform().files;
    const auto& docs = dlg.platform().documentsDir;
    bool ok = false;
    if (docs) {
        dlg.m_state.m_strDataDir = *docs + "\\Tesmar3DSet\\";
        ok = files.IsFolder(dlg.m_state.m_strDataDir) || files.CreateFolder(dlg.m_state.m_strDataDir);
    }
    if (!ok) {
        dlg.m_state.m_strDataDir = ".\\";
        TellWhereProgressIsKept(dlg, WhyNotTheDocuments(dlg, docs));
    }
    dlg.m_state.m_strIniPath = dlg.m_state.m_strDataDir + "test.ini";
    FinishInterruptedSave(dlg);

    // First run: copy the installation's data files (a file missing there is
    // skipped). An existing per-user test.ini means nothing is copied at all.
    // The three are copied as one set, so an interrupted copy is made again
    // whole next time. A copy that fails (a full disk) would leave a game with
    // no kinds and no passes: the game's own folder is played instead, as when
    // the documents folder cannot be used, and the player is told why.
    if (!files.FileExists(dlg.m_state.m_strIniPath)) {
        FileSet copy(files, dlg.m_state.m_strDataDir);
        for (const char* name : {"test.ini", "grect.dat", "gaction.dat"}) {
            std::string bytes;
            if (files.ReadWhole(std::string(".\\") + name, bytes))
                copy.Put(name, std::move(bytes));
        }
        std::string file, error;
        const bool copied = copy.Commit(&file, &error);
        if (!copied && dlg.m_state.m_strDataDir != ".\\") {
            const std::string why = FillTemplate(
                msg::kFirstCopyFailed, {files.NativePath(dlg.m_state.m_strDataDir.substr(0, dlg.m_state.m_strDataDir.size() - 1)),
                                        files.NativePath(file), error.empty() ? msg::kUnknownError : error});
            dlg.m_state.m_strDataDir = ".\\";
            dlg.m_state.m_strIniPath = ".\\test.ini";
            TellWhereProgressIsKept(dlg, why);
        }
    } else if (dlg.m_state.m_strDataDir != ".\\") {
        TellOfAStaleCopy(dlg);
    }
}

void FitView(CTesmarctrl1& ctrl)
{
    const double a1[3] = {0, 0, 0}, a2[3] = {-0.2001, -0.2001, -0.2001};
    const double b1[3] = {7.9999, 5.9999, 4.9999}, b2[3] = {8, 6.2, 5};
    const int32_t first = ctrl.AddBox(a1, a2);
    const int32_t second = ctrl.AddBox(b1, b2);
    ctrl.ZoomExtents();
    ctrl.DeleteEntity(first);
    ctrl.DeleteEntity(second);
}

}  // namespace

bool CKivDlg::OnInitDialog(const std::function<void()>& sceneReady)
{
    PrepareDataFolder(*this);
    FitView(m_ctrlDraw);

    m_ctrlDraw.SetOption411(true);
    m_ctrlDraw.SetOption419(true);
    m_ctrlDraw.SetOption390(1);
    m_ctrlDraw.SetLayerWidth("0", 2.0);
    m_ctrlDraw.SetLayerColor("0", m_ctrlDraw.MakeColor(150, 150, 150));
    m_ctrlDraw.SetOption168(m_ctrlDraw.MakeColor(100, 200, 200));
    m_ctrlDraw.SetOption157(0, m_ctrlDraw.MakeColor(150, 150, 150), 3.0);
    SetTimer(timer::kStartUp, 3000);
    m_ctrlDraw.SetOption403(1);
    m_ctrlDraw.SetOption73(false);
    m_ctrlDraw.SetOption451(1);
    m_ctrlDraw.SetOption429(0.0001);

    // The one file looked for beside the executable rather than in the game's folder.
    const std::string background = m_platform.executableDir + "\\bk.jpg";
    if (m_platform.files->FileExists(background))
        m_ctrlDraw.SetBackgroundImage(background);

    SetTimer(timer::kMain, 50);
    m_ctrlDraw.SetOption314(true);

    m_state.m_fVisitorX1 = m_state.m_fVisitorY1 = m_state.m_fVisitorX2 = m_state.m_fVisitorY2 = 0.0f;
    m_state.m_nOpeningFrame = m_state.m_nLossFrame = m_state.m_nFinaleFrame = 1;
    m_state.m_nSeqStep = m_state.m_nBannerObj = 0;
    m_state.m_bPlaying = m_state.m_bLossRunning = m_state.m_bFinaleRunning = false;
    m_state.m_nMoney = 500;
    m_state.m_nMoneyImage = m_state.m_nMoneyObj = 0;
    m_state.m_nShakeSign = m_state.m_nVisitorGateCount = m_state.m_nBonusGateCount = 0;
    m_state.m_nVisitorObj = m_state.m_nVisitorImage = m_state.m_nVisitorPhase = 0;
    m_state.m_nAimLineObj = 0;

    if (sceneReady)
        sceneReady();
    StartMusic(m_soundTable);
    LoadSounds(m_soundTable);

    SetTimer(timer::kOpening, 200);
    m_ctrlDraw.SetOption155(true);
    m_ctrlDraw.SetCursorFile(kCursorNormal);

    m_state.m_bVisitorCursor = false;
    m_state.m_nVisitorVariant = 0;
    m_state.m_bClickUsed = false;
    return true;
}
