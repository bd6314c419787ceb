#pragma once
#include <cstdint>
class CKivDlg;
// A uniform integer in [lo, hi] from the dialog's generator, computed from one
// 32-bit output in double precision the way the game always has.
int32_t RandInt(CKivDlg& dlg, int32_t lo, int32_t hi);
