#pragma once

#include <string>

#include "engine/prelude.h"

// The card of the chosen section: its number and name, its boss, and the button that starts the match.
class SectionBossCtrl : public Component {
public:
    Ref<Text> SectionNum, SectionName, CompleteText, BossName;
    Ref<Object> BossCircle;  // the holder, which slides left
    Ref<Object> BattleBtn;
    Ref<Object> BossOutCircle, BossInCircle;
    Ref<Object> InBoss;  // holds the portrait
    Color WordColorl;
    std::string BossID;
    Ref<Object> BossObj;
    bool sectionComplete = false;

    void StartOpen(std::string boss_id, const std::string& section_num, std::string section_name, std::string boss_name,
                   bool section_complete, Action open_complete);
    // An opening that this interrupts never runs its action.
    void onClose(Action close_complete);
    bool IsClosing() const { return closing_.IsRunning(); }
    // From the next opening or closing on.
    void SetTextColor(Color color) { WordColorl = color; }
    static Ref<Object> LoadBossFile(const std::string& boss_id);
    static void TweenKill();

protected:
    void OnWake() override { Owner().SetActive(false); }

private:
    void GrowCircles(Action open_complete);
    void PlaceBelowName();
    void FadeTextsIn();

    Action CloseComplete;
    Tween closing_;

    ENGINE_MEMBERS(SectionBossCtrl, Component, SectionNum, SectionName, CompleteText, BossName, BossCircle, BattleBtn,
                   BossOutCircle, BossInCircle, InBoss, WordColorl)
};

// A boss's portrait, which fades in with or without its colours.
class InBossCtrl : public Component {
public:
    Ref<Image> Boss;

    void StartInBoss(float saturation);
    void SetImageSaturation(float saturation) { Boss->OwnMaterial()->SetFloat("_Saturation", saturation); }

protected:
    void OnWake() override { Boss->Tint = Engine::kWhite.WithAlpha(0); }

    ENGINE_MEMBERS(InBossCtrl, Component, Boss)
};
