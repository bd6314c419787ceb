// The three result sequences: the pass-end sequence between two passes (one
// step per main tick), the finale after the last pass (timer 3) and the
// failure sequence after a lost pass (timer 4). Each ends back in play with
// the collection panel shown.
#include "flow/ResultSequences.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CKivDlg.h"
#include "data/ObtainedCards.h"
#include "data/Progress.h"
#include "field/ObjectPool.h"
#include "field/Panels.h"
#include "flow/Money.h"
#include "flow/SpawnSchedule.h"
#include "flow/Visitor.h"
#include "input/CardOps.h"
#include "platform/IniFile.h"
#include "sound/SoundTable.h"

namespace {

constexpr const char* kPlayBackground = ".\\gameresource\\proc\\bk1.jpg";

std::string NumberedPicture(const char* folderAndLetter, int n)
{
    char path[96];
    std::snprintf(path, sizeof path, n < 10 ? "%s0%d.jpg" : "%s%d.jpg", folderAndLetter, n);
    return path;
}

// The rewards of a won pass and of the finale never wrap: a saved fortune
// near the top of int32 stays at the largest amount instead of turning
// negative. Below that the amount is added as it stands.
void Reward(CKivDlg& dlg, int32_t amount)
{
    dlg.m_nMoney = static_cast<int32_t>(std::min<int64_t>(int64_t{dlg.m_nMoney} + amount, INT32_MAX));
}

void HideAimLine(CKivDlg& dlg)
{
    dlg.m_ctrlDraw.SetObjectHidden(dlg.m_nAimLineObj, true);
}

void ShowBannerFrame(CKivDlg& dlg, int32_t frame)
{
    CTesmarctrl1& ctrl = dlg.m_ctrlDraw;
    ctrl.SetFrameImage(ctrl.GetObjectImage(dlg.m_nBannerObj), frame);
}

// Back to choosing: the obtained kinds on the collection panel.
void RefillCollection(CKivDlg& dlg)
{
    std::vector<int32_t> codes;
    ReadObtainedKinds(dlg, dlg.m_strIniPath, codes);
    FillPanel(dlg, dlg.m_collectionPanel, CardsToShow(dlg.m_kinds, codes));
    ShowPanel(dlg, dlg.m_collectionPanel);
}

// The pass is won: advance the pass number, start the jingle or the finale,
// clear the field and put up the banner.
void PassWonStep(CKivDlg& dlg)
{
    HideAimLine(dlg);
    ShowMoney(dlg, dlg.m_nMoney, false);
    if (dlg.m_nVisitorObj > 0)
        CancelVisitor(dlg);
    dlg.m_bRewardRecorded = false;

    const int32_t n = static_cast<int32_t>(dlg.m_passes.size());
    if (dlg.m_nPassNum < 0 || dlg.m_nPassNum > n) {
        dlg.m_nPassNum = 1;
    } else {
        ++dlg.m_nPassNum;
        dlg.m_bFinaleRunning = false;
        if (dlg.m_nPassNum > n) {
            // The last pass: the finale takes over on timer 3 and the main
            // tick stays stopped until it ends; m_nSeqStep stays 1.
            if (!dlg.platform().ini ||
                !dlg.platform().ini->WriteString(dlg.m_strIniPath, "setting", "scrproc", "0"))
                dlg.MessageBox("失败");
            dlg.SetTimer(3, 100);
            dlg.m_bFinaleRunning = true;
            return;
        }
        Reward(dlg, 500);
        StopSoundEntry(dlg, 7);
        StopSoundEntry(dlg, 6);
        PlaySoundEntry(dlg, 20000, 7, true);
    }

    ClearSelection(dlg, dlg.m_selectionBar);
    ClearField(dlg);
    HidePanel(dlg, dlg.m_selectionBar, false);

    CTesmarctrl1& ctrl = dlg.m_ctrlDraw;
    const int32_t image = FindImage(dlg, 60000, 60001);
    if (dlg.m_nBannerObj == 0) {
        dlg.m_nBannerObj = ctrl.AddImageObject(0, 0, 3, 7, 6, 3, image);
    } else {
        ctrl.SetObjectImage(dlg.m_nBannerObj, image);
        ctrl.SetObjectRect(dlg.m_nBannerObj, 0, 0, 3, 7, 6, 3);
    }
    dlg.m_nSeqStep = 2;
    ctrl.RefreshView();
}

// The kind obtained for the pass just won: shown on the banner and recorded.
void RewardStep(CKivDlg& dlg)
{
    const int32_t i = dlg.m_nPassNum - 2;
    int32_t image = 0;
    if (i >= 0) {
        const int32_t g = i < static_cast<int32_t>(dlg.m_passes.size()) ? dlg.m_passes[i].enco : 0;
        image = g == 0 ? 0 : FindImage(dlg, g, 0);
        AddObtainedKind(dlg, dlg.m_strIniPath, g);
    } else {
        image = FindImage(dlg, 13, 0);
    }
    dlg.m_bRewardRecorded = true;
    dlg.m_ctrlDraw.SetObjectRect(dlg.m_nBannerObj, 2.0f, 1.5f, 3.0f, 4.0f, 3.5f, 3.0f);
    dlg.m_ctrlDraw.SetObjectImage(dlg.m_nBannerObj, image);
}

// Back to the collection panel with the next pass; returns the next delay.
int NextPassStep(CKivDlg& dlg)
{
    int delay = 300;
    dlg.m_bPlaying = false;
    // Without the panels of the pass set-up there is nothing to return to:
    // the step repeats.
    if (!dlg.m_collectionPanel.slots.empty()) {
        dlg.m_ctrlDraw.SetObjectImage(dlg.m_nBannerObj, 0);
        RefillCollection(dlg);
        SelectCurrentPass(dlg);
        delay = 50;
        dlg.m_nSeqStep = 0;
        if (!dlg.m_selectionBar.shown)
            ShowPanel(dlg, dlg.m_selectionBar);
        SaveProgress(dlg, dlg.m_strIniPath);
    }
    ClearField(dlg);
    ShowMoney(dlg, dlg.m_nMoney, true);
    HideAimLine(dlg);
    StopSoundEntry(dlg, 7);
    StopSoundEntry(dlg, 6);
    PlaySoundEntry(dlg, 20000, 6, false);
    return delay;
}

}  // namespace

