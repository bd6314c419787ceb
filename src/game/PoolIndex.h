#pragma once
// Indexes over the object pool so that the combat searches of a tick read a
// few candidate slots instead of the whole pool: live objects by side and by
// cell of the field, weapons counted by the creature that fired them, slots by
// picture object id, and the free slots. Each search checks its candidates
// with the same test as the plain scan (game/PoolScans.h) and keeps the
// first in pool order, so it answers exactly as the scan would.
//
// The index is in force only during a pass over the pool (Begin .. End).
// Begin brings every slot's entries up to date, whatever changed between two
// passes (mouse, cannon, restored saves, tests); during the pass every change
// to a slot's liveness, code, side, rectangle, owner or id is reported with
// Touch before the next search. Outside a pass the plain scans answer.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/ObjectRecordFields.h"
#include "game/PoolScans.h"
#include "game/SlotSet.h"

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

    // The field is cut into cells of one unit square,
    // from -1 to 12 and -1 to 7; anything beyond falls into the edge cells.
    static constexpr int kColumns = 13;
    static constexpr int kRows = 8;
    static constexpr int kMaxGrids = 16;
    // Creatures are also filed by the column of their centre alone, in
    // columns of half a unit: the searches that test only a centre across
    // (hits, blocking, strikes) meet the creatures whose centres are near,
    // not every creature whose sides reach into the unit cells near.
    static constexpr int kCentreColumns = 2 * kColumns;

private:
    // What one slot is filed under.
    struct Entry {
        int16_t grid = -1;  // -1: not live; -2: live, but no room for its side
        bool odd = false;   // a NaN in its rectangle: filed apart, checked by every search
        uint8_t col0 = 0, col1 = 0, row0 = 0, row1 = 0;
        uint8_t centre = 0;  // creatures: the half-unit column of the centre
        bool weapon = false;  // filed under its owner
        bool free = false;
        int32_t owner = 0;
        int32_t id = 0;
        bool operator==(const Entry&) const = default;
    };
    // The live objects of one side and one class (creatures: code::IsBelowShots;
    // everything else), by cell.
    struct Grid {
        int32_t side = 0;
        bool creatures = true;
        std::vector<SlotSet> cells = std::vector<SlotSet>(kColumns * kRows);
        std::array<uint16_t, kRows> filled{};  // bit c of row r: cell (r, c) is not empty
        // Creatures only: by rows as above and by the half-unit column of the centre.
        std::vector<SlotSet> centres;
        std::array<uint32_t, kRows> centresFilled{};
        // No creature filed here ever had a side farther across from its
        // centre: an explosion meets only creatures whose centres lie within
        // this of it. It only grows.
        double halfWidth = 0;
        SlotSet odd;
    };
    static_assert(kColumns <= 16, "a row of cells is told by 16 bits");
    static_assert(kCentreColumns <= 32, "a row of centre cells is told by 32 bits");
    struct Box {
        int col0, col1, row0, row1;
    };
    // What the index last saw of a slot: the fields its entry is made from
    // (column "seen" of the record's field table), under the record's own
    // names, as reported with Touch. Begin tells by them at a glance whether a
    // slot changed since; the look-ups by id and owner test them with the
    // plain scan's own tests.
    struct Seen {
        TESMAR_RECORD_VIEW(Seen, ObjectRecord, TESMAR_OBJECT_RECORD_FIELDS, SEEN)
    };
    // The part of it the searches of the cells test (column "place"), half a
    // cache line a slot, so that a search reads a small table instead of a
    // line of each record. Only live slots are filed in the cells, so every
    // slot a search meets there is live.
    struct alignas(32) Place {
        static constexpr uint8_t isFree = 0;
        TESMAR_RECORD_VIEW(Place, ObjectRecord, TESMAR_OBJECT_RECORD_FIELDS, PLACE)
    };
    static_assert(sizeof(Place) == 32, "a slot's place is half a cache line");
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
    // Counts by an int32 key (owner id), kept the same way. Whether a creature
    // has a weapon in play is one read of a small table, where a list of its
    // slots would be a chase through three.
    class CountsByKey {
    public:
        int32_t& At(int32_t key);
        int32_t Get(int32_t key) const;

    private:
        static constexpr int32_t kTable = 1 << 16;
        std::vector<int32_t> m_table;
        std::unordered_map<int32_t, int32_t> m_other;
    };

    // The entry of slot o when it is filed in grid g.
    static Entry EntryOf(const ObjectRecord& o, int g);
    static Seen SeenOf(const ObjectRecord& o);
    static Place PlaceOf(const ObjectRecord& o);
    // Whether the fields an entry is made from are those seen, bit for bit.
    static bool SameFields(const Seen& s, const ObjectRecord& o);
    // The grid of a live object: -1 when there is none yet.
    int FindGrid(const ObjectRecord& o) const;
    // The same, making the grid when there is room; -2 when there is none.
    int MakeGrid(const ObjectRecord& o);
    // Files or unfiles slot i in everything an entry names, or only in what
    // differs from another entry.
    void File(const Entry& e, int i, const Entry* was = nullptr);
    void Unfile(const Entry& e, int i, const Entry* now = nullptr);
    void Update(const Pool& pool, int i);
    // Update's way for a filed shot or effect that only moved across; false
    // when the report is of anything else.
    bool MoveShotAcross(const ObjectRecord& o, int i);
    void MoveShotToColumn(Entry& e, int i, int col);
    bool SameFiling(const Pool& pool) const;
    // Adds the cells of the box in the grid (and its odd ones) to the sets
    // the next search walks.
    void Gather(const Grid& grid, const Box& box) const;
    // The same for the searches of centres across (from lo to hi) over rows
    // row0 to row1: a creature grid's centre cells, any other grid's cells.
    void GatherCentres(const Grid& grid, double lo, double hi, int row0, int row1) const;
    // The first slot of the gathered sets, in pool order, that passes the
    // test; -1 when none does.
    template <typename Test>
    int FirstGathered(Test&& test) const;

    bool m_enabled = true;
    bool m_inForce = false;
    std::vector<Entry> m_entries;
    std::vector<Seen> m_seen;  // one per entry
    std::vector<Place> m_places;  // one per entry
    std::vector<Grid> m_grids;
    CountsByKey m_weaponsByOwner;  // live weapons (shots, strikes, explosions) by owner id
    SlotsByKey m_byId;
    std::vector<uint64_t> m_free;  // one bit a slot
    int m_unfiled = 0;             // live slots with grid -2
    // The sets a search walks, kept to spare an allocation per search.
    mutable std::vector<const SlotSet*> m_gathered;
};
