/*
 * Plays the steps of a match that show changes on the board: summoning, changing places, field
 * markers, triggered effects and effects between two points. The routines take their messages by
 * value because they live on after the call, and they resolve cells and pieces only after a frame
 * has passed. Where a step must wait for an animation, it passes a Cue's callback to it and awaits
 * the Cue. The two special-effect messages are turned into one SpecialEffect, which
 * PlaySpecialEffect plays.
 */
#include "battle_board/board/client_field_control.h"
#include "battle_board/cards/card_movement.h"
#include "battle_client/playback/step_support.h"
#include "visual_effects/tweens/tween_utils.h"

namespace ClientCore {
namespace Playback {

// One end of an effect that a script asks for. Its kind says which of the other fields count.
struct EffectEnd {
    // The values arrive in messages, so their order is part of the protocol. The first four must
    // also stay within 0 to 3, since one message packs two of them into a single number.
    enum Kind { kCreature, kCell, kHero, kSkill, kLife, kMana, kDeck, kGraveyard, kPlayedCard, kKindCount };

    // A plain int, since it can hold a number that is no kind, such as -1. IsKnown accepts 0 to 8.
    int Kind;
    Kyth::Guid Creature;
    // Read for kCell only, as Creature is for kCreature. The remaining kinds go by Seat.
    int Row, Column;
    int Seat;

