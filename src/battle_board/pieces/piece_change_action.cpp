/*
 * Swaps a piece's look in a chain of tweens: out to ChangePosZ, swap, back, then an effect and a
 * shake on landing. SetPieceType changes the look at once, without the hop.
 */
#include "battle_board/pieces/piece_change_action.h"

#include "visual_effects/card_effect_utils.h"

void PieceChangeAction::SetPieceType(int type) {
    piece_type_ = type;
    for (int look = 0; look < std::ssize(PieceStatus); ++look) PieceStatus[look]->SetActive(look == type);
}

void PieceChangeAction::StartPieceChange() {
    // The building test comes first, so a building does not set the flag. A tap during a hop finds
    // it set and is dropped.
    if (piece_type_ == kBuilding || std::exchange(is_changing_, true)) return;
    MoveLocalTo(ChangePos, {0, 0, ChangePosZ}, 0.3f).OnComplete([this] {
        SwitchLook();
        MoveLocalTo(ChangePos, Vec3(0), 0.1f).OnComplete([this] { Land(); });
    });
}

void PieceChangeAction::SwitchLook() {
    // The type is tested again because SetPieceType can change it during the hop.
    if (piece_type_ == 0 || piece_type_ == 1) return SetPieceType(1 - piece_type_);
    piece_type_ == kBuilding ? Log::Info("建築物不處理") : Log::Error("意外的屬性，請檢查");
}

void PieceChangeAction::Land() {
    is_changing_ = false;
    CardEffectUtils::OnCardDark(ChangePos->Position(), ChangePos->Position(), 2);
    TweenValue(0.0f, 1, 0.3f, [this](float) {
        ShockEffectPos->SetLocalPosition(Effect::Jitter({3, 3, 0}));
    }).OnComplete([this] { ShockEffectPos->SetLocalPosition(Vec3(0)); });
}
