// main/ sets the player's settings and nothing else.
#include "app/CKivDlg.h"

void Settings(CKivDlg& dlg)
{
    dlg.m_state.m_difficulty = Difficulty::Hard;
    dlg.m_state.m_strNotice = "";
}
