#include "game/PoolIndex.h"
#include "game/Ids.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace {

// A cell spans one unit, from its lower edge (in) to the next (out). Cells
// are found by a clamped floor, which never decreases as x or y grows. An
// object is filed from the cell of its lowest point to the cell that holds
// its highest point or has it on its upper edge, whichever is lower: an
// object one unit tall on whole numbers is filed in one row, not two. A
// search covers from the cell that has its lowest bound inside or on its
// upper edge to the cell of its highest bound. Whenever a point of an
// object lies between a search's bounds, the object's cells and the
// search's meet: if the object's first cell is below the search's first,
// the search's first lies between the object's first and last.
int Cell(double v, int count)
{
    const double t = v + 1.0;
    if (!(t > 0))
        return 0;
    if (t >= count - 1)
        return count - 1;
    return static_cast<int>(t);
}

// The same, but a point on a cell's lower edge counts in the cell below.
int CellBelow(double v, int count)
{
    const double t = v + 1.0;
    if (!(t > 0))
        return 0;
    if (t > count - 1)
        return count - 1;
    const int c = static_cast<int>(t);
    return c > 0 && static_cast<double>(c) == t ? c - 1 : c;
}

int Column(double x)
{
    return Cell(x, PoolIndex::kColumns);
}

int Row(double y)
{
    return Cell(y, PoolIndex::kRows);
}

int ColumnBelow(double x)
{
    return CellBelow(x, PoolIndex::kColumns);
}

int RowBelow(double y)
{
    return CellBelow(y, PoolIndex::kRows);
}

// Half-unit columns from -1 on, found the same way (doubling is exact).
int CentreColumn(double x)
{
    return Cell(2.0 * (x + 1.0) - 1.0, PoolIndex::kCentreColumns);
}

int CentreColumnBelow(double x)
{
    return CellBelow(2.0 * (x + 1.0) - 1.0, PoolIndex::kCentreColumns);
}

bool Finite(double v)
{
    return std::isfinite(v);
}

// A distance test |p - q| <= r made in float arithmetic may pass for a q a
// rounding beyond r; the cells searched reach a little further.
double Widened(double r)
{
    return r + std::fabs(r) * 1e-6 + 1e-6;
}

void Insert(std::vector<int>& list, int i)
{
    list.insert(std::lower_bound(list.begin(), list.end(), i), i);
}

void Erase(std::vector<int>& list, int i)
{
    const auto it = std::lower_bound(list.begin(), list.end(), i);
    if (it != list.end() && *it == i)
        list.erase(it);
}

bool IsWeaponCode(int32_t code)
{
    return code == code::kShot || code == code::kEffect;
}

// The cells of an entry across (columns, and a creature's centre column)
// and up (rows), each from the fields the searches read that way.
template <class Entry>
void PlaceAcross(Entry& e, const ObjectRecord& o)
{
    // Only creatures are looked for by their sides (reach, blocking, explosions,
    // strikes); everything else is looked for by its centre alone (hits), so a
    // shot is filed by the column of its centre and files again only when its
    // centre crosses into the next column.
    const bool creature = code::IsBelowShots(o.code);
    const float left = creature ? std::min({o.x1, o.x2, o.cx}) : o.cx;
    const float right = creature ? std::max({o.x1, o.x2, o.cx}) : o.cx;
    const int col0 = Column(left);
    e.col0 = static_cast<uint8_t>(col0);
    e.col1 = static_cast<uint8_t>(std::max(col0, ColumnBelow(right)));
    e.centre = creature ? static_cast<uint8_t>(CentreColumn(o.cx)) : 0;
}

template <class Entry>
void PlaceUp(Entry& e, const ObjectRecord& o)
{
    const int row0 = Row(std::min(o.y1, o.y2));
    e.row0 = static_cast<uint8_t>(row0);
    e.row1 = static_cast<uint8_t>(std::max(row0, RowBelow(std::max(o.y1, o.y2))));
}

}  // namespace

int PoolIndex::FindGrid(const ObjectRecord& o) const
{
    const bool creatures = code::IsBelowShots(o.code);
    for (size_t g = 0; g < m_grids.size(); ++g)
        if (m_grids[g].side == o.friend_ && m_grids[g].creatures == creatures)
            return static_cast<int>(g);
    return -1;
}

