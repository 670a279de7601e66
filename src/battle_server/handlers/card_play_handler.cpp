/*
 * Handles a player's request to play a card or use the hero skill. Both follow one path: check the
 * sender and the request, add to the player's records, take the mana, tell the opponent and the
 * history, raise the use triggers, and send the new state. Any check that fails leads to
 * ErrorResolve instead, which sends the unchanged state back so that the client can correct
 * itself. The cost and field checks and the payment are shared by both requests.
 */
#include "battle_server/handlers/card_play_handler.h"

#include <algorithm>

#include "battle_server/server_manager.h"
#include "core/wrapping.h"
#include "effect_engine/effect_trigger_handler.h"

namespace KythServer::Handler {

using Core::CardState;
using Core::PlayerState;
using ServerEffectParser::Ints;
using ServerEffectParser::TriggerArguments;
using namespace MessageProtocol;

namespace {

constexpr std::string_view kNotTheActivePlayer = "出牌資訊不是來自於行動玩家，忽略他，，並做錯誤處理";
constexpr int kCreatureEntry = 0, kSpellEntry = 1, kSkillEntry = 2;  // HistoryType
constexpr int kIsSecret = 1;                                         // HaveAppendEffect

constexpr std::pair<std::string_view, std::string_view> kRecordOfRace[] = {
    {"Angel", "record_003"},    {"Beast", "record_004"},     {"Celestial", "record_005"}, {"Demon", "record_006"},
    {"Dragon", "record_007"},   {"Dwarf", "record_008"},     {"Elemental", "record_009"}, {"Elf", "record_010"},
    {"Fairy", "record_011"},    {"Gargoyle", "record_012"},  {"Giant", "record_013"},     {"Goblin", "record_014"},
    {"Skeleton", "record_015"}, {"Spirit", "record_016"},    {"Theria", "record_017"},    {"Zombie", "record_018"},
    {"Sorcery", "record_020"},  {"Equipment", "record_021"}, {"Secret", "record_022"}};

// One card can add to several records. A Dragon creature that costs 5 adds 5 to record_024, 1 to
// record_007 and 1 to record_002. A race that is not in the table adds to no race record.
void PlayCardRecord(PlayerState& player, const CardState& card) {
    KythCore::UserRecordCollection& records = player.RecordCollection;
    records.Add("record_024", card.Cost);
    for (const auto& [race, record] : kRecordOfRace) {
        if (race == card.Race) records.Add(record, 1);
    }
    if (card.DetailType == KythCore::kCreature) records.Add("record_002", 1);
    if (card.DetailType == KythCore::kBuilding) records.Add("record_019", 1);
    if (card.IsDeadStatus == 1) records.Add("record_023", 1);
}

void PlaySkillRecord(PlayerState& player, const KythCore::Skill& skill) {
    // The same record as for cards, so it sums the mana spent on both.
    player.RecordCollection.Add("record_024", skill.Cost);
    player.RecordCollection.Add("record_025", 1);
}

// Why the player cannot pay that cost for that field; empty when it can.
std::string_view ObjectionTo(const PlayerState& player, int cost, int field) {
    // Mana equal to the cost is enough. The field comes from the client, so it has to be checked
    // before Pay converts it.
    if (player.Mana() < cost) return "如果消耗跟魔力不符合條件時，忽略他，並做錯誤處理";
    if (!GameReadOnlySetting::IsOnBoard(field)) return "the chosen field is not on the board";
    return {};
}

// Takes the mana, and gives what the use triggers are raised with.
TriggerArguments Pay(PlayerState& player, int cost, int field) {
    player.SetMana(Kyth::WrappingSubtract(player.Mana(), cost));
    // The client names the field as seen from its own seat, whereas the triggers work with the
    // server's board, hence the conversion by seat index.
    const int server_field = GameReadOnlySetting::BattleBoardRotateConvert(player.IndexNum, field);
    return {.CurrentPlayer = &player, .Fields = std::make_shared<Ints>(Ints{server_field})};
}

}  // namespace

void CardPlayHandler::OnPlayCard(Kyth::Guid sender, const OnPlayCardInfo& message) {
    // Also refuses a play that comes before there is a current player. The sender is the
    // connection's id, not something the message claims.
    if (!server.CurrentPlayer || server.CurrentPlayer->NetId != sender) return ErrorResolve(kNotTheActivePlayer);
    PlayerState& player = *server.CurrentPlayer;
    const CardState& card = server.GetUniqueCardInAllCard(message.CardNetId);
    const auto in_hand = std::ranges::find(player.UniqueCardInHand, message.CardNetId);
    if (in_hand == player.UniqueCardInHand.end()) return ErrorResolve("該玩家手上沒那張牌,忽略它，並做錯誤處理");
    if (const auto objection = ObjectionTo(player, card.Cost, message.MapIndex); !objection.empty()) {
        return ErrorResolve(objection);
    }

    // From here on the play is carried out. A new check belongs above this line, or a refusal
    // would leave records, mana or hand half changed.
    PlayCardRecord(player, card);
    TriggerArguments use = Pay(player, card.Cost, message.MapIndex);
    // Triggers receive a pointer to the card, so it must stay in place until both have run.
    use.Card = &card;
    // Uses the position found above, so nothing in between may alter the hand. It comes before the
    // announcement so that the hand count sent to the opponent is already reduced: a hand of five
    // is reported as four.
    player.UniqueCardInHand.erase(in_hand);
    AnnounceCard(player, card);
    server.OnEffectTrigger("OnUseCard", use);
    server.OnEffectTrigger("OnAfterOnUseCard", use);
    FinishPlay(player);
}

void CardPlayHandler::AnnounceCard(const PlayerState& player, const CardState& card) {
    // For a secret, the opponent gets an empty card id and the general secret id in place of the
    // real ones.
    const bool is_secret = card.HaveAppendEffect == kIsSecret;
    const OnOpponentPlayCardInfo play{
        .PlayCardNetId = is_secret ? Kyth::Guid() : card.NetId,
        .HandCount = static_cast<int>(player.UniqueCardInHand.size()),
        .ExtraCardId = std::string(is_secret ? KythCore::kSecretId : ""),
    };
    // Sent before the play, so that the opponent's client knows the card when the play names it.
    // It looks up the id being sent, which for a secret is the empty one, so the real attributes
    // are not passed on.
    server.SendToOthers(player, OnUpdateUniqueCardAttributesInfo{server.GetUniqueCardInAllCard(play.PlayCardNetId)});
    server.SendToOthers(player, play);
    server.SendHistory({
        .ShowInHistory = 1,
        .HistoryType = card.Type == KythCore::kCreature ? kCreatureEntry : kSpellEntry,
        .OwnerIndex = player.IndexNum,
        .CardId = card.CardId,
        .DeadStatusType = card.IsDeadStatus,
        .IsSecret = is_secret,
    });
}

void CardPlayHandler::OnPlayHeroEffect(Kyth::Guid sender, const OnPlayHeroEffectInfo& message) {
    // Dropped without any answer, not even an error. A caller that waits for a reply must not send
    // this id, which is why the computer opponent filters it out.
    if (message.SkillId == KythCore::kNoSkillId) return;
    if (!server.CurrentPlayer || server.CurrentPlayer->NetId != sender) return ErrorResolve(kNotTheActivePlayer);
    PlayerState& player = *server.CurrentPlayer;
    if (!player.SkillStatus) return ErrorResolve("技能狀態為不可使用，忽略他");
    const auto skill = server.Config().SkillCollection.GetTarget(message.SkillId);
    // The skill must be the player's current one and also exist in the configuration; only after
    // this test may the lookup result be dereferenced.
    if (message.SkillId != player.Skill() || !skill) return ErrorResolve("從客戶端傳來的技能id不屬於現有的，請檢查");
    if (const auto objection = ObjectionTo(player, skill->Cost, message.MapIndex); !objection.empty()) {
        return ErrorResolve(objection);
    }

    DebugManager::Log("伺服器部分驗證該玩家使用技能成功");
    PlaySkillRecord(player, *skill);
    TriggerArguments use = Pay(player, skill->Cost, message.MapIndex);
    use.SkillId = skill->Id;
    // Cleared before the triggers are raised, so a trigger that sets the flag again has the last
    // word.
    player.SkillStatus = false;
    server.SendToOthers(player, OnOpponentPlayHeroSkillInfo{skill->Id});
    server.SendHistory({
        .ShowInHistory = 1,
        .HistoryType = kSkillEntry,
        .OwnerIndex = player.IndexNum,
        .CardId = skill->Id,
        .IsSecret = skill->HaveAppendEffect == kIsSecret,
    });
    server.OnEffectTrigger("OnUseSkill", use);
    server.OnEffectTrigger("OnAfterUseSkill", use);
    FinishPlay(player);
}

void CardPlayHandler::FinishPlay(PlayerState& player) {
    // The order matters to the computer opponent, which chooses its next play from the mana and
    // fields it was last sent. State and offers therefore go first, and the message about the play
    // goes last.
    server.SendPlayerStateToAllClients(player);
    server.SendPlayerHowUseCardToClient(player);
    server.SendSomeOnePlayCardInfo();
}

void CardPlayHandler::ErrorResolve(std::string_view reason) {
    DebugManager::LogError(reason);
    // The offers go to the current player, who need not be the one whose request was refused.
    if (!server.CurrentPlayer) return;  // the match has not begun: there is no state to send
    DebugManager::Log("出牌錯誤處理，更新兩方玩家狀態，手牌");
    server.SendPlayerHowUseCardToClient(*server.CurrentPlayer);
    server.SendEveryPlayerState();
    server.SendSomeOnePlayCardInfo();
}

}  // namespace KythServer::Handler
