#pragma once

// The players, card instances, creatures and fields of a match. The server owns them, and none moves or ends before
// the match does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/guid.h"
#include "data/tables/player_records.h"
#include "data/unique_card.h"
#include "effect_engine/effect_script.h"

namespace KythServer::Core {

// A holder's own copy of a script, or null. Whoever runs one pins it, since a run can replace it.
using Script = std::shared_ptr<ServerEffectParser::EffectClass>;

enum class PlayerIndexDefinition { One = 0, Two = 1 };

// A creature's Status. Every value but the last two attacks.
inline constexpr int kAttackStance = 0, kDefenceStance = 1, kBuildingStance = 2;

// One seat of the match.
class PlayerState {
public:
    explicit PlayerState(ServerManager& server) : Server(&server) {}

    ServerManager* Server;
    KythCore::UserRecordCollection RecordCollection;
    std::string TokenID;
    Kyth::Guid NetId;  // the id of the connection that registered it
    std::string ChooseHero;
    int IndexNum = 0;   // the seat
    int GameIndex = 0;  // 0 moves first
    bool IsConnected = false;
    std::string Name;
    int ReDrawStatus = 0;
    int LifeMax = 0;
    int ManaMax = 0;
    int ManaAdd = 0;
    int NumCardsToDealOnGameStart = 0;
    int NumCardsToDealOnTurnStart = 0;
    bool IsHuman = false;
    std::vector<Kyth::Guid> Board;  // its creatures, in order of arrival
    std::vector<Kyth::Guid> UniqueCardInHand;
    std::vector<std::string> Deck;  // card ids, top first
    std::vector<std::string> Dead;  // the graveyard
    int DeadDealtCount = 0;         // 1 once a draw found the deck empty
    Script Effect;                  // of the hero skill
    bool SkillStatus = false;       // the skill may be used

    int Life() const { return life_; }
    // Counts a loss for the opponent, and ends the match at 0 or below.
    void SetLife(int value);
    int Mana() const { return mana_; }
    void SetMana(int value);
    const std::string& Skill() const { return skill_; }
    void SetSkill(std::string id);

    std::vector<Kyth::Guid> GetTopBoardCards() const { return Board; }

    // Only creature cards enter the graveyard.
    void DeadAdd(const std::string& card_id);
    void DeadShuffle();
    void SkillTriggerEffect(ServerManager& server, ServerEffectCacheClass& context, bool status);

private:
    int life_ = 0;
    int mana_ = 0;
    std::string skill_;
};

// One card instance: what its owner is told of it, and what only the server knows.
struct CardState : UniqueCard {
    std::string DefaultCardId;
    Kyth::Guid OwnerNetId;
    PlayerState* ownerPlayerState = nullptr;
    std::string AttackType;
    std::string AttackEffectId;
    std::string OutTheCardType;
    int HaveAppendEffect = 0;
    std::shared_ptr<ServerEffectParser::CardAssignClass> CardAssign;
    std::optional<KythCore::CardAssignResultClass> CardAssignResult;

    void SetAttack(int value);
};

// A creature or building, on the board or gone from it.
class CreatureState {
public:
    explicit CreatureState(ServerManager& server) : Server(&server) {}

    ServerManager* Server;
    Kyth::Guid NetId;
    std::string CardId;
    std::string DefaultId;
    Kyth::Guid OwnerNetId;
    PlayerState* ownerPlayerState = nullptr;
    int IsDeadStatus = 0;  // not 0: it came back from the graveyard, and will not return there
    bool IsDead = false;   // its health has run out
    bool IsDeadEffectTrigger = true;
    int Cost = 0;
    int Status = kAttackStance;
    std::string Race;
    int Rarity = 0;
    std::string DetailType;
    std::string AttackType;
    std::string AttackEffectId;
    int BoardX = 0;  // its row in the server's view
    int BoardY = 0;
    Script Effect;
    Script SecretEffect;  // dropped once it has fired
    std::vector<ServerEffectParser::EffectClass> AppendEffect;
    bool IsAlive = true;
    bool NearDeath = false;  // lethal damage is on its way; triggers pass it over
    bool IsDeadIntoDead = true;

    int Attack() const { return attack_; }
    void SetAttack(int value);
    int Health() const { return health_; }
    // Destroys the creature, there and then, at 0 or below.
    void SetHealth(int value);

    void Kill() { IsAlive = false; }
    // Runs its card's script, its secret, and fresh copies of its attached scripts.
    void TriggerEffect(ServerManager& server, ServerEffectCacheClass& context, bool status);

private:
    int attack_ = 0;
    int health_ = 0;
};

// One cell of the board, with the field effect that lies on it.
struct FieldState {
    int FieldId = 0;
    int BoardX = 0;
    int BoardY = 0;
    Script Effect;

    void TriggerEffect(ServerManager& server, ServerEffectCacheClass& context, bool status);
};

}  // namespace KythServer::Core