int PoolIndex::MakeGrid(const ObjectRecord& o)
{
    const int g = FindGrid(o);
    if (g >= 0)
        return g;
    if (static_cast<int>(m_grids.size()) >= kMaxGrids)
        return -2;
    Grid grid;
    grid.side = o.friend_;
    grid.creatures = code::IsBelowShots(o.code);
    if (grid.creatures)
        grid.centres.resize(static_cast<size_t>(kCentreColumns * kRows));
    m_grids.push_back(std::move(grid));
    return static_cast<int>(m_grids.size()) - 1;
}

PoolIndex::Entry PoolIndex::EntryOf(const ObjectRecord& o, int g)
{
    Entry e;
    e.id = o.objectId;
    e.free = o.isFree == 1;
    if (!scan::IsLive(o))
        return e;
    e.grid = static_cast<int16_t>(g);
    e.weapon = IsWeaponCode(o.code);
    e.owner = e.weapon ? o.ownerId : 0;
    // The searches read x1, x2 and cx across, y1 and y2 up; the object is
    // filed in every cell of the box around them.
    if (std::isnan(o.x1) || std::isnan(o.x2) || std::isnan(o.cx) || std::isnan(o.y1) || std::isnan(o.y2)) {
        e.odd = true;
        return e;
    }
    PlaceAcross(e, o);
    PlaceUp(e, o);
    return e;
}

PoolIndex::Seen PoolIndex::SeenOf(const ObjectRecord& o)
{
    return Seen::Of(o);
}

PoolIndex::Place PoolIndex::PlaceOf(const ObjectRecord& o)
{
    return Place::Of(o);
}

namespace {

// Whether n bytes (whole words) are the same at a and b, read a word at a
// time and compared at once: Begin asks it of every slot at every pass.
template <size_t n>
bool SameWords(const void* a, const void* b)
{
    static_assert(n % 4 == 0);
    const auto* p = static_cast<const unsigned char*>(a);
    const auto* q = static_cast<const unsigned char*>(b);
    uint64_t differ = 0;
    size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        uint64_t x, y;
        std::memcpy(&x, p + k, 8);
        std::memcpy(&y, q + k, 8);
        differ |= x ^ y;
    }
    for (; k < n; k += 4) {
        uint32_t x, y;
        std::memcpy(&x, p + k, 4);
        std::memcpy(&y, q + k, 4);
        differ |= x ^ y;
    }
    return differ == 0;
}

}  // namespace

// The fields seen but isFree lie in two runs of whole words, in the record
// (code to friend_, then ownerId to cy) and in the copy, which follows the
// order of the record's field table (isFree comes before ownerId there).
// Each run is compared as one block.
static_assert(std::is_standard_layout_v<ObjectRecord>);
static_assert(offsetof(ObjectRecord, code) == 0 && offsetof(ObjectRecord, objectId) == 4 &&
                  offsetof(ObjectRecord, friend_) == 8 && offsetof(ObjectRecord, ownerId) == 12 &&
                  offsetof(ObjectRecord, x1) == 16 && offsetof(ObjectRecord, y1) == 20 &&
                  offsetof(ObjectRecord, x2) == 24 && offsetof(ObjectRecord, y2) == 28 &&
                  offsetof(ObjectRecord, cx) == 32 && offsetof(ObjectRecord, cy) == 36,
              "code to cy are the record's first ten fields, one after another");

// Inlined into Begin's look over every slot: a call would cost as much again.
[[gnu::always_inline]] inline bool PoolIndex::SameFields(const Seen& s, const ObjectRecord& o)
{
    static_assert(std::is_standard_layout_v<Seen> && sizeof(Seen) == 44);
    static_assert(offsetof(Seen, code) == 0 && offsetof(Seen, objectId) == 4 && offsetof(Seen, friend_) == 8 &&
                      offsetof(Seen, isFree) == 12 && offsetof(Seen, ownerId) == 16 && offsetof(Seen, x1) == 20 &&
                      offsetof(Seen, y1) == 24 && offsetof(Seen, x2) == 28 && offsetof(Seen, y2) == 32 &&
                      offsetof(Seen, cx) == 36 && offsetof(Seen, cy) == 40,
                  "the copy holds code to friend_, isFree, then ownerId to cy");
    // Bits, not values: a NaN or a change between 0 and -0 counts as a change.
    const auto* copy = reinterpret_cast<const unsigned char*>(&s);
    const auto* record = reinterpret_cast<const unsigned char*>(&o);
    return SameWords<12>(copy, record) && SameWords<28>(copy + 16, record + 12) && s.isFree == o.isFree;
}

