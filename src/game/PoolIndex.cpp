#include "game/PoolIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Cells are found by a clamped floor, which never decreases as x or y grows:
// whenever an object's point lies between a search's bounds, the cell of that
// point lies between the cells of the bounds, so the search visits it.
int Column(double x)
{
    const double t = (x + 1.0) * 2.0;
    if (!(t > 0))
        return 0;
    if (t >= PoolIndex::kColumns - 1)
        return PoolIndex::kColumns - 1;
    return static_cast<int>(t);
}

int Row(double y)
{
    const double t = y + 1.0;
    if (!(t > 0))
        return 0;
    if (t >= PoolIndex::kRows - 1)
        return PoolIndex::kRows - 1;
    return static_cast<int>(t);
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
    return code == 10000 || code == 20000;
}

}  // namespace

int PoolIndex::FindGrid(const ObjectRecord& o) const
{
    const bool creatures = o.code < 10000;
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
    grid.creatures = o.code < 10000;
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
    const float left = std::min({o.x1, o.x2, o.cx}), right = std::max({o.x1, o.x2, o.cx});
    e.col0 = static_cast<uint8_t>(Column(left));
    e.col1 = static_cast<uint8_t>(Column(right));
    e.row0 = static_cast<uint8_t>(Row(std::min(o.y1, o.y2)));
    e.row1 = static_cast<uint8_t>(Row(std::max(o.y1, o.y2)));
    return e;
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

namespace {

bool SameCells(const auto& a, const auto& b)
{
    return a.grid == b.grid && a.odd == b.odd && a.col0 == b.col0 && a.col1 == b.col1 && a.row0 == b.row0 &&
           a.row1 == b.row1;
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
        Insert(m_byOwner.At(e.owner), i);
    if (was && SameCells(*was, e))
        return;
    Grid& grid = m_grids[static_cast<size_t>(e.grid)];
    if (e.odd) {
        Insert(grid.odd, i);
        return;
    }
    const bool overlap = was && was->grid == e.grid && !was->odd;
    for (int r = e.row0; r <= e.row1; ++r)
        for (int c = e.col0; c <= e.col1; ++c)
            if (!(overlap && r >= was->row0 && r <= was->row1 && c >= was->col0 && c <= was->col1))
                Insert(grid.cells[static_cast<size_t>(r * kColumns + c)], i);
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
        Erase(m_byOwner.At(e.owner), i);
    if (now && SameCells(e, *now))
        return;
    Grid& grid = m_grids[static_cast<size_t>(e.grid)];
    if (e.odd) {
        Erase(grid.odd, i);
        return;
    }
    const bool overlap = now && now->grid == e.grid && !now->odd;
    for (int r = e.row0; r <= e.row1; ++r)
        for (int c = e.col0; c <= e.col1; ++c)
            if (!(overlap && r >= now->row0 && r <= now->row1 && c >= now->col0 && c <= now->col1))
                Erase(grid.cells[static_cast<size_t>(r * kColumns + c)], i);
}

void PoolIndex::Update(const Pool& pool, int i)
{
    const ObjectRecord& o = pool[static_cast<size_t>(i)];
    const Entry e = EntryOf(o, scan::IsLive(o) ? MakeGrid(o) : -1);
    if (static_cast<size_t>(i) == m_entries.size()) {
        m_entries.push_back(e);
        File(e, i);
        return;
    }
    Entry& old = m_entries[static_cast<size_t>(i)];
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
    }
    for (size_t i = 0; i < pool.size(); ++i)
        Update(pool, static_cast<int>(i));
    m_inForce = true;
}

void PoolIndex::Touch(const Pool& pool, int i)
{
    if (!m_inForce)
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
        if (!(EntryOf(o, scan::IsLive(o) && g < 0 ? -2 : g) == m_entries[i]))
            return false;
    }
    return true;
}

// --- Searches ---

template <typename Test>
int PoolIndex::FirstIn(const Grid& grid, const Box& box, int best, Test&& test) const
{
    auto scanList = [&](const std::vector<int>& list) {
        for (int j : list) {
            if (j >= best)
                return;
            if (test(j)) {
                best = j;
                return;
            }
        }
    };
    for (int r = box.row0; r <= box.row1; ++r)
        for (int c = box.col0; c <= box.col1; ++c)
            scanList(grid.cells[static_cast<size_t>(r * kColumns + c)]);
    scanList(grid.odd);
    return best;
}

template <typename Test>
bool PoolIndex::AnyIn(const Grid& grid, const Box& box, Test&& test) const
{
    for (int r = box.row0; r <= box.row1; ++r)
        for (int c = box.col0; c <= box.col1; ++c)
            for (int j : grid.cells[static_cast<size_t>(r * kColumns + c)])
                if (test(j))
                    return true;
    for (int j : grid.odd)
        if (test(j))
            return true;
    return false;
}