int PassEndStep(CKivDlg& dlg)
{
    const int step = dlg.m_nSeqStep;
    if (step == 1) {
        PassWonStep(dlg);
        return 300;
    }
    if (step >= 2 && step <= 10) {
        ShowBannerFrame(dlg, step - 2);
        dlg.m_nSeqStep = step + 1;
        return 300;
    }
    switch (step) {
    case 11:
        RewardStep(dlg);
        dlg.m_nSeqStep = 12;
        return 2000;
    case 12:
        dlg.m_ctrlDraw.SetObjectImage(dlg.m_nBannerObj, FindImage(dlg, 60000, 60002));
        dlg.m_nSeqStep = 13;
        return 300;
    case 13:
        ShowBannerFrame(dlg, 9);
        dlg.m_nSeqStep = 14;
        return 300;
    case 14:
        ShowBannerFrame(dlg, 10);
        dlg.m_nSeqStep = 15;
        return 300;
    case 15:
        ShowBannerFrame(dlg, dlg.m_nPassNum + 9);
        dlg.m_nSeqStep = 16;
        return 2000;
    case 16:
        return NextPassStep(dlg);
    default:
        return 300;  // a step above 16 only waits
    }
}

void RecordPendingReward(CKivDlg& dlg)
{
    // Step 1 has advanced the pass number and step 11 has not yet recorded
    // the kind: the save at closing would keep the one and lose the other.
    if (dlg.m_nSeqStep < 2 || dlg.m_nSeqStep > 11 || dlg.m_bRewardRecorded)
        return;
    const int32_t i = dlg.m_nPassNum - 2;
    if (i < 0 || i >= static_cast<int32_t>(dlg.m_passes.size()))
        return;
    AddObtainedKind(dlg, dlg.m_strIniPath, dlg.m_passes[i].enco);
    dlg.m_bRewardRecorded = true;
}

