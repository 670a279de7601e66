/*
 * Turns each message from the server into a step and keeps the steps in order. A handler passes
 * its message to Take, which runs the step at once for the few codes that bypass the queue and
 * makes a task of it otherwise. The queue depends on IsFinish, which Take sets for plain steps and
 * RunStep for routines. The lookups at the end find pieces for the steps, and those that throw
 * BadMessage end only the step that asked.
 */
#include "battle_board/cards/card_main_data.h"
#include "battle_client/playback/step_support.h"

namespace ClientCore {
namespace {

using namespace MessageProtocol;
using Code = OperationToClient;

constexpr bool BypassesQueue(Code code) {
    return code == Code::OnUpdateUniqueCardAttributes || code == Code::OnUpdateBoard || code == Code::OnHowUseCard;
}

std::string TaskName(Code code) {
    // clang-format off
    switch (code) {
        case Code::OnCreatureMove: return "BoardCardMoveInfo";
        case Code::OnCreatureReadyAttackCreature: return "OnCreatureReatyAttackCreature";
        case Code::OnCreatureReadyAttackHero: return "OnCreatureReatyAttackHero";
        case Code::OnCreatureAttackEffectChange: return "OnCreatureAttacEffectChange";
        default: return std::string(NameOf(code));
    }
    // clang-format on
}

}  // namespace

template <class Info, class Step>
void Player::Take(const Info& msg, Step step) {
    // This is a run-time branch compiled for every message type, so the cast has to drop a Routine
    // result as well as void.
    if (BypassesQueue(CodeOf(msg))) return static_cast<void>(step(msg));
    const auto task = std::make_shared<TaskClass>();
    // The lambda holds copies of the message and the step, since it may run long after the
    // handler's reference has ended.
    playerTaskQuest->CreatTask(task, TaskName(CodeOf(msg)), [=, this] {
        if constexpr (std::is_void_v<decltype(step(msg))>) {
            step(msg);
            task->IsFinish = true;
        } else {
            // A routine can last many frames, so the task is left open here and RunStep closes it.
            StartRoutine(RunStep(step(msg), task));
        }
    });
}

// Defines one handler for each entry of the list, so a new entry needs a member named Wait plus
// its name, or this does not compile.
#define KYTH_HANDLER(name, code)                                                     \
    void Player::name(const name##Info& msg) {                                       \
        Take(msg, [=, this](const name##Info& taken) { return Wait##name(taken); }); \
    }
KYTH_OPERATIONS_TO_CLIENT(KYTH_HANDLER)
#undef KYTH_HANDLER

Routine Player::RunStep(Routine step, TaskPtr task) {
    try {
        co_await step;
    } catch (const Playback::BadMessage& error) {
        Log::Error(error.what());
    } catch (const std::exception& error) {
        Log::Fault("playback of {}: {}", task->Name, error.what());
    }
    // Also reached after a caught error, so that one bad message does not hold up the steps behind
    // it.
    task->IsFinish = true;
}

void Player::AddCardToBoard(Ref<CreatureCard> piece) {
    if (currentCard) std::exchange(currentCard, nullptr)->Owner().Destroy();
    BoardCards.push_back(piece);
}

Ref<CreatureCard> Player::FindPiece(Kyth::Guid id) const {
    const auto piece = std::ranges::find(BoardCards, id, &CreatureCard::NetId);
    return piece == BoardCards.end() ? nullptr : *piece;
}

Ref<CreatureCard> Player::PieceOf(Kyth::Guid id, std::string_view missing) const {
    if (const Ref<CreatureCard> piece = FindPiece(id)) return piece;
    throw Playback::BadMessage(std::string(missing));
}

// The cases are tried in order: a hero skill starts at the hero, a change without a creature
// starts at the card's place, and otherwise the creature's piece gives the point.
Vec3 Player::ReturnPosition(std::string_view functionName, const ChangeFields& change) const {
    const Side side = SideOf(change.TriggerPlayerIndex);
    if (change.TriggerName == "OnUseSkill") return hud_->GetHeroEffectStartPos(side);
    if (change.TriggerCreatureId.IsEmpty()) return hud_->GetCardEffectStartPos(side);
    const std::string missing =
        fmt::format("{}{}前端找不到該觸發怪物，請檢查!!", functionName, functionName.empty() ? "" : " :");
    return Playback::PiecePoint(PieceOf(change.TriggerCreatureId, missing));
}

}  // namespace ClientCore
