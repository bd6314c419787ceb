// The panel model's own operations: laying cards out, showing them, closing
// gaps, and the small slot-level changes the mouse rules and the sequences use.
#include "field/Panels.h"

#include <utility>

#include "app/CKivDlg.h"
#include "field/ObjectPool.h"
#include "field/Panel.h"

namespace {

bool ValidIndex(const Panel& p, int i)
{
    return i >= 0 && i < static_cast<int>(p.slots.size());
}

}  // namespace

PanelGrid GridOf(const Panel& p)
{
    // Every number of the grid is a float, each operation rounded to float in
    // the order written; double intermediates would move the later columns
    // (2.4750001 instead of 2.475) and the players' click edges with them.
    PanelGrid g;
    g.cw = 0.8f * p.w / 8.0f;
    g.ch = 0.8f * p.h / 6.0f;
    g.x0 = p.x + 0.1f * p.w;
    const float top = p.y + 0.9f * p.h;
    g.y0 = top - g.ch;
    return g;
}

float NextColumnX(float cx, float cw)
{
    const float step = cw + 0.025f;
    return cx + step;
}

int CarrierIndex(const Panel& p)
{
    for (int i = static_cast<int>(p.slots.size()) - 1; i >= 0; --i)
        if (p.slots[i].carrier)
            return i;
    return -1;
}

bool IsPanelBusy(const Panel& p)
{
    for (int i = static_cast<int>(p.slots.size()) - 1; i >= 0; --i) {
        const PanelSlot& s = p.slots[i];
        if (s.carrier && (!s.path.empty() || s.picked))
            return true;
    }
    return false;
}

int32_t KindPrice(const CKivDlg& dlg, int32_t code)
{
    for (const ObjectRecord& k : dlg.m_kinds)
        if (k.code == code)
            return k.createstar;
    return 60;
}

void FillPanel(CKivDlg& dlg, Panel& p, const std::vector<int32_t>& codes)
{
    const PanelGrid g = GridOf(p);

    for (PanelSlot& s : p.slots) {
        if (s.carrier || s.role != 0)
            continue;
        s.normalImage = 0;
        dlg.m_ctrlDraw.SetObjectImage(s.object, 0);
        if (s.cover > 0)
            dlg.m_ctrlDraw.SetObjectImage(s.cover, 0);
    }

    float cx = g.x0, cy = g.y0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const int32_t code = codes[i];
        const bool reuse = i < p.slots.size() && !p.slots[i].carrier && p.slots[i].role == 0;
        if (reuse) {
            // Only reused slots begin a new row; a slot made below for a
            // longer list stays on the row it was reached on.
            if (i > 0 && i % 8 == 0) {
                cy -= g.ch;
                cx = g.x0;
            }
            PanelSlot& s = p.slots[i];
            s.kind = code;
            s.variant = 0;
            s.x = cx, s.y = cy, s.w = g.cw, s.h = g.ch;
            s.locked = 0;
            s.price = KindPrice(dlg, code);
        } else {
            PanelSlot s;
            s.kind = code;
            s.variant = 0;
            s.x = cx, s.y = cy, s.w = g.cw, s.h = g.ch;
            s.price = KindPrice(dlg, code);
            s.object = dlg.m_ctrlDraw.AddImageObject(cx, cy, 2.0f, cx + g.cw, cy + g.ch, 2.0f, 0);
            const size_t at = i < p.slots.size() ? i : p.slots.size();
            p.slots.insert(p.slots.begin() + static_cast<std::ptrdiff_t>(at), std::move(s));
        }
        cx = NextColumnX(cx, g.cw);
    }
}

void ShowPanel(CKivDlg& dlg, Panel& p)
{
    p.shown = true;
    if (p.backgroundImage == 0)
        p.backgroundImage = FindImage(dlg, p.backgroundGroup, p.backgroundKey);
    dlg.m_ctrlDraw.SetObjectImage(p.background, p.backgroundImage);
    for (PanelSlot& s : p.slots) {
        if (s.carrier)
            continue;
        if (s.normalImage == 0)
            s.normalImage = FindImage(dlg, s.kind, s.variant);
        dlg.m_ctrlDraw.SetObjectImage(s.object, s.normalImage);
    }
}

void CompactPanel(CKivDlg& dlg, Panel& p)
{
    const size_t n = p.slots.size();
    for (size_t i = 0; i < n; ++i) {
        if (p.slots[i].kind != 0)
            continue;
        size_t j = i + 1;
        while (j < n && p.slots[j].kind == 0)
            ++j;
        if (j >= n || p.slots[i].carrier)
            continue;
        // The positions stay where they are; the cards, with their picture
        // objects, change places.
        PanelSlot& a = p.slots[i];
        PanelSlot& b = p.slots[j];
        const float ax = a.x, ay = a.y, aw = a.w, ah = a.h;
        const float bx = b.x, by = b.y, bw = b.w, bh = b.h;
        std::swap(a, b);
        a.x = ax, a.y = ay, a.w = aw, a.h = ah;
        b.x = bx, b.y = by, b.w = bw, b.h = bh;
        dlg.m_ctrlDraw.SetObjectRect(a.object, a.x, a.y, 2.0f, a.x + a.w, a.y + a.h, 2.0f);
        dlg.m_ctrlDraw.SetObjectRect(b.object, b.x, b.y, 2.0f, b.x + b.w, b.y + b.h, 2.0f);
    }
}

void FollowPointer(CKivDlg& dlg, Panel& p)
{
    for (int i = static_cast<int>(p.slots.size()) - 1; i >= 0; --i) {
        PanelSlot& s = p.slots[i];
        if (!s.carrier || !s.picked)
            continue;
        s.x = dlg.m_fMouseX - s.w / 2;
        s.y = dlg.m_fMouseY - s.h / 2;
        dlg.m_ctrlDraw.SetObjectRect(s.object, s.x, s.y, 2.1f, s.x + s.w, s.y + s.h, 2.1f);
        return;
    }
}

bool UnlockSlot(CKivDlg& dlg, Panel& p, int i)
{
    if (!ValidIndex(p, i))
        return false;
    PanelSlot& s = p.slots[i];
    if (!s.locked)
        return false;
    s.locked = 0;
    s.coolTotal = s.coolLeft = s.coolTicks = 0;
    s.coolStage = 0;
    if (s.cover > 0) {
        dlg.m_ctrlDraw.SetObjectRect(s.cover, s.x, s.y, 2.05f, s.x + s.w, s.y + s.h, 2.05f);
        dlg.m_ctrlDraw.SetObjectImage(s.cover, 0);
    }
    return true;
}

void EmptySlot(CKivDlg& dlg, Panel& p, int i)
{
    if (!ValidIndex(p, i))
        return;
    PanelSlot& s = p.slots[i];
    s.kind = 0;
    s.variant = 0;
    dlg.m_ctrlDraw.SetObjectImage(s.object, 0);
}
