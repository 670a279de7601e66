#pragma once

#include <array>
#include <vector>

#include "battle_server/state/match_state.h"

namespace KythServer {

// A place on the board: X is the row and Y the column.
struct Cell {
    int X = 0;
    int Y = 0;

    bool operator==(const Cell&) const = default;
};

// Field ids run row by row. The server sees the board as seat 0 does, with that seat's home at row 3; seat 1 sees it
// turned by half a turn.
namespace GameReadOnlySetting {

inline constexpr int BattleBoardWidth = 4;
inline constexpr int BattleBoardHeight = 4;
inline constexpr int kFieldCount = BattleBoardWidth * BattleBoardHeight;

constexpr bool IsOnBoard(int id) { return id >= 0 && id < kFieldCount; }
constexpr int BattleBoardConvert(int x, int y) { return y + x * BattleBoardWidth; }
constexpr Cell BattleBoardConvert(int id) { return {id / BattleBoardWidth, id % BattleBoardWidth}; }

// Between the server's view and a seat's, in either direction. An unknown seat is logged and changes nothing.
int BattleBoardRotateConvert(int seat, int id);
Cell BattleBoardRotateConvert(int seat, Cell cell);
std::vector<int> BattleBoardRotateConvert(int seat, std::vector<int> ids);
// In place. Lists of different lengths are logged and left alone.
void BattleBoardRotateConvert(int seat, std::vector<int>& rows, std::vector<int>& columns);

}  // namespace GameReadOnlySetting

// Who stands on each cell and what lies on it. A field id outside the board throws std::out_of_range.
class MainBoardClass {
public:
    using Grid = std::array<Kyth::Guid, GameReadOnlySetting::kFieldCount>;

    MainBoardClass();

    // The creature on a field; the empty id when it is free.
    Kyth::Guid& Item(int id) { return creatures_.at(id); }
    Kyth::Guid Item(int id) const { return creatures_.at(id); }

    Core::FieldState& GetServerField(int id) { return fields_.at(id); }
    std::vector<Core::FieldState*> GetAllServerField();
    std::vector<Core::FieldState*> GetAllServerHaveEffectField();
    // From `min` to below `max`.
    std::vector<Core::FieldState*> GetServerFieldRange(int min, int max);
    void InitSetServerFieldStateEffect(int x, int y, Core::Script effect);

    // The creatures row by row in a seat's view. An unknown seat is logged and throws.
    Grid GetPlayerMainBoardToArray(Core::PlayerIndexDefinition seat) const;

    // A developer's dump of the server's view and both seats', to the standard output.
    void ShowAll() const;

private:
    Grid creatures_;
    std::array<Core::FieldState, GameReadOnlySetting::kFieldCount> fields_;
};

}  // namespace KythServer
