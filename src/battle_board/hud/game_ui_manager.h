/*
 * Gives the battle a single place from which to move, read and update either side's HUD. A call
 * names a Side, Hero or Panel turns it into that side's box, and the box does the work;
 * GameUIManager itself keeps no numbers. Hero boxes answer for figures and their actions, player
 * boxes for the counters and for most of the positions. The redraw panel and the end-turn button
 * belong to the local player, so their calls take no side.
 */
#pragma once

#include "battle_board/hud/player_box.h"
#include "battle_board/side.h"

// The panel that offers to redraw the opening hand.
class ReDrawControl : public Component {
public:
    Ref<Object> BG, ConfirmButton, CanCelButton, LoadingIcon;
    Ref<Text> ConfirmButtonText, CanCelButtonText, LoadingIconText;

    // Switches confirm and cancel together; the loading sign is not touched, so a caller that
    // swaps one for the other makes both calls.
    void ShowButtons(bool shown);
    void ShowLoading(bool shown);

protected:
    void OnWake() override;

    ENGINE_MEMBERS(ReDrawControl, Component, BG, ConfirmButton, CanCelButton, LoadingIcon, ConfirmButtonText,
                   CanCelButtonText, LoadingIconText)
};

// The battle's HUD as the playback sees it. Positions are in the world.
class GameUIManager : public Component {
public:
    // Claimed in OnWake. GameOverManager and HeroSkillControl use it without a test, so the
    // manager has to be awake before a match can end or a skill be played.
    static inline Ref<GameUIManager> Instance;

    Ref<HeroBox> HeroBoxTop, HeroBoxBottom;
    Ref<PlayerBox> PlayerBoxTop, PlayerBoxBottom;
    // The leading colons are needed because the member has the same name as its type and hides it
    // inside this class.
    Ref<::ReDrawControl> ReDrawControl;

    // Whatever is not Top gets the bottom box. The reference is taken without a test, so both
    // boxes must be assigned.
    HeroBox& Hero(Side side) const { return side == Side::Top ? *HeroBoxTop : *HeroBoxBottom; }
    PlayerBox& Panel(Side side) const { return side == Side::Top ? *PlayerBoxTop : *PlayerBoxBottom; }

    // This one comes from the hero box and needs its heroBeAttackPosTF; the positions below come
    // from places laid out in the player box.
    Vec3 GetHeroPos(Side side) const { return Hero(side).GetHeroPos(); }
    Vec3 GetHeroSkillPos(Side side) const { return Panel(side).SkillTF->Position(); }
    Vec3 GetHeroLifePos(Side side) const { return Panel(side).LifeTF->Position(); }
    Vec3 GetCardEffectStartPos(Side side) const { return Panel(side).CardEffectStartPos->Position(); }
    Vec3 GetHeroEffectStartPos(Side side) const { return Panel(side).HeroEffectStartPos->Position(); }
    Vec3 GetManaPos(Side side) const { return Panel(side).ManaPos->Position(); }
    Vec3 GetDeadPos(Side side) const { return Panel(side).DeadPos->Position(); }
    Vec3 GetDeckPos(Side side) const { return Panel(side).DeckPos->Position(); }
    Vec3 GetOutCardPos(Side side) const { return Panel(side).OutCardPos->Position(); }
    // Takes no side: it is the top panel's hand counter, which stands for the opponent's hand.
    Ref<Object> GetOpponentHandsTF() const { return PlayerBoxTop->NumCardsInHandText; }

    // The status is the name of the animation to which the hero returns. Repeating the current one
    // does nothing, while a new one starts at once.
    void SetHeroIdleStatus(Side side, const std::string& status) { Hero(side).SetNowStatus(status); }
    void SetIdleAction(Side side) { Hero(side).OnIdle(); }
    // The hero goes back to its status by itself afterwards, so no SetIdleAction has to follow an
    // attack or a hit.
    void SetAttackAction(Side side) { Hero(side).OnAttack(); }
    void SetBeAttackAction(Side side) { Hero(side).OnBeAttack(); }
    void SetStopAction(Side side) { Hero(side).OnStop(); }
    void SetGameOverAction(Side side) { Hero(side).OnGameOver(); }

