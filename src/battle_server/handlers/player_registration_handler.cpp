/*
 * Admits players to the match and removes them when they disconnect. The first to register fixes
 * the stage, whose record holds one set of starting values for each seat. A new player is built
 * completely, with life, mana, deck, hero, skill and graveyard, before being added to the server,
 * so a refused registration leaves no half-made player. The deck comes from the stage, the
 * built-in decks or the API server, depending on the stage, the mode and who is asking.
 */
#include "battle_server/handlers/player_registration_handler.h"

#include <algorithm>

#include "battle_server/battle_api.h"
#include "battle_server/server_manager.h"
#include "data/copy_and_shuffle.h"

namespace KythServer::Handler {

using Core::PlayerState;
using MessageProtocol::OnRegisterPlayerInfo;

// The half of a stage record that applies to one seat.
struct PlayerRegistrationHandler::SeatSetup {
    // SetupOfNextSeat fills these by position, so their order must match its lists. Two swapped
    // numbers would still compile and give a player the wrong values.
    int TotalLife, StartLife, TotalMana, StartMana, AddMana, StartHandDraw, EachTurnDraw, ShuffleNumber;
    std::string DeckID, Graveyard, SetSkill;
};

namespace {

constexpr std::string_view kArenaStage = "vs_stage";
// In a stage's SetSkill, this text leaves the hero's own skill in place.
constexpr std::string_view kKeepHeroSkill = "null";
// Far above any deck that the editor makes.
constexpr int kMaxFetchedDeckSize = 200;

// Runs before the deck is expanded into single cards, so that a huge count cannot fill the memory.
// Each count is compared with the room left, which avoids an overflowing sum: after 150 cards 50
// remain, so an entry of 60 is refused, while exactly 200 in all passes.
void CheckFetchedDeck(const KythCore::UserDeck& deck, const KythServer::KythGameManager::GameConfiguration& config) {
    Required(config.HeroCollection.Find(deck.DeckHeroId), "hero", deck.DeckHeroId);
    int room = kMaxFetchedDeckSize;
    for (const KythCore::UserDeckContent& entry : deck.DeckContent) {
        Required(config.CardCollection.Find(entry.ID), "card", entry.ID);
        if (entry.CardCount < 0 || entry.CardCount > room) throw std::runtime_error("the deck's counts are absurd");
        room -= entry.CardCount;
    }
}

std::vector<std::string> LoadDefaultDeck(const KythCore::UserDeck& deck) {
    std::vector<std::string> ids;
    // Turns entries into single cards: two of A and one of B become A, A, B. A negative count has
    // to become 0, since it would otherwise convert to an enormous unsigned number.
    for (const auto& entry : deck.DeckContent) ids.insert(ids.end(), std::max(entry.CardCount, 0), entry.ID);
    return ids;
}

std::vector<std::string> LoadInitGraveyard(const KythCore::InitGraveyard& graveyard) {
    std::vector<std::string> ids;
    for (const auto& entry : graveyard.List) ids.insert(ids.end(), std::max(entry.Count, 0), entry.ID);
    return ids;
}

// A deck that is shorter than `kept` is shuffled whole.
void ShuffleBelowTop(std::vector<std::string>& deck, int kept) {
    // With 30 cards and 5 kept, the first five stay in their order and the other 25 are shuffled.
    // Keeping 0 shuffles everything; keeping exactly the deck's size shuffles nothing.
    if (kept < 0 || kept > std::ssize(deck)) kept = 0;
    std::vector<std::string> rest(deck.begin() + kept, deck.end());
    ExpandTools::Tools::Shuffle(rest);
    std::ranges::move(rest, deck.begin() + kept);
}

}  // namespace

bool PlayerRegistrationHandler::OnRegisterPlayer(Kyth::Guid sender, const OnRegisterPlayerInfo& message) {
    if (std::ssize(server.Players) >= server.GameProperty.MaxPlayers) {
        DebugManager::Log("人數已滿，不給加入,之後實作房間");
        return false;
    }
    if (server.FindPlayer(sender)) {
        DebugManager::Log("相同玩家重複加入，擋住");
        return false;
    }
    // Must precede SetupOfNextSeat, which reads the stage. The choice is made again for as long as
    // no player has been admitted, so a refused first attempt does not fix it.
    if (server.Players.empty()) ChooseStage(message);
    const SeatSetup setup = SetupOfNextSeat();
    std::optional<PlayerState> player = CreatPlayer(sender, message, setup);
    if (!player) {
        DebugManager::LogError("沒有可用的牌組，不給加入: {}", message.SelectDeckID);
        return false;
    }
    // An unknown graveyard throws here, before the player is added.
    player->Dead = LoadInitGraveyard(
        Required(server.Config().LoadGameInitGraveyard(setup.Graveyard), "graveyard", setup.Graveyard));
    // Comes after CreatPlayer, which has already set the hero's skill, so that the stage's skill
    // replaces it.
    if (setup.SetSkill != kKeepHeroSkill) player->SetSkill(setup.SetSkill);
    server.AddPlayer(std::move(*player));
    DebugManager::Log("NetID為: {} 已經加入遊戲囉", sender.ToString());
    return true;
}

void PlayerRegistrationHandler::ChooseStage(const OnRegisterPlayerInfo& message) {
    server.isStandAlone = server.Environment.Mode == GameMode::JourneyMode;
    // The stage named in the message counts only in journey mode; otherwise the fixed arena stage
    // is used whatever the client sent.
    const std::string_view id = server.isStandAlone ? std::string_view(message.FullStageID) : kArenaStage;
    server.StageContent = Required(server.Config().StageCollection.Find(id), "stage", id);
}

PlayerRegistrationHandler::SeatSetup PlayerRegistrationHandler::SetupOfNextSeat() const {
    const KythCore::StageContent& stage = server.StageContent;
    // Relies on the new player not being in the list yet: an empty list means the first seat,
    // anything else the second.
    if (server.Players.empty()) {
        return {stage.P1TotalLife, stage.P1StartLife,     stage.P1TotalMana,    stage.P1StartMana,
                stage.P1AddMana,   stage.P1StartHandDraw, stage.P1EachTurnDraw, stage.P1ShuffleNumber,
                stage.P1DeckID,    stage.P1Graveyard,     stage.P1SetSkill};
    }
    return {stage.P2TotalLife, stage.P2StartLife,     stage.P2TotalMana,    stage.P2StartMana,
            stage.P2AddMana,   stage.P2StartHandDraw, stage.P2EachTurnDraw, stage.P2ShuffleNumber,
            stage.P2DeckID,    stage.P2Graveyard,     stage.P2SetSkill};
}

std::optional<PlayerState> PlayerRegistrationHandler::CreatPlayer(Kyth::Guid sender,
                                                                  const OnRegisterPlayerInfo& message,
                                                                  const SeatSetup& setup) const {
    PlayerState player(server);
    // The number of players before this one is added, so 0 for the first and 1 for the second.
    // ObtainDeck below reads the index, the net id and the token, so all three have to be set
    // before it is called.
    player.IndexNum = std::ssize(server.Players);
    DebugManager::Log("伺服器目前玩家數量為: {}", player.IndexNum);
    if (player.IndexNum > 1) DebugManager::Log("玩家註冊順序不等於0也不等於1，有問題，請確認");
    player.IsConnected = true;
    player.NetId = sender;
    player.Name = message.Name;
    player.IsHuman = message.IsHuman;
    player.TokenID = message.tokenID;

    player.LifeMax = setup.TotalLife;
    player.SetLife(setup.StartLife);
    player.ManaMax = setup.TotalMana;
    player.SetMana(setup.StartMana);
    player.ManaAdd = setup.AddMana;
    player.NumCardsToDealOnGameStart = setup.StartHandDraw;
    player.NumCardsToDealOnTurnStart = setup.EachTurnDraw;

    const std::optional<KythCore::UserDeck> deck = ObtainDeck(player, message.SelectDeckID, setup.DeckID);
    if (!deck) return std::nullopt;
    player.Deck = LoadDefaultDeck(*deck);
    player.ChooseHero = deck->DeckHeroId;
    // Only the default; the caller may replace it with the stage's skill.
    player.SetSkill(LoadDefaultHeroSkill(deck->DeckHeroId));
    ShuffleBelowTop(player.Deck, setup.ShuffleNumber);
    return player;
}

std::optional<KythCore::UserDeck> PlayerRegistrationHandler::ObtainDeck(const PlayerState& player,
                                                                        const std::string& chosen_id,
                                                                        const std::string& default_id) const {
    const auto& config = server.Config();
    // In journey mode only the first seat may choose; otherwise everyone but the computer may. A
    // stage with IsSelectDeck 0 overrules both and gives each seat its own default deck.
    const bool may_choose = server.isStandAlone ? player.IndexNum == 0 : !server.IsComputer(player.NetId);
    if (server.StageContent.IsSelectDeck == 0 || !may_choose) {
        // A missing default deck throws, since that is an error in the configuration; a bad choice
        // by the player gives an empty result instead.
        return Required(config.LoadGameDefaultDeck(default_id), "default deck", default_id);
    }
    // This request blocks the registration until the API server answers or the request fails.
    if (!server.Environment.IsOffline) return FetchDeck(chosen_id, player.TokenID);
    const KythCore::UserDeck* built_in = config.UserDeck.Find(chosen_id);
    if (!built_in) DebugManager::LogError("沒有這副內建牌組: {}", chosen_id);
    return built_in ? std::optional(*built_in) : std::nullopt;
}

// A refusal, an answer that cannot be read or used and a server out of reach all leave the player without a deck.
std::optional<KythCore::UserDeck> PlayerRegistrationHandler::FetchDeck(const std::string& deck_id,
                                                                       const std::string& token) const {
    try {
        std::optional<KythCore::UserDeck> deck = BattleApi::getAPIDeck(server.Environment, deck_id, token);
        // Only fetched decks are checked, because they come from outside the server's own
        // configuration.
        if (deck) CheckFetchedDeck(*deck, server.Config());
        return deck;
    } catch (const std::runtime_error& error) {  // what the request, the reading and the checks throw
        DebugManager::LogError("APIGetMyDeckResponse: {}", error.what());
        return std::nullopt;
    }
}

std::string PlayerRegistrationHandler::LoadDefaultHeroSkill(const std::string& hero_id) const {
    return Required(server.Config().HeroCollection.Find(hero_id), "hero", hero_id).SpSkillID;
}

void PlayerRegistrationHandler::OnRegisterPlayerDisconnect(Kyth::Guid sender) {
    DebugManager::Log("有客戶端離線了,註銷他的資料");
    PlayerState* player = server.FindPlayer(sender);
    if (!player) return;
    player->IsConnected = false;
    // Takes only the pointer out of the list. The state itself must live on, because the index is
    // read for the notice below.
    std::erase(server.Players, player);
    DebugManager::Log("找到資料,移除成功");
    DebugManager::LogError("有玩家斷線囉！！");
    server.SendToAll(MessageProtocol::OnEnemyDisconnectedInfo{player->IndexNum});
    // Before the start, a departure only takes the player off the list; the match is abandoned
    // only once it is running.
    if (server.GameStarted) server.Abandon();
}

}  // namespace KythServer::Handler
