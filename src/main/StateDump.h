#pragma once
#include <map>
#include <set>
#include <string>

class CKivDlg;
class TimerQueue;

// A part of the state, for a tool that reads a state every second and needs a
// few of its values (--state-keys): the top-level keys named, and for a list
// of object records the fields named, each record keeping only those.
struct StateKeys {
    std::set<std::string> keys;
    std::map<std::string, std::set<std::string>> fields;  // a key absent here keeps every field
};

// Reads a list such as "t,m_nMoney,m_objects.x1" (a key with fields after a
// dot is printed with those fields only). False with `error` naming the first
// key or field the state does not have.
bool ReadStateKeys(const std::string& list, StateKeys& keys, std::string& error);

// The whole game state as one JSON object on one line: every dialog member and
// record field under its own name, plus "t" and the running "timers". With
// `only`, just the keys and fields it names, in the same order and written
// the same way.
std::string DumpState(const CKivDlg& dlg, const TimerQueue& timers, const StateKeys* only = nullptr);
