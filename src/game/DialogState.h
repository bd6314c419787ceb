#pragma once
// The part of the state that the dialog (app/) writes itself: the closing
// order and what it has to tell the player.

#include <string>

struct DialogState {
    bool m_bClosing = false;           // the closing order has begun: no play follows a report
    std::string m_strNotice;           // a line for the window to show the player; empty: none
};
