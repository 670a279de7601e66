#pragma once

#include <string>
#include <vector>

#include "battle_board/side.h"
#include "battle_server/protocol/message.h"
#include "shell/task_quest_class.h"

class GameUIManager;
class HeroSkillControl;

namespace ClientCore {

class CardMainData;
class CreatureCard;
class GameStart;

namespace Playback {
class Cue;
enum class Moment;
struct Deal;
struct EffectEnd;
struct SpecialEffect;
}  // namespace Playback

// The local player of a match: what the client knows of both sides, the operations that it sends, and the playback of
// the messages that it receives. A handler only queues its message's step, which is named Wait plus the handler's name.
// Steps run one at a time. Each is finished when it returns, or when it throws.
class Player : public Component, public MessageProtocol::IMessageToClient {
public:
    Ref<Object> CardModel, CreatureModel, OpponentCardModel;
    Ref<GameStart> GameUIControl;
    Ref<TaskQuestClass> playerTaskQuest;
    Ref<HeroSkillControl> PlayerHeroSkillScipt, OppomentHeroSkillScipt;

    // ---- The match, as its start message sets it

    int playerIndex = 0;  // the seat
    int turnDuration = 0;
    std::string HintName;
    int PlayerIsSpSkill = 0, OpponentIsSpSkill = 0;
    std::string skillID, opponentSkillID;
    int IsDeffence = 0;  // 1: stances may be changed
    int IsCardExtraDetail = 0;
    int NeedCard = 0, NeedSpSkill = 0;  // up to these turns, a playable card or skill has to be played

    // ---- The turn

    int TurnNum = 0;
    bool IsActivePlayer = false;
    bool IsOperating = false;  // from the turn's deal until the player ends it
    bool IsBeforeDealtCard = true;
    bool IsCanHighLightStatus = false;
    bool IsDealtCardStatus = false;  // cards are flying into the hand
    bool gameFinish = false;
    int GameTimeCount = 0;  // seconds of an arena turn

    // ---- Cards and pieces

    Kyth::Guid NetId;
    UniqueCardCollection UniqueCardCollection_;
    KythCore::CardAssignResultCollection AssignResultCollection;
    std::vector<Ref<CardMainData>> handCards;
    Ref<CardMainData> currentCard;  // just played
    std::vector<Ref<Object>> OpponentHandCards;
    std::vector<Ref<CreatureCard>> BoardCards;  // of both sides, the dead included

    int Life() const { return life_; }
    int LifeMax() const { return life_max_; }
    int Mana() const { return mana_; }
    int ManaMax() const { return mana_max_; }
    // These four show the value. A new Mana also lights what it pays for.
    void SetLife(int life);
    void SetLifeMax(int life);
    void SetMana(int mana);
    void SetManaMax(int mana);

    // ---- Operations (player.cpp)

    void OnReDrawFeedBack(int status);  // 1 redraws, 0 keeps
    void PlayCard(Ref<CardMainData> card, int setX, int setY, int mapIndex);
    virtual void PlayHeroEffect(int skillCost, const std::string& skillId, int setX, int setY, int mapIndex);
    void StopTurn();

    // The arena's turn timer.
    void CountDownStart();
    void CountDownCount();
    void CountDownOver();
    void CountDownStop();

    // ---- The hands and their lights (player_hand.cpp)

    int HandSize() const { return static_cast<int>(handCards.size()); }
    void AddCardToHand(Kyth::Guid id);
    void RemoveCardFromHand(Ref<CardMainData> card);
    static void Sort(const std::vector<Ref<CardMainData>>& cards);
    void updateCardToOpponentHand(int count);
    void OpponentHandCardSort();

    // Each gives how many cards are playable, or whether the skill is. Before the turn's deal nothing is lit or put
    // out, except with passDeal. The Fix forms go by the state of the turn.
    int HighlightPlayableCardsFromHand(bool highlight, bool passDeal);
    bool HighlightPlayableFromHeroSkill(bool passDeal);
    int HighlightPlayableCardsFromHandFix();
    bool HighlightPlayableFromHeroSkillFix() { return HighlightPlayableFromHeroSkill(true); }
    void HighlightPlayableCardsFromHandAndHeroSkill();
    int GetHighlightPlayableCardsFromHandCount() const;
    int GetHighlightPlayableFromHeroSkillCount() const;

    // ---- The board (player_playback.cpp)

    void AddCardToBoard(Ref<CreatureCard> piece);
    void RemoveCardFromBoard(Ref<CreatureCard> piece) { std::erase(BoardCards, piece); }
    Ref<CreatureCard> FindPiece(Kyth::Guid id) const;
    Side SideOf(int seat) const { return seat == playerIndex ? Side::Bottom : Side::Top; }
    // Where the effect of a change starts. Throws when the creature that set it off has no piece; the error begins
    // with the function's name, if there is one.
    Vec3 ReturnPosition(std::string_view functionName, const MessageProtocol::ChangeFields& change) const;

