// Nodes that narrow, combine and sort lists. The set operations change their first list in place.

#include <algorithm>

#include "effect_engine/nodes/status_lookups.h"

namespace KythServer::ServerEffectParser {
namespace {

using Core::CreatureState;

// Copies the accepted elements in their old order, duplicates included, and leaves the source as
// it was. The filters below rest on this, while the set operations change the list that they are
// given.
template <class List, class Predicate>
List Kept(const List& list, Predicate keep) {
    List kept;
    std::ranges::copy_if(list, std::back_inserter(kept), keep);
    return kept;
}

// The seat is read once for each creature, so an empty seat list throws only when there is a
// creature to test; without creatures the result is simply empty.
Guids FilterMonsterWithPlayer(Run& run, const Guids& creatures, const Ints& seats) {
    if (seats.size() > 1) {
        DebugManager::LogError("偵測到玩家辨識號陣列數量超過1，篩選敵我單位的玩家辨識號只會抓取陣列第一個值");
    }
    return Kept(creatures,
                [&](Kyth::Guid id) { return CreatureOf(run.Server, id).ownerPlayerState->IndexNum == seats.at(0); });
}

template <const std::string_view& kDetailType>
Guids FilterByDetailType(Run& run, const Guids& creatures) {
    return Kept(creatures, [&](Kyth::Guid id) { return CreatureOf(run.Server, id).DetailType == kDetailType; });
}

// An absent text equals no string, not even an empty one. An unknown code reads as the empty text,
// so it keeps everything when `wanted` is empty and nothing otherwise.
template <class List, auto kLookup>
List FilterByText(Run& run, const List& subjects, int code, const std::string& wanted) {
    return Kept(subjects, [&](const auto& subject) { return kLookup(run.Server, subject, code) == wanted; });
}

// The element's value stands on the left of the comparison: with comparison 3 and value 2, the
// values 1, 2, 5 leave 2 and 5. An unknown comparison keeps every element.
template <class List, auto kLookup>
List FilterByNumber(Run& run, const List& subjects, int code, int comparison, int value) {
    return Kept(subjects, [&](const auto& subject) {
        return IntComparison(kLookup(run.Server, subject, code), value, comparison);
    });
}

// The second list of a set operation is a copy, since a script may name one variable twice.
template <class List>
void Unite(List& list, const List& additions) {
    // Only additions are checked for duplicates, one by one against the growing list: {3, 3} with
    // {5, 5} becomes {3, 3, 5}.
    for (const auto& element : additions) {
        if (std::ranges::find(list, element) == list.end()) list.push_back(element);
    }
}

// Gives, in field order, the creatures that now stand where those of the union were last seen.
Guids AddMonsterInArray(Run& run, Guids& creatures, Guids additions) {
    // The script's own list receives the plain union, in order of addition. The result is a
    // separate list, from which a creature drops out when its field is now free.
    Unite(creatures, additions);
    Ints fields = MonsterConvertToField(run.Server, creatures);
    std::ranges::sort(fields);
    return FieldConvertToMonster(run.Server, fields);
}

Shared<Ints> AddFieldInArray(Run&, Shared<Ints> fields, Ints additions) {
    Unite(*fields, additions);
    std::ranges::sort(*fields);
    return fields;
}

// Each removal takes out one occurrence, the first: {2, 2, 3} without {2} gives {2, 3}, and
// without {2, 2} gives {3}. Removals that are not found are ignored.
template <class List>
Shared<List> RemoveFirstOfEach(Run&, Shared<List> list, List removals) {
    for (const auto& element : removals) {
        if (const auto found = std::ranges::find(*list, element); found != list->end()) list->erase(found);
    }
    return list;
}

// Keys: 0 health, 1 attack, 2 cost. Ways: 0 descending, 1 ascending.
Guids SortMonsterArray(Run& run, const Guids& ids, int key, int way) {
    std::vector<CreatureState*> creatures = run.Server.GetCreatureListInAllCreature(ids);
    // The key indexes an array of three values, so it must be checked first. After an unknown key
    // the creatures keep the order in which the server gave them, and the way below still applies.
    if (key >= 0 && key <= 2) {
        std::ranges::stable_sort(creatures, {}, [&](const CreatureState* creature) {
            return std::array{creature->Health(), creature->Attack(), creature->Cost}[key];
        });
    } else {
        DebugManager::LogError("出現額外選項，請檢查，SortMonsterArray _condition");
    }
    // Descending is the ascending order turned around, so ties turn around too: with costs A 1, B
    // 1, C 2, way 1 gives A, B, C and way 0 gives C, B, A.
    if (way == 0) {
        std::ranges::reverse(creatures);
    } else if (way != 1) {
        DebugManager::LogError("出現額外選項，請檢查，SortMonsterArray _way");
    }
    return IdsOf(creatures);
}

}  // namespace

// Nodes that share a template get their names here. Guids may mean card instances or creatures, so
// the lookup bound beside them decides which of the two the ids are searched among.
OperationTable FilterNodes() {
    return {
        KYTH_OPERATION(FilterMonsterWithPlayer),
        {"FilterCreature", Bind<FilterByDetailType<KythCore::kCreature>>()},
        {"FilterBuilding", Bind<FilterByDetailType<KythCore::kBuilding>>()},
        {"FilterCardStatusString", Bind<FilterByText<Texts, GetSingleCardStatusString>>()},
        {"FilterCardStatusInt", Bind<FilterByNumber<Texts, GetSingleCardStatusInt>>()},
        {"FilterUniqueCardStatusString", Bind<FilterByText<Guids, GetSingleUniqueCardStatusString>>()},
        {"FilterUniqueCardStatusInt", Bind<FilterByNumber<Guids, GetSingleUniqueCardStatusInt>>()},
        {"FilterUnitStatusString", Bind<FilterByText<Guids, GetSingleMonsterStatusString>>()},
        {"FilterUnitStatusInt", Bind<FilterByNumber<Guids, GetSingleMonsterStatusInt>>()},
        KYTH_OPERATION(AddMonsterInArray),
        KYTH_OPERATION(AddFieldInArray),
        {"RemoveMonsterInArray", Bind<RemoveFirstOfEach<Guids>>()},
        {"RemoveFieldInArray", Bind<RemoveFirstOfEach<Ints>>()},
        KYTH_OPERATION(SortMonsterArray),
    };
}

}  // namespace KythServer::ServerEffectParser
