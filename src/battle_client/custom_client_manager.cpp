/*
 * Routes battle traffic in both directions. An incoming message enters InvokeMethod, which
 * dispatches it by its record to a handler generated from the operation table; the handler goes
 * through Forward, which logs the arrival and calls the local player's method of the same name.
 * Outgoing operations leave through SendToServer, over the arena link or to the story's own
 * server. The local player must be registered before messages arrive, since all but the board
 * update are called on it.
 */
#include "battle_client/custom_client_manager.h"

#include <map>

#include "battle_board/scene_instance.h"
#include "battle_client/local_single_connect_singleton.h"
#include "battle_client/player.h"
#include "online/arena/kyth_link_manager.h"
#include "shell/application/my_singleton.h"

namespace ClientCore {
namespace {

using namespace MessageProtocol;
using Code = OperationToClient;

// What is logged, after the player's name, when a message arrives. The most frequent ones are left out.
const std::map<Code, std::string_view> kArrivalTexts = {
    {Code::OnStartGame, " 收到遊戲開始的訊息囉!!"},
    {Code::OnStartGameDrawCard, " 伺服器向玩家傳送遊戲開始發牌資訊!!: "},
    {Code::OnStartGameDrawCardConfirm, " 伺服器向玩家傳送遊戲開始發牌確認資訊!!: "},
    {Code::OnStartTurn, " 收到回合開始的訊息囉!!: "},
    {Code::OnDrawCard, " 收到回合開始發牌的訊息囉!!: "},
    {Code::OnOpponentDrawCard, " 收到回合開始對手發牌的訊息囉!!: "},
    {Code::OnOpponentPlayCard, " 收到回合開始對手發牌的訊息囉!!: "},
    {Code::OnOpponentPlayHeroSkill, " 收到回合開始對手發牌的訊息囉!!: "},
    {Code::OnEndTurn, " 收到回合結束的訊息囉!!"},
    {Code::OnPlayCardToClient, " 收到出牌確認的訊息囉!!"},
    {Code::OnUpdatePlayerAttributes, " 收到更新玩家狀態的訊息囉!!: "},
    {Code::OnUpdateOpponentAttributes, " 收到更新對手狀態的訊息囉!!: "},
    {Code::OnUpdateCreatureAttributes, " 收到更新召喚獸的訊息囉!!: "},
    {Code::OnEndGame, " 收到結束遊戲的訊息囉!!"},
    {Code::OnCreatureMove, " 收到戰場移動的訊息囉!!: "},
    {Code::OnCreatureReadyAttackCreature, " 收到戰鬥回合生物準備攻擊生物的訊息囉!!: "},
    {Code::OnCreatureAttackCreature, " 收到戰鬥回合生物攻擊生物的訊息囉!!: "},
    {Code::OnCreatureAttackBackCreature, " 收到戰鬥回合生物攻擊生物返回的訊息囉!!: "},
    {Code::OnCreatureReadyAttackHero, " 收到戰鬥回合生物準備攻擊英雄的訊息囉!!: "},
    {Code::OnCreatureAttackHero, " 收到戰鬥回合生物攻擊英雄的訊息囉!!: "},
    {Code::OnCreatureAttackBackHero, " 收到戰鬥回合生物攻擊英雄返回的訊息囉!!: "},
    {Code::OnBattleTurnActionEnd, " 收到戰鬥回合結束的訊息囉!!: "},
    {Code::OnCreatureShowNumber, " 指定生物Show出數字!!: "},
    {Code::OnHeroShowNumber, " 指定英雄Show出數字!!: "},
    {Code::OnCreatureNoies, " 當有生物受傷時!!: "},
    {Code::OnHeroNoies, " 當有英雄受傷時!!: "},
    {Code::OnCreatureTriggerEffect, " 收到當有生物觸發效果時!!: "},
    {Code::OnPlaysSpecialEffectGeneral, " 收到播放特效!!: "},
    {Code::OnPlaysSpecialEffect, " 收到播放特效!!: "},
    {Code::OnRemoveDeadCard, " 收到從墓地移除牌的訊息囉!!"},
    {Code::OnHeroShuffleCard, " 英雄洗牌!!: "},
    {Code::OnHeroCardStatusChange, " 英雄變更牌組or墓地資訊!!: "},
    {Code::OnThrowCardInHand, " 英雄丟牌!!: "},
    {Code::OnOpponentThrowCardInHand, " 敵方英雄丟牌!!: "},
    {Code::OnGainCardInHand, " 得到卡片!!: "},
    {Code::OnOpponentGainCard, " 敵方得到卡片!!: "},
    {Code::OnMoveMonsterField, " 收到生物換位置!!: "},
    {Code::OnUntiConversion, " 收到單位轉換的訊息囉!!"},
    {Code::OnSummonCreature, " 收到出牌確認的訊息囉!!"},
    {Code::OnCreatureAtkChange, " 收到生物攻擊力變動的訊息囉!!"},
    {Code::OnCreatureHpChange, " 收到生物生命變動的訊息囉!!"},
    {Code::OnCreatureHpAtkChange, " 收到生物生命攻擊變動的訊息囉!!"},
    {Code::OnCreatureAttackTypeChange, " 收到生物攻擊類型變動的訊息囉!!"},
    {Code::OnCreatureAttackEffectChange, " 收到生物攻擊特效變動的訊息囉!!"},
    {Code::OnCreatureDead, " 收到生物死亡的訊息囉!!"},
    {Code::OnHeroHpChange, " 收到英雄生命變動的訊息囉!!"},
    {Code::OnHeroManaChange, " 收到英雄法力變動的訊息囉!!"},
    {Code::OnFieldEffect, " 收到場地效果的訊息囉!!"},
    {Code::OnMonsterAppendEffect, " 收到生物附加效果的處理的訊息囉!!"},
    {Code::OnMonsterRemoveAppendEffect, " 收到生物移除附加效果的處理動的訊息囉!!"},
    {Code::OnEnemyDisconnected, " 收到對手斷線了的訊息囉!!"},
    {Code::OnTriggerHint, " 收到提示說明的訊息囉!!"},
};

// Looks the text up by the record's code. A code without an entry is passed over in silence, so a
// new message is logged only once it has a line in the table.
template <class Info>
void LogArrival(const std::string& player_name, const Info& message) {
    const auto text = kArrivalTexts.find(CodeOf(message));
    if (text == kArrivalTexts.end() || !Log::Wants(Log::Level::Info)) return;
    std::string recipient;
    // Decided at compile time, because not every record has the field. The others, and
    // OnEndTurnInfo, are logged with an empty recipient.
    if constexpr (requires { message.RecipientNetId; } && !std::is_same_v<Info, OnEndTurnInfo>) {
        recipient = message.RecipientNetId.ToString();
    }
    Log::Info("{}{}{}", player_name, text->second, recipient);
}

}  // namespace

// Both connections deliver through Instance, so this component must be awake before the first
// message comes.
void CustomClientManager::OnWake() { ClaimInstance(Instance, *this); }

void CustomClientManager::InvokeMethod(std::string_view methodName, const ClientMessage& message) {
    // This only logs. The call goes on to the comparison below, which rejects a name that differs
    // from the record's own.
    if (!FindOperationToClient(methodName)) Log::Error("找不到: {} 的方法，請檢查", methodName);
    try {
        // Thrown into the catch below, so that a mismatch ends the same way as a handler that
        // fails.
        if (methodName != message.Name()) throw std::invalid_argument("no handler of that name takes this record");
        Dispatch(message, *this);
    } catch (const std::exception& error) {
        Log::Error(methodName);
        Log::Error("CustomClientManager InvokeMethod");
        Log::Error(error.what());
    }
}

// A mode other than these two sends nothing and reports nothing.
void CustomClientManager::SendToServer(const ServerMessage& message) {
    const GameMode mode = MySingleton::Instance().GameMode;
    if (mode == GameMode::Arena) KythLinkManager::Instance().SendToServer(message);
    if (mode == GameMode::JourneyMode) LocalSingleConnectSingleton::Instance().SendToServerMessage(message);
}

// The board update is split off at compile time: it goes to a static function, its handler pointer
// is not used and its arrival is not logged.
template <class Info>
void CustomClientManager::Forward(void (Player::*handler)(const Info&), const Info& message) {
    if constexpr (std::is_same_v<Info, OnUpdateBoardInfo>) {
        Player::WaitOnUpdateBoard(message);  // it needs no player
    } else {
        LogArrival(localPlayer->Owner().Name, message);
        ((*localPlayer).*handler)(message);
    }
}

// For OnEndTurn this defines OnEndTurn(const OnEndTurnInfo&), which forwards to Player::OnEndTurn.
// An operation added to the table therefore needs a Player method and a record that follow the
// same naming, or the build fails.
#define KYTH_HANDLER(name, code) \
    void CustomClientManager::name(const name##Info& message) { Forward(&Player::name, message); }
KYTH_OPERATIONS_TO_CLIENT(KYTH_HANDLER)
#undef KYTH_HANDLER

}  // namespace ClientCore
