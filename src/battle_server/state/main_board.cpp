/*
 * Holds the board as two arrays indexed by field id, one of creature ids and one of field states,
 * and converts positions between the two seats' views. Seat 1 sees the board turned by half a
 * turn, so the same conversion leads there and back. Creatures are stored unturned, and a turned
 * view is made on request as a copy.
 */
#include "battle_server/state/main_board.h"

#include <algorithm>
#include <stdexcept>

#include "battle_server/debug_manager.h"
#include "core/wrapping.h"

namespace KythServer {
namespace GameReadOnlySetting {
namespace {

// Any seat other than 1 counts as unturned; one that is neither 0 nor 1 is logged as well.
bool IsTurned(int seat) {
    if (seat != 0 && seat != 1) DebugManager::LogError("玩家編號超出規範，請檢查");
    return seat == 1;
}

}  // namespace

int BattleBoardRotateConvert(int seat, int id) {
    // Field 0 becomes kFieldCount - 1 and the reverse. The id is not checked against the board.
    return IsTurned(seat) ? Kyth::WrappingSubtract(kFieldCount - 1, id) : id;
}

Cell BattleBoardRotateConvert(int seat, Cell cell) {
    // Both axes are mirrored, so the corner (0, 0) becomes the opposite corner.
    return IsTurned(seat) ? Cell{BattleBoardWidth - 1 - cell.X, BattleBoardHeight - 1 - cell.Y} : cell;
}

std::vector<int> BattleBoardRotateConvert(int seat, std::vector<int> ids) {
    for (int& id : ids) id = BattleBoardRotateConvert(seat, id);
    return ids;
}

// Turns pairs in place, with x in rows and y in columns. Lists of unequal length are logged and
// both left as they were.
void BattleBoardRotateConvert(int seat, std::vector<int>& rows, std::vector<int>& columns) {
    if (rows.size() != columns.size()) {
        return DebugManager::LogError("陣列長度不統一，請檢查!! x: {}  y: {}", rows.size(), columns.size());
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Cell turned = BattleBoardRotateConvert(seat, Cell{rows[i], columns[i]});
        rows[i] = turned.X;
        columns[i] = turned.Y;
    }
}

}  // namespace GameReadOnlySetting

using namespace GameReadOnlySetting;

MainBoardClass::MainBoardClass() {
    for (int id = 0; id < kFieldCount; ++id) {
        // Relies on the two BattleBoardConvert directions being inverses, so that every field gets
        // its own id.
        const Cell cell = BattleBoardConvert(id);
        InitSetServerFieldStateEffect(cell.X, cell.Y, nullptr);
    }
}

void MainBoardClass::InitSetServerFieldStateEffect(int x, int y, Core::Script effect) {
    const int id = BattleBoardConvert(x, y);
    // Replaces the whole field state, not just its effect. An id outside the board throws.
    fields_.at(id) = {id, x, y, std::move(effect)};
}

std::vector<Core::FieldState*> MainBoardClass::GetAllServerField() { return GetServerFieldRange(0, kFieldCount); }

std::vector<Core::FieldState*> MainBoardClass::GetAllServerHaveEffectField() {
    std::vector<Core::FieldState*> found;
    for (Core::FieldState& field : fields_) {
        if (field.Effect) found.push_back(&field);
    }
    return found;
}

// The range excludes max and is cut to the board: -2 to 2 gives fields 0 and 1, and min >= max
// gives none. The pointers lead into the board itself, so changes made through them last.
std::vector<Core::FieldState*> MainBoardClass::GetServerFieldRange(int min, int max) {
    std::vector<Core::FieldState*> found;
    for (int id = std::max(min, 0); id < std::min(max, kFieldCount); ++id) found.push_back(&fields_[id]);
    return found;
}

MainBoardClass::Grid MainBoardClass::GetPlayerMainBoardToArray(Core::PlayerIndexDefinition seat) const {
    Grid view = creatures_;
    if (seat == Core::PlayerIndexDefinition::Two) {
        // Reversing the array is the same half turn as kFieldCount - 1 - id.
        std::ranges::reverse(view);
    } else if (seat != Core::PlayerIndexDefinition::One) {
        DebugManager::LogError("在 GetPlayerBoard  收到預設以外的參數,請確認 : {}", static_cast<int>(seat));
        throw std::out_of_range("the board has no view for that seat");
    }
    return view;
}

void MainBoardClass::ShowAll() const {
    using enum Core::PlayerIndexDefinition;
    // Prints the stored grid first, then each seat's view, with one id per line.
    for (const Grid& grid : {creatures_, GetPlayerMainBoardToArray(One), GetPlayerMainBoardToArray(Two)}) {
        fmt::print("\n");
        for (Kyth::Guid id : grid) fmt::print("{}\n", id.ToString());
    }
}

}  // namespace KythServer
