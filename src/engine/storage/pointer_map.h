#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// Values by pointer, in one block of slots that are searched in turn from where the pointer's hash falls. A
/// save adds some hundreds, looks most of them up once and frees them all together, where a map of nodes
/// allocated and freed one each. `Key` is a pointer type; null is no key.
template <class Key, class Value>
class PointerMap {
public:
    PointerMap() = default;
    PointerMap(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) emplace(key, value);
    }

    /// Room for `count` keys without growing.
    void reserve(std::size_t count) {
        if (count * 2 > _slots.size()) rehash(std::bit_ceil(count * 2));
    }

    /// As a standard map's: a key already there keeps its value. False then.
    bool emplace(Key key, Value value) {
        if ((_count + 1) * 2 > _slots.size()) rehash(_slots.empty() ? 16 : _slots.size() * 2);
        Slot& slot = slot_of(key);
        if (slot.key) return false;
        slot = {key, std::move(value)};
        ++_count;
        return true;
    }

    const Value* find(Key key) const {
        if (_slots.empty()) return nullptr;
        const Slot& slot = const_cast<PointerMap*>(this)->slot_of(key);
        return slot.key ? &slot.value : nullptr;
    }
    bool contains(Key key) const { return find(key) != nullptr; }
    std::size_t size() const { return _count; }

private:
    struct Slot {
        Key key = nullptr;
        Value value{};
    };

    /// The key's slot, or the empty one where it would go.
    Slot& slot_of(Key key) {
        const std::size_t mask = _slots.size() - 1;
        // Objects lie at least 16 bytes apart: the low bits say nothing. The top bits of the product are
        // the ones that every bit of the pointer reaches.
        const std::uint64_t bits = reinterpret_cast<std::uintptr_t>(key) >> 4;
        std::size_t at = static_cast<std::size_t>(bits * 0x9e3779b97f4a7c15ull >> _shift);
        while (_slots[at].key && _slots[at].key != key) at = (at + 1) & mask;
        return _slots[at];
    }

    void rehash(std::size_t size) {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(size));
        _shift = 64 - std::countr_zero(size);
        for (Slot& slot : old) {
            if (slot.key) slot_of(slot.key) = std::move(slot);
        }
    }

    std::vector<Slot> _slots;  ///< a power of two of them, at least half empty
    int _shift = 64;           ///< 64 less the log2 of the slots' count: the hash is the product's top bits
    std::size_t _count = 0;
};

}  // namespace engine
