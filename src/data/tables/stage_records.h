#pragma once

// A stage and everything that it sets up. JSON keys are the field names.

#include "data/tables/table.h"

namespace KythCore {

// The set-up of one match. P1 is seat 0 (in a story match, the player) and P2 is seat 1.
struct StageContent {
    std::string ID;
    std::string AI;
    int IsSelectDeck = 0;  // the player brings a deck instead of using the stage's
    std::string P2DeckID;
    std::string P1DeckID;
    std::string P2Graveyard;
    std::string P1Graveyard;
    std::string SetHint;
    std::string P2SetSkill;  // "null" keeps the hero's own skill
    std::string P1SetSkill;
    std::string P2SetBoard;
    std::string P1SetBoard;
    std::string BoardEffecdID;  // the schedule of field effects
    int P2StartLife = 0;
    int P1StartLife = 0;
    int P2TotalLife = 0;
    int P1TotalLife = 0;
    int P2StartMana = 0;
    int P1StartMana = 0;
    int P2AddMana = 0;
    int P1AddMana = 0;
    int P2TotalMana = 0;
    int P1TotalMana = 0;
    int P2StartHandDraw = 0;
    int P1StartHandDraw = 0;
    int P2EachTurnDraw = 0;
    int P1EachTurnDraw = 0;
    int P2ShuffleNumber = 0;  // so many cards stay on top of the deck, unshuffled
    int P1ShuffleNumber = 0;
    int NeedCard = 0;     // up to this turn, a playable card must be played
    int NeedSpSkill = 0;  // the same for the hero skill
    int RCondition = 0;   // who moves first: 0 seat 0, 1 seat 1, 2 either
    int IsMulligan = 0;
    int IsDeffence = 0;  // creatures may take the defence stance
    int IsCardExtraDetail = 0;
    int CardBouns = 0;     // extra cards for the player who moves second
    int CrystalBouns = 0;  // extra mana for that player
    std::string BGTexture;
    std::string EnemyBGTexture;
};
BOOST_DESCRIBE_STRUCT(StageContent, (),
                      (ID, AI, IsSelectDeck, P2DeckID, P1DeckID, P2Graveyard, P1Graveyard, SetHint, P2SetSkill,
                       P1SetSkill, P2SetBoard, P1SetBoard, BoardEffecdID, P2StartLife, P1StartLife, P2TotalLife,
                       P1TotalLife, P2StartMana, P1StartMana, P2AddMana, P1AddMana, P2TotalMana, P1TotalMana,
                       P2StartHandDraw, P1StartHandDraw, P2EachTurnDraw, P1EachTurnDraw, P2ShuffleNumber,
                       P1ShuffleNumber, NeedCard, NeedSpSkill, RCondition, IsMulligan, IsDeffence, IsCardExtraDetail,
                       CardBouns, CrystalBouns, BGTexture, EnemyBGTexture))
KYTH_TABLE(StageCollection, StageList, StageContent, ID)

struct NextStageContent {
    std::string ID;
    int Difficult = 0;
};
BOOST_DESCRIBE_STRUCT(NextStageContent, (), (ID, Difficult))

// A creature that stands on the board when the match begins.
struct InitBoardContent {
    int BoardID = 0;  // in the view of the seat that lists it
    std::string CardID;
    int Owner = 0;  // 0: that seat; 1: the other
    int SummonType = 0;
    int TheDeadType = 0;
    std::string EffectId;
};
BOOST_DESCRIBE_STRUCT(InitBoardContent, (), (BoardID, CardID, Owner, SummonType, TheDeadType, EffectId))

struct InitBoard {
    std::string ID;
    std::vector<InitBoardContent> List;
};
BOOST_DESCRIBE_STRUCT(InitBoard, (), (ID, List))
KYTH_TABLE(InitBoardCollection, InitBoardList, InitBoard, ID)

// A field effect that the stage places at a turn start.
struct SetFieldContent {
    int FieldType = 0;  // 0: in turn Round only; 1: at every turn start, on cells without a creature
    int Round = 0;
    int BoardIDMin = 0;
    int BoardIDMax = 0;  // excluded
    std::string FieldEffectID;
    std::string IconID;
    std::string EffectID;
    std::string AppearEffectId;
    int Count = 0;
    int Status = 0;  // 0: only on cells without an effect
};
BOOST_DESCRIBE_STRUCT(SetFieldContent, (),
                      (FieldType, Round, BoardIDMin, BoardIDMax, FieldEffectID, IconID, EffectID, AppearEffectId, Count,
                       Status))

struct SetField {
    std::string ID;
    std::vector<SetFieldContent> List;
};
BOOST_DESCRIBE_STRUCT(SetField, (), (ID, List))
KYTH_TABLE(SetFieldCollection, SetFieldEffectList, SetField, ID)

struct InitGraveyardContent {
    std::string ID;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(InitGraveyardContent, (), (ID, Count))

struct InitGraveyard {
    std::string ID;
    std::vector<InitGraveyardContent> List;
};
BOOST_DESCRIBE_STRUCT(InitGraveyard, (), (ID, List))
KYTH_TABLE(InitGraveyardCollection, InitGraveyardList, InitGraveyard, ID)

// The part of a hint that depends on the language.
struct InitHintContentLanguage {
    std::string WordID;
    std::string Word;
    int WordSize = 0;
    int WordWidth = 0;
    int WordDirection = 0;
};
BOOST_DESCRIBE_STRUCT(InitHintContentLanguage, (), (WordID, Word, WordSize, WordWidth, WordDirection))

// A hint's text together with how the overlay shows it.
struct HintContent : InitHintContentLanguage {
    int Type = 0;
    float CircularPosX = 0;
    float CircularPosY = 0;
    float CircularSizeX = 0;
    float CircularSizeY = 0;
    int Alignment = 0;
    int ClickSet = 0;
    std::string HeadImgID;
};
BOOST_DESCRIBE_STRUCT(HintContent, (InitHintContentLanguage),
                      (Type, CircularPosX, CircularPosY, CircularSizeX, CircularSizeY, Alignment, ClickSet, HeadImgID))

// A hint shown at a named moment of one turn.
struct InitHintContent : HintContent {
    std::string Trigger;
    int Round = 0;
};
BOOST_DESCRIBE_STRUCT(InitHintContent, (HintContent), (Trigger, Round))

struct InitHint {
    std::string ID;
    std::vector<InitHintContent> List;
};
BOOST_DESCRIBE_STRUCT(InitHint, (), (ID, List))
KYTH_TABLE(InitHintCollection, InitHintList, InitHint, ID)

struct InitHintLanguage {
    std::string ID;
    std::vector<InitHintContentLanguage> List;
};
BOOST_DESCRIBE_STRUCT(InitHintLanguage, (), (ID, List))
KYTH_TABLE(InitHintLanguageCollection, InitHintList, InitHintLanguage, ID)

// What holds for every match.
struct GameProperty {
    int MaxPlayers = 0;
    int TurnDuration = 0;
    int MaxHandSize = 0;
};
BOOST_DESCRIBE_STRUCT(GameProperty, (), (MaxPlayers, TurnDuration, MaxHandSize))

}  // namespace KythCore