std::vector<int>& PoolIndex::SlotsByKey::At(int32_t key)
{
    if (key >= 0 && key < kTable) {
        if (m_table.size() <= static_cast<size_t>(key))
            m_table.resize(static_cast<size_t>(key) + 1);
        return m_table[static_cast<size_t>(key)];
    }
    return m_other[key];
}

const std::vector<int>* PoolIndex::SlotsByKey::Find(int32_t key) const
{
    if (key >= 0 && key < kTable)
        return static_cast<size_t>(key) < m_table.size() ? &m_table[static_cast<size_t>(key)] : nullptr;
    const auto it = m_other.find(key);
    return it == m_other.end() ? nullptr : &it->second;
}

int32_t& PoolIndex::CountsByKey::At(int32_t key)
{
    if (key >= 0 && key < kTable) {
        if (m_table.size() <= static_cast<size_t>(key))
            m_table.resize(static_cast<size_t>(key) + 1, 0);
        return m_table[static_cast<size_t>(key)];
    }
    return m_other[key];
}

int32_t PoolIndex::CountsByKey::Get(int32_t key) const
{
    if (key >= 0 && key < kTable)
        return static_cast<size_t>(key) < m_table.size() ? m_table[static_cast<size_t>(key)] : 0;
    const auto it = m_other.find(key);
    return it == m_other.end() ? 0 : it->second;
}

namespace {

bool SameCells(const auto& a, const auto& b)
{
    return a.grid == b.grid && a.odd == b.odd && a.col0 == b.col0 && a.col1 == b.col1 && a.row0 == b.row0 &&
           a.row1 == b.row1 && a.centre == b.centre;
}

bool SameOwner(const auto& a, const auto& b)
{
    return a.grid >= 0 && b.grid >= 0 && a.weapon == b.weapon && a.owner == b.owner;
}

}  // namespace

// `was` (when given) is what the slot is filed under already: only what
// differs is filed. A moving object keeps the cells its old and new boxes
// share.
void PoolIndex::File(const Entry& e, int i, const Entry* was)
{
    if (!was || was->id != e.id)
        Insert(m_byId.At(e.id), i);
    const size_t word = static_cast<size_t>(i) / 64;
    if (m_free.size() <= word)
        m_free.resize(word + 1, 0);
    if (e.free)
        m_free[word] |= uint64_t{1} << (i % 64);
    if (e.grid == -2 && !(was && was->grid == -2))
        ++m_unfiled;
    if (e.grid < 0)
        return;
    if (e.weapon && !(was && SameOwner(*was, e)))
        ++m_weaponsByOwner.At(e.owner);
    if (was && SameCells(*was, e))
        return;
    Grid& grid = m_grids[static_cast<size_t>(e.grid)];
    if (e.odd) {
        grid.odd.Insert(i);
        return;
    }
    const bool overlap = was && was->grid == e.grid && !was->odd;
    for (int r = e.row0; r <= e.row1; ++r)
        for (int c = e.col0; c <= e.col1; ++c)
            if (!(overlap && r >= was->row0 && r <= was->row1 && c >= was->col0 && c <= was->col1)) {
                grid.cells[static_cast<size_t>(r * kColumns + c)].Insert(i);
                grid.filled[static_cast<size_t>(r)] |= static_cast<uint16_t>(1u << c);
            }
    if (!grid.creatures)
        return;
    const int c = e.centre;
    const bool sameColumn = overlap && was->centre == e.centre;
    for (int r = e.row0; r <= e.row1; ++r)
        if (!(sameColumn && r >= was->row0 && r <= was->row1)) {
            grid.centres[static_cast<size_t>(r * kCentreColumns + c)].Insert(i);
            grid.centresFilled[static_cast<size_t>(r)] |= 1u << c;
        }
}

