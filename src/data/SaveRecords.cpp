// The two save-file records, field by field in little-endian order, so the
// bytes are the same whatever the compiler does with the struct's layout.
#include <cstring>

#include "data/SavedObjects.h"
#include "game/ObjectRecord.h"

namespace {

class Writer {
public:
    explicit Writer(std::string& out) : m_out(out) {}
    void U8(uint8_t v) { m_out += static_cast<char>(v); }
    void I8(int8_t v) { U8(static_cast<uint8_t>(v)); }
    void Pad(int n) { m_out.append(static_cast<size_t>(n), '\0'); }
    void U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }

private:
    std::string& m_out;
};

class Reader {
public:
    explicit Reader(const unsigned char* p) : m_p(p) {}
    uint8_t U8() { return *m_p++; }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    void Skip(int n) { m_p += n; }
    uint32_t U32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(m_p[i]) << (8 * i);
        m_p += 4;
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32()
    {
        const uint32_t bits = U32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }

private:
    const unsigned char* m_p;
};

}  // namespace

void EncodeObjectRecord(const ObjectRecord& r, std::string& out)
{
    Writer w(out);
    w.I32(r.code);
    w.I32(r.objectId);
    w.I32(r.movetype);
    w.I32(r.timeunit);
    w.I32(r.friend_);
    w.I8(r.beat);
    w.I8(r.antibeat);
    w.U8(r.isFree);
    w.Pad(1);
    w.I32(r.reserved1);
    w.F32(r.attackbnd);
    w.F32(r.speed);
    w.I32(r.weapontimeunit);
    w.F32(r.weaponspeed);
    w.I32(r.ownerId);
    w.I32(r.bombtimeunit);
    for (float v : r.vector)
        w.F32(v);
    w.I32(r.stepMs);
    w.I32(r.attackState);
    w.I32(r.targetId);
    w.I32(r.pauseMs);
    w.U8(r.hungryShown);
    w.U8(r.reserved2);
    w.Pad(2);
    for (float v : {r.x1, r.y1, r.z1, r.x2, r.y2, r.z2, r.cx, r.cy, r.cz, r.weaponzvalue})
        w.F32(v);
    for (int32_t v : {r.beatslow, r.beatsound1, r.beatsound2, r.beatsound3, r.beattimes, r.eatstar, r.createstar,
                      r.createtime, r.liveWeapons})
        w.I32(v);
    w.U8(r.reserved3);
    w.U8(r.reserved4);
    w.Pad(2);
}

void DecodeObjectRecord(const unsigned char* bytes, ObjectRecord& r)
{
    Reader in(bytes);
    r.code = in.I32();
    r.objectId = in.I32();
    r.movetype = in.I32();
    r.timeunit = in.I32();
    r.friend_ = in.I32();
    r.beat = in.I8();
    r.antibeat = in.I8();
    r.isFree = in.U8();
    in.Skip(1);
    r.reserved1 = in.I32();
    r.attackbnd = in.F32();
    r.speed = in.F32();
    r.weapontimeunit = in.I32();
    r.weaponspeed = in.F32();
    r.ownerId = in.I32();
    r.bombtimeunit = in.I32();
    for (float& v : r.vector)
        v = in.F32();
    r.stepMs = in.I32();
    r.attackState = in.I32();
    r.targetId = in.I32();
    r.pauseMs = in.I32();
    r.hungryShown = in.U8();
    r.reserved2 = in.U8();
    in.Skip(2);
    for (float* v : {&r.x1, &r.y1, &r.z1, &r.x2, &r.y2, &r.z2, &r.cx, &r.cy, &r.cz, &r.weaponzvalue})
        *v = in.F32();
    for (int32_t* v : {&r.beatslow, &r.beatsound1, &r.beatsound2, &r.beatsound3, &r.beattimes, &r.eatstar,
                       &r.createstar, &r.createtime, &r.liveWeapons})
        *v = in.I32();
    r.reserved3 = in.U8();
    r.reserved4 = in.U8();
}

void EncodeActionRecord(const ActionFileRecord& a, std::string& out)
{
    Writer w(out);
    for (int32_t v : {a.objectIndex, a.listNumber, a.value, a.extra, a.key})
        w.I32(v);
}

ActionFileRecord DecodeActionRecord(const unsigned char* bytes)
{
    Reader in(bytes);
    ActionFileRecord a;
    a.objectIndex = in.I32();
    a.listNumber = in.I32();
    a.value = in.I32();
    a.extra = in.I32();
    a.key = in.I32();
    return a;
}
