/*
 * Declares the client's store of tables, built on top of the engine that holds the game
 * configuration. One virtual call fills it: the base part first, then this class's tables, with
 * the server's answers set to offline copies that later answers can replace. The tables are public
 * and carry no lock, so readers and loaders have to take turns.
 */
#pragma once

#include <string>

#include "data/client/server_answers.h"
#include "data/client/story_tables.h"
#include "data/game_configuration.h"
#include "data/tables/text_records.h"

// Everything the screens read: their own copy of the battle tables, the texts and story tables of one language, and
// the server's answers, which start out as offline copies.
class ApplicationConfiguration : public KythServer::KythGameManager::GameConfigurationEngine {
public:
    using GameConfigurationEngine::GameConfigurationEngine;

    // The resource lists all have the same type, so the compiler cannot notice when one is used in
    // place of another.
    KythCore::AssetResourceCollection AudioBGMResourceCollection;
    KythCore::AssetResourceCollection AudioSoundResourceCollection;
    KythCore::AssetResourceCollection AudioStoryResourceCollection;
    KythCore::AssetResourceCollection BackGroundImgResourceCollection;
    KythCore::AssetResourceCollection BackGroundMatResourceCollection;
    KythCore::AssetResourceCollection CardFiveStarResourceCollection;
    KythCore::AssetResourceCollection CardResourceCollection;
    KythCore::AssetResourceCollection HeroHeadResourceCollection;
    KythCore::AssetResourceCollection CharacterMapCirclePrefabResourceCollection;
    KythCore::AssetResourceCollection HeroSayHeadResourceCollection;
    KythCore::AssetResourceCollection HeroSkeletonResourceCollection;
    KythCore::AssetResourceCollection FieldResourceCollection;
    KythCore::AssetResourceCollection SkillResourceCollection;
    KythCore::AssetResourceCollection TagIconResourceCollection;

    // Several members bear the name of their type. Inside the class the plain name then means the
    // member, so the type has to be written with its namespace.
    KythCore::SkillLanguageCollection SkillLanguageCollection;
    // After loading, its entries hold the records of EducationHintLanguageCollection wherever a
    // WordID matched, so readers need only this table.
    KythCore::EducationHintCollection EducationHintCollection;
    KythCore::EducationHintLanguageCollection EducationHintLanguageCollection;
    KythCore::FieldLanguageCollection FieldLanguageCollection;
    // Holds one entry for each card, skill and field, in that order, while TagCollection is a
    // single table read from one file.
    KythCore::CardTagCollection CardTagCollection;
    KythCore::TagCollection TagCollection;
    KythCore::TagLanguageCollection TagLanguageCollection;
    KythCore::UILanguageCollection UILanguageCollection;

    JsonCollection::ChapterConversationCollection ChapterConversationCollection;  // see ReLoadChapterConversation
    JsonCollection::CharacterSetCollection CharacterSet;
    JsonCollection::CharacterDataCollection CharacterData;
    JsonCollection::ConversationTextCollection ConversationText;
    JsonCollection::ChapterSectionCollection ChapterSection;
    JsonCollection::FrontChapterSectionCollection FrontChapterSectionCollection;
    JsonCollection::StoryDataCollection StoryData;
    JsonCollection::EffectWordCollection EffectWord;
    JsonCollection::RaidUnitCollection RaidUnit;
    JsonCollection::RaidUnitWordCollection RaidUnitWord;

    // From here down are the server's answers in the wrappers of their offline files. Replacing
    // one invalidates the pointers that its finders gave out.
    JsonCollection::ServerSystemPostCollection SystemPost;
    JsonCollection::ServerNewsCollection News;
    JsonCollection::ServerChapterSectionCollection ServerChapterSection;
    JsonCollection::ServerGetAllCardCollection ServerGetAllCard;
    JsonCollection::ServerGetMyDeckCollection ServerGetMyDeck;
    JsonCollection::ServerGetMyDeckArrayCollection ServerGetMyDeckArray;
    JsonCollection::ServerMissionListCollection ServerMissionListArray;
    // Starts with the same contents as ServerMissionListArray, since both are filled from one
    // file.
    JsonCollection::ServerMissionListCollection ServerAchievementListArray;
    JsonCollection::ServeIndexHomeCollection ServerIndexHomeArray;
    JsonCollection::ServerTitleInfoCollection ServerTitleInfoArray;
    JsonCollection::ServerRaidCollection ServerRaid;
    JsonCollection::ServerStoreBuyCardCollection StoreBuyCard;
    JsonCollection::ServerStoreGetPackageCollection StoreGetPackage;
    JsonCollection::ServerBattleMydataCollection BattleMydata;
    JsonCollection::ServerBattleRewardCollection BattleReward;

    // The inherited constructors leave this class's own tables empty; they hold data only after
    // this call.
    void LoadGameConfigurationAtRuntime() override;
    // Loads the script that plays before a chapter's battle, or the one after it.
    void ReLoadChapterConversation(const std::string& chapter_id, bool after_game);

private:
    // The body is in the source file, so the template can be used only there.
    template <class T>
    void Load(T& table, const std::string& folder, const std::string& name);

    void LoadTags();
    void LoadTexts();
    // Expects both hint tables to be loaded already.
    void CombineEductionHint();
    void LoadResourceLists();
    void LoadStoryTables();
    void LoadServerCopies();
};
