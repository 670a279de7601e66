/*
 * Defines the plain data that travels between the battle server and its players. Each record whose
 * name ends in "Info" belongs to one line of the operation lists, and Message carries it by value
 * together with that code. The description after each struct makes its fields visible to
 * reflection, so a new field has to be added in both places. Many events come as two records, a
 * full one for the player concerned and a reduced one for the opponent.
 */
#pragma once

// The record of every battle operation and message. JSON keys are the field names.
//
// A player index is a seat, the same for both recipients. Rows (X), columns (Y) and field ids are in the view of the
// player who sends or receives them: row 3 is that player's home row. Arrays of one record run in parallel.

#include <optional>
#include <string>
#include <vector>

#include "core/describe.h"
#include "core/guid.h"
#include "data/tables/card_records.h"
#include "data/unique_card.h"

namespace MessageProtocol {

// ---- From a player

struct OnRegisterPlayerInfo {
    std::string Name;
    bool IsBattleAI = false;  // asks for the computer as the opponent
    bool IsHuman = false;
    std::string FullStageID;
    std::string SelectDeckID;
    std::string tokenID;
    // Optional, so a missing room can be told from an empty string.
    std::optional<std::string> roomID;
};
BOOST_DESCRIBE_STRUCT(OnRegisterPlayerInfo, (), (Name, IsBattleAI, IsHuman, FullStageID, SelectDeckID, tokenID, roomID))

struct OnRegisterPlayerDisconnectInfo {};
// A record without fields still gets a description, since a codec is instantiated for every
// operation.
BOOST_DESCRIBE_STRUCT(OnRegisterPlayerDisconnectInfo, (), ())

struct OnCheckStartGameDrawCardInfo {
    // A record left at its default keeps the hand.
    int CheckStatus = 0;  // 1 redraws the opening hand, 0 keeps it
};
BOOST_DESCRIBE_STRUCT(OnCheckStartGameDrawCardInfo, (), (CheckStatus))

struct OnPlayCardInfo {
    // Names one card instance, not a kind of card, so two copies of the same card stay distinct.
    Kyth::Guid CardNetId;
    int CardSetX = 0;
    int CardSetY = 0;
    int MapIndex = 0;
};
BOOST_DESCRIBE_STRUCT(OnPlayCardInfo, (), (CardNetId, CardSetX, CardSetY, MapIndex))

struct OnPlayHeroEffectInfo {
    std::string SkillId;
    int SetX = 0;
    int SetY = 0;
    int MapIndex = 0;
};
BOOST_DESCRIBE_STRUCT(OnPlayHeroEffectInfo, (), (SkillId, SetX, SetY, MapIndex))

struct OnStopTurnInfo {
    std::vector<Kyth::Guid> CreatureId;
    // Entry i belongs to entry i of CreatureId, so both arrays need the same length. Ids {A, B}
    // with statuses {0, 1} set A to attack and B to defence.
    std::vector<int> CreatureStatus;  // 0 attack, 1 defence
};
BOOST_DESCRIBE_STRUCT(OnStopTurnInfo, (), (CreatureId, CreatureStatus))

struct OnBattleTurnEndInfo {};
// Unlike a disconnection, this message goes through the parser, so its text must still be a JSON
// object, if only an empty one.
BOOST_DESCRIBE_STRUCT(OnBattleTurnEndInfo, (), ())

// ---- The start of the match

// "Player" is the recipient.
struct OnStartGameInfo {
    int TurnDuration = 0;
    std::string HintName;
    int PlayerIsSpSkill = 0;
    int OpponentIsSpSkill = 0;
    int IsDeffence = 0;
    int IsCardExtraDetail = 0;
    int NeedCard = 0;
    int NeedSpSkill = 0;
    // The seat, which is not the order of play: the player in either seat can have PlayerGameIndex
    // 0 and move first.
    int PlayerIndex = 0;
    // What one player receives in the Player fields, the other receives in the Opponent fields, so
    // the two copies of this record differ.
    std::string PlayerNames;
    std::string OpponentNames;
    int PlayerGameIndex = 0;  // 0 moves first
    int OpponentGameIndex = 0;
    std::string PlayerSkill;
    std::string OpponentSkill;
    std::string PlayerChooseHero;
    std::string OpponentChooseHero;
};
BOOST_DESCRIBE_STRUCT(OnStartGameInfo, (),
                      (TurnDuration, HintName, PlayerIsSpSkill, OpponentIsSpSkill, IsDeffence, IsCardExtraDetail,
                       NeedCard, NeedSpSkill, PlayerIndex, PlayerNames, OpponentNames, PlayerGameIndex,
                       OpponentGameIndex, PlayerSkill, OpponentSkill, PlayerChooseHero, OpponentChooseHero))

struct OnStartGameDrawCardInfo {
    int IsRedraw = 0;
    std::vector<Kyth::Guid> PlayerInitialHand;
    // Only a count, because the recipient must not learn which cards the opponent holds. Their own
    // hand comes as instance ids.
    int OpponentInitialHand = 0;
};
BOOST_DESCRIBE_STRUCT(OnStartGameDrawCardInfo, (), (IsRedraw, PlayerInitialHand, OpponentInitialHand))

struct OnStartGameDrawCardConfirmInfo {
    int DrawStatus = 0;
    std::vector<Kyth::Guid> PlayerInitialHand;
    // Again a count in place of ids, as in the opening hand.
    int OpponentInitialHand = 0;
};
BOOST_DESCRIBE_STRUCT(OnStartGameDrawCardConfirmInfo, (), (DrawStatus, PlayerInitialHand, OpponentInitialHand))

struct OnTriggerHintInfo {
    std::string TriggerName;
    // SendHint sends a hint only when its Round equals the current turn, so this is both numbers
    // at once.
    int TriggerRound = 0;
    int Type = 0;
    // SendHint leaves this unset and sends the text itself in Word.
    std::optional<std::string> WordID;
    std::string Word;
    int WordSize = 0;
    int WordWidth = 0;
    int WordDirection = 0;
    float CircularPosX = 0;
    float CircularPosY = 0;
    float CircularSizeX = 0;
    float CircularSizeY = 0;
    int Alignment = 0;
    int ClickSet = 0;
    std::string HeadImgID;
};
BOOST_DESCRIBE_STRUCT(OnTriggerHintInfo, (),
                      (TriggerName, TriggerRound, Type, WordID, Word, WordSize, WordWidth, WordDirection, CircularPosX,
                       CircularPosY, CircularSizeX, CircularSizeY, Alignment, ClickSet, HeadImgID))

// ---- Turns

struct OnStartTurnInfo {
    // This record holds no seat, so this flag alone tells the recipient whose turn starts. It has
    // to be set separately for each player.
    bool IsRecipientTheActivePlayer = false;
    int Turn = 0;
    int Life = 0;
    int Mana = 0;
    bool SkillStatus = false;
};
BOOST_DESCRIBE_STRUCT(OnStartTurnInfo, (), (IsRecipientTheActivePlayer, Turn, Life, Mana, SkillStatus))

struct OnEndTurnInfo {
    Kyth::Guid RecipientNetId;
    bool IsRecipientTheActivePlayer = false;
};
BOOST_DESCRIBE_STRUCT(OnEndTurnInfo, (), (RecipientNetId, IsRecipientTheActivePlayer))

// The named player may act.
struct OnPlayCardToClientInfo {
    // A seat, so both copies carry the same number. A client compares it with the PlayerIndex it
    // got in OnStartGame.
    int CurrentPlayerIndex = 0;
};
BOOST_DESCRIBE_STRUCT(OnPlayCardToClientInfo, (), (CurrentPlayerIndex))

// The battle phase is over; the named player answers with OnBattleTurnEnd.
struct OnBattleTurnActionEndInfo {
    // The answer has no fields, so the server knows who answered only from the sender passed to
    // the handler.
    int CurrentPlayerIndex = 0;
};
BOOST_DESCRIBE_STRUCT(OnBattleTurnActionEndInfo, (), (CurrentPlayerIndex))

struct OnEndGameInfo {
    // The winner's seat, not a flag for the recipient, so winner and loser can get the same
    // record.
    int WinnerPlayerIndex = 0;
};
BOOST_DESCRIBE_STRUCT(OnEndGameInfo, (), (WinnerPlayerIndex))

struct OnEnemyDisconnectedInfo {
    int TargetPlayerIndex = 0;
};
BOOST_DESCRIBE_STRUCT(OnEnemyDisconnectedInfo, (), (TargetPlayerIndex))

// ---- State

struct OnUpdatePlayerAttributesInfo {
    Kyth::Guid RecipientNetId;
    int LifeMax = 0;
    int Life = 0;
    int ManaMax = 0;
    int Mana = 0;
    // Only the number is sent, so not even the owner learns what is left in the deck.
    int NumCardsInDeck = 0;
    std::vector<Kyth::Guid> Hand;
    // Strings, where Hand has instance ids. OnRemoveDeadCard lists its cards in the same form.
    std::vector<std::string> Dead;
};
BOOST_DESCRIBE_STRUCT(OnUpdatePlayerAttributesInfo, (),
                      (RecipientNetId, LifeMax, Life, ManaMax, Mana, NumCardsInDeck, Hand, Dead))

struct OnUpdateOpponentAttributesInfo {
    Kyth::Guid RecipientNetId;
    int LifeMax = 0;
    int Life = 0;
    int ManaMax = 0;
    int Mana = 0;
    int NumCardsInDeck = 0;
    // The opponent's hand and graveyard are reduced to counts. The lists themselves are only in
    // the owner's record above.
    int NumCardsInHand = 0;
    int NumCardsDead = 0;
};
BOOST_DESCRIBE_STRUCT(OnUpdateOpponentAttributesInfo, (),
                      (RecipientNetId, LifeMax, Life, ManaMax, Mana, NumCardsInDeck, NumCardsInHand, NumCardsDead))

// Precedes every message that names a card instance. A receiver stores it as the UniqueCard that it is.
struct OnUpdateUniqueCardAttributesInfo : UniqueCard {};
// The fields come from UniqueCard but are listed as the record's own, and the list of bases is
// empty. A field added to UniqueCard is therefore not described here until it is added to this
// list too.
BOOST_DESCRIBE_STRUCT(OnUpdateUniqueCardAttributesInfo, (),
                      (NetId, CardId, IsDeadStatus, Type, DetailType, Race, Rarity, Attack, Health, Cost, Name,
                       EffectDescribe))

struct OnUpdateCreatureAttributesInfo {
    // It does not tell who receives the message: both players get the owner's id here.
    Kyth::Guid RecipientNetId;  // the creature's owner
    Kyth::Guid CardNetId;
    std::string CardId;
    bool IsAlive = false;
    int Attack = 0;
    int Health = 0;
    int Cost = 0;
    // Value 2 has no counterpart in OnStopTurn, where a player can choose only between 0 and 1.
    int PieceStatus = 0;  // 0 attack, 1 defence, 2 building
    std::string Race;
    int Rarity = 0;
    std::string AttackType;
    // Counting from 1 leaves 0 free as the mark for a creature that is gone: the owner's third
    // creature has 3.
    int Index = 0;  // from 1, among its owner's creatures; 0 when it is gone
    // The default 0 is also a real row, so the position alone does not show that a creature is
    // gone. IsAlive and Index do.
    int BoardX = 0;
    int BoardY = 0;
};
BOOST_DESCRIBE_STRUCT(OnUpdateCreatureAttributesInfo, (),
                      (RecipientNetId, CardNetId, CardId, IsAlive, Attack, Health, Cost, PieceStatus, Race, Rarity,
                       AttackType, Index, BoardX, BoardY))

struct OnUpdateBoardInfo {
    // With 4 cells to a row, row 3 and column 1 is entry 3 * 4 + 1 = 13. The order follows the
    // recipient's view, so the same creature has different entries for the two players.
    std::vector<Kyth::Guid> MainBoard;  // 16 cells, row by row
    // The two lists split the cards on the board by side, which the ids in MainBoard do not show.
    std::vector<Kyth::Guid> PlayerOnBoardCards;
    std::vector<Kyth::Guid> OpponentOnBoardCards;
};
BOOST_DESCRIBE_STRUCT(OnUpdateBoardInfo, (), (MainBoard, PlayerOnBoardCards, OpponentOnBoardCards))

// Where one hand card or the hero skill may be played.
struct OnHowUseCardInfo {
    int UseType = 0;
    Kyth::Guid CardUniqueId;
    std::string SkillId;
    int IsCanOut = 0;
    int AssignType = 0;
    // May be absent, which differs in the record from an empty list. ToAssignResult makes both an
    // empty list.
    std::optional<std::vector<int>> FieldAssignResult;

