#pragma once
// Entries by entity id, for the picture objects the game moves every tick.
// The control hands ids out one after another from 1, so a table indexed by
// id finds an entry without a search. The table grows in blocks that never
// move: a reference to an entry stays good while others come and go (the
// window keeps such references between frames). Iteration is in id order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

template <typename T>
class EntityTable {
public:
    using value_type = std::pair<const int32_t, T>;

private:
    static constexpr int32_t kBlock = 1024;
    using Block = std::array<std::optional<value_type>, kBlock>;

public:
    template <bool Const>
    class Iterator {
    public:
        using Table = std::conditional_t<Const, const EntityTable, EntityTable>;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        Iterator(Table* table, int64_t at) : m_table(table), m_at(at) { Settle(); }
        reference operator*() const { return **m_table->Slot(m_at); }
        auto* operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++m_at;
            Settle();
            return *this;
        }
        bool operator==(const Iterator& o) const { return m_at == o.m_at; }

    private:
        // Moves on to the next id that has an entry, or to the end.
        void Settle()
        {
            while (m_at < m_table->Capacity() && !*m_table->Slot(m_at))
                ++m_at;
        }
        Table* m_table;
        int64_t m_at;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    EntityTable() = default;
    EntityTable(EntityTable&&) noexcept = default;
    EntityTable& operator=(EntityTable&&) noexcept = default;
    EntityTable(const EntityTable& o) : m_count(o.m_count)
    {
        for (const auto& block : o.m_blocks)
            m_blocks.push_back(std::make_unique<Block>(*block));
    }
    EntityTable& operator=(const EntityTable& o)
    {
        if (this != &o)
            *this = EntityTable(o);
        return *this;
    }

    T* Find(int32_t id)
    {
        auto* slot = Slot(id);
        return slot && *slot ? &(*slot)->second : nullptr;
    }
    const T* Find(int32_t id) const { return const_cast<EntityTable*>(this)->Find(id); }

    // The entry of id, made when there is none. Ids are never negative.
    T& operator[](int32_t id)
    {
        if (id < 0)
            throw std::out_of_range("EntityTable: negative id");
        const size_t block = static_cast<size_t>(id) / kBlock;
        while (m_blocks.size() <= block)
            m_blocks.push_back(std::make_unique<Block>());
        auto& slot = (*m_blocks[block])[static_cast<size_t>(id) % kBlock];
        if (!slot) {
            slot.emplace(id, T{});
            ++m_count;
        }
        return slot->second;
    }

    T& at(int32_t id)
    {
        if (T* t = Find(id))
            return *t;
        throw std::out_of_range("EntityTable: no such id");
    }
    const T& at(int32_t id) const { return const_cast<EntityTable*>(this)->at(id); }

    size_t erase(int32_t id)
    {
        auto* slot = Slot(id);
        if (!slot || !*slot)
            return 0;
        slot->reset();
        --m_count;
        return 1;
    }

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Capacity()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Capacity()}; }

private:
    int64_t Capacity() const { return static_cast<int64_t>(m_blocks.size()) * kBlock; }

    // The slot of id; null beyond the table.
    std::optional<value_type>* Slot(int64_t id)
    {
        if (id < 0 || id >= Capacity())
            return nullptr;
        return &(*m_blocks[static_cast<size_t>(id / kBlock)])[static_cast<size_t>(id % kBlock)];
    }
    const std::optional<value_type>* Slot(int64_t id) const { return const_cast<EntityTable*>(this)->Slot(id); }

    std::vector<std::unique_ptr<Block>> m_blocks;
    size_t m_count = 0;
};
