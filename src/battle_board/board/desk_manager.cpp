/*
 * Builds the board's cells and circles and lights them during a drag. Parallel grids hold the
 * cell, the circle and the occupant's id, reached through one cell number that counts along the
 * rows. Creat comes first; AssignField or AssignAll then offers targets, DeskLoghtOn follows the
 * finger, and CardDragOver takes everything back.
 */
#include "battle_board/board/desk_manager.h"

namespace ClientCore {
namespace {

constexpr int kCells = DeskManager::CardWidth * DeskManager::CardHeight;

// With a width of 4, cell 6 would be row 1, column 2.
MapClass PlaceOf(int cell_id) { return {cell_id / DeskManager::CardWidth, cell_id % DeskManager::CardWidth}; }

template <class Grid>
auto& At(Grid& grid, int cell_id) {
    return grid.at(PlaceOf(cell_id).x).at(PlaceOf(cell_id).y);
}

}  // namespace

void DeskManager::Creat() {
    // Sets the flag and tests its old value in one step, so a second call leaves the existing
    // board alone.
    if (std::exchange(IsCreat, true)) return Log::Error("repeat Creat");
    for (int id = 0; id < kCells; ++id) {
        const MapClass place = PlaceOf(id);
        const Ref<DeskControl> cell = CopyToCell(DeskModel, Owner(), place)->Get<DeskControl>();
        cell->TopMap = place;
        cell->MapIndex = id;
        // The first and last rows are the home rows.
        place.x == 0 || place.x == CardHeight - 1 ? cell->OnChangeGridSummon() : cell->OnChangeGridDefault();
        At(DeskTopScript2D, id) = cell;

        const Ref<Object> circle = CopyToCell(CardDeskModel, CardDeskManager::Instance->Owner(), place);
        At(CardDeskTopScript2D, id) = circle->Get<CardDeskControl>();
        At(CardDeskTopScript2D, id)->TopMap = place;
    }
}

Ref<Object> DeskManager::CopyToCell(Ref<Object> model, Object& parent, MapClass place) const {
    // Centres the grid on its parent: with a width of 4 the columns lie at 1.5, 0.5, -0.5 and -1.5
    // times OffsetX.
    const Vec2 origin(OffsetX * (CardWidth * 0.5f - 0.5f), OffsetY * (CardHeight * 0.5f - 0.5f));
    const Ref<Object> copy = Object::Copy(model, parent);
    copy->Name = fmt::format("{}:{}", place.x, place.y);
    copy->SetLocalPosition({origin.x - OffsetX * place.y, FixY + origin.y - OffsetY * place.x, 0});
    return copy;
}

Ref<DeskControl> DeskManager::CellAt(int row, int column) const {
    if (row < 0 || row >= CardHeight || column < 0 || column >= CardWidth) return nullptr;
    return DeskTopScript2D[row][column];
}

Ref<DeskControl> DeskManager::GetDeskControlScript(Ref<Object> target) {
    return target ? target->Get<DeskControl>() : nullptr;
}

void DeskManager::GuidArrayTo2d(const std::vector<Kyth::Guid>& ids) {
    // A list of the wrong length leaves the previous board in place.
    if (ids.size() != kCells) return Log::Error("a board of {} cells is ignored", ids.size());
    for (int id = 0; id < kCells; ++id) At(TopBoard2D, id) = ids[id];
}

void DeskManager::AssignField(const std::vector<int>& cellIds, bool is_card_call) {
    isCardCall = is_card_call;
    for (const int id : cellIds) {
        // A bad number is skipped, and the other cells are still offered.
        if (id < 0 || id >= kCells) {
            Log::Error("the board has no cell {}", id);
            continue;
        }
        At(DeskTopScript2D, id)->ToDrop();
        At(CardDeskTopScript2D, id)->ToLight();
    }
}

void DeskManager::AssignAll(bool is_card_call) {
    // Remembered so that OnlyCardDragOver ends the targeting of a card but not any other.
    isCardCall = is_card_call;
    CardAreaDeskControl->ToShow();
}

void DeskManager::DeskLoghtOn(Ref<Object> target) {
    const Ref<DeskControl> hovered = GetDeskControlScript(target);
    for (int id = 0; id < kCells; ++id) {
        DeskControl& cell = *At(DeskTopScript2D, id);
        CardDeskControl& circle = *At(CardDeskTopScript2D, id);
        // Every cell is set anew on each call, so the one the finger has left needs no tracking.
        // An empty cell under the finger swaps its circle for the light; an occupied one keeps the
        // circle, turning faster.
        if (hovered == &cell && At(TopBoard2D, id).IsEmpty()) {
            cell.ToLight();
            circle.ToUnLight(false);
        } else {
            cell.ToUnLight();
            hovered == &cell ? circle.ToDoubleLight() : circle.OutCardLight();
        }
    }
    target == CardAreaDeskControl->Collider ? CardAreaDeskControl->ToDoubleLight() : CardAreaDeskControl->ToLight();
}

void DeskManager::CardDragOver() {
    // Before Creat the grids hold no cells, so the loop is skipped and only the whole-board target
    // is hidden.
    for (int id = 0; IsCreat && id < kCells; ++id) {
        At(DeskTopScript2D, id)->DropOver();
        At(CardDeskTopScript2D, id)->DropOver();
    }
    CardAreaDeskControl->ToHide();
}

void DeskManager::OnlyCardDragOver() {
    if (isCardCall) CardDragOver();
}

}  // namespace ClientCore
