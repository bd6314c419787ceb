#pragma once
// Indexes over the object pool so that the combat searches of a tick read a
// few candidate slots instead of the whole pool: live objects by side and by
// cell of the field, weapons by the creature that fired them, slots by
// picture object id, and the free slots. Each search checks its candidates
// with the same test as the plain scan (game/PoolScans.h) and keeps the
// first in pool order, so it answers exactly as the scan would.
//
// The index is in force only during a pass over the pool (Begin .. End).
// Begin brings every slot's entries up to date, whatever changed between two
// passes (mouse, cannon, restored saves, tests); during the pass every change
// to a slot's liveness, code, side, rectangle, owner or id is reported with
// Touch before the next search. Outside a pass the plain scans answer.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/PoolScans.h"

class PoolIndex {
public:
    // Off: every search is the plain scan (the reference, and the anchor of
    // the tick benchmark). On by default.
    void SetEnabled(bool on) { m_enabled = on; }
    bool Enabled() const { return m_enabled; }

    void Begin(const Pool& pool);
    void End() { m_inForce = false; }
    // False outside a pass, and while some live object has a side the index
    // has no room for (more than kMaxGrids side and class pairs).
    bool InForce() const { return m_inForce && m_unfiled == 0; }

    // Slot i was created, reused, moved, freed, or changed code, side, owner
    // or id. Nothing happens outside a pass.
    void Touch(const Pool& pool, int i);

    // The searches; each answers as its plain scan in PoolScans.h.
    bool AnyInReach(const Pool& pool, int a) const;
    bool HasLiveWeapon(const Pool& pool, int32_t ownerId) const;
    int FindBlocker(const Pool& pool, int a) const;
    int FindHitTarget(const Pool& pool, int i) const;
    void CollectSplashVictims(const Pool& pool, float x1, float y1, float x2, float y2, int32_t side,
                              std::vector<int>& out) const;
    void CollectStruck(const Pool& pool, int a, std::vector<int>& out) const;
    int FindLiveById(const Pool& pool, int32_t id) const;
    int FindCreatureById(const Pool& pool, int32_t id) const;
    int FirstFreeSlot() const;
    // Every slot that has had picture object id, in pool order; the caller
    // tests liveness itself. Null when there is none.
    const std::vector<int>* SlotsWithId(int32_t id) const;

    // True when every slot's entries are those Begin would make now: a check
    // for tests that no change went unreported.
    bool Matches(const Pool& pool) const;

    // The field is cut into cells of half a unit across and one unit high,
    // from -1 to 12 and -1 to 7; anything beyond falls into the edge cells.
    static constexpr int kColumns = 26;
    static constexpr int kRows = 8;
    static constexpr int kMaxGrids = 16;

private:
    // What one slot is filed under.
    struct Entry {
        int16_t grid = -1;  // -1: not live; -2: live, but no room for its side
        bool odd = false;   // a NaN in its rectangle: filed apart, checked by every search
        uint8_t col0 = 0, col1 = 0, row0 = 0, row1 = 0;
        bool weapon = false;  // filed under its owner
        bool free = false;
        int32_t owner = 0;
        int32_t id = 0;
        bool operator==(const Entry&) const = default;
    };
    // The live objects of one side and one class (creatures: code below
    // 10000; everything else), by cell; each list in pool order.
    struct Grid {
        int32_t side = 0;
        bool creatures = true;
        std::vector<std::vector<int>> cells = std::vector<std::vector<int>>(kColumns * kRows);
        std::vector<int> odd;
    };
    struct Box {
        int col0, col1, row0, row1;
    };
    // Lists of slots by an int32 key (picture object id, owner id); ids are
    // small counts in practice and go in a table, any others in a hash map.
    class SlotsByKey {
    public:
        std::vector<int>& At(int32_t key);
        const std::vector<int>* Find(int32_t key) const;

    private:
        static constexpr int32_t kTable = 1 << 16;
        std::vector<std::vector<int>> m_table;
        std::unordered_map<int32_t, std::vector<int>> m_other;
    };

    // The entry of slot o when it is filed in grid g.
    static Entry EntryOf(const ObjectRecord& o, int g);
    // The grid of a live object: -1 when there is none yet.
    int FindGrid(const ObjectRecord& o) const;
    // The same, making the grid when there is room; -2 when there is none.
    int MakeGrid(const ObjectRecord& o);
    // Files or unfiles slot i in everything an entry names, or only in what
    // differs from another entry.
    void File(const Entry& e, int i, const Entry* was = nullptr);
    void Unfile(const Entry& e, int i, const Entry* now = nullptr);
    void Update(const Pool& pool, int i);
    template <typename Test>
    int FirstIn(const Grid& grid, const Box& box, int best, Test&& test) const;
    template <typename Test>
    bool AnyIn(const Grid& grid, const Box& box, Test&& test) const;
    template <typename Test>
    void AllIn(const Grid& grid, const Box& box, Test&& test, std::vector<int>& out) const;

    bool m_enabled = true;
    bool m_inForce = false;
    std::vector<Entry> m_entries;
    std::vector<Grid> m_grids;
    SlotsByKey m_byOwner;
    SlotsByKey m_byId;
    std::vector<uint64_t> m_free;  // one bit a slot
    int m_unfiled = 0;             // live slots with grid -2
};
