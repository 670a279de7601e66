/*
 * Defines which operations exist in each direction and what their codes are. Each list takes a
 * macro and applies it to every pair, so the enums here, and the tables, switches and handler
 * interfaces elsewhere, expand from the same lines. Adding an operation takes a line in a list, a
 * record with the matching name, and a handler in the classes that implement the interface.
 */
#pragma once

// The two tables of operations, as X(name, code). The record of an operation is its name followed by "Info".
// Codes, names, dispatch and the JSON forms all follow from these lists.

#include <cstdint>
#include <optional>
#include <string_view>

// clang-format off
#define KYTH_OPERATIONS_TO_SERVER(X) \
    X(OnRegisterPlayer, 0) \
    X(OnRegisterPlayerDisconnect, 1) \
    X(OnCheckStartGameDrawCard, 2) \
    X(OnPlayCard, 3) \
    X(OnPlayHeroEffect, 4) \
    X(OnStopTurn, 5) \
    X(OnBattleTurnEnd, 6)

// Codes must count up from 0 in list order. The name and codec tables are filled by position but
// read by code, so a gap or a swapped pair would select the wrong entry.
#define KYTH_OPERATIONS_TO_CLIENT(X) \
    X(OnStartGame, 0) \
    X(OnStartGameDrawCard, 1) \
    X(OnStartGameDrawCardConfirm, 2) \
    X(OnStartTurn, 3) \
    X(OnDrawCard, 4) \
    X(OnOpponentDrawCard, 5) \
    X(OnOpponentPlayCard, 6) \
    X(OnOpponentPlayHeroSkill, 7) \
    X(OnEndTurn, 8) \
    X(OnPlayCardToClient, 9) \
    X(OnUpdatePlayerAttributes, 10) \
    X(OnUpdateOpponentAttributes, 11) \
    X(OnUpdateUniqueCardAttributes, 12) \
    X(OnUpdateCreatureAttributes, 13) \
    X(OnUpdateBoard, 14) \
    X(OnHowUseCard, 15) \
    X(OnEndGame, 16) \
    X(OnCreatureMove, 17) \
    X(OnCreatureReadyAttackCreature, 18) \
    X(OnCreatureAttackCreature, 19) \
    X(OnCreatureAttackBackCreature, 20) \
    X(OnCreatureReadyAttackHero, 21) \
    X(OnCreatureAttackHero, 22) \
    X(OnCreatureAttackBackHero, 23) \
    X(OnBattleTurnActionEnd, 24) \
    X(OnCreatureShowNumber, 25) \
    X(OnHeroShowNumber, 26) \
    X(OnCreatureNoies, 27) \
    X(OnHeroNoies, 28) \
    X(OnCreatureTriggerEffect, 29) \
    X(OnHistory, 30) \
    X(OnPlaysSpecialEffectGeneral, 31) \
    X(OnPlaysSpecialEffect, 32) \
    X(OnRemoveDeadCard, 33) \
    X(OnHeroShuffleCard, 34) \
    X(OnHeroCardStatusChange, 35) \
    X(OnThrowCardInHand, 36) \
    X(OnOpponentThrowCardInHand, 37) \
    X(OnGainCardInHand, 38) \
    X(OnOpponentGainCard, 39) \
    X(OnMoveMonsterField, 40) \
    X(OnUntiConversion, 41) \
    X(OnSummonCreature, 42) \
    X(OnCreatureAtkChange, 43) \
    X(OnCreatureHpChange, 44) \
    X(OnCreatureHpAtkChange, 45) \
    X(OnCreatureAttackTypeChange, 46) \
    X(OnCreatureAttackEffectChange, 47) \
    X(OnCreatureDead, 48) \
    X(OnHeroHpChange, 49) \
    X(OnHeroManaChange, 50) \
    X(OnFieldEffect, 51) \
    X(OnMonsterAppendEffect, 52) \
    X(OnMonsterRemoveAppendEffect, 53) \
    X(OnEnemyDisconnected, 54) \
    X(OnTriggerHint, 55)
// clang-format on

namespace MessageProtocol {

#define KYTH_ENUMERATOR(name, code) name = code,
// The two directions number their operations separately: 3 is OnPlayCard to the server but
// OnStartTurn to a client. A bare number therefore means nothing without its direction.
enum class OperationToServer : std::uint8_t { KYTH_OPERATIONS_TO_SERVER(KYTH_ENUMERATOR) };
enum class OperationToClient : std::uint8_t { KYTH_OPERATIONS_TO_CLIENT(KYTH_ENUMERATOR) };
#undef KYTH_ENUMERATOR

// Empty for a code outside the table.
std::string_view NameOf(OperationToServer code);
std::string_view NameOf(OperationToClient code);

// The reverse of NameOf. The name must match exactly, including case, and an unknown name gives an
// empty optional.
std::optional<OperationToServer> FindOperationToServer(std::string_view name);
std::optional<OperationToClient> FindOperationToClient(std::string_view name);

}  // namespace MessageProtocol