// `now` (when given) is what the slot is about to be filed under: what it
// shares with that stays.
void PoolIndex::Unfile(const Entry& e, int i, const Entry* now)
{
    if (!now || now->id != e.id)
        Erase(m_byId.At(e.id), i);
    m_free[static_cast<size_t>(i) / 64] &= ~(uint64_t{1} << (i % 64));
    if (e.grid == -2 && !(now && now->grid == -2))
        --m_unfiled;
    if (e.grid < 0)
        return;
    if (e.weapon && !(now && SameOwner(e, *now)))
        --m_weaponsByOwner.At(e.owner);
    if (now && SameCells(e, *now))
        return;
    Grid& grid = m_grids[static_cast<size_t>(e.grid)];
    if (e.odd) {
        grid.odd.Erase(i);
        return;
    }
    const bool overlap = now && now->grid == e.grid && !now->odd;
    for (int r = e.row0; r <= e.row1; ++r)
        for (int c = e.col0; c <= e.col1; ++c)
            if (!(overlap && r >= now->row0 && r <= now->row1 && c >= now->col0 && c <= now->col1)) {
                SlotSet& cell = grid.cells[static_cast<size_t>(r * kColumns + c)];
                cell.Erase(i);
                if (cell.Empty())
                    grid.filled[static_cast<size_t>(r)] &= static_cast<uint16_t>(~(1u << c));
            }
    if (!grid.creatures)
        return;
    const int c = e.centre;
    const bool sameColumn = overlap && now->centre == e.centre;
    for (int r = e.row0; r <= e.row1; ++r)
        if (!(sameColumn && r >= now->row0 && r <= now->row1)) {
            SlotSet& cell = grid.centres[static_cast<size_t>(r * kCentreColumns + c)];
            cell.Erase(i);
            if (cell.Empty())
                grid.centresFilled[static_cast<size_t>(r)] &= ~(1u << c);
        }
}

// Most reports of a tick are of a flying shot that only moved across. It is
// filed by the column of its centre alone, in the rows it already has: only
// that column is worked out again, and it files again only when that changed.
bool PoolIndex::MoveShotAcross(const ObjectRecord& o, int i)
{
    const size_t at = static_cast<size_t>(i);
    Entry& e = m_entries[at];
    Seen& seen = m_seen[at];
    using fields::SameBits;
    if (e.grid < 0 || e.odd || code::IsBelowShots(o.code) || seen.code != o.code || seen.objectId != o.objectId ||
        seen.friend_ != o.friend_ || seen.isFree != o.isFree || seen.ownerId != o.ownerId || !SameBits(seen.y1, o.y1) ||
        !SameBits(seen.y2, o.y2) || std::isnan(o.x1) || std::isnan(o.x2) || std::isnan(o.cx))
        return false;
    Place& place = m_places[at];
    seen.x1 = place.x1 = o.x1, seen.x2 = place.x2 = o.x2;
    seen.cx = place.cx = o.cx, seen.cy = place.cy = o.cy;
    // Not a creature: its entry spans the one column of its centre.
    const int col = Column(o.cx);
    if (col != e.col0)
        MoveShotToColumn(e, i, col);
    return true;
}

// Kept out of MoveShotAcross, which then needs no registers saved for the
// two times in three that the shot stays in its column.
[[gnu::noinline]] void PoolIndex::MoveShotToColumn(Entry& e, int i, int col)
{
    Grid& grid = m_grids[static_cast<size_t>(e.grid)];
    for (int r = e.row0; r <= e.row1; ++r) {
        const size_t row = static_cast<size_t>(r);
        SlotSet& from = grid.cells[row * kColumns + e.col0];
        from.Erase(i);
        if (from.Empty())
            grid.filled[row] &= static_cast<uint16_t>(~(1u << e.col0));
        grid.cells[row * kColumns + static_cast<size_t>(col)].Insert(i);
        grid.filled[row] |= static_cast<uint16_t>(1u << col);
    }
    e.col0 = e.col1 = static_cast<uint8_t>(col);
}

