#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/client/server_answers.h"
#include "shell/widgets/small_widgets.h"

// The number of cards with which a deck may go into a match.
inline constexpr int kFullDeckSize = 24;

// Holds the deck that the editor saves. Every statistics panel rewrites its content when it draws.
struct EditDeckStatic {
    static JsonCollection::GetMyDeckClass& SaveDeck() { return Engine::Shared<EditDeckStatic>().deck_; }
    // Takes over the id, the name and the hero.
    static void BeginWith(const JsonCollection::GetMyDeckClass& deck);

private:
    JsonCollection::GetMyDeckClass deck_;
};

// The statistics of a deck: its mana curve, its spells and units, and its total.
class DeckDataCtrl : public Component {
public:
    std::array<Ref<ManaDataCtrl>, 10> ManaDataCtrls;  // by cost; the last also takes all higher ones
    Ref<Text> AllDeckNum;                             // the size of a full deck
    Ref<Text> MyDeckNum;
    Ref<Text> SpellText, UnitText;

    void initialize();
    // One id for each copy.
    void ReDeckData(const std::vector<std::string>& card_ids);
    void addManaCard(int cost, int count);
    void CombineDeckDateNum(const std::vector<std::string>& card_ids);
    void UpDataProportion();

    ENGINE_MEMBERS(DeckDataCtrl, Component, ManaDataCtrls, AllDeckNum, MyDeckNum, SpellText, UnitText)
};