    // ---- Messages (player_playback.cpp)

#define KYTH_HANDLER(name, code) void name(const MessageProtocol::name##Info& msg) override;
    KYTH_OPERATIONS_TO_CLIENT(KYTH_HANDLER)
#undef KYTH_HANDLER

    // These three bypass the queue.
    void WaitOnUpdateUniqueCardAttributes(const MessageProtocol::OnUpdateUniqueCardAttributesInfo& msg);
    static void WaitOnUpdateBoard(const MessageProtocol::OnUpdateBoardInfo& msg);
    void WaitOnHowUseCard(const MessageProtocol::OnHowUseCardInfo& msg);

    // The rest of the start message's step, once the intro is over.
    Routine RealGameStart(MessageProtocol::OnStartGameInfo msg, TaskPtr task);

protected:
    void OnWake() override;
    void OnStart() override;

private:
    Routine EndTurn();
    Routine RunTurnTimer();
    bool MustStillPlay() const;

    void RebuildHand(const std::vector<Kyth::Guid>& cards);
    // Light what is playable and show the end-turn button, or put all that out.
    void ShowChoices();
    void HideChoices();
    Ref<Object> HandArea(Side side) const { return side == Side::Top ? top_hand_ : bottom_hand_; }

    template <class Info, class Step>
    void Take(const Info& msg, Step step);
    Routine RunStep(Routine step, TaskPtr task);
    // Throws with that text when there is none.
    Ref<CreatureCard> PieceOf(Kyth::Guid id, std::string_view missing = "前端找不到該怪物，請檢查!!") const;

    // ---- The frame of a match (playback/match_steps.cpp)

    Routine WaitOnStartGame(MessageProtocol::OnStartGameInfo msg);
    Routine WaitOnStartGameDrawCard(MessageProtocol::OnStartGameDrawCardInfo msg);
    Routine WaitOnStartGameDrawCardConfirm(MessageProtocol::OnStartGameDrawCardConfirmInfo msg);
    Routine WaitOnStartTurn(MessageProtocol::OnStartTurnInfo msg);
    void WaitOnEndTurn(const MessageProtocol::OnEndTurnInfo& msg);
    Routine WaitOnPlayCardToClient(MessageProtocol::OnPlayCardToClientInfo msg);
    void WaitOnUpdatePlayerAttributes(const MessageProtocol::OnUpdatePlayerAttributesInfo& msg);
    void WaitOnUpdateOpponentAttributes(const MessageProtocol::OnUpdateOpponentAttributesInfo& msg);
    void WaitOnUpdateCreatureAttributes(const MessageProtocol::OnUpdateCreatureAttributesInfo& msg);
    Routine WaitOnBattleTurnActionEnd(MessageProtocol::OnBattleTurnActionEndInfo msg);
    Routine WaitOnEndGame(MessageProtocol::OnEndGameInfo msg);
    Routine WaitOnEnemyDisconnected(MessageProtocol::OnEnemyDisconnectedInfo msg);
    Routine WaitOnTriggerHint(MessageProtocol::OnTriggerHintInfo msg);
    Routine DealOpeningHand(std::vector<Kyth::Guid> cards);

    // ---- Cards on their way (playback/card_steps.cpp)

    Routine WaitOnDrawCard(MessageProtocol::OnDrawCardInfo msg);
    Routine WaitOnOpponentDrawCard(MessageProtocol::OnOpponentDrawCardInfo msg);
    Routine WaitOnGainCardInHand(MessageProtocol::OnGainCardInHandInfo msg);
    Routine WaitOnOpponentGainCard(MessageProtocol::OnOpponentGainCardInfo msg);
    Routine WaitOnThrowCardInHand(MessageProtocol::OnThrowCardInHandInfo msg);
    Routine WaitOnOpponentThrowCardInHand(MessageProtocol::OnOpponentThrowCardInHandInfo msg);
    Routine WaitOnOpponentPlayCard(MessageProtocol::OnOpponentPlayCardInfo msg);
    Routine WaitOnOpponentPlayHeroSkill(MessageProtocol::OnOpponentPlayHeroSkillInfo msg);
    Routine WaitOnRemoveDeadCard(MessageProtocol::OnRemoveDeadCardInfo msg);
    Routine WaitOnHistory(MessageProtocol::OnHistoryInfo msg);
    Routine WaitOnHeroShuffleCard(MessageProtocol::OnHeroShuffleCardInfo msg);
    Routine WaitOnHeroCardStatusChange(MessageProtocol::OnHeroCardStatusChangeInfo msg);
    Routine DealOwnCards(Playback::Deal deal);
    Routine DealOpponentCards(Playback::Deal deal, int hand_count);
    Ref<CardMainData> MakeExtraCard(Side side);
    void OpenHand();

