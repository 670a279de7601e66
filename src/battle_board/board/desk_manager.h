#pragma once

#include <array>
#include <vector>

#include "battle_board/board/desk_controls.h"
#include "battle_board/scene_instance.h"
#include "core/guid.h"

namespace ClientCore {

// The parent of the sixteen drop circles.
class CardDeskManager : public Component {
public:
    static inline Ref<CardDeskManager> Instance;

protected:
    void OnWake() override { ClaimInstance(Instance, *this); }
};

// The board as the local player sees it: row 0 is the opponent's home row, and a cell's id is row * 4 + column.
class DeskManager : public Component {
public:
    static constexpr int CardWidth = 4, CardHeight = 4;

    template <class T>
    using Grid = std::array<std::array<T, CardWidth>, CardHeight>;

    static inline Ref<DeskManager> Instance;

    Ref<Object> DeskModel, CardDeskModel;
    Ref<::CardAreaDeskControl> CardAreaDeskControl;
    bool isCardCall = false;  // the present targets are a hand card's, not the skill's
    float OffsetX = -134, OffsetY = 134, FixY = 102.5f;
    bool IsCreat = false;

    // As last reported by the server, which is ahead of the playback.
    Grid<Kyth::Guid> TopBoard2D;
    std::vector<Kyth::Guid> PlayerOnBoardCards, OpponentOnBoardCards;

    Grid<Ref<DeskControl>> DeskTopScript2D;
    Grid<Ref<CardDeskControl>> CardDeskTopScript2D;

    void Creat();
    // Empty for a place that is not on the board.
    Ref<DeskControl> CellAt(int row, int column) const;
    static Ref<DeskControl> GetDeskControlScript(Ref<Object> target);
    void GuidArrayTo2d(const std::vector<Kyth::Guid>& ids);

    void AssignField(const std::vector<int>& cellIds, bool is_card_call);
    void AssignAll(bool is_card_call);
    // Lights what lies under the finger; `target` may be empty.
    void DeskLoghtOn(Ref<Object> target);
    void CardDragOver();
    void OnlyCardDragOver();

    // The board looks the same in either player's turn.
    void PlayerTurnChange() {}
    void OpponentTurnChange() {}

protected:
    void OnWake() override { ClaimInstance(Instance, *this); }

private:
    Ref<Object> CopyToCell(Ref<Object> model, Object& parent, MapClass place) const;

    ENGINE_MEMBERS(DeskManager, Component, DeskModel, CardDeskModel, CardAreaDeskControl, OffsetX, OffsetY, FixY)
};

}  // namespace ClientCore
