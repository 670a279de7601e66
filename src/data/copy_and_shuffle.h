#pragma once

#include <utility>
#include <vector>

#include "core/random.h"

namespace DeepCloneTools {

// Records own all that they hold, so a plain copy shares nothing with its source.
template <class T>
T DeepClone(const T& item) {
    return item;
}

}  // namespace DeepCloneTools

namespace ExpandTools::Tools {

using DeepCloneTools::DeepClone;

// Permutes the list with the generator of the rules, drawing one number fewer than it has elements.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        const int chosen = Kyth::RulesRandom().Below(count);
        if (chosen != count - 1) std::swap(list[chosen], list[count - 1]);
    }
}

}  // namespace ExpandTools::Tools
