#pragma once

#include <list>
#include <string>

#include "core/guid.h"

// One card instance of a match, with the values that the battle server last reported for it.
struct UniqueCard {
    Kyth::Guid NetId;
    std::string CardId;
    int IsDeadStatus = 0;  // 1: drawn back from the graveyard
    std::string Type;
    std::string DetailType;
    std::string Race;
    int Rarity = 0;
    int Attack = 0;
    int Health = 0;
    int Cost = 0;
    std::string Name;
    std::string EffectDescribe;
};

// The card instances that one side knows of. An entry keeps its address as long as the collection lives.
struct UniqueCardCollection {
    std::list<UniqueCard> UniqueCardList;

    // The stored entry; logs and gives null for an unknown id.
    UniqueCard* GetUniqueCard(Kyth::Guid id);
    // Replaces what was known of that instance and moves it to the end.
    void SetUniqueCard(UniqueCard card);
};
