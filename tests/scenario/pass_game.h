#pragma once
// A game folder with a small test.ini and the panel pictures, opened headless
// with the opening cut short: the pass set-up runs at once, as the loading
// step would run it.

#include <memory>
#include <string>

#include "app/CKivDlg.h"
#include "flow/PassSetUp.h"
#include "game/Panel.h"
#include "support/Fixture.h"

namespace passgame {

struct Point {
    double x, y;
};

inline Point Centre(const PanelSlot& s)
{
    return {s.x + s.w / 2.0, s.y + s.h / 2.0};
}

// The player's units on the field.
inline int LiveUnits(const CKivDlg& dlg)
{
    int n = 0;
    for (const ObjectRecord& o : dlg.m_state.m_objects)
        if (o.isFree == 0 && o.friend_ == 1)
            ++n;
    return n;
}

struct Game {
    fixture::GameFolder folder;
    std::unique_ptr<fixture::Run> run;

    // The pictures every pass needs: the panels' backgrounds and buttons, the
    // cover, the seven label pictures, and the cards of `kinds`.
    void Pictures(std::initializer_list<int> kinds) const
    {
        for (int key = 50001; key <= 50005; ++key)
            folder.Picture("gameresource/gameimgs/p_50000_" + std::to_string(key) + ".png");
        for (int key = 50006; key <= 50012; ++key)
            folder.Picture("gameresource/gameimgs/d_50000_" + std::to_string(key) + ".png");
        for (int kind : kinds)
            folder.Picture("gameresource/gameimgs/c_" + std::to_string(kind) + "_0.png");
    }

    // Opens the game and sets the pass up. The opening may or may not be in
    // place; stopping its timer makes the run the same either way.
    CKivDlg& Open(const std::string& ini)
    {
        folder.Write("test.ini", ini);
        run = std::make_unique<fixture::Run>(folder);
        CKivDlg& dlg = Dialog();
        dlg.KillTimer(5);
        dlg.m_state.m_nOpeningFrame = 49;
        SetUpPass(dlg, dlg.m_state.m_strIniPath);
        return dlg;
    }
    CKivDlg& Dialog() { return run->session->Dialog(); }
    HeadlessSession& Session() { return *run->session; }
    void Ticks(int n) { Session().Wait(50 * n); }
    void Press(Point p, int button = 1) { Session().Press(p.x, p.y, button); }
    void Move(Point p) { Session().Move(p.x, p.y); }
    int Image(int32_t object) { return Dialog().m_ctrlDraw.Scene().objects.at(object).image; }
    bool Traced(const std::string& op, const std::string& args)
    {
        for (const auto& line : run->TraceLines({op}))
            if (line.find("\"args\": " + args) != std::string::npos)
                return true;
        return false;
    }
};

}  // namespace passgame
