/*
 * Checks how the object pool survives from one run to the next. SaveObjects writes one 164-byte
 * record per live object to grect.dat and one 20-byte record per list entry to gaction.dat;
 * LoadSavedObjects rebuilds the pool and its scene objects from them. An action record names its
 * object by the position of that object's record in grect.dat, so the two files belong together.
 * Objects get new ids on loading, and the links between them are renewed to match. Some tests go
 * through a save and a second dialog from NextRun, others write the files by hand to try damaged
 * input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "data/SavedObjects.h"
#include "fixtures/data/DataWorld.h"

namespace {

using datatest::DataWorld;

// Little-endian writers for the expected bytes, independent of the game's own.
void Put32(std::string& b, size_t at, uint32_t v)
{
    // Lowest byte first, by shifting, so the result does not depend on the machine's own byte
    // order: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutF(std::string& b, size_t at, float f)
{
    // Copies the bits of the float unchanged; a cast would convert the value to a whole number.
    uint32_t u;
    std::memcpy(&u, &f, 4);
    Put32(b, at, u);
}
// Each record is five 32-bit numbers: the object's index, the list number, and the three values of
// the entry.
std::string Actions(const std::vector<std::array<int32_t, 5>>& records)
{
    std::string b(records.size() * 20, '\0');
    for (size_t r = 0; r < records.size(); ++r)
        for (int f = 0; f < 5; ++f)
            Put32(b, r * 20 + f * 4, static_cast<uint32_t>(records[r][f]));
    return b;
}

// Every saved field a distinct value, so a swapped or shifted field shows.
ObjectRecord Sample()
{
    ObjectRecord o;
    o.code = 201; o.objectId = 17; o.movetype = 1; o.timeunit = 150; o.friend_ = -1;
    o.beat = -56; o.antibeat = 12; o.isFree = 0; o.reserved1 = 0x01020304;
    o.attackbnd = 2.0f; o.speed = 0.05f; o.weapontimeunit = 100; o.weaponspeed = 0.3f; o.ownerId = 9;
    o.bombtimeunit = 200; o.vector[0] = -1.0f; o.vector[1] = 0.25f; o.vector[2] = 0.5f;
    o.stepMs = 50; o.attackState = 2; o.targetId = 99; o.pauseMs = 300; o.hungryShown = 1; o.reserved2 = 7;
    o.x1 = 8.0f; o.y1 = 2.0f; o.z1 = 1.0f; o.x2 = 9.0f; o.y2 = 3.0f; o.z2 = 1.5f;
    o.cx = 8.5f; o.cy = 2.5f; o.cz = 1.25f; o.weaponzvalue = 3.0f; o.beatslow = 400;
    o.beatsound1 = 1; o.beatsound2 = 2; o.beatsound3 = 3; o.beattimes = 20; o.eatstar = 25;
    o.createstar = 75; o.createtime = 5; o.liveWeapons = 2; o.reserved3 = 0xAB; o.reserved4 = 0xCD;
    return o;
}

TEST(DataSavedObjects, FilesMatchTheirLayoutByteForByte)
{
    DataWorld w;
    ObjectRecord live = Sample();
    // These go out as list 2 and weapon as list 3; normal, further down, is list 5.
    live.frames = {{100, 50, 3}, {200, 0, 4}};
    live.weapon = {{150, 0, 10001}};
    ObjectRecord freeSlot = Sample();
    freeSlot.isFree = 1;
    ObjectRecord second;
    second.normal = {{1, 2, 3}};
    w.dlg->m_state.m_objects = {freeSlot, live, freeSlot, second};
    SaveObjects(*w.dlg);

    // Begins as all zeros, so the bytes that no line below sets, the gaps between fields, are
    // checked to be zero too.
    std::string e(164, '\0');
    Put32(e, 0, 201); Put32(e, 4, 17); Put32(e, 8, 1); Put32(e, 12, 150); Put32(e, 16, 0xFFFFFFFF);
    // beat is a single signed byte: -56 is stored as 256 - 56 = 200, or 0xC8. Three one-byte
    // fields end at 22, byte 23 is a gap, and the next number starts at 24.
    e[20] = static_cast<char>(0xC8); e[21] = 12; e[22] = 0;
    Put32(e, 24, 0x01020304); PutF(e, 28, 2.0f); PutF(e, 32, 0.05f); Put32(e, 36, 100); PutF(e, 40, 0.3f);
    Put32(e, 44, 9); Put32(e, 48, 200); PutF(e, 52, -1.0f); PutF(e, 56, 0.25f); PutF(e, 60, 0.5f);
    Put32(e, 64, 50); Put32(e, 68, 2); Put32(e, 72, 99); Put32(e, 76, 300); e[80] = 1; e[81] = 7;
    PutF(e, 84, 8.0f); PutF(e, 88, 2.0f); PutF(e, 92, 1.0f); PutF(e, 96, 9.0f); PutF(e, 100, 3.0f);
    PutF(e, 104, 1.5f); PutF(e, 108, 8.5f); PutF(e, 112, 2.5f); PutF(e, 116, 1.25f); PutF(e, 120, 3.0f);
    Put32(e, 124, 400); Put32(e, 128, 1); Put32(e, 132, 2); Put32(e, 136, 3); Put32(e, 140, 20);
    Put32(e, 144, 25); Put32(e, 148, 75); Put32(e, 152, 5); Put32(e, 156, 2);
    e[160] = static_cast<char>(0xAB); e[161] = static_cast<char>(0xCD);
    std::string second164(164, '\0');
    // A default object is zero in every byte except for createstar, 60, and createtime, 3.
    Put32(second164, 148, 60);
    Put32(second164, 152, 3);

    EXPECT_EQ(w.Read("grect.dat"), e + second164);
    // Free slots are skipped, so the second live object is index 1.
    EXPECT_EQ(w.Read("gaction.dat"), Actions({{0, 2, 100, 50, 3}, {0, 2, 200, 0, 4}, {0, 3, 150, 0, 10001},
                                              {1, 5, 1, 2, 3}}));
    // Written through a temporary file: nothing but the two files is left behind.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(w.dir.path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 2u);
}

TEST(DataSavedObjects, SaveThenLoadKeepsEveryFieldButTheIds)
{
    DataWorld w;
    ObjectRecord a = Sample();
    a.objectId = 40;
    // Each of the eight lists gets different values, so entries that came back in the wrong list
    // would show. Two entries per list check their order, and the negative one checks the sign.
    for (int list = 1; list <= 8; ++list)
        *a.ListByNumber(list) = {{list, list * 10, list * 100}, {-list, 0, 7}};
    ObjectRecord b = Sample();
    b.objectId = 41;
    b.ownerId = 40;
    b.targetId = 41;
    w.dlg->m_state.m_objects = {a, b};
    w.Write("test.ini", "[setting]\nlastsel=3_8\n");
    SaveObjects(*w.dlg);

    // A second dialog over the same saved files, as after a restart.
    auto next = w.NextRun();
    LoadSavedObjects(*next);
    ASSERT_EQ(next->m_state.m_objects.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ObjectRecord got = next->m_state.m_objects[i], want = w.dlg->m_state.m_objects[i];
        EXPECT_GT(got.objectId, 0);
        // Ids and links are expected to change, so they are set to 0 on both copies; the
        // comparison below then covers every other field.
        got.objectId = want.objectId = 0;
        got.ownerId = want.ownerId = 0;
        got.targetId = want.targetId = 0;
        EXPECT_EQ(got, want) << "object " << i;
    }
    const int32_t newA = next->m_state.m_objects[0].objectId, newB = next->m_state.m_objects[1].objectId;
    EXPECT_NE(newA, newB);
    EXPECT_EQ(next->m_state.m_objects[1].ownerId, newA);
    EXPECT_EQ(next->m_state.m_objects[1].targetId, 41);  // renewed once already, by A: B's old id stays
    EXPECT_EQ(next->m_state.m_lastSel, (std::vector<int32_t>{3, 8}));
    // The new pictures stand on the saved rectangles and show nothing yet.
    const SceneObject& pic = next->m_ctrlDraw.Scene().objects.at(newA);
    EXPECT_EQ(pic.x1, a.x1);
    EXPECT_EQ(pic.z2, a.z2);
    EXPECT_EQ(pic.image, 0);
}

TEST(DataSavedObjects, ReferencesAreRenewedOnceByTheFirstMatchingObject)
{
    // Old ids: A 10, B 20. New ids come out in pool order.
    const struct {
        // Objects are tried in pool order, and the first whose old id matches either link settles
        // both. With owner 20 and target 10, A comes first and renews the target, and B then finds
        // x already done, so the owner stays 20. Links that match no object keep their old value.
        const char* name;
        int32_t owner, target;
        int32_t wantOwner, wantTarget;  // -1: A's new id, -2: B's new id
    } cases[] = {
        {"owner A", 10, 0, -1, 0},
        {"owner A, target B: A renews first, B's old id stays", 10, 20, -1, 20},
        {"owner B, target A: A renews the target, owner stays", 20, 10, 20, -1},
        {"both A", 10, 10, -1, -1},
        {"target B", 0, 20, 0, -2},
        {"stranger", 77, 78, 77, 78},
    };
    for (const auto& c : cases) {
        DataWorld w;
        ObjectRecord a, b, x;
        a.objectId = 10;
        b.objectId = 20;
        x.objectId = 30;
        x.ownerId = c.owner;
        x.targetId = c.target;
        w.dlg->m_state.m_objects = {a, b, x};
        SaveObjects(*w.dlg);
        auto next = w.NextRun();
        LoadSavedObjects(*next);
        ASSERT_EQ(next->m_state.m_objects.size(), 3u);
        // New ids are known only after loading, so the table uses -1 and -2 in their place;
        // neither occurs as a real link in the cases.
        auto resolve = [&](int32_t v) {
            return v == -1 ? next->m_state.m_objects[0].objectId : v == -2 ? next->m_state.m_objects[1].objectId : v;
        };
        EXPECT_EQ(next->m_state.m_objects[2].ownerId, resolve(c.wantOwner)) << c.name;
        EXPECT_EQ(next->m_state.m_objects[2].targetId, resolve(c.wantTarget)) << c.name;
        // Both marks must be 0 again on every object once loading is done.
        for (const auto& o : next->m_state.m_objects)
            EXPECT_EQ(o.imageRestored + o.linksRestored, 0) << c.name;
    }
}

TEST(DataSavedObjects, PartialAndStrayRecordsAreIgnored)
{
    DataWorld w;
    std::string rect(164, '\0');
    Put32(rect, 0, 201);
    // 3 x 164 = 492, and the 6 bytes left over are dropped.
    w.Write("grect.dat", rect + rect + rect + std::string(6, '\x7f'));  // 498 bytes: three records
    // List numbers run from 1 to 8, so 9 and 0 are ignored, as are the indices 5 and -1 in a pool
    // of three. Only the last two records count; the 3 bytes after them make no record.
    w.Write("gaction.dat", Actions({{0, 9, 1, 1, 1}, {0, 0, 1, 1, 1}, {5, 2, 1, 1, 1}, {-1, 2, 1, 1, 1},
                                    {2, 2, 4, 5, 6}, {2, 2, 7, 8, 9}}) + "\x01\x02\x03");
    LoadSavedObjects(*w.dlg);
    ASSERT_EQ(w.dlg->m_state.m_objects.size(), 3u);
    EXPECT_TRUE(w.dlg->m_state.m_objects[0].frames.empty());
    EXPECT_EQ(w.dlg->m_state.m_objects[2].frames, (PairList{{4, 5, 6}, {7, 8, 9}}));
    // Without a stored lastsel the selection reads as a single 0.
    EXPECT_EQ(w.dlg->m_state.m_lastSel, (std::vector<int32_t>{0}));

    DataWorld one;
    one.Write("grect.dat", rect + std::string(6, '\0'));  // 170 bytes
    LoadSavedObjects(*one.dlg);
    EXPECT_EQ(one.dlg->m_state.m_objects.size(), 1u);

    DataWorld none;
    // Actions without grect.dat have no object to belong to, so nothing is loaded.
    none.Write("gaction.dat", Actions({{0, 2, 1, 1, 1}}));
    LoadSavedObjects(*none.dlg);
    EXPECT_TRUE(none.dlg->m_state.m_objects.empty());
    EXPECT_TRUE(none.dlg->m_ctrlDraw.Scene().objects.empty());
}

TEST(DataSavedObjects, ADamagedSaveLoadsWhatIsSound)
{
    DataWorld w;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Record 1 gets a NaN, record 2 a finite number far out of range, record 3 an infinity. Each
    // of them costs the whole record, not just the field.
    std::vector<ObjectRecord> saved(5, Sample());
    saved[1].x1 = nan;
    saved[2].cy = 1e30f;
    saved[3].speed = inf;
    std::string rects;
    for (const auto& o : saved)
        EncodeObjectRecord(o, rects);
    w.Write("grect.dat", rects);
    // Far more entries than a real object holds, on a kept and on a dropped object,
    // and list numbers and indices no save ever has.
    std::vector<std::array<int32_t, 5>> actions;
    // The first and third values count up with i, so the key of the last kept entry tells which
    // ones survived the cap.
    for (int i = 0; i < 5000; ++i)
        actions.push_back({0, 2, i, 0, i});
    actions.push_back({1, 2, 1, 1, 1});
    // Index 4 counts the records in the file, dropped ones included, so this entry must reach the
    // object that ends up at pool position 1.
    actions.push_back({4, 5, 8, 0, 9});
    // Numbers this large have to be refused before they are used to pick a list or an object.
    actions.push_back({4, 2000000000, 1, 1, 1});
    actions.push_back({2000000000, 2, 1, 1, 1});
    w.Write("gaction.dat", Actions(actions));

    LoadSavedObjects(*w.dlg);
    const auto& pool = w.dlg->m_state.m_objects;
    ASSERT_EQ(pool.size(), 2u);  // records 0 and 4
    EXPECT_EQ(pool[0].frames.size(), kMaxRestoredListEntries);
    // The cap keeps the first entries and drops the rest: keys start at 0, so the last is one
    // below the limit.
    EXPECT_EQ(pool[0].frames.back().key, static_cast<int32_t>(kMaxRestoredListEntries) - 1);
    EXPECT_EQ(pool[1].normal, (PairList{{8, 0, 9}}));
    EXPECT_TRUE(pool[1].frames.empty());
    // Three records were dropped, but the player gets one message.
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    EXPECT_NE(w.boxes.shown[0].find("grect.dat"), std::string::npos) << w.boxes.shown[0];
    // It names the first bad record and its field; records are counted from 0, so this is
    // saved[1].
    EXPECT_NE(w.boxes.shown[0].find("record 1: x1"), std::string::npos) << w.boxes.shown[0];
}

}  // namespace
