/*
 * Reads single numbers and texts of card designs, card instances and creatures by a numeric code,
 * and compares and converts such values. Each lookup first finds its subject and then passes the
 * candidates to a shared picker that checks the code, so a subject that cannot be found throws
 * before a bad code is logged. The match is only read, through a const server, and the results are
 * computed afresh on each call.
 */
#include "effect_engine/nodes/status_lookups.h"

#include <limits>

namespace KythServer::ServerEffectParser {
namespace {

// The order of `values` defines the codes, and its length sets which are known: code 3 is valid
// for a card instance but unknown for a design, which passes three numbers. New values belong at
// the end, or existing codes change their meaning.
int NumberByCode(std::string_view lookup, int code, std::initializer_list<int> values) {
    if (code >= 0 && code < std::ssize(values)) return values.begin()[code];
    LogUnknownCode(lookup, code);
    return std::numeric_limits<int>::max();
}

// `subject` is null for a blank card instance.
template <class Subject>
Text TextByCode(std::string_view lookup, int code, const Subject* subject, std::string Subject::*default_id) {
    // The design id is passed in as a member pointer because its field is named differently in the
    // three types; the other fields share their names.
    const std::array<std::string Subject::*, 4> texts = {&Subject::DetailType, &Subject::Race, default_id,
                                                         &Subject::AttackType};
    // A blank subject gives an absent text for a known code only. An unknown code gives the empty
    // text, whether or not there is a subject.
    if (code >= 0 && code < std::ssize(texts)) return subject ? Text(subject->*texts[code]) : Text();
    LogUnknownCode(lookup, code);
    return "";
}

// An absent id throws in Required, before the collection is searched.
const KythCore::Card& RecordOf(const ServerManager& server, const Text& id) {
    return server.Config().CardCollection.At(Required(id, "card id"));
}

}  // namespace

int GetSingleCardStatusInt(const ServerManager& server, const Text& id, int code) {
    const KythCore::Card& card = RecordOf(server, id);
    return NumberByCode("GetSingleCardStatusInt", code, {card.Attack, card.Health, card.Cost});
}

Text GetSingleCardStatusString(const ServerManager& server, const Text& id, int code) {
    return TextByCode("GetSingleCardStatusString", code, &RecordOf(server, id), &KythCore::Card::DefaultId);
}

int GetSingleUniqueCardStatusInt(const ServerManager& server, const Kyth::Guid& id, int code) {
    const Core::CardState& card = server.GetUniqueCardInAllCard(id);
    return NumberByCode("GetSingleUniqueCardStatusInt", code, {card.Attack, card.Health, card.Cost, card.IsDeadStatus});
}

Text GetSingleUniqueCardStatusString(const ServerManager& server, const Kyth::Guid& id, int code) {
    const Core::CardState& card = server.GetUniqueCardInAllCard(id);
    // An instance that was not found arrives as a card with an empty NetId. Passing null makes its
    // texts absent, whereas the number lookup above reads the blank card's own fields.
    return TextByCode("GetCardDataStatusString", code, card.NetId.IsEmpty() ? nullptr : &card,
                      &Core::CardState::DefaultCardId);
}

int GetSingleMonsterStatusInt(const ServerManager& server, const Kyth::Guid& id, int code) {
    const Core::CreatureState& creature = CreatureOf(server, id);
    return NumberByCode("GetSingleMonsterStatusInt", code,
                        {creature.Attack(), creature.Health(), creature.Cost, creature.IsDeadStatus,
                         creature.ownerPlayerState->IndexNum, creature.Status});
}

Text GetSingleMonsterStatusString(const ServerManager& server, const Kyth::Guid& id, int code) {
    return TextByCode("GetSingleMonsterStatusString", code, &CreatureOf(server, id), &Core::CreatureState::DefaultId);
}

// All six results are computed and the code picks one: for 3 and 5, codes 2, 4 and 5 hold.
bool IntComparison(const int& first, const int& second, int code) {
    const std::array results = {first == second, first > second,  first < second,
                                first >= second, first <= second, first != second};
    if (code >= 0 && code < std::ssize(results)) return results[code];
    DebugManager::LogError("意外的參數: IntComparison");
    return true;
}

// Two absent texts are equal, while an absent text differs from an empty one.
bool StringComparison(const Text& first, const Text& second, int code) {
    if (code == 0) return first == second;
    if (code == 1) return first != second;
    DebugManager::LogError("意外的參數: StringComparison");
    return true;
}

const Core::CreatureState& CreatureOf(const ServerManager& server, Kyth::Guid id) {
    return Required(server.GetCreatureInAllCreature(id), "such creature in the match");
}

Guids IdsOf(const std::vector<Core::CreatureState*>& creatures) {
    Guids ids;
    for (const Core::CreatureState* creature : creatures) ids.push_back(creature->NetId);
    return ids;
}

// The result can be shorter than the input, so positions do not carry over: fields {2, 5} with 5
// free give one id.
Guids FieldConvertToMonster(const ServerManager& server, const Ints& fields) {
    Guids creatures;
    for (int field : fields) {
        if (const Kyth::Guid id = server.GetCreatureId(field); !id.IsEmpty()) creatures.push_back(id);
    }
    return creatures;
}

// Gives one field for each creature, in the same order. Converting back can give other creatures,
// since a field may have been freed or taken by another.
Ints MonsterConvertToField(const ServerManager& server, const Guids& creatures) {
    Ints fields;
    for (Kyth::Guid creature : creatures) fields.push_back(server.GetFieldId(creature));
    return fields;
}

void LogUnknownCode(std::string_view query, int code) { DebugManager::LogError("{} 意料外的參數: {}", query, code); }

// Callers return an empty list on false, which keeps them from reading the first seat of an empty
// list.
bool HasSeat(const Ints& seats) {
    if (seats.empty()) DebugManager::LogError("playerIndexList.Count 數量為0 略過 回傳空陣列");
    return !seats.empty();
}

}  // namespace KythServer::ServerEffectParser
