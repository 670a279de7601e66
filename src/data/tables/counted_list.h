#pragma once

// Edits of the lists whose entries pair an id with a count: decks, owned cards and play counters. The counts come from
// files and servers, so their arithmetic wraps.

#include <algorithm>

#include "core/wrapping.h"
#include "data/tables/table.h"

namespace KythCore {

template <class Entry>
struct CountedBy {
    std::string Entry::*Key;
    int Entry::*Count;

    int Total(const std::vector<Entry>& list) const {
        int total = 0;
        for (const Entry& entry : list) total = Kyth::WrappingAdd(total, entry.*Count);
        return total;
    }

    // The count of the first entry with that id; a missing entry is appended with 0.
    int& Of(std::vector<Entry>& list, std::string_view id) const {
        Entry* entry = FindBy(list, Key, id);
        if (!entry) {
            entry = &list.emplace_back();
            entry->*Key = id;
        }
        return entry->*Count;
    }

    void Add(std::vector<Entry>& list, std::string_view id, int amount) const {
        int& count = Of(list, id);
        count = Kyth::WrappingAdd(count, amount);
    }

    // Drops the entry when nothing is left of it.
    void Subtract(std::vector<Entry>& list, std::string_view id, int amount) const {
        const auto entry = std::ranges::find(list, id, Key);
        if (entry == list.end()) return;
        int& count = (*entry).*Count;
        count = Kyth::WrappingSubtract(count, amount);
        if (count <= 0) list.erase(entry);
    }
};

}  // namespace KythCore
