// A record's field table is the one place its fields are written: the save
// bytes, the state dump and the pool index's copies all follow it. A record
// whose table has one more line than another's shows the line reaching each.
#include <gtest/gtest.h>

#include <string>

#include "data/RecordBytes.h"
#include "game/ObjectRecordFields.h"
#include "main/RecordJson.h"

namespace {

struct Shape {
    int32_t id = 0;
    float x = 0;
    PairList marks;
    uint8_t flag = 0;
    int32_t live = 0;
};

// The same record with one field more, listed last.
struct GrownShape : Shape {
    int32_t extra = 0;
};

// clang-format off
#define SHAPE_FIELDS(X)                 \
    X(id,    "id",    Y, 0, Y, Y)       \
    X(x,     "x",     Y, 0, Y, N)       \
    X(marks, "marks", Y, 0, N, N)       \
    X(flag,  "flag",  Y, 3, N, N)       \
    X(live,  "live",  N, 0, N, N)
// The columns after the name say, as the tests below show, whether the save holds the field, how
// many padding bytes follow it there, and whether the SEEN and the PLACE view copy it. A PairList
// stays out of the save bytes even with Y in the first of these. The dump writes these fields
// whatever the columns say.
#define GROWN_SHAPE_FIELDS(X)           \
    SHAPE_FIELDS(X)                     \
    X(extra, "extra", Y, 0, Y, Y)
// clang-format on

}  // namespace

TESMAR_RECORD_TABLE(Shape, SHAPE_FIELDS);
TESMAR_RECORD_TABLE(GrownShape, GROWN_SHAPE_FIELDS);

namespace {

struct ShapeSeen {
    TESMAR_RECORD_VIEW(ShapeSeen, Shape, SHAPE_FIELDS, SEEN)
};
struct GrownSeen {
    TESMAR_RECORD_VIEW(GrownSeen, GrownShape, GROWN_SHAPE_FIELDS, SEEN)
};
struct GrownPlace {
    TESMAR_RECORD_VIEW(GrownPlace, GrownShape, GROWN_SHAPE_FIELDS, PLACE)
};

// The four bytes of id differ, as do those of extra, so a swapped byte order shows in the save.
// 0xAB is above 127, so reading flag as signed would show in the dump as a negative number.
GrownShape Sample()
{
    GrownShape g;
    g.id = 0x01020304;
    g.x = 1.5f;
    g.marks = {{1, 2, 3}};
    g.flag = 0xAB;
    g.live = 77;
    g.extra = 0x11223344;
    return g;
}

// The static type picks the table: a GrownShape passed as a Shape reference is written without
// extra.
std::string Bytes(const auto& record)
{
    std::string out;
    EncodeRecord(record, out);
    return out;
}

std::string Json(const auto& record)
{
    std::string out;
    record_json::PutRecord(out, record);
    return out;
}

TEST(RecordFields, TheSaveBytesFollowTheTable)
{
    const GrownShape g = Sample();
    const Shape& base = g;
    // id, x, flag and its padding; the list and the session-only field stay out.
    const std::string shape("\x04\x03\x02\x01\x00\x00\xc0\x3f\xab\x00\x00\x00", 12);
    EXPECT_EQ(RecordFileSize<Shape>(), 12u);
    EXPECT_EQ(Bytes(base), shape);
    EXPECT_EQ(RecordFileSize<GrownShape>(), 16u);
    EXPECT_EQ(Bytes(g), shape + std::string("\x44\x33\x22\x11", 4));

    GrownShape back;
    // 5 is neither the default 0 nor the 77 in g, so either one written over it would show.
    back.live = 5;
    const std::string bytes = Bytes(g);
    // No length is passed, so the buffer must hold the record's full RecordFileSize, 16 bytes
    // here.
    DecodeRecord(reinterpret_cast<const unsigned char*>(bytes.data()), back);
    EXPECT_EQ(back.id, g.id);
    EXPECT_EQ(back.x, g.x);
    EXPECT_EQ(back.flag, g.flag);
    EXPECT_EQ(back.extra, g.extra);
    EXPECT_EQ(back.live, 5) << "a field the file does not hold keeps its value";
    EXPECT_TRUE(back.marks.empty());
}

TEST(RecordFields, TheDumpFollowsTheTable)
{
    const GrownShape g = Sample();
    // The closing brace is left off so that the grown record's text can go on from the same
    // prefix.
    const std::string shape = R"({"id": 16909060, "x": 1.5, "marks": [[1, 2, 3]], "flag": 171, "live": 77)";
    EXPECT_EQ(Json(static_cast<const Shape&>(g)), shape + "}");
    EXPECT_EQ(Json(g), shape + R"(, "extra": 287454020})");
}

TEST(RecordFields, TheIndexCopiesFollowTheTable)
{
    GrownShape g = Sample();
    const ShapeSeen shapeSeen = ShapeSeen::Of(g);
    EXPECT_EQ(shapeSeen.id, g.id);
    EXPECT_EQ(shapeSeen.x, g.x);
    static_assert(sizeof(ShapeSeen) == 8, "only the fields marked seen are copied");

    const GrownSeen seen = GrownSeen::Of(g);
    EXPECT_EQ(seen.extra, g.extra);
    const GrownPlace place = GrownPlace::Of(g);
    EXPECT_EQ(place.id, g.id);
    EXPECT_EQ(place.extra, g.extra);
    static_assert(sizeof(GrownPlace) == 8, "id and extra");

    EXPECT_TRUE(GrownSeen::Same(seen, g));
    g.live = 1;  // not seen: no change to the index
    EXPECT_TRUE(GrownSeen::Same(seen, g));
    g.extra = 1;
    EXPECT_FALSE(GrownSeen::Same(seen, g));
    EXPECT_TRUE(ShapeSeen::Same(shapeSeen, g)) << "the smaller view does not see the extra field";

    g.x = 0.0f;
    const GrownSeen zero = GrownSeen::Of(g);
    // As floats 0 and -0 compare equal, so a plain comparison would miss this change; a sign
    // change alone has to count.
    g.x = -0.0f;
    EXPECT_FALSE(GrownSeen::Same(zero, g)) << "0 and -0 differ in bits";
}

TEST(RecordFields, ObjectListsAreNumberedByTheirPlaceInTheTable)
{
    static_assert(RecordFileSize<ObjectRecord>() == 164);
    ObjectRecord o;
    // The order here is the numbering: list n is entry n - 1. Addresses are compared, so the
    // record's own lists must come back, not copies.
    const PairList* lists[] = {&o.beataction, &o.frames,  &o.weapon,    &o.bomb,
                               &o.normal,     &o.destroy, &o.beatstyle, &o.weapondirnum};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(o.ListByNumber(n), lists[n - 1]) << "list " << n;
    // Just outside 1 to 8 the answer is null, so a caller with an unchecked number must test it
    // before use.
    EXPECT_EQ(o.ListByNumber(0), nullptr);
    EXPECT_EQ(o.ListByNumber(9), nullptr);
}

}  // namespace
