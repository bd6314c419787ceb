// Placeholder: filled in by the headless runner's work.
#include "main/StateDump.h"

#include "app/CKivDlg.h"
#include "platform/Timers.h"

std::string DumpState(const CKivDlg& dlg, const TimerQueue& timers)
{
    return "{\"t\": " + std::to_string(timers.Now()) + ", \"m_nMoney\": " + std::to_string(dlg.m_nMoney) + "}";
}