    bool IsKnown() const { return Kind >= 0 && Kind < kKindCount; }
};

struct SpecialEffect {
    std::string Name;
    EffectEnd Start, End;
    // Has an effect only when the end is a creature or a hero; the other kinds have nothing that
    // reacts to a hit.
    bool HitsItsEnd;
    // When false, the routine finishes while the effect is still playing.
    bool IsAwaited;
};

}  // namespace Playback

namespace {

using namespace MessageProtocol;
using namespace Playback;

Ref<Object> PieceArea(Side side) {
    return Scenes::Find("Canvas_AllObject/Canvas_AllObject_Pos/Creature/Creature_Canvas")
        ->Find(side == Side::Top ? "Top" : "Bottom");
}

Ref<Object> PlaceMarker(DeskControl& cell, const OnFieldEffectInfo& msg) {
    const Ref<Object> model = Assets::Field.Find(msg.IconID);
    // Checked before the old marker is destroyed, so a bad id leaves the cell as it was. A cell
    // holds one marker at a time.
    if (!model || !model->Get<ClientFieldControl>())
        throw BadMessage("there is no field marker \"" + msg.IconID + "\"");
    if (cell.FieldEffectObject) cell.FieldEffectObject->Destroy();
    cell.FieldEffectObject = Object::Copy(model, cell.Owner());
    cell.FieldEffectObject->Get<ClientFieldControl>()->InitSet(msg.AppendEffectId);
    return cell.FieldEffectObject;
}

}  // namespace

// The piece exists only from the end of its effect on.
Routine Player::WaitOnSummonCreature(OnSummonCreatureInfo msg) {
    co_await NextFrame();
    const Side side = SideOf(msg.CardOwnerIndex);
    const Vec3 place(Vec2(CellPoint(msg.BoardX, msg.BoardY)), 0);
    const NamedEffect effect{msg.EffectID, place, place, side, [] { PlaySound("Sound_Combat_UseCard"); }};
    co_await effect.PlayUntil(Moment::End);

    CreatureCard& piece = *Object::Copy(CreatureModel, PieceArea(side))->Get<CreatureCard>();
    piece.NetId = msg.CardNetId;
    piece.SetCardData(msg);
}

// Sends each piece to the other's cell. If one id is empty or its piece is not found, the other
// still moves, so this also serves a move to an empty cell.
Routine Player::WaitOnMoveMonsterField(OnMoveMonsterFieldInfo msg) {
    co_await NextFrame();
    const Ref<DeskControl> one = Cell(msg.CreatureOneX, msg.CreatureOneY),
                           two = Cell(msg.CreatureTwoX, msg.CreatureTwoY);
    const Cue arrived;
    auto send = [&](Kyth::Guid id, Ref<DeskControl> from, Ref<DeskControl> to) {
        const Ref<CreatureCard> piece = id.IsEmpty() ? nullptr : FindPiece(id);
        if (!piece) return false;
        // The piece belongs to its new cell from the start of the movement, not from its arrival.
        piece->OwnerDesk = to;
        piece->MoveField(from->Owner().Position(), to->Owner().Position(), {}, arrived.Callback(), {});
        return true;
    };
    // Two separate statements, because send(...) || send(...) would skip the second piece whenever
    // the first one moves.
    const bool one_moves = send(msg.CreatureOneId, one, two);
    const bool two_moves = send(msg.CreatureTwoId, two, one);
    // With no piece on the way nothing would fire the cue, and the routine would wait for ever.
    if (one_moves || two_moves) co_await arrived;
}

Routine Player::WaitOnFieldEffect(OnFieldEffectInfo msg) {
    constexpr int kPlace = 0, kRemove = 1;
    co_await NextFrame();
    const Ref<DeskControl> cell = Cell(msg.FieldX, msg.FieldY);
    const Vec3 place = cell->Owner().Position();
    const NamedEffect effect{msg.EffectId, ReturnPosition("OnFieldEffect", msg), place};
    // Waits for the hit and not for the end, so the marker changes while the effect is still
    // running.
    co_await effect.PlayUntil(Moment::Hit);

    const Cue done;
    if (msg.Condition == kPlace) {
        TweenUtils::onFieldEfficeIn(PlaceMarker(*cell, msg), {}, done.Callback());
        co_await done;
    } else if (msg.Condition == kRemove) {
        // With no marker to remove the step ends here, and the appear effect below is not played
        // either.
        if (!cell->FieldEffectObject) co_return;
        TweenUtils::onFieldEfficeOut(cell->FieldEffectObject, {}, done.Callback());
        co_await done;
        // Destroyed only after its way out has been shown. The exchange empties the cell's
        // reference, so that a later marker finds the cell free.
        std::exchange(cell->FieldEffectObject, nullptr)->Destroy();
    } else {
        throw BadMessage(fmt::format("WaitOnFieldEffect  _msg.Condition有額外參數: {}", msg.Condition));
    }
    // Not awaited: the step is over as soon as this has started.
    NamedEffect{msg.AppearEffectId, place, place}.Play();
}

// ---- Scripts

Routine Player::WaitOnCreatureTriggerEffect(OnCreatureTriggerEffectInfo msg) {
    // The two ones belong to different fields: kOfPlayer is a Type, kSecretFired a Condition.
    constexpr int kOfCreature = 0, kOfPlayer = 1, kSecretFired = 1;
    co_await NextFrame();
    Ref<CreatureCard> piece;
    Vec3 place(0);
    if (msg.Type == kOfCreature) {
        piece = PieceOf(msg.TargetCreatureId);
        place = PiecePoint(piece);
    } else if (msg.Type == kOfPlayer) {
        place = hud_->GetHeroEffectStartPos(SideOf(msg.PlayerIndex));
    } else {
        // The step still goes on: without a piece, the flash plays at the origin.
        Log::Error("WaitOnCreatureTriggerEffect  _msg.Type  額外參數請檢查: {}", msg.Type);
    }

    NamedEffect flash{"StartEffect", place, place};
    // A trigger that reveals no secret is just the flash, played to its end.
    if (!piece || msg.Condition != kSecretFired) {
        co_await flash.PlayUntil(Moment::End);
        co_return;
    }
    const std::string secret = msg.SecretEffectID.value_or("");
    // The card is shown in full before the flash starts. The piece loses its secret effects when
    // the flash ends, which this routine does not wait for.
    co_await RevealSecret(secret, place);
    flash.OnEnd = [piece] { piece->OnRemoveAllSecretEffect(); };
    flash.Play();
}

Routine Player::RevealSecret(std::string card_id, Vec3 from) {
    co_await NextFrame();
    const Ref<CardMainData> card = MakeExtraCard(Side::Top);
    card->SetCardData(this, card_id);
    co_await RemoveAfter(card->Owner(), card->_CardMoveScript->DoSecret(from));
}

// Its type holds the kinds of both ends, which can only be the first four.
Routine Player::WaitOnPlaysSpecialEffect(OnPlaysSpecialEffectInfo msg) {
    // The number is start + 4 * end. Type 6 gives 6 % 4 = 2, a hero, as the start and 6 / 4 = 1, a
    // cell, as the end. Outside 0 to 15 both ends become -1, which PointOf places at the origin.
    constexpr int kKinds = 4, kUnknown = -1;
    const bool is_known = msg.Type >= 0 && msg.Type < kKinds * kKinds;
    return PlaySpecialEffect({.Name = msg.EffectId,
                              .Start = {is_known ? msg.Type % kKinds : kUnknown, msg.StartCreatureId, msg.StartFieldX,
                                        msg.StartFieldY, msg.StartPlayerIndex},
                              .End = {is_known ? msg.Type / kKinds : kUnknown, msg.EndCreatureId, msg.EndFieldX,
                                      msg.EndFieldY, msg.EndPlayerIndex},
                              .HitsItsEnd = msg.Condition == 1,
                              .IsAwaited = msg.IsDelay});
}

Routine Player::WaitOnPlaysSpecialEffectGeneral(OnPlaysSpecialEffectGeneralInfo msg) {
    const SpecialEffect effect{.Name = msg.EffectId,
                               .Start = {msg.TypeA, msg.MonsterA, msg.FieldXA, msg.FieldYA, msg.HeroA},
                               .End = {msg.TypeB, msg.MonsterB, msg.FieldXB, msg.FieldYB, msg.HeroB},
                               .HitsItsEnd = msg.Condition == 1,
                               .IsAwaited = msg.IsDelay};
    // Logged only. The effect is still played, with the unknown end at the origin.
    if (!effect.Start.IsKnown()) Log::Error("OnPlaysSpecialEffectGeneral: TypeA 有額外參數，請檢查");
    if (!effect.End.IsKnown()) Log::Error("OnPlaysSpecialEffectGeneral: TypeB 有額外參數，請檢查");
    return PlaySpecialEffect(effect);
}

Routine Player::PlaySpecialEffect(SpecialEffect special) {
    co_await NextFrame();
    const Vec3 start = PointOf(special.Start, "前端找不到startCreature該怪物，請檢查!!");
    NamedEffect effect{special.Name, start, PointOf(special.End, "前端找不到endCreature該怪物，請檢查!!")};
    if (special.HitsItsEnd && special.End.Kind == EffectEnd::kCreature) {
        // The piece is looked up now and captured by value, because the hit comes later and may
        // outlast this routine.
        effect.OnHit = [piece = FindPiece(special.End.Creature)] {
            piece->OnBeAttack();
            PlayHitSound();
        };
    } else if (special.HitsItsEnd && special.End.Kind == EffectEnd::kHero) {
        effect.OnHit = [hud = hud_, side = SideOf(special.End.Seat)] {
            hud->SetBeAttackAction(side);
            PlayHitSound();
        };
    }
    // The effect starts here in either case; only the wait for its end is optional.
    const Cue ended = effect.PlayUntil(Moment::End);
    if (special.IsAwaited) co_await ended;
}

// The text missing_piece is used for kCreature alone, and lets the report tell which end lacked
// its piece.
Vec3 Player::PointOf(const EffectEnd& end, const char* missing_piece) const {
    const Side side = SideOf(end.Seat);
    // clang-format off
    switch (end.Kind) {
        case EffectEnd::kCreature: return PiecePoint(PieceOf(end.Creature, missing_piece));
        case EffectEnd::kCell: return CellPoint(end.Row, end.Column);
        case EffectEnd::kHero: return hud_->GetHeroPos(side);
        case EffectEnd::kSkill: return hud_->GetHeroEffectStartPos(side);
        case EffectEnd::kLife: return hud_->GetHeroLifePos(side);
        case EffectEnd::kMana: return hud_->GetManaPos(side);
        case EffectEnd::kDeck: return hud_->GetDeckPos(side);
        case EffectEnd::kGraveyard: return hud_->GetDeadPos(side);
        case EffectEnd::kPlayedCard: return hud_->GetOutCardPos(side);
        default: return Vec3(0);
    }
    // clang-format on
}

}  // namespace ClientCore
