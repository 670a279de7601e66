#pragma once

#include <array>

#include "engine/prelude.h"

// Which of its three looks a piece shows, and the hop with which it changes between the first two.
class PieceChangeAction : public Component {
public:
    static constexpr int kBuilding = 2;

    Ref<Object> ShockEffectPos;
    Ref<Object> ChangePos;
    std::array<Ref<Object>, 3> PieceStatus;  // pointing up, pointing down, building
    float ChangePosZ = -200;

    int GetPieceType() const { return piece_type_; }
    void SetPieceType(int type);
    void StartPieceChange();

private:
    void SwitchLook();
    void Land();

    int piece_type_ = 0;
    bool is_changing_ = false;

    ENGINE_MEMBERS(PieceChangeAction, Component, ShockEffectPos, ChangePos, PieceStatus, ChangePosZ)
};