void PoolIndex::Update(const Pool& pool, int i)
{
    const ObjectRecord& o = pool[static_cast<size_t>(i)];
    const size_t at = static_cast<size_t>(i);
    // Most reports are of a filed object that only moved (or did not change):
    // only the cells of the way it moved (across, up) are worked out again,
    // and only the fields that moved are copied; the rest of its entry stays.
    if (at < m_entries.size() && m_entries[at].grid >= 0 && !m_entries[at].odd) {
        Entry& old = m_entries[at];
        Seen& seen = m_seen[at];
        using fields::SameBits;
        const bool across = !(SameBits(seen.x1, o.x1) && SameBits(seen.x2, o.x2) && SameBits(seen.cx, o.cx));
        const bool up = !(SameBits(seen.y1, o.y1) && SameBits(seen.y2, o.y2));
        const bool filedApart = (across && (std::isnan(o.x1) || std::isnan(o.x2) || std::isnan(o.cx))) ||
                                (up && (std::isnan(o.y1) || std::isnan(o.y2)));
        if (seen.code == o.code && seen.objectId == o.objectId && seen.friend_ == o.friend_ &&
            seen.isFree == o.isFree && seen.ownerId == o.ownerId && !filedApart) {
            Entry e = old;
            if (across) {
                PlaceAcross(e, o);
                Grid& grid = m_grids[static_cast<size_t>(e.grid)];
                if (grid.creatures) {
                    const double cx = o.cx;
                    grid.halfWidth = std::max({grid.halfWidth, std::fabs(cx - o.x1), std::fabs(cx - o.x2)});
                }
            }
            if (up)
                PlaceUp(e, o);
            Place& place = m_places[at];
            seen.x1 = place.x1 = o.x1, seen.y1 = place.y1 = o.y1, seen.x2 = place.x2 = o.x2;
            seen.y2 = place.y2 = o.y2, seen.cx = place.cx = o.cx, seen.cy = place.cy = o.cy;
            if (SameCells(e, old))
                return;
            const Entry was = old;
            Unfile(was, i, &e);
            File(e, i, &was);
            old = e;
            return;
        }
    }
    // An entry is made from the fields seen alone (a side once given a grid
    // keeps it), so the same fields make the same entry.
    if (at < m_seen.size() && SameFields(m_seen[at], o))
        return;
    // A slot that stays on its side and in its class stays in its grid: a
    // moving object is spared the look through the grids.
    int g = -1;
    if (scan::IsLive(o)) {
        const bool keeps = at < m_entries.size() && m_entries[at].grid >= 0 && m_seen[at].friend_ == o.friend_ &&
                           code::IsBelowShots(m_seen[at].code) == code::IsBelowShots(o.code);
        g = keeps ? m_entries[at].grid : MakeGrid(o);
    }
    const Entry e = EntryOf(o, g);
    if (e.grid >= 0 && !e.odd) {
        Grid& grid = m_grids[static_cast<size_t>(e.grid)];
        if (grid.creatures) {
            const double cx = o.cx;
            grid.halfWidth = std::max({grid.halfWidth, std::fabs(cx - o.x1), std::fabs(cx - o.x2)});
        }
    }
    if (at == m_entries.size()) {
        m_entries.push_back(e);
        m_seen.push_back(SeenOf(o));
        m_places.push_back(PlaceOf(o));
        File(e, i);
        return;
    }
    m_seen[at] = SeenOf(o);
    m_places[at] = PlaceOf(o);
    Entry& old = m_entries[at];
    if (old == e)
        return;
    const Entry was = old;
    Unfile(was, i, &e);
    File(e, i, &was);
    old = e;
}

void PoolIndex::Begin(const Pool& pool)
{
    m_inForce = false;
    if (!m_enabled)
        return;
    while (m_entries.size() > pool.size()) {
        Unfile(m_entries.back(), static_cast<int>(m_entries.size()) - 1);
        m_entries.pop_back();
        m_seen.pop_back();
        m_places.pop_back();
    }
    // Most slots are as the last pass left them: only the others are filed again.
    const size_t seen = m_seen.size();
    for (size_t i = 0; i < seen; ++i)
        if (!SameFields(m_seen[i], pool[i]))
            Update(pool, static_cast<int>(i));
    for (size_t i = seen; i < pool.size(); ++i)
        Update(pool, static_cast<int>(i));
    m_inForce = true;
}

