// Nodes that pick fields as a player sees the board, and give them in the server's view.

#include <algorithm>
#include <cstdlib>

#include "effect_engine/nodes/status_lookups.h"

namespace KythServer::ServerEffectParser {
namespace {

using namespace GameReadOnlySetting;

// The named sets by code, as the rows that each covers: from the opponent's home row to the player's own.
constexpr std::array<bool, BattleBoardHeight> kRowsOfSet[] = {
    {true, true, true, true},     // 0 the whole board
    {false, false, true, true},   // 1 own half
    {true, true, false, false},   // 2 the opponent's half
    {true, false, false, true},   // 3 both home rows
    {false, false, false, true},  // 4 own home row
    {true, false, false, false},  // 5 the opponent's home row
    {false, true, true, false},   // 6 both second rows
    {false, false, true, false},  // 7 own second row
    {false, true, false, false},  // 8 the opponent's second row
};

// The patterns by code: whether the cell so many rows nearer home and so many columns to the right belongs.
using Pattern = bool (*)(int back, int right);
constexpr Pattern kPatterns[] = {
    [](int back, int right) { return back == -1 && right == 0; },                     // 0 in front
    [](int back, int right) { return back == 1 && right == 0; },                      // 1 behind
    [](int back, int right) { return std::abs(back) == 1 && right == 0; },            // 2 in front and behind
    [](int back, int right) { return back == 0 && right == -1; },                     // 3 left
    [](int back, int right) { return back == 0 && right == 1; },                      // 4 right
    [](int back, int right) { return back == 0 && std::abs(right) == 1; },            // 5 both sides
    [](int back, int right) { return std::abs(back) + std::abs(right) <= 1; },        // 6 the small cross
    [](int back, int right) { return std::abs(back) <= 1 && std::abs(right) <= 1; },  // 7 the square
    [](int back, int) { return back == 0; },                                          // 8 the row
    [](int, int right) { return right == 0; },                                        // 9 the column
    [](int back, int right) { return back < 0 && right == 0; },                       // 10 the column ahead
    [](int back, int right) { return back > 0 && right == 0; },                       // 11 the column behind
    [](int back, int right) { return back == 0 && right < 0; },                       // 12 the row to the left
    [](int back, int right) { return back == 0 && right > 0; },                       // 13 the row to the right
    [](int back, int right) { return back == 0 || right == 0; },                      // 14 row and column
};

// The fields that `belongs` accepts, in the order of the seat's view.
template <class Predicate>
Ints FieldsInViewOf(int seat, Predicate belongs) {
    Ints fields;
    for (int seen = 0; seen < kFieldCount; ++seen) {
        if (belongs(BattleBoardConvert(seen))) fields.push_back(BattleBoardRotateConvert(seat, seen));
    }
    return fields;
}

Ints ActivatingSeat(const Run& run) {
    return {Required(run.Context.ActivateEffectPlayer, "activating player").IndexNum};
}

void AddOnce(Ints& fields, int field) {
    if (std::ranges::find(fields, field) == fields.end()) fields.push_back(field);
}

Ints GetFieldWithPlayer(Run&, const Ints& seats, int code) {
    if (!HasSeat(seats)) return {};
    if (code < 0 || code >= std::ssize(kRowsOfSet)) {
        LogUnknownCode("GetField", code);
        return {};
    }
    return FieldsInViewOf(seats.front(), [&](Cell cell) { return kRowsOfSet[code][cell.X]; });
}

Ints GetField(Run& run, int code) { return GetFieldWithPlayer(run, ActivatingSeat(run), code); }

Ints PatternAround(int seat, int source, int code) {
    if (code < 0 || code >= std::ssize(kPatterns)) {
        DebugManager::LogError("出現額外選項，請檢查，GetFieldwithField1");
        return {};
    }
    const Cell centre = BattleBoardRotateConvert(seat, BattleBoardConvert(source));
    return FieldsInViewOf(seat, [&](Cell cell) { return kPatterns[code](cell.X - centre.X, cell.Y - centre.Y); });
}

// `include` 1 adds a source after the first cell of its pattern; 0 leaves it out of its own pattern.
Ints GetFieldWithFieldWithPlayer(Run&, const Ints& seats, const Ints& sources, int code, int include) {
    const int seat = seats.at(0);
    Ints fields;
    for (int source : sources) {
        for (int field : PatternAround(seat, source, code)) {
            if (include == 1) {
                AddOnce(fields, field);
                AddOnce(fields, source);
            } else if (include != 0) {
                DebugManager::LogError("出現額外選項，請檢查，GetFieldwithField2");
            } else if (field != source) {
                AddOnce(fields, field);
            }
        }
    }
    return fields;
}

Ints GetFieldWithField(Run& run, const Ints& sources, int code, int include) {
    return sources.empty() ? Ints() : GetFieldWithFieldWithPlayer(run, ActivatingSeat(run), sources, code, include);
}

Guids Field2Monster(Run& run, const Ints& fields) { return FieldConvertToMonster(run.Server, fields); }

Ints Monster2Field(Run& run, const Guids& creatures) { return MonsterConvertToField(run.Server, creatures); }

Ints FilterEmptyFieldWithField(Run& run, Ints fields) {
    std::erase_if(fields, [&](int field) { return !run.Server.GetCreatureId(field).IsEmpty(); });
    return fields;
}

Ints FilterNoneEffectFieldWithField(Run& run, Ints fields) {
    std::erase_if(fields,
                  [&](int field) { return run.Server.ServerMainBoard.GetServerField(field).Effect != nullptr; });
    return fields;
}

}  // namespace

OperationTable GeometryNodes() {
    return {
        KYTH_OPERATION(GetField),
        KYTH_OPERATION(GetFieldWithPlayer),
        KYTH_OPERATION(GetFieldWithField),
        KYTH_OPERATION(GetFieldWithFieldWithPlayer),
        KYTH_OPERATION(Field2Monster),
        KYTH_OPERATION(Monster2Field),
        KYTH_OPERATION(FilterEmptyFieldWithField),
        KYTH_OPERATION(FilterNoneEffectFieldWithField),
    };
}

}  // namespace KythServer::ServerEffectParser
