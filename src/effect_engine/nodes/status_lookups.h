#pragma once

// The values of cards and creatures by status code, and the comparisons, that queries, filters and conditions share.
//
//     numbers: 0 attack, 1 health, 2 cost; not for a card record: 3 back from the graveyard; for a creature: 4 seat, 5
//     stance texts:   0 detail type, 1 race, 2 base design, 3 attack type
//
// An unknown code is logged and gives the largest number, or the empty text. An unknown card id or creature throws; an
// unknown card instance reads as zeros and absent texts.

#include "battle_server/server_manager.h"
#include "effect_engine/operation.h"

namespace KythServer::ServerEffectParser {

int GetSingleCardStatusInt(const ServerManager& server, const Text& card, int code);
Text GetSingleCardStatusString(const ServerManager& server, const Text& card, int code);
int GetSingleUniqueCardStatusInt(const ServerManager& server, const Kyth::Guid& card, int code);
Text GetSingleUniqueCardStatusString(const ServerManager& server, const Kyth::Guid& card, int code);
int GetSingleMonsterStatusInt(const ServerManager& server, const Kyth::Guid& creature, int code);
Text GetSingleMonsterStatusString(const ServerManager& server, const Kyth::Guid& creature, int code);

// Codes: 0 =, 1 >, 2 <, 3 >=, 4 <=, 5 differs. An unknown code is logged and holds.
bool IntComparison(const int& first, const int& second, int code);
// Codes: 0 equal, 1 differs. An unknown code is logged and holds.
bool StringComparison(const Text& first, const Text& second, int code);

// Living or dead.
const Core::CreatureState& CreatureOf(const ServerManager& server, Kyth::Guid id);
Guids IdsOf(const std::vector<Core::CreatureState*>& creatures);
// The creatures on the fields, free fields left out; and the fields where creatures stand or last stood.
Guids FieldConvertToMonster(const ServerManager& server, const Ints& fields);
Ints MonsterConvertToField(const ServerManager& server, const Guids& creatures);

void LogUnknownCode(std::string_view query, int code);
// Logs a list that names no seat.
bool HasSeat(const Ints& seats);

}  // namespace KythServer::ServerEffectParser