void PoolIndex::Touch(const Pool& pool, int i)
{
    if (!m_inForce)
        return;
    if (static_cast<size_t>(i) < m_entries.size() && MoveShotAcross(pool[static_cast<size_t>(i)], i))
        return;
    // Slots appended since the last report are filed in order.
    for (int k = static_cast<int>(m_entries.size()); k < i; ++k)
        Update(pool, k);
    Update(pool, i);
}

bool PoolIndex::Matches(const Pool& pool) const
{
    if (m_entries.size() != pool.size())
        return false;
    for (size_t i = 0; i < pool.size(); ++i) {
        const ObjectRecord& o = pool[i];
        const int g = scan::IsLive(o) ? FindGrid(o) : -1;
        if (scan::IsLive(o) && g < 0 && static_cast<int>(m_grids.size()) < kMaxGrids)
            return false;  // a side it should have made a grid for
        const Entry e = EntryOf(o, scan::IsLive(o) && g < 0 ? -2 : g);
        const Place& p = m_places[i];
        const Place now = PlaceOf(o);
        if (!(e == m_entries[i]) || !SameFields(m_seen[i], o) ||
            (scan::IsLive(o) && std::memcmp(&p, &now, sizeof p) != 0))
            return false;
    }
    return SameFiling(pool);
}

// Every slot is filed where an index made afresh from the pool files it.
bool PoolIndex::SameFiling(const Pool& pool) const
{
    PoolIndex fresh;
    fresh.Begin(pool);
    auto counterpart = [](const PoolIndex& index, const Grid& g) -> const Grid* {
        for (const Grid& h : index.m_grids)
            if (h.side == g.side && h.creatures == g.creatures)
                return &h;
        return nullptr;
    };
    for (const Grid& g : fresh.m_grids) {
        const Grid* h = counterpart(*this, g);
        if (!h) {
            // Only when every grid was taken by sides since gone.
            if (static_cast<int>(m_grids.size()) < kMaxGrids)
                return false;
            continue;
        }
        if (!(h->cells == g.cells) || !(h->odd == g.odd) || h->filled != g.filled || !(h->centres == g.centres) ||
            h->centresFilled != g.centresFilled)
            return false;
    }
    for (const Grid& h : m_grids) {
        if (counterpart(fresh, h))
            continue;
        for (const SlotSet& cell : h.cells)
            if (!cell.Empty())
                return false;
        for (const SlotSet& cell : h.centres)
            if (!cell.Empty())
                return false;
        if (!h.odd.Empty() || h.filled != decltype(h.filled){} || h.centresFilled != decltype(h.centresFilled){})
            return false;
    }
    for (size_t w = 0; w < std::max(m_free.size(), fresh.m_free.size()); ++w)
        if ((w < m_free.size() ? m_free[w] : 0) != (w < fresh.m_free.size() ? fresh.m_free[w] : 0))
            return false;
    auto sameList = [](const std::vector<int>* a, const std::vector<int>* b) {
        const bool emptyA = !a || a->empty(), emptyB = !b || b->empty();
        return emptyA || emptyB ? emptyA == emptyB : *a == *b;
    };
    for (const ObjectRecord& o : pool)
        if (!sameList(m_byId.Find(o.objectId), fresh.m_byId.Find(o.objectId)) ||
            m_weaponsByOwner.Get(o.ownerId) != fresh.m_weaponsByOwner.Get(o.ownerId))
            return false;
    return true;
}

// --- Searches ---

void PoolIndex::Gather(const Grid& grid, const Box& box) const
{
    // Only the cells that hold anything, told by a few bits a row.
    const uint32_t span = ((2u << box.col1) - 1) & ~((1u << box.col0) - 1);
    for (int r = box.row0; r <= box.row1; ++r)
        for (uint32_t m = grid.filled[static_cast<size_t>(r)] & span; m != 0; m &= m - 1)
            m_gathered.push_back(&grid.cells[static_cast<size_t>(r * kColumns + std::countr_zero(m))]);
    if (!grid.odd.Empty())
        m_gathered.push_back(&grid.odd);
}

