// Nodes that need nothing of the match: conditions, counts, conversions, arithmetic, random values and logging.

#include <algorithm>

#include "core/wrapping.h"
#include "data/copy_and_shuffle.h"
#include "effect_engine/nodes/status_lookups.h"

namespace KythServer::ServerEffectParser {
namespace {

// The flag is written on each evaluation, so a condition that holds also clears an interruption
// set earlier in the same run. For 3 and 5 with code 1, the comparison fails and the flag becomes
// true.
template <class T, auto kCompare>
void Condition(Run& run, const T& first, const T& second, int code) {
    run.Context.TriggerInterruption = !kCompare(first, second, code);
}

// Holds when there is at least one pair, and every pair holds.
template <class List, auto kCompare>
void PairwiseCondition(Run& run, const List& first, const List& second, int code) {
    // Surplus elements of the longer list are ignored: {1, 2, 3} against {1, 2} compares two
    // pairs. Without a pair the run is interrupted whatever the code, even an unknown one that
    // would otherwise hold.
    const std::size_t pairs = std::min(first.size(), second.size());
    bool holds = pairs > 0;
    for (std::size_t i = 0; holds && i < pairs; ++i) holds = kCompare(first[i], second[i], code);
    run.Context.TriggerInterruption = !holds;
}

// The count comes as a list of one, so that it can go straight into the nodes that work on lists
// of numbers, such as NumberOperation.
template <class List>
Ints Quantity(Run&, const List& list) {
    return {static_cast<int>(list.size())};
}

template <class Input, class List>
List ListOfOne(Run&, const Input& element) {
    // The parentheses matter: for Ints, braces would build a list of the two numbers 1 and
    // `element` instead of one copy of `element`.
    return List(1, element);
}

// Positions count from 0. The message for an empty list does not end the call: at() then throws,
// as it does for a position past the end or a negative one, which becomes a huge index.
int IntArrayToInt(Run&, const Ints& list, int position) {
    if (list.empty()) DebugManager::LogError("Node: IntArrayToInt 輸入陣列數量為0 請檢查");
    return list.at(position);
}

Text StringArrayToString(Run&, const Texts& list, int position) {
    if (list.empty()) DebugManager::LogError("Node: StringArrayToString 輸入陣列數量為0 請檢查");
    return list.at(position);
}

// Fails in the same cases as the two above, but without a message for an empty list.
Kyth::Guid GuidArrayToGuid(Run&, const Guids& list, int position) { return list.at(position); }

// Codes: 0 adds, 1 subtracts, 2 multiplies.
Ints NumberOperation(Run&, const Ints& first, const Ints& second, int code) {
    constexpr std::array kOperations = {Kyth::WrappingAdd, Kyth::WrappingSubtract, Kyth::WrappingMultiply};
    Ints results;
    // Works pair by pair up to the shorter length: {5, 7, 9} minus {1, 2} gives {4, 5}. An unknown
    // code is logged for each pair and adds no result, so the list comes back empty.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        if (code >= 0 && code < std::ssize(kOperations)) {
            results.push_back(kOperations[code](first[i], second[i]));
        } else {
            DebugManager::LogError("出現額外選項，請檢查，NumberOperation _condition");
        }
    }
    return results;
}

// Leaves the script's list shuffled, and gives that very list when it is no longer than `count`.
template <class List>
Shared<List> PickAtRandom(std::string_view node, Shared<List> list, int count) {
    // A count of 0 is logged but still served, with an empty list. A negative count throws, though
    // only after the shuffle, so the script's list has changed order by then.
    if (count <= 0) DebugManager::LogError("{} 亂數的最小值大於等於最大值，請檢查: min: 0  max: {}", node, count);
    ExpandTools::Tools::Shuffle(*list);
    if (count < 0) throw std::out_of_range("the count is negative");
    // The first `count` elements of a shuffled list are a random choice without drawing a position
    // twice. With 5 elements, a count of 2 gives a new list of two, while 5 or more gives the
    // shared list itself, where later changes reach the script's variable too.
    return count < std::ssize(*list) ? std::make_shared<List>(list->begin(), list->begin() + count) : list;
}

