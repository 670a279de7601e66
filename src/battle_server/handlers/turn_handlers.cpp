/*
 * Sends the messages that open a match and that open and close a turn, and applies the changes of
 * a turn's start. The handlers keep no state of their own: they work on the server's players,
 * stage content and turn counter. ServerManager calls OnStartTurn, then fires the turn-start
 * effects, then calls OnStartTurnDeal. CurrentPlayer and CurrentPlayerIndex must name the same
 * seat before OnStartTurn, which derives CurrentOpponent from the index but gives mana through the
 * pointer.
 */
#include "battle_server/handlers/turn_handlers.h"

#include "battle_server/server_manager.h"
#include "core/wrapping.h"

namespace KythServer::Handler {

using Core::PlayerState;
using namespace MessageProtocol;

void StartGameHandler::OnStartGame() {
    const KythCore::StageContent& stage = server.StageContent;
    // Seat 0 reads the P1 setting and the other seat the P2 setting, so the answer depends on the
    // seat and not on who moves first.
    const auto has_skill = [&](const PlayerState& player) {
        return (player.IndexNum == 0 ? stage.P1SetSkill : stage.P2SetSkill) != KythCore::kNoSkillId;
    };
    server.CurrentTurn = 1;
    server.SendEveryPlayerState();
    server.SendToEach([&](const PlayerState& player) {
        const PlayerState& opponent = server.GetNextPlayer(player.IndexNum);
        return OnStartGameInfo{
            .TurnDuration = server.GameProperty.TurnDuration,
            .HintName = stage.SetHint,
            .PlayerIsSpSkill = has_skill(player),
            .OpponentIsSpSkill = has_skill(opponent),
            .IsDeffence = stage.IsDeffence,
            .IsCardExtraDetail = stage.IsCardExtraDetail,
            .NeedCard = stage.NeedCard,
            .NeedSpSkill = stage.NeedSpSkill,
            .PlayerIndex = player.IndexNum,
            .PlayerNames = player.Name,
            .OpponentNames = opponent.Name,
            .PlayerGameIndex = player.GameIndex,
            .OpponentGameIndex = opponent.GameIndex,
            .PlayerSkill = player.Skill(),
            .OpponentSkill = opponent.Skill(),
            .PlayerChooseHero = player.ChooseHero,
            .OpponentChooseHero = opponent.ChooseHero,
        };
    });
    server.SendEveryPlayerState();
}

void StartTurnHandler::OnStartTurn() {
    server.CurrentOpponent = &server.GetNextPlayer(server.CurrentPlayerIndex);
    for (PlayerState* player : server.Players) player->SkillStatus = true;
    PerformTurnStartStateInitialization();
    // The board and this player's state go out inside the loop, once per recipient, so they
    // precede that recipient's own turn message.
    server.SendToEach([&](const PlayerState& player) {
        server.SendBoardToAllClient();
        server.SendPlayerStateToAllClients(player);
        return OnStartTurnInfo{&player == server.CurrentPlayer, server.CurrentTurn, player.Life(), player.Mana()};
    });
}

void StartTurnHandler::PerformTurnStartStateInitialization() {
    PlayerState& player = *server.CurrentPlayer;
    // Mana is raised before OnStartTurn builds its messages, so they carry the new amount. The
    // gain message reports ManaAdd itself.
    player.SetMana(Kyth::WrappingAdd(player.Mana(), player.ManaAdd));

    OnHeroManaChangeInfo gain;
    gain.TargetPlayerIndex = player.IndexNum;
    gain.TriggerPlayerIndex = player.IndexNum;
    gain.ManaChangeValue = player.ManaAdd;
    gain.EffectId = "UIGetCrystalEffect";
    server.SendToAll(std::move(gain));
}

void StartTurnHandler::OnStartTurnDeal() {
    server.DrawAndAnnounce(*server.CurrentPlayer, server.CurrentPlayer->NumCardsToDealOnTurnStart, true);
}

// Runs while CurrentPlayer is still the one whose turn is closing; BattleTurnEnd moves the index
// later.
void EndTurnHandler::OnEndTurn() {
    server.SendToEach([&](const PlayerState& player) {
        return OnEndTurnInfo{player.NetId, &player == server.CurrentPlayer};
    });
}

}  // namespace KythServer::Handler
