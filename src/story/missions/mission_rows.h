#pragma once

#include <vector>

#include "data/client/server_answers.h"
#include "engine/prelude.h"

// The two lists, numbered as requests name them.
enum class MissionTab { Missions = 0, Achievements = 1 };

// Asks the server for that list, and runs the action once it is stored.
void AskForList(MissionTab tab, Action on_stored);

// The header row of a tab: the count of collected missions, and the button that collects everything.
class NumberOfMissionCtrl : public Component {
public:
    Ref<Text> numberText;
    Ref<Button> ReceiveAllButton;
    Ref<Text> ReceiveAllButtonText;

    // `reset` runs after every attempt to collect.
    void InitMission(Action reset, int count);
    void InitArchieve(Action reset);
    void AllowReceiveAll(bool allowed);
    void OnReceiveAllButtonPressed();

protected:
    void OnStart() override;

private:
    Action rememberResetAction;
    MissionTab receiveType = MissionTab::Missions;

    ENGINE_MEMBERS(NumberOfMissionCtrl, Component, numberText, ReceiveAllButton, ReceiveAllButtonText,
                   OnReceiveAllButtonPressed)
};

// The row of an achievement: its text, progress and reward, and the button that collects it.
class AchieveCtrl : public Component {
public:
    std::vector<TexturePtr> IconSprite;  // by reward type
    Ref<Object> inData;
    Ref<Image> BGColor, CoinIcon, ButtonOutLine, UpColor;
    Ref<Text> ButtonText, MissionText, barText, RewardAmount, CompleteText;
    Ref<Text> DelRewardAmount;  // may be absent
    Ref<Button> ReceiveButton;
    Ref<Object> RewardShow;
    Ref<Object> Bar;

    JsonCollection::MissionClass MissionData;
    bool IsReceive = false;  // the reward can be collected now

    // Without a record the row is an empty slot.
    void StartMission(const JsonCollection::MissionClass* mission, Action reset_mission, Action reset_achieve);
    void OnRewardButtonPressed();
    void OnResetMission() { Invoke(RememberResetMissionFunction); }
    void OnResetAchieve() { Invoke(RememberResetAchieveFunction); }

protected:
    virtual MissionTab Tab() const { return MissionTab::Achievements; }
    virtual void SetCoinIcon(const JsonCollection::MissionClass& mission);
    virtual void Reward();    // under way
    virtual void Receive();   // ready to collect
    virtual void Complete();  // collected
    // An action that fetches this row's list and redraws it. It may outlive the row.
    Action Refresh();

private:
    void ShowProgress();
    void ShowCollected(bool collected);

    Action RememberResetMissionFunction, RememberResetAchieveFunction;

    ENGINE_MEMBERS(AchieveCtrl, Component, IconSprite, inData, BGColor, CoinIcon, ButtonOutLine, UpColor, ButtonText,
                   MissionText, barText, RewardAmount, CompleteText, DelRewardAmount, ReceiveButton, RewardShow, Bar,
                   OnRewardButtonPressed)
};

// The row of a mission, which can be abandoned while it is under way.
class MissionCtrl : public AchieveCtrl {
public:
    Ref<Button> DelButton;
    Ref<Text> DelButtonText;
    Ref<Image> CoinIcon2;

    void OnDeleteMissionButtonPressed();

private:
    MissionTab Tab() const override { return MissionTab::Missions; }
    void SetCoinIcon(const JsonCollection::MissionClass& mission) override;
    void Reward() override;
    void Receive() override;
    void Complete() override;

    ENGINE_MEMBERS(MissionCtrl, AchieveCtrl, DelButton, DelButtonText, CoinIcon2, OnDeleteMissionButtonPressed)
};
