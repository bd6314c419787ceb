/*
 * Reads and writes the player's progress in the "setting" section of an ini file, and saves it
 * together with the field's objects. Code lists are kept as numbers joined by "_". A full save
 * gathers the keys, edits the ini text in memory and commits it with both object files as one set;
 * other paths write keys one by one. Failed saves go through one reporter, which shares a flag in
 * the game state so that the player sees a single box.
 */
#include "data/Progress.h"

#include <utility>
#include <vector>

#include "data/SavedObjects.h"
#include "data/TestIni.h"
#include "game/GameContext.h"
#include "platform/FileSet.h"
#include "platform/Files.h"
#include "platform/PlayerMessages.h"
#include "platform/IniFile.h"

namespace {

constexpr const char* kSetting = "setting";

std::string ReadSetting(GameContext& g, const std::string& path, const std::string& key)
{
    // Without a settings service the value reads as empty, the same as a missing key.
    const IniService* ini = g.platform.ini;
    return ini ? ini->GetString(path, kSetting, key, "") : std::string();
}

void AppendCodes(const std::string& text, std::vector<int32_t>& codes)
{
    // Codes are added to what the vector already holds; a caller that wants only these must clear
    // it first.
    ForEachPiece(text, '_', [&](std::string_view piece) { codes.push_back(ReadInt(piece)); });
}

}  // namespace

void ReportSaveFailure(GameContext& g, const std::string& file, const std::string& reason)
{
    // The player would otherwise believe the game was saved. One box per run is
    // enough: every later save meets the same folder.
    if (g.state.m_bSaveFailureShown)
        return;
    // Set before the box opens, so a second failure reported while it is showing does not open
    // another.
    g.state.m_bSaveFailureShown = true;
    g.MessageBox(FillTemplate(g.state.m_bClosing ? msg::kSaveFailedAtClose : msg::kSaveFailed,
                              {g.ShownPath(file), reason.empty() ? std::string(msg::kUnknownError) : reason}));
}

void ReadObtainedKinds(GameContext& g, const std::string& path, std::vector<int32_t>& codes)
{
    AppendCodes(ReadSetting(g, path, "getanimal"), codes);
}

bool AddObtainedKind(GameContext& g, const std::string& path, int32_t code)
{
    std::vector<int32_t> codes;
    ReadObtainedKinds(g, path, codes);
    for (int32_t c : codes)
        if (c == code)
            return false;
    const std::string raw = ReadSetting(g, path, "getanimal");
    // The new code is appended to the raw text: "3_7" and 12 give "3_7_12", and an empty value
    // gives "_12" with its leading empty piece. True means the code was new; a failed write is
    // reported by WriteSetting.
    WriteSetting(g, path, "getanimal", raw + "_" + std::to_string(code));
    return true;
}

bool WriteSetting(GameContext& g, const std::string& path, const std::string& key, const std::string& value)
{
    const IniService* ini = g.platform.ini;
    std::string error;
    if (ini && ini->WriteString(path, kSetting, key, value, &error))
        return true;
    ReportSaveFailure(g, path, ini ? error : "no settings service");
    return false;
}

namespace {

// An endless run is not resumed: its waves are nowhere in the pack. Its
// field is saved empty and the pass as not begun, so the next start opens on
// the collection panel with the campaign's pass, as after a lost wave.
class EndlessLeftOut {
public:
    // Whether to swap is decided once here, so the destructor undoes exactly what was done even if
    // the running flag changes meanwhile. The swap moves no records, and the objects come back on
    // every return path.
    explicit EndlessLeftOut(GameState& state) : m_state(state), m_on(state.m_endless.running)
    {
        if (m_on)
            m_kept.swap(m_state.m_objects);
    }
    ~EndlessLeftOut()
    {
        if (m_on)
            m_kept.swap(m_state.m_objects);
    }
    EndlessLeftOut(const EndlessLeftOut&) = delete;
    EndlessLeftOut& operator=(const EndlessLeftOut&) = delete;

private:
    GameState& m_state;
    bool m_on;
    std::vector<ObjectRecord> m_kept;
};

}  // namespace

void SaveProgress(GameContext& g, const std::string& path)
{
    // This test must stay ahead of the guard below: in an endless run the guard empties the pool,
    // and testing afterwards would skip the save altogether.
    if (g.state.m_objects.empty())
        return;
    const bool endless = g.state.m_endless.running;
    const EndlessLeftOut leftOut(g.state);
    // With no slots in the bar only the objects are saved; the progress keys in the ini file keep
    // their values.
    if (g.state.m_selectionBar.slots.empty()) {
        SaveObjects(g);
        return;
    }

    std::string lastsel;
    for (const PanelSlot& slot : g.state.m_selectionBar.slots) {
        if (slot.carrier || slot.kind <= 0)
            continue;
        // Carriers and slots without a positive kind are left out: kinds 4, 0 and 9 give "4_9". If
        // nothing remains, the key is not written and the earlier selection stays in the file.
        lastsel += (lastsel.empty() ? "" : "_") + std::to_string(slot.kind);
    }
    std::vector<std::pair<std::string, std::string>> keys;
    if (!lastsel.empty())
        keys.emplace_back("lastsel", lastsel);
    keys.emplace_back("passnum", std::to_string(g.state.m_nPassNum));
    keys.emplace_back("scrproc", endless ? "0" : std::to_string(g.state.m_curPass.spawns.size()));
    keys.emplace_back("money", std::to_string(g.state.m_nMoney));

    const FileSystem* files = g.platform.files;
    const IniService* ini = g.platform.ini;
    const std::string& folder = g.state.m_strDataDir;
    // The path must begin with the data folder and be longer than it, since the rest becomes the
    // file's name within the set.
    if (!files || !ini || path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) {
        // Not the data folder's own test.ini: no set to keep whole.
        SaveObjects(g);
        for (const auto& [key, value] : keys)
            WriteSetting(g, path, key, value);
        return;
    }

    // The objects, their lists and the progress keys are one save: they are
    // replaced together or not at all.
    std::string text, edited, error;
    if (!ini->ReadForEdit(path, text, &error)) {
        ReportSaveFailure(g, path, error);
        return;
    }
    for (const auto& [key, value] : keys) {
        // Each edit starts from the result of the one before, handed on by the swap. A failure
        // returns before the set is built, so the files on disk keep their old contents.
        if (!EditIniText(text, kSetting, key, value, edited, &error)) {
            ReportSaveFailure(g, path, error);
            return;
        }
        text.swap(edited);
    }
    std::string rects, actions;
    // Encoded while the guard is still in force, so an endless run gives two empty files here.
    EncodeSavedObjects(g.state, rects, actions);
    FileSet set(*files, folder);
    set.Put("grect.dat", std::move(rects));
    set.Put("gaction.dat", std::move(actions));
    set.Put(path.substr(folder.size()), std::move(text));
    std::string file;
    if (!set.Commit(&file, &error))
        ReportSaveFailure(g, file, error);
}

void ReadLastSelection(GameContext& g, std::vector<int32_t>& codes)
{
    AppendCodes(ReadSetting(g, g.state.m_strIniPath, "lastsel"), codes);
}

bool ClearSpawnProgress(GameContext& g, const std::string& path)
{
    // Unlike WriteSetting, this shows no box on failure; the caller learns of it only from the
    // result.
    return g.platform.ini && g.platform.ini->WriteString(path, "setting", "scrproc", "0");
}

void ForgetLastSelection(ProgressState& progress)
{
    progress.m_lastSel.clear();
}
