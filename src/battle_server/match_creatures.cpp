// Creatures entering, changing on and leaving the board, and what the players are told of them.

#include <algorithm>

#include "battle_server/server_manager.h"
#include "effect_engine/effect_trigger_handler.h"

namespace KythServer {

using namespace Core;
using namespace GameReadOnlySetting;
using namespace MessageProtocol;

namespace {

// Counted from 1; 0 when the player does not have that creature.
int PlaceInBoardList(const PlayerState& player, Kyth::Guid creature) {
    // For a board list of A, B, C, creature B is found at offset 1 and reported as 2.
    const auto found = std::ranges::find(player.Board, creature);
    return found == player.Board.end() ? 0 : static_cast<int>(found - player.Board.begin()) + 1;
}

// BoardX and BoardY are stored in the server's own orientation, so they must be converted for the
// viewer's seat before they are sent.
Cell CellInViewOf(const PlayerState& viewer, const CreatureState& creature) {
    return BattleBoardRotateConvert(viewer.IndexNum, Cell{creature.BoardX, creature.BoardY});
}

// Gives the creature the values of a card record or a card instance, which must have health.
template <class Card>
void TakeCard(CreatureState& creature, const Card& card, const std::string& id, const std::string& default_id,
              int summon_type) {
    creature.CardId = id;
    creature.DefaultId = default_id;
    creature.SetAttack(card.Attack);
    creature.SetHealth(card.Health);
    creature.Cost = card.Cost;
    creature.Status = card.DetailType == KythCore::kBuilding ? kBuildingStance : kAttackStance;
    creature.Race = card.Race;
    creature.Rarity = card.Rarity;
    creature.DetailType = card.DetailType;
    creature.AttackType = card.AttackType;
    creature.AttackEffectId = card.AttackEffectId;
    // The effect is looked up by the default id, so cards that share a default id share their
    // effect.
    creature.Effect = creature.Server->Config().EffectCollection.GetTarget(default_id);
    // Summon type 0 alone lets the creature go to the graveyard when it dies; DestroyCreature
    // reads this flag.
    creature.IsDeadIntoDead = summon_type == 0;
}

}  // namespace

// Asked before a creature is stored or changed, so a refusal leaves the match as it was. Zero
// health is refused as well.
bool ServerManager::CanStandOnBoard(std::string_view card_id, int health) const {
    if (health <= 0) DebugManager::LogError("card {} has no health and cannot stand on the board", card_id);
    return health > 0;
}

// The CreateCreature functions do not ask this themselves. A caller must do so first, since
// CreateUntil writes the new id over whatever the cell holds.
bool ServerManager::CanSummonOn(int field) const {
    const bool is_free = GetCreatureId(field).IsEmpty();
    if (!is_free) DebugManager::LogError("當指地位置不為空時，不繼續執行");
    return is_free;
}

// Makes a creature from the card table, with the caller deciding its dead status. Returns null,
// with nothing stored, when the record has no health.
CreatureState* ServerManager::CreateCreature(const std::string& card_id, int field, int summon_type, PlayerState& owner,
                                             int dead_status, std::string_view effect_id) {
    const KythCore::Card& record = Config().CardCollection.At(card_id);
    if (!CanStandOnBoard(card_id, record.Health)) return nullptr;
    CreatureState creature(*this);
    TakeCard(creature, record, record.Id, record.DefaultId, summon_type);
    creature.IsDeadStatus = dead_status;
    return &CreateUntil(std::move(creature), field, owner, effect_id);
}

// Takes the values from the card instance instead of the table, so changes made to the card while
// it was held carry over, along with its mark of having been drawn from the graveyard.
CreatureState* ServerManager::CreateCreature(const CardState& card, int field, int summon_type, PlayerState& owner,
                                             std::string_view effect_id) {
    if (!CanStandOnBoard(card.CardId, card.Health)) return nullptr;
    CreatureState creature(*this);
    TakeCard(creature, card, card.CardId, card.DefaultCardId, summon_type);
    creature.IsDeadStatus = card.IsDeadStatus;
    return &CreateUntil(std::move(creature), field, owner, effect_id);
}

// Registers the finished creature, links it to its owner and cell, announces it and fires its
// summon effects. Both ways of creating a creature end here.
CreatureState& ServerManager::CreateUntil(CreatureState made, int field, PlayerState& owner,
                                          std::string_view effect_id) {
    Kyth::Guid& occupant = ServerMainBoard.Item(field);
    // Looked up before the first change, so that a missing current player cannot leave a
    // half-registered creature behind.
    const PlayerState& current = Required(CurrentPlayer, "current player");

    // creatures_by_id_ and the returned reference point to this element, so elements of
    // AllCreature must stay in place. Destroyed creatures are kept here too.
    CreatureState& creature = AllCreature.emplace_back(std::move(made));
    creature.ownerPlayerState = &owner;
    creature.OwnerNetId = owner.NetId;
    creature.BoardX = BattleBoardConvert(field).X;
    creature.BoardY = BattleBoardConvert(field).Y;
    do {
        creature.NetId = Kyth::Guid::New();
    } while (!creatures_by_id_.emplace(creature.NetId, &creature).second);
    owner.Board.push_back(creature.NetId);
    occupant = creature.NetId;

    SendPlayerStateToAllClients(current);
    SendBoardToAllClient();
    // CardIndex is sought in the current player's list, so it is 0 when the creature was summoned
    // for the other player.
    SendToEach([&](const PlayerState& viewer) {
        const Cell cell = CellInViewOf(viewer, creature);
        return OnSummonCreatureInfo{
            .CurrentPlayerIndex = CurrentPlayerIndex,
            .CardOwnerIndex = owner.IndexNum,
            .CardNetId = creature.NetId,
            .CardId = creature.CardId,
            .DefaultId = creature.DefaultId,
            .DeadStatusType = creature.IsDeadStatus,
            .CardIndex = PlaceInBoardList(current, creature.NetId),
            .BoardX = cell.X,
            .BoardY = cell.Y,
            .EffectID = std::string(effect_id),
        };
    });
    // The effects run once the creature is on the board and announced, so their scripts find it in
    // place and clients already know its id. An effect may change or destroy it before the
    // reference is returned.
    OnEffectTrigger("OnSummon", {CurrentPlayer, &creature});
    OnEffectTrigger("OnAfterSummonCreature", {CurrentPlayer, &creature});
    return creature;
}

// Takes the creature off the cell and the owner's list before any effect fires, so death effects
// see the cell free. One that is no longer alive is skipped, which prevents a second burial or
// announcement.
void ServerManager::DestroyCreature(CreatureState& creature) {
    if (!creature.IsAlive) return;
    PlayerState& owner = *creature.ownerPlayerState;
    ServerMainBoard.Item(BattleBoardConvert(creature.BoardX, creature.BoardY)) = {};
    std::erase(owner.Board, creature.NetId);
    creature.Kill();

    // Buildings, creatures summoned with a type other than 0 and those drawn from the graveyard do
    // not return there. The clients get 0 for a buried creature and 1 for one that vanishes.
    const bool is_buried =
        creature.IsDeadIntoDead && creature.IsDeadStatus == 0 && creature.DetailType == KythCore::kCreature;
    if (is_buried) owner.DeadAdd(creature.CardId);
    SendToAll(OnCreatureDeadInfo{creature.NetId, is_buried ? 0 : 1});
    // Sent after DeadAdd, so the graveyard in the message includes this creature if it was buried.
    SendPlayerStateToAllClients(owner);
    if (creature.IsDeadEffectTrigger) {
        OnEffectTrigger("OnAfterCreatureDead", {CurrentPlayer, &creature});
        OnEffectTrigger("OnDead", {CurrentPlayer, &creature});
    }
}

// Turns a standing creature into another card. Its id, owner, cell and place in the board list
// stay, while attack, health, stance and the other card values are replaced. It fires no summon
// effects and sends nothing, so the caller must announce the change. A record without health
// leaves the creature as it was.
CreatureState& ServerManager::UntiConversion(Kyth::Guid id, const std::string& card_id, int summon_type) {
    CreatureState& creature = Required(GetOnFieldCreature(id), "such creature on the board");
    const KythCore::Card& record = Config().CardCollection.At(card_id);
    if (!CanStandOnBoard(card_id, record.Health)) return creature;
    TakeCard(creature, record, record.Id, record.DefaultId, summon_type);
    // TakeCard does not touch these two, so without clearing them the old card's extra effects
    // would survive the conversion.
    creature.SecretEffect = nullptr;
    creature.AppendEffect.clear();
    return creature;
}

// Unlike the summon message, Index is the place in the owner's list, whoever's turn it is.
// RecipientNetId is the owner's id for both viewers.
void ServerManager::SendCreatureToAllClients(const CreatureState& creature) const {
    SendToEach([&](const PlayerState& viewer) {
        const Cell cell = CellInViewOf(viewer, creature);
        return OnUpdateCreatureAttributesInfo{
            .RecipientNetId = creature.OwnerNetId,
            .CardNetId = creature.NetId,
            .CardId = creature.CardId,
            .IsAlive = creature.IsAlive,
            .Attack = creature.Attack(),
            .Health = creature.Health(),
            .Cost = creature.Cost,
            .PieceStatus = creature.Status,
            .Race = creature.Race,
            .Rarity = creature.Rarity,
            .AttackType = creature.AttackType,
            .Index = PlaceInBoardList(*creature.ownerPlayerState, creature.NetId),
            .BoardX = cell.X,
            .BoardY = cell.Y,
        };
    });
}

// AllCreature also holds destroyed creatures, so clients receive those with their IsAlive value as
// well.
void ServerManager::SendAllCreatureToAllClients() const {
    for (const CreatureState& creature : AllCreature) SendCreatureToAllClients(creature);
}

// Each viewer gets the grid as seen from their seat, then their own creatures, then the
// opponent's. The order of the two lists differs between viewers.
void ServerManager::SendBoardToAllClient() const {
    SendToEach([&](const PlayerState& viewer) {
        const auto grid = ServerMainBoard.GetPlayerMainBoardToArray(PlayerIndexDefinition{viewer.IndexNum});
        return OnUpdateBoardInfo{{grid.begin(), grid.end()}, viewer.Board, GetNextPlayer(viewer.IndexNum).Board};
    });
}

}  // namespace KythServer
