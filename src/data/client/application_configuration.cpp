/*
 * Fills the client's tables from the configuration files. The runtime load lets the base class
 * read its tables first, then adds tags, texts, resource lists, story tables and the offline
 * copies of the server's answers. Nearly all of it passes through Load, which joins a folder and a
 * name from Paths and replaces one table. The conversation script of a chapter is the exception in
 * timing: it is loaded on request, one script at a time.
 */
#include "data/client/application_configuration.h"

// T is deduced from the table, so the member passed in decides how the file is read. Folder and
// name are joined as they stand, so a separator has to be part of one of them. The assignment
// comes after the read; if LoadTable throws, the table keeps its old contents.
template <class T>
void ApplicationConfiguration::Load(T& table, const std::string& folder, const std::string& name) {
    table = LoadTable<T>(folder + name);
}

// Running this again also puts the offline copies back over any server answers stored since the
// last run.
void ApplicationConfiguration::LoadGameConfigurationAtRuntime() {
    // Has to come first: LoadTags walks the card, skill and field lists, which this class does not
    // load itself, to learn which tag files to read.
    GameConfigurationEngine::LoadGameConfigurationAtRuntime();
    LoadTags();
    LoadTexts();
    LoadResourceLists();
    LoadStoryTables();
    LoadServerCopies();
}

void ApplicationConfiguration::ReLoadChapterConversation(const std::string& chapter_id, bool after_game) {
    ChapterConversationCollection = {};  // a failed load must not leave another chapter's script to be played
    // For chapter_id "x1" this reads "a_x1" before the battle and "b_x1" after it.
    Load(ChapterConversationCollection, Paths.TamrelProjectJsonPath + Paths.ChapterConversationFolderPath,
         (after_game ? "b_" : "a_") + chapter_id);
}

void ApplicationConfiguration::LoadTags() {
    Load(TagCollection, Paths.TagJsonPath, Paths.TagJsonListDataName);

    // Besides the one list of tags there is a file for each card, skill and field, named after its
    // id: the id "c7" leads to "c7_tag" in this folder.
    const std::string folder = Paths.TagJsonPath + Paths.TagJsonAllFolderName;
    const auto add = [&](const std::string& id) {
        CardTagCollection.TagList.push_back(LoadTable<KythCore::CardTag>(folder + id + "_tag"));
    };
    // The lambda appends, so without this a second load would hold each entry twice.
    CardTagCollection.TagList.clear();
    // The entries end up with the cards first, then the skills, then the fields, each group in the
    // order of its own table. An id that occurs in two tables is read and added twice.
    for (const KythCore::CardData& card : CardDataCollection.CardDataList) add(card.DefultID);
    for (const KythCore::Skill& skill : SkillCollection.SkillList) add(skill.Id);
    for (const KythCore::Field& field : FieldCollection.FieldList) add(field.Id);
}

void ApplicationConfiguration::LoadTexts() {
    Load(TagLanguageCollection, Paths.TagLanguageJsonPath, Paths.TagLanguageJsonListDataName);
    Load(SkillLanguageCollection, Paths.SkillLanguageJsonPath, Paths.SkillLanguageJsonListDataName);
    Load(EducationHintCollection, Paths.EducationHintJsonPath, Paths.EducationHintListDataName);
    Load(EducationHintLanguageCollection, Paths.EducationHintLanguageJsonPath,
         Paths.EducationHintLanguageJsonListDataName);
    // Needs both hint tables, so it must stay below the two loads above.
    CombineEductionHint();
    Load(FieldLanguageCollection, Paths.FieldLanguageJsonPath, Paths.FieldLanguageJsonListDataName);
    Load(UILanguageCollection, Paths.UILanguageJsonPath, Paths.UILanguageJsonListDataName);
}

// Puts the text of the loaded language into the hints, matched by WordID. A hint without a match
// keeps the record it was loaded with.
void ApplicationConfiguration::CombineEductionHint() {
    using Text = KythCore::EducationHintContentLanguage;
    const std::vector<Text>& texts = EducationHintLanguageCollection.EducationHintList;
    for (Text& hint : EducationHintCollection.EducationHintList) {
        // Copies the whole record and not just its text, so whatever else the hint held is
        // overwritten too.
        if (const Text* text = KythCore::FindBy(texts, &Text::WordID, hint.WordID)) hint = *text;
    }
}

