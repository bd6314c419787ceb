/*
 * Turns the kinds of the game state into the almanac page and keeps two memories in WindowSide:
 * the enemies met and the units owned. The page is built afresh for a given time, so its pictures
 * move without any stored animation state. The enemies met are read from the progress file once,
 * on first need, and both the page and the noting of new enemies go through that one list. New
 * units are found by comparing the collection with the remembered one, and each is announced by a
 * queued notice.
 */
#include "main/AlmanacView.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>

#include "app/CKivDlg.h"
#include "data/SeenKinds.h"
#include "game/ImageTable.h"
#include "main/GameWindow.h"
#include "main/WindowSide.h"
#include "platform/PlayerMessages.h"
#include "platform/sdl/PlayerTexts.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

std::string Number(int32_t n)
{
    return std::to_string(n);
}

std::string OneDecimal(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Reads the file on the first call only and afterwards returns the list in WindowSide, which
// NoteEnemiesMet extends in place. The reference stays bound to that list, so callers see later
// additions.
const std::vector<int32_t>& Seen(const WindowParts& parts)
{
    WindowSide& side = parts.side;
    if (!side.seenRead) {
        side.seenRead = true;
        side.seenEnemies = ReadSeenEnemies(parts.ini, parts.dlg.m_state.m_strIniPath);
    }
    return side.seenEnemies;
}

// The picture a kind shows at `now`: its idle (or walking) frames in turn,
// each for its own time.
int32_t PictureAt(const CKivDlg& dlg, int32_t code, uint64_t now)
{
    const ObjectRecord* kind = nullptr;
    for (const ObjectRecord& k : dlg.m_state.m_kinds)
        if (k.code == code) {
            kind = &k;
            break;
        }
    // A known kind without frames shows its picture 1; an unknown code gives 0.
    if (!kind || kind->normal.empty())
        return kind ? FindImage(dlg.m_state, code, 1) : 0;
    // Each frame counts for at least 50 ms, so total is above zero and the modulo below is
    // defined.
    int64_t total = 0;
    for (const PairEntry& f : kind->normal)
        total += std::max(50, f.value);
    // With frames of 100 and 30 the cycle is 100 + 50 = 150. At now = 1300, t is 100; the first
    // frame takes it to 0, which is not yet negative, and the second to -50, so the second is
    // shown.
    int64_t t = int64_t(now % uint64_t(total));
    for (const PairEntry& f : kind->normal) {
        t -= std::max(50, f.value);
        if (t < 0)
            return FindImage(dlg.m_state, code, f.key);
    }
    return FindImage(dlg.m_state, code, kind->normal.back().key);
}

}  // namespace

std::vector<std::string> FigureLines(const AlmanacEntry& e)
{
    const KindFigures& f = e.figures;
    std::vector<std::string> lines;
    // Price and rest belong to cards, so enemies go without them.
    if (!e.enemy) {
        lines.push_back(FillTemplate(TR("Price: {1}"), {Number(f.price)}));
        lines.push_back(FillTemplate(TR("Card rests: {1} s"), {Number(f.coolDownSeconds)}));
    }
    lines.push_back(FillTemplate(TR("Hit points: {1}"), {Number(f.hitPoints)}));
    // The count is shown only above one hit: damage 20 with 3 hits reads "20 x 3", with 1 hit just
    // "20".
    if (f.attacks && f.damage != 0)
        lines.push_back(f.hitsPerAttack > 1
                            ? FillTemplate(TR("Damage: {1} x {2}"), {Number(f.damage), Number(f.hitsPerAttack)})
                            : FillTemplate(TR("Damage: {1}"), {Number(f.damage)}));
    if (f.attacks && f.reach > 0 && !e.enemy)
        lines.push_back(FillTemplate(TR("Reach: {1} cells"), {Number(f.reach)}));
    if (f.walks && f.secondsPerCell > 0)
        lines.push_back(FillTemplate(TR("Speed: a cell in {1} s"), {OneDecimal(f.secondsPerCell)}));
    if (!e.enemy && f.attacks) {
        // A feed price of zero or less marks a unit that needs no feeding.
        if (f.feedPrice > 0) {
            lines.push_back(FillTemplate(TR("Shots before hungry: {1}"), {Number(f.shots)}));
            lines.push_back(FillTemplate(TR("Price of a feed: {1}"), {Number(f.feedPrice)}));
        } else {
            lines.push_back(TR("Never needs feeding"));
        }
    }
    return lines;
}