// An object spans several cells; it is taken only in the first cell of the
// box that holds it, so it is tested and counted once.
template <typename Test>
void PoolIndex::AllIn(const Grid& grid, const Box& box, Test&& test, std::vector<int>& out) const
{
    for (int r = box.row0; r <= box.row1; ++r)
        for (int c = box.col0; c <= box.col1; ++c)
            for (int j : grid.cells[static_cast<size_t>(r * kColumns + c)]) {
                const Entry& e = m_entries[static_cast<size_t>(j)];
                if (r == std::max<int>(e.row0, box.row0) && c == std::max<int>(e.col0, box.col0) && test(j))
                    out.push_back(j);
            }
    for (int j : grid.odd)
        if (test(j))
            out.push_back(j);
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
                        ? Box{Column(att.cx - reach), Column(att.cx + reach), Row(att.cy), Row(att.cy)}
                        : Box{Column(att.cx - reach), Column(att.cx + reach), Row(att.cy - reach), Row(att.cy + reach)};
    if (att.cx - reach > att.cx + reach)
        return false;  // a negative reach reaches nothing
    auto test = [&](int j) { return scan::IsAttackTarget(pool, a, j); };
    for (const Grid& grid : m_grids)
        if (grid.creatures && grid.side != att.friend_ && AnyIn(grid, box, test))
            return true;
    return false;
}

bool PoolIndex::HasLiveWeapon(const Pool& pool, int32_t ownerId) const
{
    const std::vector<int>* slots = m_byOwner.Find(ownerId);
    if (!slots)
        return false;
    for (int s : *slots)
        if (scan::IsLiveWeaponOf(pool[static_cast<size_t>(s)], ownerId))
            return true;
    return false;
}

int PoolIndex::FindBlocker(const Pool& pool, int a) const
{
    const ObjectRecord& att = pool[static_cast<size_t>(a)];
    if (!Finite(att.cx) || !Finite(att.cy))
        return scan::FindBlocker(pool, a);
    const double reach = Widened(0.8);
    const Box box{Column(att.cx - reach), Column(att.cx + reach), Row(att.cy), Row(att.cy)};
    auto test = [&](int j) { return scan::IsBlocker(pool, a, j); };
    int best = static_cast<int>(pool.size());
    for (const Grid& grid : m_grids)
        if (grid.creatures && grid.side != att.friend_)
            best = FirstIn(grid, box, best, test);
    return best < static_cast<int>(pool.size()) ? best : -1;
}

int PoolIndex::FindHitTarget(const Pool& pool, int i) const
{
    const ObjectRecord& w = pool[static_cast<size_t>(i)];
    if (!Finite(w.cx) || !Finite(w.cy))
        return scan::FindHitTarget(pool, i);
    const double reach = Widened(0.5);
    const Box box{Column(w.cx - reach), Column(w.cx + reach), Row(w.cy), Row(w.cy)};
    auto test = [&](int j) { return scan::IsHitTarget(pool, i, j); };
    int best = static_cast<int>(pool.size());
    for (const Grid& grid : m_grids)
        if (grid.side != w.friend_)
            best = FirstIn(grid, box, best, test);
    return best < static_cast<int>(pool.size()) ? best : -1;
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
    const Box box{Column(std::min(x1, x2)), Column(std::max(x1, x2)), Row(std::min(y1, y2)), Row(std::max(y1, y2))};
    auto test = [&](int j) { return scan::IsSplashVictim(pool[static_cast<size_t>(j)], x1, y1, x2, y2, side); };
    for (const Grid& grid : m_grids)
        if (grid.creatures && grid.side != side)
            AllIn(grid, box, test, out);
    std::sort(out.begin(), out.end());  // pool order
}

void PoolIndex::CollectStruck(const Pool& pool, int a, std::vector<int>& out) const
{
    const ObjectRecord& s = pool[static_cast<size_t>(a)];
    if (!Finite(s.cy) || !Finite(s.x1) || !Finite(s.x2)) {
        scan::CollectStruck(pool, a, out);
        return;
    }
    out.clear();
    const Box box{Column(std::min(s.x1, s.x2)), Column(std::max(s.x1, s.x2)), Row(s.cy), Row(s.cy)};
    auto test = [&](int j) { return scan::IsStruck(pool, a, j); };
    for (const Grid& grid : m_grids)
        if (grid.creatures && grid.side != s.friend_)
            AllIn(grid, box, test, out);
    std::sort(out.begin(), out.end());  // pool order
}

const std::vector<int>* PoolIndex::SlotsWithId(int32_t id) const
{
    const std::vector<int>* slots = m_byId.Find(id);
    return slots && !slots->empty() ? slots : nullptr;
}

int PoolIndex::FindLiveById(const Pool& pool, int32_t id) const
{
    if (const std::vector<int>* slots = SlotsWithId(id))
        for (int s : *slots)
            if (scan::HasId(pool[static_cast<size_t>(s)], id))
                return s;
    return -1;
}

int PoolIndex::FindCreatureById(const Pool& pool, int32_t id) const
{
    if (const std::vector<int>* slots = SlotsWithId(id))
        for (int s : *slots)
            if (scan::IsCreatureWithId(pool[static_cast<size_t>(s)], id))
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