    // IsCanOut is not carried over, so a caller that needs it must read it from the record.
    KythCore::CardAssignResultClass ToAssignResult() const {
        // AssignType goes before UseType, the reverse of their order in this record. Both are
        // ints, so swapping them would still compile.
        return {AssignType, UseType, CardUniqueId, SkillId, FieldAssignResult.value_or(std::vector<int>())};
    }
};
BOOST_DESCRIBE_STRUCT(OnHowUseCardInfo, (), (UseType, CardUniqueId, SkillId, IsCanOut, AssignType, FieldAssignResult))

// ---- Hand, deck and graveyard

struct OnDrawCardInfo {
    bool IsStartTurnDeal = false;
    std::vector<Kyth::Guid> Hand;
    // Entry i of each Dealt array and of LifeChange describes draw i. A first card from the deck
    // and a second from the graveyard, because the deck was empty, give DealtSource {0, 1} and
    // DealtDeadCount {0, 1}.
    std::vector<int> DealtSource;     // 0 deck, 1 graveyard, 2 nothing
    // A draw with status 1 is still listed in DealtCards, although the card did not enter the
    // hand.
    std::vector<int> DealtStatus;     // 0 into the hand, 1 the hand was full, 2 nothing
    std::vector<int> DealtDeadCount;  // 1 when the deck was empty
    // A draw that yields nothing needs its entry too, or the later entries would no longer line up
    // with the other arrays.
    std::vector<Kyth::Guid> DealtCards;
    // Totals, not differences: if the second of two draws lowers the life from 20 to 18, this is
    // {20, 18}.
    std::vector<int> LifeChange;  // the life after each draw
};
BOOST_DESCRIBE_STRUCT(OnDrawCardInfo, (),
                      (IsStartTurnDeal, Hand, DealtSource, DealtStatus, DealtDeadCount, DealtCards, LifeChange))

struct OnOpponentDrawCardInfo {
    int HandCount = 0;
    // Stands in for the ids of the dealt cards, which the opponent must not see. The arrays below
    // have one entry for each draw.
    int DealtCardCount = 0;
    std::vector<int> DealtSource;
    std::vector<int> DealtStatus;
    std::vector<int> DealtDeadCount;
    std::vector<int> LifeChange;
};
BOOST_DESCRIBE_STRUCT(OnOpponentDrawCardInfo, (),
                      (HandCount, DealtCardCount, DealtSource, DealtStatus, DealtDeadCount, LifeChange))

struct OnGainCardInHandInfo {
    std::vector<Kyth::Guid> Hand;
    std::vector<Kyth::Guid> DealtCards;
    // Runs in parallel with DealtCards. A gained card has no source, deck or life entry, unlike a
    // drawn one.
    std::vector<int> DealtStatus;
};
BOOST_DESCRIBE_STRUCT(OnGainCardInHandInfo, (), (Hand, DealtCards, DealtStatus))

struct OnOpponentGainCardInfo {
    int HandCount = 0;
    // As with a draw, the opponent learns how many cards were gained but not which.
    int DealtCardCount = 0;
    std::vector<int> DealtStatus;
};
BOOST_DESCRIBE_STRUCT(OnOpponentGainCardInfo, (), (HandCount, DealtCardCount, DealtStatus))

struct OnThrowCardInHandInfo {
    std::vector<Kyth::Guid> Hand;
    std::vector<Kyth::Guid> RemoveCards;
    std::string EffectId;
};
BOOST_DESCRIBE_STRUCT(OnThrowCardInHandInfo, (), (Hand, RemoveCards, EffectId))

struct OnOpponentThrowCardInHandInfo {
    int HandCount = 0;
    // Thrown cards are named by instance id even to the opponent, unlike drawn or gained ones, so
    // a thrown card is revealed.
    std::vector<Kyth::Guid> RemoveCards;
    std::string EffectId;
};
BOOST_DESCRIBE_STRUCT(OnOpponentThrowCardInHandInfo, (), (HandCount, RemoveCards, EffectId))

struct OnRemoveDeadCardInfo {
    int TriggerPlayerIndex = 0;
    std::vector<std::string> RemoveCardArray;
};
BOOST_DESCRIBE_STRUCT(OnRemoveDeadCardInfo, (), (TriggerPlayerIndex, RemoveCardArray))

// ---- Plays

struct OnOpponentPlayCardInfo {
    // Without an id the receiver cannot look up the instance, so the secret stays hidden.
    // HandCount still shows that a card left the hand.
    Kyth::Guid PlayCardNetId;  // empty for a secret
    int HandCount = 0;
    std::string ExtraCardId;  // "secret" for a secret
};
BOOST_DESCRIBE_STRUCT(OnOpponentPlayCardInfo, (), (PlayCardNetId, HandCount, ExtraCardId))

struct OnOpponentPlayHeroSkillInfo {
    std::string PlayEffectId;
};
BOOST_DESCRIBE_STRUCT(OnOpponentPlayHeroSkillInfo, (), (PlayEffectId))

struct OnHistoryInfo {
    int ShowInHistory = 0;
    int HistoryType = 0;  // 0 creature card, 1 other card, 2 skill
    int OwnerIndex = 0;
    // For a secret, SendHistory replaces this in the copy for the player who is not the owner.
    std::string CardId;
    int DeadStatusType = 0;
    int IsSecret = 0;
};
BOOST_DESCRIBE_STRUCT(OnHistoryInfo, (), (ShowInHistory, HistoryType, OwnerIndex, CardId, DeadStatusType, IsSecret))

// ---- The board and the battle phase

struct OnSummonCreatureInfo {
    int CurrentPlayerIndex = 0;
    // Can differ from CurrentPlayerIndex when a creature arrives on the other side during the
    // active player's turn. CardIndex is then 0.
    int CardOwnerIndex = 0;
    Kyth::Guid CardNetId;
    std::string CardId;
    std::string DefaultId;
    int DeadStatusType = 0;
    // Here 0 means that the creature belongs to the other player, while in
    // OnUpdateCreatureAttributes an Index of 0 means that it is gone.
    int CardIndex = 0;  // from 1, among the active player's creatures; 0 for the other's
    int BoardX = 0;
    int BoardY = 0;
    std::string EffectID;
};
BOOST_DESCRIBE_STRUCT(OnSummonCreatureInfo, (),
                      (CurrentPlayerIndex, CardOwnerIndex, CardNetId, CardId, DefaultId, DeadStatusType, CardIndex,
                       BoardX, BoardY, EffectID))

struct OnCreatureDeadInfo {
    Kyth::Guid TargetCreatureId;
    int DeadType = 0;  // 0: its card went to the graveyard
};
BOOST_DESCRIBE_STRUCT(OnCreatureDeadInfo, (), (TargetCreatureId, DeadType))

struct OnCreatureMoveInfo {
    Kyth::Guid CreatureId;
    // Old and new cells are both in the recipient's view. A step away from the recipient's home
    // row lowers X, as from 3 to 2.
    int BoardOldX = 0;
    int BoardOldY = 0;
    int BoardNewX = 0;
    int BoardNewY = 0;
};
BOOST_DESCRIBE_STRUCT(OnCreatureMoveInfo, (), (CreatureId, BoardOldX, BoardOldY, BoardNewX, BoardNewY))

// An attack has three steps: the wind-up, the blow (at close range only) and the return.
struct CreatureAttackFields {
    // The steps share these fields but need separate types, because CodeOf picks the operation by
    // the type of the record.
    Kyth::Guid ActiveCreatureId;
    Kyth::Guid TargetCreatureId;
};
BOOST_DESCRIBE_STRUCT(CreatureAttackFields, (), (ActiveCreatureId, TargetCreatureId))

struct OnCreatureReadyAttackCreatureInfo : CreatureAttackFields {};
// The inherited fields are described through the base in the second list, so the record's own list
// stays empty.
BOOST_DESCRIBE_STRUCT(OnCreatureReadyAttackCreatureInfo, (CreatureAttackFields), ())

struct OnCreatureAttackCreatureInfo : CreatureAttackFields {};
// Left out of a ranged attack, which goes from the wind-up straight to the return. A receiver must
// not wait for it.
BOOST_DESCRIBE_STRUCT(OnCreatureAttackCreatureInfo, (CreatureAttackFields), ())

struct OnCreatureAttackBackCreatureInfo : CreatureAttackFields {};
BOOST_DESCRIBE_STRUCT(OnCreatureAttackBackCreatureInfo, (CreatureAttackFields), ())

struct HeroAttackFields {
    Kyth::Guid ActiveCreatureId;
    // A hero is named by the player's seat, since it has no instance id as a creature has.
    int TargetPlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(HeroAttackFields, (), (ActiveCreatureId, TargetPlayerId))

struct OnCreatureReadyAttackHeroInfo : HeroAttackFields {};
// The steps against a hero follow the same order as those against a creature.
BOOST_DESCRIBE_STRUCT(OnCreatureReadyAttackHeroInfo, (HeroAttackFields), ())

struct OnCreatureAttackHeroInfo : HeroAttackFields {};
BOOST_DESCRIBE_STRUCT(OnCreatureAttackHeroInfo, (HeroAttackFields), ())

struct OnCreatureAttackBackHeroInfo : HeroAttackFields {};
BOOST_DESCRIBE_STRUCT(OnCreatureAttackBackHeroInfo, (HeroAttackFields), ())

// Two fields are about to exchange their contents; either may be empty.
struct OnMoveMonsterFieldInfo {
    Kyth::Guid CreatureOneId;
    Kyth::Guid CreatureTwoId;
    // The coordinates name the field even when its id is empty. A creature that moves to an empty
    // field thus has one valid id and two valid cells.
    int CreatureOneX = 0;
    int CreatureOneY = 0;
    int CreatureTwoX = 0;
    int CreatureTwoY = 0;
};
BOOST_DESCRIBE_STRUCT(OnMoveMonsterFieldInfo, (),
                      (CreatureOneId, CreatureTwoId, CreatureOneX, CreatureOneY, CreatureTwoX, CreatureTwoY))

// ---- Changes. For a number, Condition 0 adds the value and 1 sets it.

// Which script run caused a change, and the visual effect that shows it.
struct ChangeFields {
    std::string TriggerName;
    // The default does not prove that a player caused the change: PlaceScheduledField sets only
    // EffectId of these fields and leaves the others as they are.
    int TriggerPlayerIndex = 0;
    Kyth::Guid TriggerCreatureId;
    std::string EffectId;
};
BOOST_DESCRIBE_STRUCT(ChangeFields, (), (TriggerName, TriggerPlayerIndex, TriggerCreatureId, EffectId))

struct OnUntiConversionInfo : ChangeFields {
    Kyth::Guid UnitId;
    std::string CardId;
    int SummonType = 0;
};
BOOST_DESCRIBE_STRUCT(OnUntiConversionInfo, (ChangeFields), (UnitId, CardId, SummonType))

struct OnCreatureAtkChangeInfo : ChangeFields {
    Kyth::Guid TargetCreatureId;
    // With an attack of 3 and a value of 2, Condition 0 gives 5 and Condition 1 gives 2. A loss is
    // a negative value with Condition 0.
    int Condition = 0;
    int AtkChangeValue = 0;
};
BOOST_DESCRIBE_STRUCT(OnCreatureAtkChangeInfo, (ChangeFields), (TargetCreatureId, Condition, AtkChangeValue))

struct OnCreatureHpChangeInfo : ChangeFields {
    Kyth::Guid TargetCreatureId;
    // Works as for attack: a value of -2 with Condition 0 takes 2 health off, and 5 with Condition
    // 1 makes it 5.
    int Condition = 0;
    int HpChangeValue = 0;
};
BOOST_DESCRIBE_STRUCT(OnCreatureHpChangeInfo, (ChangeFields), (TargetCreatureId, Condition, HpChangeValue))

struct OnCreatureHpAtkChangeInfo : ChangeFields {
    Kyth::Guid TargetCreatureId;
    // One Condition governs both numbers, so adding to one while setting the other takes two
    // separate messages.
    int Condition = 0;
    int HpChangeValue = 0;
    int ATKChangeValue = 0;
};
BOOST_DESCRIBE_STRUCT(OnCreatureHpAtkChangeInfo, (ChangeFields),
                      (TargetCreatureId, Condition, HpChangeValue, ATKChangeValue))

struct OnCreatureAttackTypeChangeInfo : ChangeFields {
    Kyth::Guid TargetCreatureId;
    // Here it is the new attack type itself, not the choice between adding and setting.
    int Condition = 0;  // 1 ranged, 0 common
};
BOOST_DESCRIBE_STRUCT(OnCreatureAttackTypeChangeInfo, (ChangeFields), (TargetCreatureId, Condition))

struct OnCreatureAttackEffectChangeInfo : ChangeFields {
    Kyth::Guid TargetCreatureId;
    std::string AttackEffectId;
};
BOOST_DESCRIBE_STRUCT(OnCreatureAttackEffectChangeInfo, (ChangeFields), (TargetCreatureId, AttackEffectId))

struct OnHeroHpChangeInfo : ChangeFields {
    int TargetPlayerIndex = 0;
    // Adds or sets as for a creature, but the target is a seat.
    int Condition = 0;
    int HpChangeValue = 0;
};
BOOST_DESCRIBE_STRUCT(OnHeroHpChangeInfo, (ChangeFields), (TargetPlayerIndex, Condition, HpChangeValue))

struct OnHeroManaChangeInfo : ChangeFields {
    int TargetPlayerIndex = 0;
    // Applies to ManaChangeValue: from 4 mana, a value of 1 gives 5 with Condition 0 and 1 with
    // Condition 1.
    int Condition = 0;
    int ManaChangeValue = 0;
};
BOOST_DESCRIBE_STRUCT(OnHeroManaChangeInfo, (ChangeFields), (TargetPlayerIndex, Condition, ManaChangeValue))

struct OnMonsterAppendEffectInfo : ChangeFields {
    Kyth::Guid TargetCreatureId;
    // Tells which of the creature's two places the effect goes to, so it is no add-or-set switch
    // here.
    int Condition = 0;   // 0 the secret, 1 the attached scripts
    int SourceType = 0;  // 0 card, 1 skill, 2 field
    std::string AppendEffectId;
};
BOOST_DESCRIBE_STRUCT(OnMonsterAppendEffectInfo, (ChangeFields),
                      (TargetCreatureId, Condition, SourceType, AppendEffectId))

struct OnMonsterRemoveAppendEffectInfo : ChangeFields {
    Kyth::Guid TargetCreatureId;
    // With 1 everything goes, so AppendEffectId matters only with 0.
    int RemoveType = 0;  // 0 the named one, 1 all
    int Condition = 0;
    std::string AppendEffectId;
};
BOOST_DESCRIBE_STRUCT(OnMonsterRemoveAppendEffectInfo, (ChangeFields),
                      (TargetCreatureId, RemoveType, Condition, AppendEffectId))

struct OnFieldEffectInfo : ChangeFields {
    // PlaceScheduledField relies on the default 0 to announce a placement.
    int Condition = 0;  // 0 placed, 1 removed
    // SendFieldEffect fills in the cell for each viewer, so a caller that goes through it can
    // leave both coordinates unset.
    int FieldX = 0;
    int FieldY = 0;
    // The effect that the field now carries, whereas the inherited EffectId is the visual that
    // shows the change. PlaceScheduledField fills them from two different ids of the schedule.
    std::string AppendEffectId;
    std::string IconID;
    std::string AppearEffectId;
};
BOOST_DESCRIBE_STRUCT(OnFieldEffectInfo, (ChangeFields),
                      (Condition, FieldX, FieldY, AppendEffectId, IconID, AppearEffectId))

// ---- Notices and visual effects

// A block of a script fired.
struct OnCreatureTriggerEffectInfo {
    // Decides which target counts: TargetCreatureId with 0, PlayerIndex with 1.
    int Type = 0;  // 0 a creature's, 1 a player's
    Kyth::Guid TargetCreatureId;
    int PlayerIndex = 0;
    int Condition = 0;  // the block's AddType
    std::optional<std::string> SecretEffectID;
};
BOOST_DESCRIBE_STRUCT(OnCreatureTriggerEffectInfo, (), (Type, TargetCreatureId, PlayerIndex, Condition, SecretEffectID))

struct OnPlaysSpecialEffectInfo {
    // From a creature to a hero is 0 + 4 * 2 = 8, and from a hero skill to a field is 3 + 4 * 1 =
    // 7. To take it apart, 8 % 4 = 0 is the start and 8 / 4 = 2 is the end.
    int Type = 0;  // start + 4 * end; each is 0 creature, 1 field, 2 hero, or (start only) 3 hero skill
    int StartPlayerIndex = 0;
    // Which start fields matter depends on the kind of start: the cell for a field, the creature
    // id for a creature, the player index for a hero or skill. The end fields follow the same
    // rule.
    int StartFieldX = 0;
    int StartFieldY = 0;
    Kyth::Guid StartCreatureId;
    int EndPlayerIndex = 0;
    int EndFieldX = 0;
    int EndFieldY = 0;
    Kyth::Guid EndCreatureId;
    std::string EffectId;
    int Condition = 0;     // 1: the end shows a hit
    bool IsDelay = false;  // the playback waits for the effect
};
BOOST_DESCRIBE_STRUCT(OnPlaysSpecialEffectInfo, (),
                      (Type, StartPlayerIndex, StartFieldX, StartFieldY, StartCreatureId, EndPlayerIndex, EndFieldX,
                       EndFieldY, EndCreatureId, EffectId, Condition, IsDelay))

// The kind of an end is 0 a creature, 1 a field, or a place of a hero: 2 portrait, 3 skill, 4 life, 5 mana, 6 deck,
// 7 graveyard, 8 played card.
struct OnPlaysSpecialEffectGeneralInfo {
    // The kinds run up to 8 and would not fit the packing by 4 used above, so each end has its own
    // field. An effect from a skill to a life display has TypeA 3 and TypeB 4.
    int TypeA = 0;
    int TypeB = 0;
    Kyth::Guid MonsterA;
    Kyth::Guid MonsterB;
    int FieldXA = 0;
    int FieldYA = 0;
    int FieldXB = 0;
    int FieldYB = 0;
    // The seat whose place is meant, for kinds 2 to 8. Kind 0 uses the creature id and kind 1 the
    // cell.
    int HeroA = 0;
    int HeroB = 0;
    std::string EffectId;
    int Condition = 0;
    bool IsDelay = false;
};
BOOST_DESCRIBE_STRUCT(OnPlaysSpecialEffectGeneralInfo, (),
                      (TypeA, TypeB, MonsterA, MonsterB, FieldXA, FieldYA, FieldXB, FieldYB, HeroA, HeroB, EffectId,
                       Condition, IsDelay))

// ---- Sent by remote servers only

struct OnCreatureShowNumberInfo {
    Kyth::Guid TargetCreatureId;
    // Text for display. The amount as an int travels in OnCreatureHpChange and its relatives.
    std::string Number;
    std::string OutColorType;
    std::string InColorType;
};
BOOST_DESCRIBE_STRUCT(OnCreatureShowNumberInfo, (), (TargetCreatureId, Number, OutColorType, InColorType))

struct OnHeroShowNumberInfo {
    // The hero's counterpart of TargetCreatureId: a seat in place of an instance id.
    int TargetPlayerId = 0;
    std::string Number;
    std::string OutColorType;
    std::string InColorType;
};
BOOST_DESCRIBE_STRUCT(OnHeroShowNumberInfo, (), (TargetPlayerId, Number, OutColorType, InColorType))

struct OnCreatureNoiesInfo {
    Kyth::Guid TargetCreatureId;
};
BOOST_DESCRIBE_STRUCT(OnCreatureNoiesInfo, (), (TargetCreatureId))

struct OnHeroNoiesInfo {
    int TargetPlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(OnHeroNoiesInfo, (), (TargetPlayerId))

struct OnHeroShuffleCardInfo {
    // This record does not derive from ChangeFields, so it carries no TriggerName or
    // TriggerCreatureId, and its shared-looking fields are listed as its own.
    int TriggerPlayerIndex = 0;
    int Source = 0;
    std::string EffectId;
};
BOOST_DESCRIBE_STRUCT(OnHeroShuffleCardInfo, (), (TriggerPlayerIndex, Source, EffectId))

struct OnHeroCardStatusChangeInfo {
    int TriggerPlayerIndex = 0;
    int Source = 0;
    int Condition = 0;
    std::string EffectId;
};
BOOST_DESCRIBE_STRUCT(OnHeroCardStatusChangeInfo, (), (TriggerPlayerIndex, Source, Condition, EffectId))

}  // namespace MessageProtocol
