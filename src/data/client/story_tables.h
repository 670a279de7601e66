#pragma once

// The tables that only the client reads: story, conversations, characters and the raid map.
//
// A finder gives the stored record, or null. A change of language drops the tables, so a screen copies what it keeps.

#include <string>
#include <string_view>
#include <vector>

#include "core/describe.h"

namespace JsonCollection {

// One row of a conversation script: a character speaks or, with the id "null", the narrator does.
struct ChapterConversation {
    std::string CharacterID;
    std::string Background;
    std::string BackgroundType;
    std::string CharacterAniID;
    std::string ExpressionID;
    std::string ApproachIn;
    float LocationX = 0;
    float LocationY = 0;
    std::string ApproachOut;
    float InTime = 0;
    float OutTime = 0;
    float CharacterXScale = 0;
    float CharacterScalePlus = 0;
    std::string ConversationID;

    bool IsNarration() const { return CharacterID == "null"; }
};
BOOST_DESCRIBE_STRUCT(ChapterConversation, (),
                      (CharacterID, Background, BackgroundType, CharacterAniID, ExpressionID, ApproachIn, LocationX,
                       LocationY, ApproachOut, InTime, OutTime, CharacterXScale, CharacterScalePlus, ConversationID))

struct ChapterConversationCollection {
    std::vector<ChapterConversation> ConverList;
};
BOOST_DESCRIBE_STRUCT(ChapterConversationCollection, (), (ConverList))

struct ConversationText {
    std::string ID;
    std::string Conversation;
    std::string ConversationName;
};
BOOST_DESCRIBE_STRUCT(ConversationText, (), (ID, Conversation, ConversationName))

struct ConversationTextCollection {
    std::vector<ConversationText> ConverTextList;
};
BOOST_DESCRIBE_STRUCT(ConversationTextCollection, (), (ConverTextList))

// A character's texts.
struct CharacterData {
    std::string CharacterID;
    std::string CharacterName;
    std::string CharacterSubtitle;
    std::string CharacterDefinition;
};
BOOST_DESCRIBE_STRUCT(CharacterData, (), (CharacterID, CharacterName, CharacterSubtitle, CharacterDefinition))

struct CharacterDataCollection {
    std::vector<JsonCollection::CharacterData> CharacterData;