Shared<Guids> GetRandomMonster(Run&, Shared<Guids> list, int count) {
    return PickAtRandom("GetRandomMonster", list, count);
}

Shared<Ints> GetRandomInt(Run&, Shared<Ints> list, int count) { return PickAtRandom("GetRandomInt", list, count); }

Shared<Texts> GetRandomString(Run&, Shared<Texts> list, int count) {
    return PickAtRandom("GetRandomString", list, count);
}

// From `min` to below `max`.
Ints CreatRandomInt(Run&, int min, int max, int count) {
    // A reversed range is logged in any case but throws only if a number would have to be drawn
    // from it.
    if (min > max) {
        DebugManager::LogError("CreatRandomInt 亂數的最小值大於最大值，請檢查: min: {}  max: {}", min, max);
        if (count > 0) throw std::out_of_range("the range is reversed");
    }
    Ints numbers;
    // The draws do not look at each other, so numbers may repeat. A count of 0 or less gives an
    // empty list.
    for (; count > 0; --count) numbers.push_back(Kyth::RulesRandom().Range(min, max));
    return numbers;
}

// One overload for each element type lets LogList print all three kinds of list. An absent text
// prints like an empty one.
std::string Printed(int number) { return std::to_string(number); }
std::string Printed(const Text& text) { return text.value_or(""); }
std::string Printed(Kyth::Guid id) { return id.ToString(); }

// The log nodes pass their value on, so that one can stand between two other nodes.
template <class List>
Shared<List> LogList(std::string_view node, const std::string& label, Shared<List> list) {
    // The size is logged first, so that an empty list leaves a trace as well. The returned pointer
    // is the one received, so the next node works on the same list and not on a copy.
    DebugManager::LogError("{}  {}.count: {}", label, node, list->size());
    for (const auto& element : *list) DebugManager::LogError("{}  {}: {}", label, node, Printed(element));
    return list;
}

int LogInt(Run&, const std::string& label, int number) {
    DebugManager::LogError("{}  LogInt: {}", label, number);
    return number;
}

Shared<Ints> LogIntArray(Run&, const std::string& label, Shared<Ints> list) {
    return LogList("LogIntArray", label, list);
}

Shared<Texts> LogStringArray(Run&, const std::string& label, Shared<Texts> list) {
    return LogList("LogStringArray", label, list);
}

Shared<Guids> LogGuidArray(Run&, const std::string& label, Shared<Guids> list) {
    return LogList("LogGuidArray", label, list);
}

}  // namespace

// The comparison nodes give no value and act only through the run's interruption flag.
// StringToStringArray takes a plain string, so the text in its list is always present.
OperationTable ValueNodes() {
    return {
        {"IntComparison", Bind<Condition<int, IntComparison>>()},
        {"IntArrayComparison", Bind<PairwiseCondition<Ints, IntComparison>>()},
        {"StringComparison", Bind<Condition<Text, StringComparison>>()},
        {"StringArrayComparison", Bind<PairwiseCondition<Texts, StringComparison>>()},
        {"GetQuantityforIntArray", Bind<Quantity<Ints>>()},
        {"GetQuantityforStringArray", Bind<Quantity<Texts>>()},
        {"GetQuantityforMonster", Bind<Quantity<Guids>>()},
        {"IntToIntArray", Bind<ListOfOne<int, Ints>>()},
        {"StringToStringArray", Bind<ListOfOne<std::string, Texts>>()},
        {"GuidToGuidArray", Bind<ListOfOne<Kyth::Guid, Guids>>()},
        KYTH_OPERATION(IntArrayToInt),
        KYTH_OPERATION(StringArrayToString),
        KYTH_OPERATION(GuidArrayToGuid),
        KYTH_OPERATION(NumberOperation),
        KYTH_OPERATION(GetRandomMonster),
        KYTH_OPERATION(GetRandomInt),
        KYTH_OPERATION(GetRandomString),
        KYTH_OPERATION(CreatRandomInt),
        KYTH_OPERATION(LogInt),
        KYTH_OPERATION(LogIntArray),
        KYTH_OPERATION(LogStringArray),
        KYTH_OPERATION(LogGuidArray),
    };
}

}  // namespace KythServer::ServerEffectParser
