#pragma once
// A set of pool slots as one bit a slot, with a second level that tells which
// words hold any. Adding or removing a slot is a bit or two, whatever the
// set's size; the members of several sets are walked together in pool order,
// each once, skipping the words none of them has.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class SlotSet {
public:
    void Insert(int i)
    {
        const size_t w = static_cast<size_t>(i) / 64;
        if (m_words.size() <= w)
            m_words.resize(w + 1, 0);
        const uint64_t bit = uint64_t{1} << (i % 64);
        if (m_words[w] & bit)
            return;
        if (m_words[w] == 0) {
            if (m_summary.size() <= w / 64)
                m_summary.resize(w / 64 + 1, 0);
            m_summary[w / 64] |= uint64_t{1} << (w % 64);
        }
        m_words[w] |= bit;
        ++m_size;
    }

    void Erase(int i)
    {
        const size_t w = static_cast<size_t>(i) / 64;
        const uint64_t bit = uint64_t{1} << (i % 64);
        if (w >= m_words.size() || !(m_words[w] & bit))
            return;
        m_words[w] &= ~bit;
        if (m_words[w] == 0)
            m_summary[w / 64] &= ~(uint64_t{1} << (w % 64));
        --m_size;
    }

    bool Contains(int i) const
    {
        const size_t w = static_cast<size_t>(i) / 64;
        return w < m_words.size() && (m_words[w] >> (i % 64) & 1);
    }
    size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }

    // Calls visit(slot) for every slot in any of the sets, in pool order,
    // until it returns true; returns whether it did.
    template <typename Visit>
    static bool WalkUnion(const std::vector<const SlotSet*>& sets, Visit&& visit)
    {
        size_t summaries = 0;
        for (const SlotSet* set : sets)
            summaries = std::max(summaries, set->m_summary.size());
        for (size_t s = 0; s < summaries; ++s) {
            uint64_t any = 0;
            for (const SlotSet* set : sets)
                if (s < set->m_summary.size())
                    any |= set->m_summary[s];
            while (any != 0) {
                const size_t w = s * 64 + static_cast<size_t>(std::countr_zero(any));
                any &= any - 1;
                uint64_t bits = 0;
                for (const SlotSet* set : sets)
                    if (w < set->m_words.size())
                        bits |= set->m_words[w];
                while (bits != 0) {
                    const int j = static_cast<int>(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
                    bits &= bits - 1;
                    if (visit(j))
                        return true;
                }
            }
        }
        return false;
    }

    // The same members, whatever room either has to spare.
    bool operator==(const SlotSet& o) const
    {
        if (m_size != o.m_size)
            return false;
        const size_t n = std::max(m_words.size(), o.m_words.size());
        for (size_t w = 0; w < n; ++w)
            if ((w < m_words.size() ? m_words[w] : 0) != (w < o.m_words.size() ? o.m_words[w] : 0))
                return false;
        return true;
    }

private:
    std::vector<uint64_t> m_words;    // bit i % 64 of word i / 64: slot i
    std::vector<uint64_t> m_summary;  // bit w % 64 of word w / 64: word w is not 0
    size_t m_size = 0;
};
