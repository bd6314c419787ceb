/*
 * Reads facts for the window straight out of the dialog's state, through const references, so
 * asking changes nothing. Kind texts come from the ini file instead: they are loaded into a map by
 * kind code, and the caller passes that map back in when it asks for the card under a point. The
 * card queries walk the panels' slots and skip carriers, slots of another role and slots without a
 * kind.
 */
#include "main/GameFacts.h"

#include "app/CKivDlg.h"
#include "data/KeyTable.h"
#include "field/Panels.h"
#include "platform/IniFile.h"
#include "platform/sdl/PlayerTexts.h"

namespace {

bool Inside(const PanelSlot& s, double x, double y)
{
    // The edges are excluded, so a point exactly on the border two touching slots share lies in
    // neither.
    return s.x < x && x < s.x + s.w && s.y < y && y < s.y + s.h;
}

}  // namespace

KindTexts ReadKindTexts(const IniService& ini, const std::string& iniPath, bool chinese)
{
    KindTexts texts;
    const IniDocument doc = ini.Load(iniPath);
    for (const IniSection& section : doc.sections) {
        if (ClassifySection(section.name) != SectionKind::Kind)
            continue;
        const int32_t code = SectionCode(section.name);
        if (texts.count(code))
            continue;
        KindText english, zh;
        for (const IniKey& key : section.keys) {
            if (!IsDescriptionKey(key.name))
                continue;
            // The key's length tells the four names apart: name has 4 letters, about 5, name_zh 7
            // and about_zh 8. More than 5 therefore means Chinese, and 4 or 7 means the name.
            KindText& t = key.name.size() > 5 ? zh : english;
            (key.name.size() == 4 || key.name.size() == 7 ? t.name : t.about) = key.value;
        }
        // Merged field by field, so a kind with only name_zh keeps its English about.
        if (chinese) {
            if (!zh.name.empty())
                english.name = zh.name;
            if (!zh.about.empty())
                english.about = zh.about;
        }
        texts[code] = english;
    }
    return texts;
}

PlayFacts ReadPlayFacts(const CKivDlg& dlg)
{
    PlayFacts f;
    f.playing = dlg.m_state.m_bPlaying;
    f.passNum = dlg.m_state.m_nPassNum;
    f.enemiesToCome = static_cast<int>(dlg.m_state.m_curPass.spawns.size());
    return f;
}

bool AlmanacButtonShown(const CKivDlg& dlg)
{
    return dlg.m_state.m_collectionPanel.shown && !dlg.m_state.m_bPlaying;
}

std::optional<CardFacts> CardUnder(const CKivDlg& dlg, const KindTexts& texts, double x, double y)
{
    // The collection panel is searched first, so its card wins where both panels have one under
    // the point.
    for (const Panel* panel : {&dlg.m_state.m_collectionPanel, &dlg.m_state.m_selectionBar}) {
        if (!panel->shown)
            continue;
        for (const PanelSlot& s : panel->slots) {
            if (s.carrier || s.role != 0 || s.kind <= 0 || !Inside(s, x, y))
                continue;
            CardFacts c;
            c.kind = s.kind;
            c.price = KindPrice(dlg.m_state, s.kind);
            c.box = {s.x, s.y, s.w, s.h};
            const auto t = texts.find(s.kind);
            c.name = t != texts.end() && !t->second.name.empty() ? t->second.name : FillTemplate(TR("Kind {1}"), {std::to_string(s.kind)});
            if (t != texts.end())
                c.about = t->second.about;
            return c;
        }
    }
    return std::nullopt;
}

std::vector<CardBox> UnplayableCards(const CKivDlg& dlg)
{
    std::vector<CardBox> boxes;
    const Panel& bar = dlg.m_state.m_selectionBar;
    if (!bar.shown || dlg.m_state.m_collectionPanel.shown)
        return boxes;
    // The mirror of the press's own test: a card is picked when it is not
    // locked and its price is within the money.
    for (const PanelSlot& s : bar.slots)
        if (!s.carrier && s.role == 0 && s.kind > 0 && (s.locked || s.price > dlg.m_state.m_nMoney))
            boxes.push_back({s.x, s.y, s.w, s.h});
    return boxes;
}
