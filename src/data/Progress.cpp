#include "data/Progress.h"

#include "data/SavedObjects.h"
#include "data/TestIni.h"
#include "game/GameContext.h"
#include "platform/IniFile.h"

namespace {

constexpr const char* kSetting = "setting";

std::string ReadSetting(GameContext& g, const std::string& path, const std::string& key)
{
    const IniService* ini = g.platform.ini;
    return ini ? ini->GetString(path, kSetting, key, "") : std::string();
}

void AppendCodes(const std::string& text, std::vector<int32_t>& codes)
{
    ForEachPiece(text, '_', [&](std::string_view piece) { codes.push_back(ReadInt(piece)); });
}

}  // namespace

void ReportSaveFailure(GameContext& g, const std::string& file, const std::string& reason)
{
    // The player would otherwise believe the game was saved. One box per run is
    // enough: every later save meets the same folder.
    if (g.state.m_bSaveFailureShown)
        return;
    g.state.m_bSaveFailureShown = true;
    g.MessageBox("The game could not be saved to " + file + ": " +
                   (reason.empty() ? std::string("unknown error") : reason) +
                   ". You can keep playing, but progress since the last save will be lost when the game closes.");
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

void SaveProgress(GameContext& g, const std::string& path)
{
    if (g.state.m_objects.empty())
        return;
    SaveObjects(g);
    if (g.state.m_selectionBar.slots.empty())
        return;

    std::string lastsel;
    for (const PanelSlot& slot : g.state.m_selectionBar.slots) {
        if (slot.carrier || slot.kind <= 0)
            continue;
        lastsel += (lastsel.empty() ? "" : "_") + std::to_string(slot.kind);
    }
    if (!lastsel.empty())
        WriteSetting(g, path, "lastsel", lastsel);

    WriteSetting(g, path, "passnum", std::to_string(g.state.m_nPassNum));
    WriteSetting(g, path, "scrproc", std::to_string(g.state.m_curPass.spawns.size()));
    WriteSetting(g, path, "money", std::to_string(g.state.m_nMoney));
}

void ReadLastSelection(GameContext& g, std::vector<int32_t>& codes)
{
    AppendCodes(ReadSetting(g, g.state.m_strIniPath, "lastsel"), codes);
}