void FinaleTick(CKivDlg& dlg)
{
    if (dlg.m_nVisitorObj > 0)
        CancelVisitor(dlg);
    HideAimLine(dlg);
    dlg.KillTimer(3);

    const int c = dlg.m_nFinaleFrame;
    if (c >= 1 && c <= 8) {
        if (c == 1) {
            ShowMoney(dlg, dlg.m_nMoney, false);
            ClearSelection(dlg, dlg.m_selectionBar);
            ClearField(dlg);
            HidePanel(dlg, dlg.m_selectionBar, false);
        }
        dlg.m_ctrlDraw.SetBackgroundImage(NumberedPicture(".\\gameresource\\proc\\success\\t", c));
        if (c == 1) {
            StopSoundEntry(dlg, 6);
            StopSoundEntry(dlg, 10);
            PlaySoundEntry(dlg, 20000, 10, true);
        } else if (c == 5) {
            StopSoundEntry(dlg, 10);
            StopSoundEntry(dlg, 9);
            PlaySoundEntry(dlg, 20000, 9, true);
        }
        ++dlg.m_nFinaleFrame;
        dlg.SetTimer(3, 100);
    } else if (c > 8) {
        StopSoundEntry(dlg, 9);
        StopSoundEntry(dlg, 10);
        dlg.m_nPassNum = 1;
        dlg.m_nFinaleFrame = 1;
        dlg.m_bFinaleRunning = false;
        dlg.m_bPlaying = false;
        if (!dlg.m_collectionPanel.slots.empty()) {
            dlg.m_ctrlDraw.SetBackgroundImage(kPlayBackground);
            RefillCollection(dlg);
            SelectCurrentPass(dlg);
            dlg.m_nSeqStep = 0;
            dlg.m_ctrlDraw.RefreshView();
            dlg.m_bLossRunning = false;
            dlg.SetTimer(7, 50);
        }
        if (!dlg.m_selectionBar.shown)
            ShowPanel(dlg, dlg.m_selectionBar);
        Reward(dlg, 1000);
        ShowMoney(dlg, dlg.m_nMoney, true);
    }
}

void FailureTick(CKivDlg& dlg)
{
    dlg.KillTimer(4);
    if (dlg.m_nVisitorObj > 0)
        CancelVisitor(dlg);

    const int c = dlg.m_nLossFrame;
    if (c >= 1 && c <= 5) {
        HideAimLine(dlg);
        if (c == 1) {
            ShowMoney(dlg, dlg.m_nMoney, false);
            StopSoundEntry(dlg, 6);
            PlaySoundEntry(dlg, 20000, 8, true);
            ClearSelection(dlg, dlg.m_selectionBar);
            ClearField(dlg);
            HidePanel(dlg, dlg.m_selectionBar, true);
        }
        dlg.m_ctrlDraw.SetBackgroundImage(NumberedPicture(".\\gameresource\\proc\\fail\\g", c));
        dlg.SetTimer(4, c < 5 ? 100 : 2000);
        ++dlg.m_nLossFrame;
    } else if (c == 6) {
        if (dlg.m_nVisitorObj > 0)
            CancelVisitor(dlg);
        dlg.m_bPlaying = false;
        if (!dlg.m_collectionPanel.slots.empty()) {
            dlg.m_ctrlDraw.SetBackgroundImage(kPlayBackground);
            RefillCollection(dlg);
            ShowMoney(dlg, dlg.m_nMoney, true);
            SelectCurrentPass(dlg);
            dlg.m_nSeqStep = 0;
            dlg.m_ctrlDraw.RefreshView();
            dlg.m_bLossRunning = false;
            dlg.SetTimer(7, 50);
        }
        if (!dlg.m_selectionBar.shown)
            ShowPanel(dlg, dlg.m_selectionBar);
        dlg.m_nLossFrame = 1;
        StopSoundEntry(dlg, 8);
        if (dlg.m_nMoney < 100)
            dlg.m_nMoney = 200;
        ShowMoney(dlg, dlg.m_nMoney, true);
    }
}
