#pragma once
// The game's state as plain data: every member the dialog has always held,
// under its own name and in its own order, with no behaviour and no platform.
// The dialog owns one; the routines reach it through the game context.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/BonusItemState.h"
#include "game/CannonState.h"
#include "game/Difficulty.h"
#include "game/Endless.h"
#include "game/KindRoles.h"
#include "game/ObjectRecord.h"
#include "game/Panel.h"
#include "game/PassSelect.h"
#include "game/PoolIndex.h"
#include "game/Shovel.h"
#include "sound/SoundEntry.h"

struct GameState {
    std::string m_strDataDir;   // per-user data folder, game-style, ends with "\"
    std::string m_strIniPath;
    bool m_bClickUsed = false;
    int32_t m_nAimLineObj = 0;
    CannonState m_cannon;
    SeedState m_seed;
    BonusItemState m_bonusItem;

    // Flow state.
    bool m_bVisitorCursor = false;
    int32_t m_nShakeSign = 0;
    int32_t m_nVisitorGateCount = 0;
    int32_t m_nBonusGateCount = 0;
    int32_t m_nVisitorObj = 0;
    int32_t m_nVisitorImage = 0;
    int32_t m_nVisitorPhase = 0;
    int32_t m_nVisitorVariant = 0;
    float m_fVisitorX1 = 0, m_fVisitorY1 = 0, m_fVisitorX2 = 0, m_fVisitorY2 = 0;
    int32_t m_nMoney = 500;
    int32_t m_nMoneyImage = 0;
    int32_t m_nMoneyObj = 0;
    bool m_bFinaleRunning = false;
    int32_t m_nFinaleFrame = 1;
    bool m_bLossRunning = false;
    int32_t m_nLossFrame = 1;
    int32_t m_nOpeningFrame = 1;
    bool m_bPlaying = false;

    PassRecord m_curPass;
    int32_t m_nBannerObj = 0;
    int32_t m_nSeqStep = 0;
    float m_fMouseX = 0, m_fMouseY = 0;
    std::vector<int32_t> m_obtained;
    std::vector<int32_t> m_lastSel;  // the "lastsel" restore list of the pass set-up
    int32_t m_nPassNum = 1;
    int32_t m_nScrProc = 0;
    Panel m_selectionBar;
    Panel m_collectionPanel;
    std::mt19937 m_rng{5489u};       // the one random source of every decision
    std::vector<SoundEntry> m_sounds;
    std::vector<ObjectRecord> m_kinds;
    std::vector<ObjectRecord> m_objects;
    std::vector<ImageEntry> m_images;
    std::vector<PassRecord> m_passes;

    // Our own additions.
    bool m_bSaveFailureShown = false;  // a failed save is reported once per run
    bool m_bClosing = false;           // the closing order has begun: no play follows a report
    bool m_bRewardRecorded = false;    // step 11 of the current pass-end sequence has run
    PoolIndex m_poolIndex;             // answers the combat searches during a pass over the pool
    std::string m_strNotice;           // a line for the window to show the player; empty: none
    KindRoles m_kindRoles;             // kinds that state their creature or wall role in test.ini
    ShovelState m_shovel;              // off unless the pack's setting section turns it on
    PassSelectState m_passSelect;      // off unless the pack's setting section turns it on
    EndlessState m_endless;            // off unless the pack's setting section turns it on
    Difficulty m_difficulty = Difficulty::Normal;  // the player's setting; Normal plays the pack as it is
};
