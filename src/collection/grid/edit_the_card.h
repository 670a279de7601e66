#pragma once

#include <string>
#include <vector>

#include "battle_board/cards/card_default_info.h"

// The base of the components that dim or fade a card face through its two halves.
class CardHalves : public Component {
public:
    Ref<Mesh> MonsterUp, MonsterDown;

protected:
    void SetHalves(std::string_view property, float value);
    // The texts on the face, which are the halves' children.
    void CollectTexts();
    void FadeTexts(float alpha);

    std::vector<Ref<Text>> inText;

    ENGINE_MEMBERS(CardHalves, Component, MonsterUp, MonsterDown)
};

// A card tile: a face with a count badge and two marks. It is dimmed when no copy is left.
class EditTheCard : public CardHalves {
public:
    Ref<Object> InCard;
    Ref<Object> CardNum;
    Ref<Image> Warning;  // the copy limit is reached; optional, as is its text
    Ref<ClientCore::CardDefaultInfo> CardDefaultInfo;
    Ref<Text> CardNumText;
    Ref<Image> CardNumBG;
    Ref<Text> WarningText;
    Ref<Text> NewText;
    int MaxCount = 0;  // as given at set-up
    int NowCount = 0;  // those that are not in the deck
    Color HideColor;   // what the face fades through; applied at the next set-up

    void initialize(const std::string& card_id, int count);
    const std::string& CardID() const { return card_id_; }
    int CardRarity() const { return CardDefaultInfo->TheCard.Rarity; }

    // The badge shows the copies that are left after those in the deck.
    void SetCardNum(int in_deck);
    // The badge shows the count, or hides at none.
    void SetStartCardNum(int count);
    void SetCount(int count);
    void SetCardNew(bool is_new) { NewText->Owner().SetActive(is_new); }
    void ShowWarning() { SetWarningShown(true); }
    void HideWarning() { SetWarningShown(false); }

    void SetCardAlpha(float alpha);
    void AlphaIn();
    void AlphaOut();

private:
    void SetWarningShown(bool shown);
    void Fade(float alpha, Ease ease);

    std::string card_id_;
    float alpha_ = 1;
    float describe_alpha_ = 1;

    ENGINE_MEMBERS(EditTheCard, CardHalves, InCard, CardNum, Warning, CardDefaultInfo, CardNumText, CardNumBG,
                   WarningText, NewText)
};

inline std::string CountBadge(int count) { return "x " + std::to_string(count); }