    // ---- Marching and fighting (playback/combat_steps.cpp)

    Routine WaitOnCreatureMove(MessageProtocol::OnCreatureMoveInfo msg);
    Routine WaitOnCreatureReadyAttackCreature(MessageProtocol::OnCreatureReadyAttackCreatureInfo msg);
    Routine WaitOnCreatureAttackCreature(MessageProtocol::OnCreatureAttackCreatureInfo msg);
    Routine WaitOnCreatureAttackBackCreature(MessageProtocol::OnCreatureAttackBackCreatureInfo msg);
    Routine WaitOnCreatureReadyAttackHero(MessageProtocol::OnCreatureReadyAttackHeroInfo msg);
    Routine WaitOnCreatureAttackHero(MessageProtocol::OnCreatureAttackHeroInfo msg);
    Routine WaitOnCreatureAttackBackHero(MessageProtocol::OnCreatureAttackBackHeroInfo msg);
    Routine WaitOnCreatureShowNumber(MessageProtocol::OnCreatureShowNumberInfo msg);
    Routine WaitOnHeroShowNumber(MessageProtocol::OnHeroShowNumberInfo msg);
    Routine WaitOnCreatureNoies(MessageProtocol::OnCreatureNoiesInfo msg);
    Routine WaitOnHeroNoies(MessageProtocol::OnHeroNoiesInfo msg);

    // ---- Changes to creatures and heroes (playback/change_steps.cpp)

    Routine WaitOnCreatureAtkChange(MessageProtocol::OnCreatureAtkChangeInfo msg);
    Routine WaitOnCreatureHpChange(MessageProtocol::OnCreatureHpChangeInfo msg);
    Routine WaitOnCreatureHpAtkChange(MessageProtocol::OnCreatureHpAtkChangeInfo msg);
    Routine WaitOnCreatureAttackTypeChange(MessageProtocol::OnCreatureAttackTypeChangeInfo msg);
    Routine WaitOnCreatureAttackEffectChange(MessageProtocol::OnCreatureAttackEffectChangeInfo msg);
    Routine WaitOnMonsterAppendEffect(MessageProtocol::OnMonsterAppendEffectInfo msg);
    Routine WaitOnMonsterRemoveAppendEffect(MessageProtocol::OnMonsterRemoveAppendEffectInfo msg);
    Routine WaitOnUntiConversion(MessageProtocol::OnUntiConversionInfo msg);
    Routine WaitOnCreatureDead(MessageProtocol::OnCreatureDeadInfo msg);
    Routine WaitOnHeroHpChange(MessageProtocol::OnHeroHpChangeInfo msg);
    Routine WaitOnHeroManaChange(MessageProtocol::OnHeroManaChangeInfo msg);
    // Plays the change's effect from its trigger to the target, up to that moment.
    Playback::Cue PlayChange(const MessageProtocol::ChangeFields& change, Vec3 target, Playback::Moment moment) const;
    // The first frame of a creature's change, and its effect up to the hit.
    Routine ReachCreature(MessageProtocol::ChangeFields change, Kyth::Guid creature) const;

    // ---- The board and the effects of scripts (playback/board_steps.cpp)

    Routine WaitOnSummonCreature(MessageProtocol::OnSummonCreatureInfo msg);
    Routine WaitOnMoveMonsterField(MessageProtocol::OnMoveMonsterFieldInfo msg);
    Routine WaitOnFieldEffect(MessageProtocol::OnFieldEffectInfo msg);
    Routine WaitOnCreatureTriggerEffect(MessageProtocol::OnCreatureTriggerEffectInfo msg);
    Routine WaitOnPlaysSpecialEffect(MessageProtocol::OnPlaysSpecialEffectInfo msg);
    Routine WaitOnPlaysSpecialEffectGeneral(MessageProtocol::OnPlaysSpecialEffectGeneralInfo msg);
    Routine RevealSecret(std::string card_id, Vec3 from);
    Vec3 PointOf(const Playback::EffectEnd& end, const char* missing_piece) const;
    Routine PlaySpecialEffect(Playback::SpecialEffect effect);

    int life_max_ = 0, life_ = 0, mana_max_ = 0, mana_ = 0;
    Ref<GameUIManager> hud_;
    Ref<Object> top_hand_, bottom_hand_;
    RoutineHandle turn_timer_;

    ENGINE_MEMBERS(Player, Component, CardModel, CreatureModel, OpponentCardModel)
};

}  // namespace ClientCore
