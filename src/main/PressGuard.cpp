#include "main/PressGuard.h"

#include "field/Panels.h"
#include "game/GameState.h"
#include "main/GameInput.h"

void PressGuard::Delivered(Refusal why)
{
    m_cardDropped = why == Refusal::TakenCell || why == Refusal::OutsideColumns;
}

bool PressGuard::Hold(const GameState& s, const GameInput& in)
{
    if (in.kind == GameInput::Kind::Release && m_holdingRelease && in.button == 1) {
        m_holdingRelease = false;
        return true;
    }
    if (in.kind != GameInput::Kind::Press)
        return false;
    const bool afterDrop = m_cardDropped;
    m_cardDropped = false;
    if (!afterDrop || in.button != 1)
        return false;
    // Only a press that would fire: the bar shows with no card picked, no
    // shovel in hand, and the press falls on a field cell of the cannon's
    // zone (the cannon itself, left of the field, still fires).
    if (!s.m_bPlaying || !s.m_selectionBar.shown || IsPanelBusy(s.m_selectionBar) || s.m_shovel.picked)
        return false;
    if (!(0 <= in.x && in.x < 1 && 0 < in.y && in.y < 2))
        return false;
    // A hungry unit there takes the press as a refill, which was meant (the
    // first object under the press decides, as for the refill itself).
    for (const ObjectRecord& o : s.m_objects)
        if (o.isFree == 0 && o.x1 < in.x && in.x < o.x2 && o.y1 < in.y && in.y < o.y2) {
            if (o.beattimes <= 0 && o.eatstar > 0)
                return false;
            break;
        }
    m_holdingRelease = true;
    return true;
}