    void SetLifeMax(Side side, int life) { Panel(side).SetLifeMaxText(life); }
    // The panel divides this by its stored maximum to place the life bar; while the maximum is 0
    // the share counts as 0.
    void SetLife(Side side, int life) { Panel(side).SetLifeText(life); }
    void SetManaMax(Side side, int mana) { Panel(side).SetManaMaxText(mana); }
    void SetMana(Side side, int mana) { Panel(side).SetManaText(mana); }
    void SetSkillMana(Side side, int cost) { Panel(side).SetSkillManaText(cost); }
    void SetDeckCards(Side side, int count) { Panel(side).SetNumCardsInDeckText(count); }
    void SetDeadCards(Side side, int count) { Panel(side).SetNumCardsDeadText(count); }
    // The value is the share of time left: 1 gives the full line, and from 0.4 down the line
    // blinks red.
    void SetCountDownText(Side side, float lineScale) { Panel(side).SetCountDownText(lineScale); }

    // The names listed here are the methods above that take a Side first, so GetOpponentHandsTF is
    // not among them.
    KYTH_SIDE_SUFFIXES(GetHeroPos)
    KYTH_SIDE_SUFFIXES(GetHeroSkillPos)
    KYTH_SIDE_SUFFIXES(GetHeroLifePos)
    KYTH_SIDE_SUFFIXES(GetCardEffectStartPos)
    KYTH_SIDE_SUFFIXES(GetHeroEffectStartPos)
    KYTH_SIDE_SUFFIXES(GetManaPos)
    KYTH_SIDE_SUFFIXES(GetDeadPos)
    KYTH_SIDE_SUFFIXES(GetDeckPos)
    KYTH_SIDE_SUFFIXES(GetOutCardPos)
    KYTH_SIDE_SUFFIXES(SetHeroIdleStatus)
    KYTH_SIDE_SUFFIXES(SetIdleAction)
    KYTH_SIDE_SUFFIXES(SetAttackAction)
    KYTH_SIDE_SUFFIXES(SetBeAttackAction)
    KYTH_SIDE_SUFFIXES(SetStopAction)
    KYTH_SIDE_SUFFIXES(SetGameOverAction)
    KYTH_SIDE_SUFFIXES(SetLifeMax)
    KYTH_SIDE_SUFFIXES(SetLife)
    KYTH_SIDE_SUFFIXES(SetManaMax)
    KYTH_SIDE_SUFFIXES(SetMana)
    KYTH_SIDE_SUFFIXES(SetSkillMana)
    KYTH_SIDE_SUFFIXES(SetDeckCards)
    KYTH_SIDE_SUFFIXES(SetDeadCards)
    KYTH_SIDE_SUFFIXES(SetCountDownText)

    // The button glows when neither a card nor the skill is left to play.
    void SetEndTurnButtonBottom(bool enabled, int cardLight, bool skillLight) {
        // With cardLight 2 the glow stays off; with 0 it depends on skillLight alone, and a
        // negative count is treated like 0.
        PlayerBoxBottom->SetEndTurnButtonEnabled(enabled, cardLight <= 0 && !skillLight);
    }
    // Turns the glow off as well as the button, so that it does not stay on from the last turn.
    void SetEndTurnButtonHideBottom() { PlayerBoxBottom->SetEndTurnButtonEnabled(false, false); }

    // These three pairs each switch their own part. Hiding the background sends no call to the
    // buttons or the loading sign.
    void ReDrawBGShow() { ReDrawControl->BG->SetActive(true); }
    void ReDrawBGHide() { ReDrawControl->BG->SetActive(false); }
    void ReDrawButtonShow() { ReDrawControl->ShowButtons(true); }
    void ReDrawButtonHide() { ReDrawControl->ShowButtons(false); }
    void ReDrawLoadingShow() { ReDrawControl->ShowLoading(true); }
    void ReDrawLoadingHide() { ReDrawControl->ShowLoading(false); }

protected:
    void OnWake() override;

    ENGINE_MEMBERS(GameUIManager, Component, HeroBoxTop, HeroBoxBottom, PlayerBoxTop, PlayerBoxBottom, ReDrawControl)
};

// The captions of the battle scene, named after their keys.
class GameUI : public Component {
public:
    Ref<Text> Battle_UI_01, Battle_UI_05, Battle_UI_06, Battle_UI_26;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(GameUI, Component, Battle_UI_01, Battle_UI_05, Battle_UI_06, Battle_UI_26)
};

// Switches the stored battle speed between 1 and 2. No animation follows that setting.
class SpeedControl : public Component {
public:
    // The speed on the label, from which the next press counts on. OnEnable replaces it with the
    // stored setting.
    float nowGameSpeed = 1;
    Ref<Text> ObjText;

    void OnPress();

protected:
    void OnEnable() override;

private:
    // Sets nowGameSpeed along with the label, so the two cannot drift apart.
    void Show(float speed);

    ENGINE_MEMBERS(SpeedControl, Component, ObjText, OnPress)
};
