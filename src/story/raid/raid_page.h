#pragma once

#include <string>
#include <vector>

#include "data/client/server_answers.h"
#include "data/client/story_tables.h"
#include "story/map/map_ctrl.h"

// The button of one raid unit. An id that the tables lack leaves it blank.
class ServerUnitBtnCtrl : public Component {
public:
    Ref<Text> TitleWord;
    Ref<Text> SubWord;  // main units only
    Ref<Graphic> UnitPic;
    bool isMainUnit = false;

    void StartUnitBtn(std::string id);
    void SetUnitPic();
    const std::string& UnitID() const { return unitID; }

private:
    JsonCollection::UnitClass unitClass;
    std::string unitID;

    ENGINE_MEMBERS(ServerUnitBtnCtrl, Component, TitleWord, SubWord, UnitPic, isMainUnit)
};

// A sub unit's reward, or the mark that it is done.
class ServerSetUnitSubReward : public Component {
public:
    Ref<Text> RewardNumber, CompletionWord;
    Ref<Object> CoinPic;

    // Every type of reward is shown as coins.
    void SetUnitSubReward(int complete, int reward_type, int reward_number);

    ENGINE_MEMBERS(ServerSetUnitSubReward, Component, RewardNumber, CompletionWord, CoinPic)
};

// The list of main units.
class MainUnitCtrl : public Component {
public:
    Ref<Object> InUnit, MainUnitBtn;

    void StarMainUnit(const std::vector<JsonCollection::MainUnitClass>& units);

    ENGINE_MEMBERS(MainUnitCtrl, Component, InUnit, MainUnitBtn)
};

// The list of one main unit's sub units.
class SubUnitCtrl : public Component {
public:
    Ref<Object> InUnit, SubUnitBtn;

    void StarSubUnit(const std::vector<JsonCollection::SubUnitClass>& units);

    ENGINE_MEMBERS(SubUnitCtrl, Component, InUnit, SubUnitBtn)
};

// The raid page: two lists that slide past each other over the story map. It is for browsing only.
class ServerAllUnitCtrl : public Component, public Engine::ClickHandler {
public:
    Ref<MainUnitCtrl> MainUnit;
    Ref<SubUnitCtrl> SubUnit;
    Ref<Object> inMainUnit, inSubUnit;
    Ref<MapCtrl> mapCtrl;
    bool isMainUnitPage = true;

    void StartAllUnit();
    void BackMainUnit();
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override { StartAllUnit(); }

private:
    void GoToSubUnits(const std::string& main_id);
    void ShowWholeMap() { mapCtrl->StartMoveMap(0.4f, 0, -1); }
    void SlideIn(Object& list, float from_x, const char* id);
    void SlideOut(Ref<Object> list, float to_x, const char* id);

    ENGINE_MEMBERS(ServerAllUnitCtrl, Component, MainUnit, SubUnit, inMainUnit, inSubUnit, mapCtrl, BackMainUnit)
};
