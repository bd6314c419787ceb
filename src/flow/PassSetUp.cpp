// Turning the data files into a playable game: read the definitions and the
// progress, choose the pass, lay out both panels and the money counter,
// restore the saved objects, then wait for the player or resume at once.
#include "flow/PassSetUp.h"

#include <cstdint>

#include "data/ImageSets.h"
#include "data/Progress.h"
#include "data/SavedObjects.h"
#include "data/TestIni.h"
#include "field/Money.h"
#include "field/ObjectPool.h"
#include "field/PanelLayout.h"
#include "field/Panels.h"
#include "flow/PassMusic.h"
#include "game/GameContext.h"
#include "game/Ids.h"
#include "sound/SoundTable.h"

namespace {

// Step 3 and 4: the pass of m_nPassNum (the first one when out of range),
// cut to the entries that were still to come at the last save. True when
// entries were cut, which means the pass had begun.
bool ChooseCurrentPass(GameContext& g)
{
    int i = g.state.m_nPassNum - 1;
    if (i < 0 || i >= static_cast<int>(g.state.m_passes.size()))
        i = 0;
    // A test.ini without passes gives an empty pass rather than nothing.
    g.state.m_curPass = g.state.m_passes.empty() ? PassRecord{} : g.state.m_passes[static_cast<size_t>(i)];

    auto& spawns = g.state.m_curPass.spawns;
    if (g.state.m_nScrProc >= 1 && spawns.size() > static_cast<size_t>(g.state.m_nScrProc)) {
        // The schedule takes entries from the end, so the end is what was used.
        spawns.resize(static_cast<size_t>(g.state.m_nScrProc));
        return true;
    }
    return false;
}

bool EnemyAlive(const GameContext& g)
{
    for (const ObjectRecord& o : g.state.m_objects)
        if (o.isFree == 0 && o.friend_ < 0)
            return true;
    return false;
}

void ShowBar(GameContext& g)
{
    if (g.state.m_selectionBar.shown)
        return;
    ShowPanel(g, g.state.m_selectionBar);
    ShowMoney(g, g.state.m_nMoney, true);
}

// A pass left in the middle: the bar gets back the cards it had, and play
// goes on at once.
void ResumePass(GameContext& g)
{
    RestoreBarCards(g, g.state.m_lastSel);
    ShowBar(g);
    g.state.m_bPlaying = true;
    RedrawPriceLabels(g, g.state.m_selectionBar);
    ShowMoney(g, g.state.m_nMoney, true);
    StopPassMusic(g);
    StopSoundEntry(g.sound, sound::kPanelMusic);
    PlayPassMusic(g, true);
}

}  // namespace

void SetUpPass(GameContext& g, const std::string& path)
{
    // A malformed value in either reader leaves the set-up here; the caller
    // tells the player.
    LoadTestIni(g, path);
    LoadImageSets(g);

    const bool begun = ChooseCurrentPass(g);
    LayOutCollectionPanel(g);
    LayOutSelectionBar(g);

    ForgetLastSelection(g.state);
    LoadSavedObjects(g);

    if (begun || EnemyAlive(g)) {
        ResumePass(g);
        return;
    }
    ShowBar(g);
    if (!g.state.m_collectionPanel.shown)
        ShowPanel(g, g.state.m_collectionPanel);
}

void StartPlay(GameContext& g)
{
    g.state.m_bPlaying = true;
    // The pass's own loop, when the pack names one; else the one play loop.
    StopPassMusic(g);
    StopSoundEntry(g.sound, sound::kPanelMusic);
    PlayPassMusic(g, true);
}
