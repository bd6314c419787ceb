#pragma once
#include <cstdint>
struct GameContext;
struct TablesState;
struct Panel;
struct ObjectRecord;
struct SlotPos { int index = -1; float x = 0, y = 0; };
int HitSlot(const Panel& p, float x, float y);
SlotPos FindFreeSlot(const Panel& p);
SlotPos FindLockedCard(const Panel& p, int32_t kind);
int FindCardByKind(const Panel& p, int32_t kind);
int32_t PickedKind(const Panel& p);
bool CancelPick(GameContext& g, Panel& p);
bool LockSlot(GameContext& g, Panel& p, int i);
void PickCard(GameContext& g, Panel& p, int i);
void SendCard(GameContext& g, Panel& p, int i, float fromX, float fromY, float toX, float toY);
void UpdateHover(GameContext& g, Panel& p, float x, float y);
// A unit was just placed from the bar's card of `kind`: the card cools down,
// locked, and its price is paid.
void SpendPlacedCard(GameContext& g, Panel& bar, int32_t kind);
// The kind tables are all they read.
int32_t KindCoolTime(const TablesState& tables, int32_t kind);
bool RefreshKindStats(const TablesState& tables, int32_t kind, ObjectRecord& unit);
