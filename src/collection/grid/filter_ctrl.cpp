/*
 * Keeps the on and off state of the filter icons and turns it into lists of values for a grid. A
 * press only toggles an icon; the lists are built when onFilter runs, which passes them to the
 * hooks of a subclass. An icon is tied to its value by its place in the row, so the icons must
 * stand in the order of the tables.
 */
#include "collection/grid/filter_ctrl.h"

#include "collection/grid/get_all_cards_ctrl.h"
#include "shell/game.h"

namespace {

constexpr float kOffAlpha = 0.2f;

}  // namespace

void FilterClick::initialize(int order) {
    ArrayOrder = order;
    SetAct(act_);
}

void FilterClick::SetAct(bool act) {
    act_ = act;
    SetShow(act ? 1 : kOffAlpha);
}

void FilterIconClick::SetText(std::string text) {
    if (FilterText) FilterText->SetText(std::move(text));
}

void FilterIconClick::SetShow(float alpha) {
    for (const Ref<Graphic>& graphic : Graphics) graphic->Tint.a = alpha;
}

void FilterIconArray::Initialize() {
    int order = 0;
    for (const Ref<FilterIconClick>& icon : Icon()) icon->initialize(order++);
}

void FilterIconArray::ToPointerDown(const PointerEvent& event) {
    if (const Ref<FilterClick> icon = event.Hit ? event.Hit->Get<FilterClick>() : nullptr) icon->onClick();
}

void FilterRaceArray::Initialize() {
    FilterIconArray::Initialize();
    for (const Ref<FilterIconClick>& icon : Icon()) {
        // The base Initialize has just set the place; an icon beyond the end of the list makes
        // at() throw.
        const std::string& key = RaceTexts.at(icon->ArrayOrder);
        const KythCore::CardRacialLanguage* race = AppConfig().CardRacialLanguageCollection.Find(key);
        icon->SetText(race ? race->Single_Name : key);
    }
}

void FilterCtrl::OnStart() {
    FilterRarity->Initialize();
    FilterCost->Initialize();
    // Has to precede the row's Initialize, which takes its captions from this list.
    FilterRace->RaceTexts.assign(fRace.begin(), fRace.end());
    FilterRace->Initialize();
}

void FilterCtrl::onFilter() {
    // With the first and third rarity icons on, Rarities is {1, 3}. A row with none on gives an
    // empty list, which does not restrict the grid.
    const Choice choice{FilterRarity->ActiveOf<int>(fRarity), FilterCost->ActiveOf<int>(fCost),
                        FilterRace->ActiveOf<std::string>(fRace)};
    IsFilterByButton(!choice.Rarities.empty() || !choice.Costs.empty() || !choice.Races.empty());
    FilterSet(choice);
}

void FilterCtrl::Choice::ApplyTo(GetAllCardsCtrl& grid) const {
    grid.FilterRarity = Rarities;
    grid.FilterCost = Costs;
    grid.FilterRace = Races;
    grid.ReCards();
}
