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

    // Calls visit(slot) for every member, in pool order, until it returns
    // true; returns whether it did.
    template <typename Visit>
    bool Walk(Visit&& visit) const
    {
        for (size_t s = 0; s < m_summary.size(); ++s)
            for (uint64_t any = m_summary[s]; any != 0; any &= any - 1) {
                const size_t w = s * 64 + static_cast<size_t>(std::countr_zero(any));
                if (VisitWord(w, m_words[w], visit))
                    return true;
            }
        return false;
    }

    // Calls visit(slot) for every slot in any of the sets, in pool order,
    // until it returns true; returns whether it did. The sets' words are
    // joined 64 at a time into one block on the stack, each set giving only
    // the words it has (as its summary tells): a sparse cell costs its own
    // few words, not a look at every word any other cell has.
    template <typename Visit>
    static bool WalkUnion(const SlotSet* const* sets, size_t count, Visit&& visit)
    {
        if (count == 1)
            return sets[0]->Walk(visit);
        size_t summaries = 0;
        for (size_t k = 0; k < count; ++k)
            summaries = std::max(summaries, sets[k]->m_summary.size());
        uint64_t block[64];  // only the words marked in `any` are read
        for (size_t s = 0; s < summaries; ++s) {
            uint64_t any = 0;
            for (size_t k = 0; k < count; ++k) {
                const SlotSet& set = *sets[k];
                if (s >= set.m_summary.size())
                    continue;
                const uint64_t has = set.m_summary[s];
                const uint64_t* words = set.m_words.data() + s * 64;
                for (uint64_t m = has & ~any; m != 0; m &= m - 1) {
                    const int b = std::countr_zero(m);
                    block[b] = words[b];
                }
                for (uint64_t m = has & any; m != 0; m &= m - 1) {
                    const int b = std::countr_zero(m);
                    block[b] |= words[b];
                }
                any |= has;
            }
            for (; any != 0; any &= any - 1) {
                const int b = std::countr_zero(any);
                if (VisitWord(s * 64 + static_cast<size_t>(b), block[b], visit))
                    return true;
            }
        }
        return false;
    }

    template <typename Visit>
    static bool WalkUnion(const std::vector<const SlotSet*>& sets, Visit&& visit)
    {
        return WalkUnion(sets.data(), sets.size(), visit);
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
    template <typename Visit>
    static bool VisitWord(size_t w, uint64_t bits, Visit& visit)
    {
        for (; bits != 0; bits &= bits - 1)
            if (visit(static_cast<int>(w * 64 + static_cast<size_t>(std::countr_zero(bits)))))
                return true;
        return false;
    }

    std::vector<uint64_t> m_words;    // bit i % 64 of word i / 64: slot i
    std::vector<uint64_t> m_summary;  // bit w % 64 of word w / 64: word w is not 0
    size_t m_size = 0;
};