// Inlined into each search: most hit searches of a shot gather nothing, and
// a call would cost as much as the looking.
[[gnu::always_inline]] inline void PoolIndex::GatherCentres(const Grid& grid, double lo, double hi, int row0,
                                                            int row1) const
{
    if (!grid.creatures) {
        // Everything but creatures is filed by its centre in the unit cells.
        Gather(grid, Box{ColumnBelow(lo), Column(hi), row0, row1});
        return;
    }
    const int c0 = CentreColumnBelow(lo), c1 = CentreColumn(hi);
    const uint32_t span = static_cast<uint32_t>(((uint64_t{2} << c1) - 1) & ~((uint64_t{1} << c0) - 1));
    for (int r = row0; r <= row1; ++r)
        for (uint32_t m = grid.centresFilled[static_cast<size_t>(r)] & span; m != 0; m &= m - 1)
            m_gathered.push_back(&grid.centres[static_cast<size_t>(r * kCentreColumns + std::countr_zero(m))]);
    if (!grid.odd.Empty())
        m_gathered.push_back(&grid.odd);
}

// An object spans several cells and may be in several grids' boxes: the
// walk takes each slot once, in pool order, so the first that passes is the
// scan's answer.
template <typename Test>
int PoolIndex::FirstGathered(Test&& test) const
{
    int found = -1;
    SlotSet::WalkUnion(m_gathered, [&](int j) {
        if (!test(j))
            return false;
        found = j;
        return true;
    });
    return found;
}

bool PoolIndex::AnyInReach(const Pool& pool, int a) const
{
    const ObjectRecord& att = pool[static_cast<size_t>(a)];
    if (att.beattimes <= 0)
        return false;
    const size_t directions = att.weapondirnum.size();
    if (directions == 4 || directions == 5)
        return false;
    if (!Finite(att.cx) || !Finite(att.cy) || !Finite(att.attackbnd))
        return scan::AnyInReach(pool, a);
    const double reach = Widened(att.attackbnd);
    // Along the lane: j's lower-left x within reach, j's height around a's
    // centre. In the circle: j's lower-left corner within reach both ways.
    const Box box = directions <= 3
                        ? Box{ColumnBelow(att.cx - reach), Column(att.cx + reach), RowBelow(att.cy), Row(att.cy)}
                        : Box{ColumnBelow(att.cx - reach), Column(att.cx + reach), RowBelow(att.cy - reach),
                              Row(att.cy + reach)};
    if (att.cx - reach > att.cx + reach)
        return false;  // a negative reach reaches nothing
    // Which creature is in reach does not matter, so the cells are walked one
    // by one and the walk stops at the first that passes: a union of all the
    // cells in pool order is not needed.
    auto test = [&](int j) { return scan::IsAttackTarget(att, a, m_places[static_cast<size_t>(j)], j); };
    const uint32_t span = ((2u << box.col1) - 1) & ~((1u << box.col0) - 1);
    auto any = [&](const SlotSet& cell) { return cell.Walk(test); };
    for (const Grid& grid : m_grids) {
        if (!grid.creatures || grid.side == att.friend_)
            continue;
        for (int r = box.row0; r <= box.row1; ++r)
            for (uint32_t m = grid.filled[static_cast<size_t>(r)] & span; m != 0; m &= m - 1)
                if (any(grid.cells[static_cast<size_t>(r * kColumns + std::countr_zero(m))]))
                    return true;
        if (!grid.odd.Empty() && any(grid.odd))
            return true;
    }
    return false;
}

// Counted are the slots filed as weapons of the owner: live (filed in a
// grid, which every live slot is while the index is in force), of a weapon's
// code and with that owner id, the very test of the plain scan.
bool PoolIndex::HasLiveWeapon(const Pool& /*pool*/, int32_t ownerId) const
{
    return m_weaponsByOwner.Get(ownerId) > 0;
}

int PoolIndex::FindBlocker(const Pool& pool, int a) const
{
    const ObjectRecord& att = pool[static_cast<size_t>(a)];
    if (!Finite(att.cx) || !Finite(att.cy))
        return scan::FindBlocker(pool, a);
    const double reach = Widened(0.8);
    m_gathered.clear();
    for (const Grid& grid : m_grids)
        if (grid.creatures && grid.side != att.friend_)
            GatherCentres(grid, att.cx - reach, att.cx + reach, RowBelow(att.cy), Row(att.cy));
    return FirstGathered([&](int j) { return scan::IsBlocker(pool, a, j); });
}