int AlmanacCount(const WindowParts& parts)
{
    return int(AlmanacEntries(parts.dlg.m_state, Seen(parts)).size());
}

OverlayAlmanac BuildAlmanac(const WindowParts& parts, uint64_t now)
{
    OverlayAlmanac page;
    page.title = TR("Almanac");
    page.close = TR("Close");
    page.hint = TR("Arrows or a click choose a kind; Esc or any other key closes.");
    const std::vector<AlmanacEntry> entries = AlmanacEntries(parts.dlg.m_state, Seen(parts));
    const SceneModel& scene = parts.dlg.m_ctrlDraw.Scene();
    for (const AlmanacEntry& e : entries) {
        const int32_t image = PictureAt(parts.dlg, e.code, now);
        // Unmet kinds get a tile too, so tiles and entries share the same indexes and
        // page.selected fits both.
        page.tiles.push_back({parts.window.Renderer().TextureOfImage(scene, image), !e.met, e.enemy});
    }
    // This return must precede the clamp, whose upper bound would be -1 for an empty list.
    if (entries.empty())
        return page;
    // The stored choice may lie outside the list: 9 among 4 entries selects 3. The stored value
    // itself is left as it is.
    page.selected = std::clamp(parts.side.almanacChosen, 0, int(entries.size()) - 1);
    const AlmanacEntry& chosen = entries[size_t(page.selected)];
    // Leaving here keeps the figures empty, so an unmet kind shows only how to meet it.
    if (!chosen.met) {
        page.name = "?";
        page.about = chosen.enemy ? TR("Not met yet: it shows here once it has come onto the field.")
                                  : TR("Not met yet: it shows here once you own it.");
        return page;
    }
    const auto text = parts.side.kindTexts.find(chosen.code);
    page.name = text != parts.side.kindTexts.end() && !text->second.name.empty()
                    ? text->second.name
                    : FillTemplate(TR("Kind {1}"), {Number(chosen.code)});
    if (text != parts.side.kindTexts.end())
        page.about = text->second.about;
    page.figures = FigureLines(chosen);
    return page;
}

void NoteEnemiesMet(WindowParts& parts)
{
    // Called for its effect: the saved enemies must be in the list before new ones are added, or
    // the list written below would lack them.
    Seen(parts);
    if (!NoteSeenEnemies(parts.dlg.m_state, parts.side.seenEnemies))
        return;
    std::string why;
    // A failed write costs only the almanac's memory of this kind; the
    // game's own saves say so when the folder cannot be written.
    WriteSeenEnemies(parts.ini, parts.dlg.m_state.m_strIniPath, parts.side.seenEnemies, &why);
}

void NoteNewUnits(WindowParts& parts)
{
    WindowSide& side = parts.side;
    const std::vector<int32_t>& owned = parts.dlg.m_state.m_obtained;
    // An empty collection is not taken as the starting point; otherwise the first filled one would
    // be announced unit by unit.
    if (owned.empty())
        return;
    // What the player owned when the game was read is no news.
    if (!side.ownedRead) {
        side.ownedRead = true;
        side.owned = owned;
        return;
    }
    for (int32_t code : owned) {
        if (std::find(side.owned.begin(), side.owned.end(), code) != side.owned.end())
            continue;
        // Remembering the code at once gives one notice per kind, even if the collection lists it
        // twice.
        side.owned.push_back(code);
        const auto text = side.kindTexts.find(code);
        const std::string name = text != side.kindTexts.end() && !text->second.name.empty()
                                     ? text->second.name
                                     : FillTemplate(TR("Kind {1}"), {Number(code)});
        side.notices.push_back({FillTemplate(TR("Pass won: {1} joins your collection (see the almanac)."), {name}),
                                SDL_GetTicks64(), 2 * kNoticeMs, false});
    }
}
