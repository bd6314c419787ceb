#pragma once
// The main dialog: it owns every piece of game state for the life of the
// process and receives every timer tick and mouse event. Behaviour lives in
// the routines of the subsystem folders; this class holds the state and wires
// the events to them.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/ObjectRecord.h"
#include "data/OldRules.h"
#include "draw/CTesmarctrl1.h"
#include "field/Panel.h"
#include "platform/Platform.h"
#include "sound/SoundEntry.h"

struct MusicManager;

// A keyboard or wheel message on its way to the dialog.
struct WindowMessage {
    enum class Kind { KeyDown, Wheel, Other };
    Kind kind = Kind::Other;
    int key = 0;         // virtual-key code: 0x0D Enter, 0x1B Escape, 0x2E Delete, 'A'..'Z'
    bool ctrl = false;
};

class CKivDlg {
public:
    explicit CKivDlg(const Platform& platform);
    ~CKivDlg();
    CKivDlg(const CKivDlg&) = delete;
    CKivDlg& operator=(const CKivDlg&) = delete;

    // Window messages and events (the wiring of the dialog).
    bool OnInitDialog();
    void OnDestroy();
    void OnTimer(int id);
    // True when the message was swallowed or handed on without the dialog's
    // own keyboard processing (so it can never close the dialog).
    bool PreTranslateMessage(const WindowMessage& msg);
    void OnMouseMoveCtrl(int16_t button, int16_t shift, int32_t x, int32_t y, double sx, double sy, double sz);
    void OnMouseDownCtrl(int16_t button, int16_t shift, int32_t x, int32_t y, double sx, double sy, double sz);
    void OnMouseUpCtrl(int16_t button, int16_t shift, int32_t x, int32_t y, double sx, double sy, double sz);

    // Platform calls, traced.
    void SetTimer(int id, int ms);
    void KillTimer(int id);
    void MessageBox(const std::string& text);
    const Platform& platform() const { return m_platform; }

    // --- State, in the order the dialog declares it ---
    std::string m_strDataDir;   // per-user data folder, game-style, ends with "\"
    std::string m_strIniPath;
    bool m_bClickUsed = false;
    int32_t m_nAimLineObj = 0;
    ObjectRecord m_cannon;
    ObjectRecord m_seed;
    ObjectRecord m_bonusItem;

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
    std::mt19937 m_rng;
    std::vector<SoundEntry> m_sounds;
    std::vector<ObjectRecord> m_kinds;
    std::vector<ObjectRecord> m_objects;
    std::vector<ImageEntry> m_images;
    std::vector<PassRecord> m_passes;
    CTesmarctrl1 m_ctrlDraw;
    std::unique_ptr<MusicManager> m_pMusic;

    // Our own additions.
    bool m_bSaveFailureShown = false;  // a failed save is reported once per run
    bool m_bRewardRecorded = false;    // step 11 of the current pass-end sequence has run
    OldRules m_oldRules;               // all off: tests switch one on to compare

private:
    Platform m_platform;
};
