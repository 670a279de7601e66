#pragma once

// The filter panel of the card grids, and the rows of icons that it is made of.

#include <array>
#include <string>
#include <vector>

#include "collection/menu_screen.h"

class GetAllCardsCtrl;

// One value of a filter, which the player switches on and off.
class FilterClick : public Component {
public:
    int ArrayOrder = 0;  // its place in its row

    void initialize(int order);
    bool Act() const { return act_; }
    void SetAct(bool act);
    void onClick() { SetAct(!act_); }

protected:
    virtual void SetShow(float /*alpha*/) {}

private:
    bool act_ = false;

    ENGINE_MEMBERS(FilterClick, Component, act_, onClick)
};

// A FilterClick that fades some graphics while it is off.
class FilterIconClick : public FilterClick {
public:
    std::vector<Ref<Graphic>> Graphics;
    Ref<Text> FilterText;  // optional

    void SetText(std::string text);

protected:
    void SetShow(float alpha) override;

    ENGINE_MEMBERS(FilterIconClick, FilterClick, Graphics, FilterText)
};

// A row that switches the icon under a press. Its icons are those below its object, in order.
class FilterIconArray : public Component, public Engine::PressHandler {
public:
    virtual void Initialize();
    void OnPointerDown(const PointerEvent& event) override { ToPointerDown(event); }

    // The entries of `values` at the places of the icons that are on.
    template <class Value, class Table>
    std::vector<Value> ActiveOf(const Table& values) const {
        std::vector<Value> active;
        for (const Ref<FilterIconClick>& icon : Icon()) {
            if (icon->Act()) active.emplace_back(values.at(icon->ArrayOrder));
        }
        return active;
    }

protected:
    virtual void ToPointerDown(const PointerEvent& event);
    std::vector<Ref<FilterIconClick>> Icon() const { return Owner().GetAllInChildren<FilterIconClick>(); }
};

// The row of races, captioned from the race table.
class FilterRaceArray : public FilterIconArray {
public:
    std::vector<std::string> RaceTexts;

    void Initialize() override;
};

// The panel. A subclass hands the confirmed lists to its screen's grid.
class FilterCtrl : public Component {
public:
    static constexpr std::array fRarity{1, 2, 3, 4, 5};
    static constexpr std::array fCost{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr std::array fRace{"Angel",     "Beast",  "Celestial", "Demon",    "Dragon", "Dwarf",
                                      "Elemental", "Elf",    "Fairy",     "Gargoyle", "Giant",  "Goblin",
                                      "Skeleton",  "Spirit", "Theria",    "Zombie",   "Human",  "Sorcery",
                                      "Equipment", "Secret", "Building",  "Tree"};

    Ref<FilterIconArray> FilterRarity, FilterCost;
    Ref<FilterRaceArray> FilterRace;

    void onFilter();

protected:
    struct Choice {
        std::vector<int> Rarities, Costs;
        std::vector<std::string> Races;

        void ApplyTo(GetAllCardsCtrl& grid) const;
    };

    virtual void IsFilterByButton(bool /*is_filtered*/) {}
    virtual void FilterSet(const Choice&) {}
    void OnStart() override;

    ENGINE_MEMBERS(FilterCtrl, Component, FilterRarity, FilterCost, FilterRace, onFilter)
};

class FilterUI : public LabelSet<FilterUI> {
public:
    Ref<Text> Deck_UI_16, Button_UI_01;

    ENGINE_MEMBERS(FilterUI, Component, Deck_UI_16, Button_UI_01)
};