    const JsonCollection::CharacterData* GetCharacter(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(CharacterDataCollection, (), (CharacterData))

// Where a character's figure stands on the home screen, in battle and in conversations.
struct Character {
    std::string CharacterID;
    float IndexScale = 0;
    float IndexPosX = 0;
    float IndexPosY = 0;
    float GameScale = 0;
    float GamePosX = 0;
    float GamePosY = 0;
    float ConversationScale = 0;
    float ConversationPosX = 0;
    float ConversationPosY = 0;
};
BOOST_DESCRIBE_STRUCT(Character, (),
                      (CharacterID, IndexScale, IndexPosX, IndexPosY, GameScale, GamePosX, GamePosY, ConversationScale,
                       ConversationPosX, ConversationPosY))

struct CharacterSetCollection {
    std::vector<Character> CharacterSet;

    const Character* GetCharacter(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(CharacterSetCollection, (), (CharacterSet))

// One stage of the local story map.
struct SectionClass {
    int Order = 0;
    int ChapterArray = 0;
    int SectionArray = 0;
    std::string ChapterID;
    std::string ProtagonistID;
    std::string BossID;
    std::string IndexBackground;
    std::string BGTexture;
    std::string EnemyBGTexture;
    float MapScale = 0;
    int MapPoint = 0;
    int SelMap = 0;
};
BOOST_DESCRIBE_STRUCT(SectionClass, (),
                      (Order, ChapterArray, SectionArray, ChapterID, ProtagonistID, BossID, IndexBackground, BGTexture,
                       EnemyBGTexture, MapScale, MapPoint, SelMap))

struct ChapterSectionCollection {
    std::vector<std::vector<SectionClass>> ChapterSection;  // chapters, each a list of sections

    const SectionClass* GetTrget(std::string_view chapter_id) const;
    const SectionClass& GetSection(int chapter, int section) const;  // throws std::out_of_range
};
BOOST_DESCRIBE_STRUCT(ChapterSectionCollection, (), (ChapterSection))

// Where the story map shows a stage of the server's progress.
struct FrontChapterSection {
    std::string ChapterID;
    std::string ProtagonistID;
    std::string BossID;
    float MapScale = 0;
    int MapPoint = 0;
    int SelMap = 0;
};
BOOST_DESCRIBE_STRUCT(FrontChapterSection, (), (ChapterID, ProtagonistID, BossID, MapScale, MapPoint, SelMap))

struct FrontChapterSectionCollection {
    std::vector<FrontChapterSection> ChapterSection;

    const FrontChapterSection* GetCharacter(std::string_view chapter_id) const;
};
BOOST_DESCRIBE_STRUCT(FrontChapterSectionCollection, (), (ChapterSection))

// A stage's texts.
struct StoryData {
    std::string ChapterID;
    std::string ChapterName;
    std::string SectionName;
    std::string BossName;
    std::string MainPointBefore;
    std::string MainPointAfter;
};
BOOST_DESCRIBE_STRUCT(StoryData, (), (ChapterID, ChapterName, SectionName, BossName, MainPointBefore, MainPointAfter))

struct StoryDataCollection {
    std::vector<StoryData> StoryDataList;

    const StoryData* GetStoryData(std::string_view chapter_id) const;
};
BOOST_DESCRIBE_STRUCT(StoryDataCollection, (), (StoryDataList))

// A line spoken during a battle effect.
struct EffectWordText {
    std::string ID;
    std::string Conversation;
    int WordWidth = 0;
};
BOOST_DESCRIBE_STRUCT(EffectWordText, (), (ID, Conversation, WordWidth))

struct EffectWordCollection {
    std::vector<EffectWordText> EffectWordList;
};
BOOST_DESCRIBE_STRUCT(EffectWordCollection, (), (EffectWordList))

// A raid unit's picture and place on the map.
struct UnitClass {
    std::string RaidID;
    std::string PSID;
    int PorS = 0;  // 1: drawn with the five-star material
    int MapScale = 0;
    int MapPoint = 0;
    int SelMap = 0;
};
BOOST_DESCRIBE_STRUCT(UnitClass, (), (RaidID, PSID, PorS, MapScale, MapPoint, SelMap))

struct RaidUnitCollection {
    std::vector<UnitClass> RaidUnit;

    const UnitClass* GetTrget(std::string_view raid_id) const;
};
BOOST_DESCRIBE_STRUCT(RaidUnitCollection, (), (RaidUnit))

struct RaidUnitWord {
    std::string RaidID;
    std::string Title;
    std::string Sub;
};
BOOST_DESCRIBE_STRUCT(RaidUnitWord, (), (RaidID, Title, Sub))

struct RaidUnitWordCollection {
    std::vector<RaidUnitWord> RaidUnitList;

    const RaidUnitWord* GetRaidUnitWord(std::string_view raid_id) const;
};
BOOST_DESCRIBE_STRUCT(RaidUnitWordCollection, (), (RaidUnitList))

// A difficulty's name in three languages.
struct DegreeOfDiffData {
    std::string EN;
    std::string TW;
    std::string CN;
};
BOOST_DESCRIBE_STRUCT(DegreeOfDiffData, (), (EN, TW, CN))

struct DegreeOfDiffCollection {
    std::vector<DegreeOfDiffData> DegreeOfDiff;
};
BOOST_DESCRIBE_STRUCT(DegreeOfDiffCollection, (), (DegreeOfDiff))

struct AllCard {
    std::string ID;
    int CardCount = 0;
};
BOOST_DESCRIBE_STRUCT(AllCard, (), (ID, CardCount))

struct UserAllCardCollection {
    std::vector<AllCard> UserAllCard;
};
BOOST_DESCRIBE_STRUCT(UserAllCardCollection, (), (UserAllCard))

}  // namespace JsonCollection
