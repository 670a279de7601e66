/*
 * Plays a stage offline and turns the match into text twice, once from the objects on screen and
 * once from the server's own state, so that a test can compare the two strings. The constructor
 * puts the stage into the shared user data before the first step loads the scene. Summon and
 * GiveHand feed made-up server messages to the client through Receive and then wait until the
 * playback has caught up. ShownState and ServerState share HeroLine, PieceLine and Joined, so
 * equal states give equal text.
 */
#include "support/game/battle_game.h"

#include <set>

#include "battle_board/board/desk_manager.h"
#include "battle_board/cards/card_main_data.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/pieces/creature_card.h"
#include "battle_client/local_single_connect_singleton.h"
#include "battle_server/server_manager.h"
#include "shell/game.h"

namespace Testing {
namespace {

using namespace MessageProtocol;

// The last two characters of the id are a separator and a difficulty letter: "chapter1.2_n" gives
// the chapter "chapter1.2" and the letter n. The chapter must be in the table, as the lookup's
// result is dereferenced at once.
void ChooseStage(const std::string& stage_id) {
    const std::string chapter = stage_id.substr(0, stage_id.size() - 2);
    const JsonCollection::SectionClass section = *AppConfig().ChapterSection.GetTrget(chapter);
    SetNextOrder(section.Order);
    MySingleton& user = MySingleton::Instance();
    user.SetChapterID(chapter);
    // The letter's position in "enh" is the difficulty number: e gives 0, n gives 1 and h gives 2.
    user.SetChapterDifficultyID(static_cast<int>(std::string_view("enh").find(stage_id.back())));
    user.BossID = section.BossID;
    user.ProtagonistID = section.ProtagonistID;
}

// Number is text when the values are read off the screen and long when they come from the server;
// both print alike.
template <class Number>
std::string HeroLine(Number life, Number mana, Number deck, Number graveyard, std::size_t hand) {
    return fmt::format("life {}, mana {}, deck {}, graveyard {}, hand {}\n", life, mana, deck, graveyard, hand);
}

// Rounds x to a whole number and y to one decimal, so a place of 1.98, 0.52 prints as "2,0.5" and
// tiny offsets do not make two states differ.
template <class Number>
std::string PieceLine(Vec2 place, const std::string& card, int seat, Number attack, Number health, int stance,
                      bool ranged) {
    return fmt::format("{:.0f},{:.1f}: {} of seat {}, {}/{}, stance {}, ranged {}\n", place.x, place.y, card, seat,
                       attack, health, stance, ranged);
}

// The set has sorted the lines, so the order in which client and server list their pieces does not
// matter. It is a multiset because two equal pieces must give two lines.
std::string Joined(std::string text, const std::multiset<std::string>& lines) {
    for (const std::string& line : lines) text += line;
    return text;
}

}  // namespace

BattleGame::BattleGame(const std::string& stage_id, const std::string& language, glm::ivec2 size)
    : ShellGame({.Scene = "Game",
                 .Language = language,
                 .Size = size,
                 .EmptyScenes = {"ChapterConversation", "Index", "ServerMap", "StartScene"}}) {
    ChooseStage(stage_id);
}

KythServer::ServerManager& BattleGame::Server() { return *LocalSingleConnectSingleton::Instance().Server; }

void BattleGame::WaitForPlayback() {
    WaitUntil([] { return !Local().playerTaskQuest->IsWorking; }, "the end of the playback");
    Step();
}

Ref<ClientCore::CreatureCard> BattleGame::Summon(const std::string& card_id, int seat, int row, int column) {
    // The id is made here so that the piece can be looked up by it once the playback has created
    // it.
    const Kyth::Guid id = Kyth::Guid::New();
    Receive(OnSummonCreatureInfo{
        .CardOwnerIndex = seat, .CardNetId = id, .CardId = card_id, .BoardX = row, .BoardY = column});
    WaitForPlayback();
    return Local().FindPiece(id);
}

void BattleGame::GiveHand(const std::vector<std::string>& card_ids, int mana, const std::vector<int>& cells) {
    OnUpdatePlayerAttributesInfo state{
        .LifeMax = Local().LifeMax(), .Life = Local().Life(), .ManaMax = mana, .Mana = mana};
    // Each card's own data and its allowed cells go out before the state that lists its id in the
    // hand. An empty cell list is sent as type 0, which lets the card go anywhere, and a filled
    // one as type 1.
    for (const std::string& card_id : card_ids) {
        const Kyth::Guid id = state.Hand.emplace_back(Kyth::Guid::New());
        Receive(OnUpdateUniqueCardAttributesInfo{{.NetId = id, .CardId = card_id}});
        Receive(OnHowUseCardInfo{.CardUniqueId = id, .AssignType = cells.empty() ? 0 : 1, .FieldAssignResult = cells});
    }
    Receive(state);
    WaitForPlayback();
}

std::string BattleGame::ShownState() {
    std::string text;
    for (const Side side : {Side::Bottom, Side::Top}) {
        const PlayerBox& panel = GameUIManager::Instance->Panel(side);
        text += HeroLine(panel.LifeText->GetText(), panel.ManaText->GetText(), panel.NumCardsInDeckText->GetText(),
                         panel.NumCardsDeadText->GetText(),
                         side == Side::Top ? Local().OpponentHandCards.size() : Local().handCards.size());
    }
    // A hand card that is switched off prints as "hidden" instead of its id, which sets the text
    // apart from the server's list.
    for (const auto& card : Local().handCards)
        text += (card->AllCardObject->IsActiveInHierarchy() ? card->TheCard.Id : "hidden") + "\n";

    std::multiset<std::string> pieces;
    for (const auto& piece : Local().BoardCards) {
        // A piece may still be in the list when it has lost its colour or its object is switched
        // off. Such a piece is left out, as a player no longer sees it.
        const bool has_faded = piece->PiecePic[0]->OwnMaterial()->GetFloat("_saturationA") == 0;
        if (has_faded || !piece->ShockEffectPos->IsActiveInHierarchy()) continue;
        pieces.insert(PieceLine(piece->PosTF->Position(), piece->CardId, piece->OwnerPlayerIndex,
                                piece->AttackNum->ShownText(), piece->HealthNum->ShownText(), piece->Status(),
                                piece->AttackRangeObj->IsActive()));
    }
    return Joined(text, pieces);
}

std::string BattleGame::ServerState() {
    const KythServer::ServerManager& server = Server();
    const int seat = Local().playerIndex;
    std::string text;
    // The local player comes first, matching the bottom panel that ShownState reads first.
    for (const auto* player : {server.FindSeat(seat), server.FindSeat(1 - seat)}) {
        text += HeroLine<long>(player->Life(), player->Mana(), std::ssize(player->Deck), std::ssize(player->Dead),
                               player->UniqueCardInHand.size());
    }
    for (const Kyth::Guid card : server.PlayerAt(seat).UniqueCardInHand)
        text += server.GetUniqueCardInAllCard(card).CardId + "\n";

    std::multiset<std::string> pieces;
    for (const auto* creature : server.GetAllPlayerCreatureList()) {
        // Seat 1 sees the board turned around, so both of its indexes are mirrored: 0 and 1 become
        // 3 and 2. Without this the positions would match the screen for seat 0 only.
        auto seen = [seat](int index) { return seat == 0 ? index : 3 - index; };
        const Vec2 place = ClientCore::DeskManager::Instance->CellAt(seen(creature->BoardX), seen(creature->BoardY))
                               ->Owner()
                               .Position();
        pieces.insert(PieceLine(place, creature->CardId, creature->ownerPlayerState->IndexNum, creature->Attack(),
                                creature->Health(), creature->Status, creature->AttackType == KythCore::kRangedAttack));
    }
    return Joined(text, pieces);
}

}  // namespace Testing
