#pragma once
#include <string>

class CKivDlg;
class TimerQueue;

// The whole game state as one JSON object on one line: every dialog member and
// record field under its own name, plus "t" and the running "timers".
std::string DumpState(const CKivDlg& dlg, const TimerQueue& timers);
