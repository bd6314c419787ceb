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

#include "data/ImageSets.h"
#include "data/ObtainedCards.h"
#include "data/Progress.h"
#include "field/Money.h"
#include "field/ObjectPool.h"
#include "field/Panels.h"
#include "flow/Endless.h"
#include "flow/PassMusic.h"
#include "flow/PassSelect.h"
#include "flow/SpawnSchedule.h"
#include "flow/Visitor.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "game/ImageTable.h"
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
void Reward(GameContext& g, int32_t amount)
{
    AddReward(g.state, amount);
}

void HideAimLine(GameContext& g)
{
    g.draw.SetObjectHidden(g.state.m_nAimLineObj, true);
}

void ShowBannerFrame(GameContext& g, int32_t frame)
{
    CTesmarctrl1& ctrl = g.draw;
    ctrl.SetFrameImage(ctrl.GetObjectImage(g.state.m_nBannerObj), frame);
}

// Back to choosing: the obtained kinds on the collection panel.
void RefillCollection(GameContext& g)
{
    std::vector<int32_t> codes;
    ReadObtainedKinds(g, g.state.m_strIniPath, codes);
    FillPanel(g, g.state.m_collectionPanel, CardsToShow(g.state.m_kinds, codes, g.state.m_blankCard));
    ShowPanel(g, g.state.m_collectionPanel);
}

// The pass is won: advance the pass number, start the jingle or the finale,
// clear the field and put up the banner.
void PassWonStep(GameContext& g)
{
    HideAimLine(g);
    ShowMoney(g, g.state.m_nMoney, false);
    if (g.state.m_nVisitorObj > 0)
        CancelVisitor(g);
    g.state.m_bRewardRecorded = false;

    const int32_t n = static_cast<int32_t>(g.state.m_passes.size());
    if (g.state.m_nPassNum < 0 || g.state.m_nPassNum > n) {
        g.state.m_nPassNum = 1;
    } else {
        ++g.state.m_nPassNum;
        g.state.m_bFinaleRunning = false;
        NotePassReached(g);
        if (g.state.m_nPassNum > n) {
            NoteCampaignWon(g);
            // The last pass: the finale takes over on timer 3 and the main
            // tick stays stopped until it ends; m_nSeqStep stays 1.
            if (!ClearSpawnProgress(g, g.state.m_strIniPath))
                g.MessageBox("失败");
            g.SetTimer(timer::kFinale, 100);
            g.state.m_bFinaleRunning = true;
            return;
        }
        Reward(g, 500);
        StopSoundEntry(g.sound, sound::kPassWonMusic);
        StopPassMusic(g);
        PlaySoundEntry(g.sound, sound::kGameGroup, sound::kPassWonMusic, true);
    }

    ClearSelection(g, g.state.m_selectionBar);
    ClearField(g);
    HidePanel(g, g.state.m_selectionBar, false);

    CTesmarctrl1& ctrl = g.draw;
    const int32_t image = FindImage(g.state, picture::kBannerGroup, picture::kBannerWon);
    if (g.state.m_nBannerObj == 0) {
        g.state.m_nBannerObj = ctrl.AddImageObject(0, 0, 3, 7, 6, 3, image);
    } else {
        ctrl.SetObjectImage(g.state.m_nBannerObj, image);
        ctrl.SetObjectRect(g.state.m_nBannerObj, 0, 0, 3, 7, 6, 3);
    }
    g.state.m_nSeqStep = 2;
    ctrl.RefreshView();
}

// The kind obtained for the pass just won: shown on the banner and recorded.
void RewardStep(GameContext& g)
{
    const int32_t i = g.state.m_nPassNum - 2;
    int32_t image = 0;
    if (i >= 0) {
        const int32_t enco = i < static_cast<int32_t>(g.state.m_passes.size()) ? g.state.m_passes[i].enco : 0;
        image = enco == 0 ? 0 : FindImage(g.state, enco, 0);
        AddObtainedKind(g, g.state.m_strIniPath, enco);
    } else {
        image = FindImage(g.state, 13, 0);
    }
    g.state.m_bRewardRecorded = true;
    g.draw.SetObjectRect(g.state.m_nBannerObj, 2.0f, 1.5f, 3.0f, 4.0f, 3.5f, 3.0f);
    g.draw.SetObjectImage(g.state.m_nBannerObj, image);
}

// Back to the collection panel with the next pass; returns the next delay.
int NextPassStep(GameContext& g)
{
    int delay = 300;
    g.state.m_bPlaying = false;
    // Without the panels of the pass set-up there is nothing to return to:
    // the step repeats.
    if (!g.state.m_collectionPanel.slots.empty()) {
        g.draw.SetObjectImage(g.state.m_nBannerObj, 0);
        RefillCollection(g);
        SelectCurrentPass(g);
        delay = 50;
        g.state.m_nSeqStep = 0;
        if (!g.state.m_selectionBar.shown)
            ShowPanel(g, g.state.m_selectionBar);
        SaveProgress(g, g.state.m_strIniPath);
    }
    ClearField(g);
    ShowMoney(g, g.state.m_nMoney, true);
    HideAimLine(g);
    StopSoundEntry(g.sound, sound::kPassWonMusic);
    StopPassMusic(g);
    PlayPassMusic(g, false);
    return delay;
}

}  // namespace

