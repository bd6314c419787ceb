#pragma once
// How the window hears that its session ends: SIGTERM (a kill, a shutdown),
// SIGINT (Ctrl+C in its terminal) and SIGHUP (its terminal closed, a logout)
// ask for the closing order, with its save, as the window's close button
// does. A second signal ends the process at once, in case the closing itself
// hangs; but one that comes while the closing save is being written waits
// for the save to end (a logout sends SIGTERM and then SIGKILL a little
// later; cutting the save short would only lose it), and a third does not.
//
// SDL would turn SIGINT and SIGTERM into a quit event of its own and leave
// SIGHUP alone; main tells it to install no handlers at all, so the runs
// without a window keep the default actions and stop at once.

// Before any SDL call: SDL installs no signal handlers of its own.
void KeepSdlOffSignals();
// The window's handlers.
void InstallQuitSignals();
// True once one of the three signals came.
bool QuitSignalled();
// The signal that came, or 0.
int QuitSignalNumber();

// Around the closing save: a second signal while it runs is held until
// EndClosingSave, which then ends the process with it.
void BeginClosingSave();
void EndClosingSave();