// All these lists lie in one folder and share one type, so swapping two names would still compile
// and fill the wrong table. The member and the name do not always match:
// HeroHeadResourceCollection, for example, is read from CharacterHeadResourceJsonListDataName.
void ApplicationConfiguration::LoadResourceLists() {
    const std::string& folder = Paths.ResourceJsonPath;
    Load(AudioBGMResourceCollection, folder, Paths.AudioBGMResourceJsonListDataName);
    Load(AudioSoundResourceCollection, folder, Paths.AudioSoundResourceJsonListDataName);
    Load(AudioStoryResourceCollection, folder, Paths.AudioStoryResourceJsonListDataName);
    Load(BackGroundImgResourceCollection, folder, Paths.BackGroundImgResourceJsonListDataName);
    Load(BackGroundMatResourceCollection, folder, Paths.BackGroundMatJsonListDataName);
    Load(CardFiveStarResourceCollection, folder, Paths.CardFiveStarJsonListDataName);
    Load(CardResourceCollection, folder, Paths.CardImgResourceJsonListDataName);
    Load(HeroHeadResourceCollection, folder, Paths.CharacterHeadResourceJsonListDataName);
    Load(CharacterMapCirclePrefabResourceCollection, folder, Paths.CharacterMapCirclePrefabResourceJsonListDataName);
    Load(HeroSayHeadResourceCollection, folder, Paths.CharacterSayHeadResourceJsonListDataName);
    Load(HeroSkeletonResourceCollection, folder, Paths.CharacterSkeletonResourceJsonListDataName);
    Load(FieldResourceCollection, folder, Paths.FieldResourceJsonListDataName);
    Load(SkillResourceCollection, folder, Paths.SkillResourceJsonListDataName);
    Load(TagIconResourceCollection, folder, Paths.TagIconResourceJsonListDataName);
}

// The structure of the story comes from the project folder and its wording from the language
// folder, so another language needs only the second group. ChapterConversationCollection is left
// alone here.
void ApplicationConfiguration::LoadStoryTables() {
    const std::string& folder = Paths.TamrelProjectJsonPath;
    Load(ChapterSection, folder, Paths.ChapterSectionJsonDataName);
    Load(CharacterSet, folder, Paths.CharacterSetJsonDataName);
    Load(RaidUnit, folder, Paths.RaidUnitJsonDataName);
    Load(FrontChapterSectionCollection, folder, Paths.FrontChapterSectionJsonDataName);

    const std::string& texts = Paths.TamrelLanguageJsonFolderPath;
    Load(CharacterData, texts, Paths.CharacterDataJsonDataName);
    Load(ConversationText, texts, Paths.ConversationJsonDataName);
    Load(EffectWord, texts, Paths.EffectWordJsonDataName);
    Load(StoryData, texts, Paths.StoryDataJsonDataName);
    Load(RaidUnitWord, texts, Paths.RaidUnitWordJsonDataName);
}

void ApplicationConfiguration::LoadServerCopies() {
    const std::string folder = Paths.TamrelProjectJsonPath + Paths.TamrelServerApiJsonFolderPath;
    Load(ServerGetAllCard, folder, Paths.ServerAPIGetAllCardJsonDataName);
    Load(ServerGetMyDeck, folder, Paths.ServerAPIGetMyDeckJsonDataName);
    Load(ServerGetMyDeckArray, folder, Paths.ServerAPIGetMyDeckArrayJsonDataName);
    Load(ServerIndexHomeArray, folder, Paths.ServerAPIIndexHomeJsonDataName);
    Load(ServerChapterSection, folder, Paths.ServerAPIMapChapterJsonDataName);
    Load(ServerMissionListArray, folder, Paths.ServerAPIMissionListJsonDataName);
    // The achievements have no file of their own and start as a copy of the missions, so this must
    // follow the load above. Being a copy, it can later be replaced without touching the missions.
    ServerAchievementListArray = ServerMissionListArray;
    Load(ServerTitleInfoArray, folder, Paths.ServerAPITitleInfoJsonDataName);
    Load(ServerRaid, folder, Paths.ServerAPIRaidListJsonDataName);
    Load(BattleMydata, folder, Paths.ServerAPIBattleMydataListJsonDataName);
    Load(BattleReward, folder, Paths.ServerAPIBattleRewardListJsonDataName);
    Load(StoreBuyCard, folder, Paths.ServerAPIStoreBuyCardJsonDataName);
    Load(StoreGetPackage, folder, Paths.ServerAPIStoreGetPackageJsonDataName);
    Load(SystemPost, folder, Paths.ServerAPISystemPostJsonDataName);
    Load(News, folder, Paths.ServerAPINewsJsonDataName);
}