int PoolIndex::FindHitTarget(const Pool& pool, int i) const
{
    const ObjectRecord& w = pool[static_cast<size_t>(i)];
    if (!Finite(w.cx) || !Finite(w.cy))
        return scan::FindHitTarget(pool, i);
    const double reach = Widened(0.5);
    const double lo = w.cx - reach, hi = w.cx + reach;
    const int row0 = RowBelow(w.cy), row1 = Row(w.cy);
    m_gathered.clear();
    for (const Grid& grid : m_grids)
        if (grid.side != w.friend_)
            GatherCentres(grid, lo, hi, row0, row1);
    if (m_gathered.empty())
        return -1;  // most shots: no one of another side near
    return FirstGathered([&](int j) { return scan::IsHitTarget(w, i, m_places[static_cast<size_t>(j)], j); });
}

void PoolIndex::CollectSplashVictims(const Pool& pool, float x1, float y1, float x2, float y2, int32_t side,
                                     std::vector<int>& out) const
{
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) {
        scan::CollectSplashVictims(pool, x1, y1, x2, y2, side, out);
        return;
    }
    out.clear();
    // Also a turned-round rectangle can meet another turned-round one: the
    // cells searched span both corners whatever their order.
    const Box box{ColumnBelow(std::min(x1, x2)), Column(std::max(x1, x2)), RowBelow(std::min(y1, y2)),
                  Row(std::max(y1, y2))};
    m_gathered.clear();
    for (const Grid& grid : m_grids) {
        if (!grid.creatures || grid.side == side)
            continue;
        // A victim reaches x1 with its right side and x2 with its left, so
        // its centre lies from x1 less the grid's half width to x2 plus it.
        const double across = Widened(grid.halfWidth);
        const double lo = x1 - across, hi = x2 + across;
        if (std::isfinite(across) && lo <= hi)
            GatherCentres(grid, lo, hi, box.row0, box.row1);
        else
            Gather(grid, box);
    }
    SlotSet::WalkUnion(m_gathered, [&](int j) {
        if (scan::IsSplashVictim(m_places[static_cast<size_t>(j)], x1, y1, x2, y2, side))
            out.push_back(j);
        return false;
    });
}

void PoolIndex::CollectStruck(const Pool& pool, int a, std::vector<int>& out) const
{
    const ObjectRecord& s = pool[static_cast<size_t>(a)];
    if (!Finite(s.cy) || !Finite(s.x1) || !Finite(s.x2)) {
        scan::CollectStruck(pool, a, out);
        return;
    }
    out.clear();
    m_gathered.clear();
    for (const Grid& grid : m_grids)
        if (grid.creatures && grid.side != s.friend_)
            GatherCentres(grid, std::min(s.x1, s.x2), std::max(s.x1, s.x2), RowBelow(s.cy), Row(s.cy));
    SlotSet::WalkUnion(m_gathered, [&](int j) {
        if (scan::IsStruck(s, a, m_places[static_cast<size_t>(j)], j))
            out.push_back(j);
        return false;
    });
}

const std::vector<int>* PoolIndex::SlotsWithId(int32_t id) const
{
    const std::vector<int>* slots = m_byId.Find(id);
    return slots && !slots->empty() ? slots : nullptr;
}

int PoolIndex::FindLiveById(const Pool& /*pool*/, int32_t id) const
{
    if (const std::vector<int>* slots = SlotsWithId(id))
        for (int s : *slots)
            if (scan::HasId(m_seen[static_cast<size_t>(s)], id))
                return s;
    return -1;
}

int PoolIndex::FindCreatureById(const Pool& /*pool*/, int32_t id) const
{
    if (const std::vector<int>* slots = SlotsWithId(id))
        for (int s : *slots)
            if (scan::IsCreatureWithId(m_seen[static_cast<size_t>(s)], id))
                return s;
    return -1;
}

int PoolIndex::FirstFreeSlot() const
{
    for (size_t w = 0; w < m_free.size(); ++w)
        if (m_free[w] != 0)
            return static_cast<int>(w * 64 + static_cast<size_t>(std::countr_zero(m_free[w])));
    return -1;
}
