#pragma once
// A small campaign for the pass select, the difficulty and the endless
// waves: enemies that fall at their first step (hit points below 0), so a
// pass is won as soon as its last enemy came, and a card to start with.

#include <sstream>
#include <string>

#include "data/KeyTable.h"
#include "field/Panels.h"
#include "game/Panel.h"
#include "scenario/pass_game.h"
#include "support/Fixture.h"

namespace modes {

using passgame::Centre;
using passgame::Game;
using passgame::Point;

// Kind 3 is the player's card; 8 and 12 are the rewards of passes 1 and 2;
// 201 falls at its first step, 202 walks to the fence with 40 hit points.
inline std::string Campaign(const std::string& settingLines, int passes = 3)
{
    std::string ini = "[c3]\nfriend=1\ncreatestar=51\ncreatetime=1\nnormal=1_50\ndestroy=1_50\n"
                      "[c8]\nfriend=1\ncreatestar=10\ncreatetime=1\nnormal=1_50\ndestroy=1_50\n"
                      "[c12]\nfriend=1\ncreatestar=10\ncreatetime=1\nnormal=1_50\ndestroy=1_50\n"
                      "[c201]\nfriend=-1\nantibeat=-1\ntimeunit=0\ndestroy=1_50\nnormal=1_50\n";
    const int encos[] = {8, 12, 0};
    for (int p = 1; p <= passes; ++p)
        ini += "[pass" + std::to_string(p) + "]\ng1=201_" + std::to_string(5 * p) + "_3_10\nenco=" +
               std::to_string(encos[(p - 1) % 3]) + "\n";
    return ini + "[setting]\ngetanimal=_3\npassnum=1\nscrproc=0\nmoney=200\n" + settingLines;
}

inline void ModePictures(const Game& g)
{
    g.Pictures({3, 8, 12, 201});
    for (int key : {50030, 50031, 50033})
        g.folder.Picture("gameresource/gameimgs/ui_50000_" + std::to_string(key) + ".png");
    g.folder.Picture("gameresource/gameimgs/d_50000_50032.png");
}

inline int SlotOfKind(const Panel& p, int kind, int role = 0)
{
    for (size_t i = 0; i < p.slots.size(); ++i)
        if (!p.slots[i].carrier && p.slots[i].role == role && (role != 0 || p.slots[i].kind == kind))
            return static_cast<int>(i);
    return -1;
}

// Sends card 3 up to the bar when it is not there yet.
inline void ChooseCard(Game& g)
{
    CKivDlg& dlg = g.Dialog();
    for (const PanelSlot& s : dlg.m_state.m_selectionBar.slots)
        if (!s.carrier && s.kind == 3)
            return;
    const int card = SlotOfKind(dlg.m_state.m_collectionPanel, 3);
    ASSERT_GE(card, 0);
    g.Press(Centre(dlg.m_state.m_collectionPanel.slots[card]));
    g.Ticks(10);
}

// Starts the pass with card 3 and plays until the collection panel is back.
inline void WinPass(Game& g)
{
    CKivDlg& dlg = g.Dialog();
    ASSERT_NO_FATAL_FAILURE(ChooseCard(g));
    g.Press(Centre(dlg.m_state.m_collectionPanel.slots[SlotOfKind(dlg.m_state.m_collectionPanel, 0, 1)]));
    ASSERT_TRUE(dlg.m_state.m_bPlaying);
    for (int i = 0; i < 600 && !dlg.m_state.m_collectionPanel.shown; ++i)
        g.Ticks(2);
    ASSERT_TRUE(dlg.m_state.m_collectionPanel.shown) << "the pass was won and the panel came back";
    g.Ticks(10);
}

inline Point CentreOf(const ButtonBox& b)
{
    return {b.x + b.w / 2.0, b.y + b.h / 2.0};
}

// A value of the setting section of the per-user test.ini, "" when absent.
inline std::string Progress(const Game& g, const std::string& key)
{
    std::istringstream in(fixture::ReadFile(g.folder.dataDir() + "/test.ini"));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return "";
}

}  // namespace modes