int PassEndStep(GameContext& g)
{
    const int step = g.state.m_nSeqStep;
    if (step == 1) {
        PassWonStep(g);
        return 300;
    }
    if (step >= 2 && step <= 10) {
        ShowBannerFrame(g, step - 2);
        g.state.m_nSeqStep = step + 1;
        return 300;
    }
    switch (step) {
    case 11:
        RewardStep(g);
        g.state.m_nSeqStep = 12;
        return 2000;
    case 12:
        g.draw.SetObjectImage(g.state.m_nBannerObj, FindImage(g.state, picture::kBannerGroup, picture::kBannerReward));
        g.state.m_nSeqStep = 13;
        return 300;
    case 13:
        ShowBannerFrame(g, 9);
        g.state.m_nSeqStep = 14;
        return 300;
    case 14:
        ShowBannerFrame(g, 10);
        g.state.m_nSeqStep = 15;
        return 300;
    case 15:
        ShowBannerFrame(g, PassBannerFrame(g.state.m_passes, g.state.m_nPassNum));
        g.state.m_nSeqStep = 16;
        return 2000;
    case 16:
        return NextPassStep(g);
    default:
        return 300;  // a step above 16 only waits
    }
}

void RecordPendingReward(GameContext& g)
{
    // Step 1 has advanced the pass number and step 11 has not yet recorded
    // the kind: the save at closing would keep the one and lose the other.
    if (g.state.m_nSeqStep < 2 || g.state.m_nSeqStep > 11 || g.state.m_bRewardRecorded)
        return;
    const int32_t i = g.state.m_nPassNum - 2;
    if (i < 0 || i >= static_cast<int32_t>(g.state.m_passes.size()))
        return;
    AddObtainedKind(g, g.state.m_strIniPath, g.state.m_passes[i].enco);
    g.state.m_bRewardRecorded = true;
}

void FinaleTick(GameContext& g)
{
    if (g.state.m_nVisitorObj > 0)
        CancelVisitor(g);
    HideAimLine(g);
    g.KillTimer(timer::kFinale);

    const int c = g.state.m_nFinaleFrame;
    if (c >= 1 && c <= 8) {
        if (c == 1) {
            ShowMoney(g, g.state.m_nMoney, false);
            ClearSelection(g, g.state.m_selectionBar);
            ClearField(g);
            HidePanel(g, g.state.m_selectionBar, false);
        }
        g.draw.SetBackgroundImage(NumberedPicture(".\\gameresource\\proc\\success\\t", c));
        if (c == 1) {
            StopPassMusic(g);
            StopSoundEntry(g.sound, sound::kFinaleMusic1);
            PlaySoundEntry(g.sound, sound::kGameGroup, sound::kFinaleMusic1, true);
        } else if (c == 5) {
            StopSoundEntry(g.sound, sound::kFinaleMusic1);
            StopSoundEntry(g.sound, sound::kFinaleMusic2);
            PlaySoundEntry(g.sound, sound::kGameGroup, sound::kFinaleMusic2, true);
        }
        ++g.state.m_nFinaleFrame;
        g.SetTimer(timer::kFinale, 100);
    } else if (c > 8) {
        StopSoundEntry(g.sound, sound::kFinaleMusic2);
        StopSoundEntry(g.sound, sound::kFinaleMusic1);
        g.state.m_nPassNum = 1;
        g.state.m_nFinaleFrame = 1;
        g.state.m_bFinaleRunning = false;
        g.state.m_bPlaying = false;
        if (!g.state.m_collectionPanel.slots.empty()) {
            g.draw.SetBackgroundImage(kPlayBackground);
            RefillCollection(g);
            SelectCurrentPass(g);
            g.state.m_nSeqStep = 0;
            g.draw.RefreshView();
            g.state.m_bLossRunning = false;
            g.SetTimer(timer::kMain, 50);
        }
        if (!g.state.m_selectionBar.shown)
            ShowPanel(g, g.state.m_selectionBar);
        Reward(g, 1000);
        ShowMoney(g, g.state.m_nMoney, true);
    }
}

void FailureTick(GameContext& g)
{
    g.KillTimer(timer::kFailure);
    if (g.state.m_nVisitorObj > 0)
        CancelVisitor(g);

    const int c = g.state.m_nLossFrame;
    if (c >= 1 && c <= 5) {
        HideAimLine(g);
        if (c == 1) {
            ShowMoney(g, g.state.m_nMoney, false);
            StopPassMusic(g);
            PlaySoundEntry(g.sound, sound::kGameGroup, sound::kPassLostMusic, true);
            ClearSelection(g, g.state.m_selectionBar);
            ClearField(g);
            HidePanel(g, g.state.m_selectionBar, true);
        }
        g.draw.SetBackgroundImage(NumberedPicture(".\\gameresource\\proc\\fail\\g", c));
        g.SetTimer(timer::kFailure, c < 5 ? 100 : 2000);
        ++g.state.m_nLossFrame;
    } else if (c == 6) {
        if (g.state.m_nVisitorObj > 0)
            CancelVisitor(g);
        g.state.m_bPlaying = false;
        if (!g.state.m_collectionPanel.slots.empty()) {
            g.draw.SetBackgroundImage(kPlayBackground);
            RefillCollection(g);
            ShowMoney(g, g.state.m_nMoney, true);
            SelectCurrentPass(g);
            g.state.m_nSeqStep = 0;
            g.draw.RefreshView();
            g.state.m_bLossRunning = false;
            g.SetTimer(timer::kMain, 50);
        }
        if (!g.state.m_selectionBar.shown)
            ShowPanel(g, g.state.m_selectionBar);
        g.state.m_nLossFrame = 1;
        StopSoundEntry(g.sound, sound::kPassLostMusic);
        if (g.state.m_nMoney < 100)
            SetMoney(g.state, 200);
        ShowMoney(g, g.state.m_nMoney, true);
    }
}
