/*
 * Holds the text fragments from which the names of tables, packs and assets are put together. An
 * object starts with values built on three shared heads; its constructor then calls
 * LanguageChange, which fills the folders that vary with the language. The fields are plain public
 * strings without a lock, so a change is seen by the next reader, while a path joined earlier
 * keeps its old text. Fields with equal or nested values are independent copies: changing one
 * leaves the others as they were.
 */
#pragma once

#include <string>
#include <string_view>

// Every resource folder, table name, extension and pack name. Folders end in "/"; table names have no extension.
// An "...AssetBundlPath" is a pack's name or the start of one; the other paths lie in the built-in resources.
struct ResourcesLoadPathManager {
    // The heads are static, so one copy serves all objects. As const members of each object they
    // would take copy assignment away from the struct.
    static inline const std::string JsonResourceHeadPath = "assets/assetbundleresources2/json/alljson/";
    // The audio, picture, material and prefab folders below are built on this head, except those
    // of the combined packs.
    static inline const std::string OtherResourceHeadPath = "assets/assetbundleresources/";
    // Shares the "assetbundleresources2" folder with the tables, not the folder of the single
    // packs. The effect and badge folders are built on it.
    static inline const std::string CombineResourceHeadPath = "assets/assetbundleresources2/relationalfile/";

    // When the body runs, the initialisers below have already set the other fields, so only the
    // nine language folders are filled here. Being explicit, it keeps a bare string from turning
    // into a whole table unnoticed.
    explicit ResourcesLoadPathManager(std::string_view language = "cn") { LanguageChange(language); }

    // The table of the running game. The application gives it the language and the address of the packs.
    static ResourcesLoadPathManager& Instance();

    // Rebuilds the folders that depend on the language. A configuration keeps those that it was built with.
    void LanguageChange(std::string_view language);

    // Has no default, and LanguageChange leaves it alone, so it is empty in a new object until it
    // is assigned.
    std::string AssetBundlePath;                                 // the pack folder on the resource server
    // The closing slash lets the name follow directly. ResourcePack compares asset names exactly,
    // so a doubled or missing slash makes Read return nothing.
    std::string AssetBundleLocalHeadPath = "assets/resources/";  // precedes an asset's name inside a pack

    // Set by LanguageChange
    std::string CardLanguageJsonPath;
    // For "cn" this is "assets/assetbundleresources2/json/alljson/tag/language/cn/", a folder
    // inside TagJsonPath.
    std::string TagLanguageJsonPath;
    std::string SkillLanguageJsonPath;
    std::string EducationHintLanguageJsonPath;
    std::string StageLanguageJsonPath;
    std::string FieldLanguageJsonPath;
    std::string UILanguageJsonPath;
    std::string TamrelLanguageJsonFolderPath;
    // The only one of the nine that does not start with JsonResourceHeadPath: for "cn" it is
    // "public/common/logo/material/language/cn/".
    std::string LogoLanguageMatPath;

    // Cards
    std::string CardJsonPath = JsonResourceHeadPath + "card/";
    // After CardJsonPath this gives "assets/assetbundleresources2/json/alljson/card/cardlist".
    // FolderTableSource appends ".json" itself, so an extension here would be doubled.
    std::string CardJsonListDataName = "cardlist";
    std::string CardJsonAppendEffectFolderName = "cardappendeffect/";
    // Like the append folder above, this is only a tail: it needs CardJsonPath in front, which
    // gives a path ending in "card/cardeffect/".
    std::string CardJsonEffectFolderName = "cardeffect/";
    std::string CardLanguageJsonListDataName = "cardwordlist";
    std::string CardRacialLanguageJsonListDataName = "racialwordlist";

    // Card assignments
    std::string AssignJsonPath = JsonResourceHeadPath + "assign/";
    std::string AssignJsonListDataName = "assignlist";
    std::string AssignJsonFolderName = "allassign/";

    // Tags
    std::string TagJsonPath = JsonResourceHeadPath + "tag/";
    std::string TagJsonListDataName = "taglist";
    std::string TagJsonAllFolderName = "alltag/";
    // After TagLanguageJsonPath and with "cn" this ends in "tag/language/cn/tagwordlist".
    std::string TagLanguageJsonListDataName = "tagwordlist";

    // Game settings
    std::string GameSetJsonPath = JsonResourceHeadPath + "gameSet/";
    // The folder in front of it, "gameSet/", has a capital S. Names in a pack and the mount of
    // FolderTableSource are compared by exact case, so the spelling must be kept.
    std::string GameSetDataName = "gameproperties";
    std::string UserdeckDataName = "userdeck";

    // Heroes
    std::string CharacterJsonPath = JsonResourceHeadPath + "character/";
    std::string CharacterListDataName = "characterlist";

    // Skills
    std::string SkillJsonPath = JsonResourceHeadPath + "skill/";
    std::string SkillJsonListDataName = "skilllist";
    std::string SkillJsonFolderName = "allskill/";
    // Skill folders begin with "all" and card folders with "card", so neither can be formed from
    // the other by swapping the kind.
    std::string SkillJsonAppendEffectFolderName = "allskillappendeffect/";
    std::string SkillLanguageJsonListDataName = "skillwordlist";

    // Tutorial hints
    std::string EducationHintJsonPath = JsonResourceHeadPath + "educationhint/";
    std::string EducationHintListDataName = "educationhintlist";
    std::string EducationHintLanguageJsonListDataName = "educationhintwordlist";

    // Stages
    std::string StageJsonPath = JsonResourceHeadPath + "stage/";
    std::string StageJsonListDataName = "stagelist";
    std::string StageJsonDefaultDeckFolderName = "defaultdeck/";
    std::string StageJsonSetBoardFolderName = "setboard/";
    std::string StageJsonSetFieldFolderName = "setfield/";
    std::string StageJsonSetGraveyardFolderName = "setgraveyard/";
    std::string StageJsonSetHintFolderName = "sethint/";
    // Equal to the field above, but meant for the language folder: after StageJsonPath the path
    // ends in "stage/sethint/", after StageLanguageJsonPath and with "cn" in
    // "stage/language/cn/sethint/".
    std::string StageLanguageJsonSetHintFolderName = "sethint/";

    // Fields
    std::string FieldJsonPath = JsonResourceHeadPath + "field/";
    std::string FieldJsonListDataName = "fieldlist";
    std::string FieldJsonFolderName = "allfield/";
    std::string FieldJsonAppendEffectFolderName = "allfieldappendeffect/";
    std::string FieldLanguageJsonListDataName = "fieldwordlist";

    // UI texts
    std::string UILanguageJsonListDataName = "uilist";

    // Story tables, and the offline copies of server answers
    std::string TamrelProjectJsonPath = JsonResourceHeadPath + "tamrelproject/";
    // A tail in spite of its name: it has no head and needs TamrelProjectJsonPath in front, unlike
    // the fields ending in "JsonPath".
    std::string ChapterConversationFolderPath = "chapterconversation/";
    std::string ChapterSectionJsonDataName = "chaptersection";
    std::string CharacterSetJsonDataName = "characterset";
    // A table of its own beside "chaptersection", not a folder in front of it.
    std::string FrontChapterSectionJsonDataName = "frontchaptersection";
    std::string UserEditDeckJsonDataName = "usereditdeck";
    std::string RaidUnitJsonDataName = "raid_unit";
    std::string CharacterDataJsonDataName = "characterdata";
    std::string ConversationJsonDataName = "conversation";
    std::string EffectWordJsonDataName = "effectword";
    std::string StoryDataJsonDataName = "storydata";
    // The underscore sits elsewhere than in "raid_unit", so this name is not that one with "_word"
    // added.
    std::string RaidUnitWordJsonDataName = "raidunit_word";
    // Another tail without a head. After TamrelProjectJsonPath, and followed by "getallcard", the
    // path ends in "tamrelproject/server/getallcard".
    std::string TamrelServerApiJsonFolderPath = "server/";
    std::string ServerAPIGetAllCardJsonDataName = "getallcard";
    std::string ServerAPIGetMyAllCardJsonDataName = "getmyallcard";
    std::string ServerAPIGetMyDeckJsonDataName = "getmydeck";
    std::string ServerAPIGetMyDeckArrayJsonDataName = "getmydeckarray";
    std::string ServerAPIIndexHomeJsonDataName = "indexhome";
    std::string ServerAPIMapChapterJsonDataName = "mapchapter";
    std::string ServerAPIMissionListJsonDataName = "missionlist";
    std::string ServerAPITitleInfoJsonDataName = "titleinfo";
    std::string ServerAPIRaidListJsonDataName = "raidlist";
    // The values from here to "system_post" contain an underscore that the field names lack, so a
    // value cannot be derived from its field's name.
    std::string ServerAPIStoreBuyCardJsonDataName = "store_buycard";
    std::string ServerAPIStoreGetPackageJsonDataName = "store_getpackage";
    std::string ServerAPIBattleMydataListJsonDataName = "battle_mydata";
    std::string ServerAPIBattleRewardListJsonDataName = "battle_reward";
    std::string ServerAPISystemPostJsonDataName = "system_post";
    std::string ServerAPINewsJsonDataName = "news";

    // Lists of resource ids
    std::string ResourceJsonPath = JsonResourceHeadPath + "resource/";
    std::string AudioBGMResourceJsonListDataName = "audiobgmresourcelist";
    std::string AudioSoundResourceJsonListDataName = "audiosoundresourcelist";
    std::string AudioStoryResourceJsonListDataName = "audiostoryresourcelist";
    std::string BackGroundImgResourceJsonListDataName = "backgroundimgresourcelist";
    // The value contains "resource" although the field's name does not; the same holds for the
    // five-star list below.
    std::string BackGroundMatJsonListDataName = "backgroundmatresourcelist";
    std::string CardFiveStarJsonListDataName = "cardfivestarresourcelist";
    std::string CardImgResourceJsonListDataName = "cardimgresourcelist";
    std::string CharacterHeadResourceJsonListDataName = "characterheadresourcelist";
    std::string CharacterMapCirclePrefabResourceJsonListDataName = "charactermapcircleprefabresourcelist";
    std::string CharacterSayHeadResourceJsonListDataName = "charactersayheadresourcelist";
    std::string CharacterSkeletonResourceJsonListDataName = "characterskeletonresourcelist";
    std::string FieldResourceJsonListDataName = "fieldresourcelist";
    std::string SkillResourceJsonListDataName = "skillresourcelist";
    std::string TagIconResourceJsonListDataName = "tagiconresourcelist";

    // Music
    std::string audioBGMAssetBundlPath = "audio/bgm/";
    // Audio and picture kinds have three parts: the start of a pack name, a folder and an
    // extension. An id follows the first, as "card/img/" and "c_001" give the pack
    // "card/img/c_001"; the folder and the extension enclose an asset's name.
    std::string audioBGMPath = OtherResourceHeadPath + "audio/bgm/";
    // Extensions include their dot. ResourcePack::Write stores names ending in ".wav", ".mp3" or
    // ".png" uncompressed and tests for lower case, so another spelling here would also change how
    // such assets are packed.
    std::string audioBGMExtensionFileName = ".wav";

    // Sound effects
    std::string audioSoundResourceAssetBundlPath = "audio/sound/";
    std::string audioSoundPath = OtherResourceHeadPath + "audio/sound/";
    std::string audioSoundExtensionFileName = ".wav";

    // Story speech
    std::string audioStoryResourceAssetBundlPath = "audio/story/";
    std::string audioStoryPath = OtherResourceHeadPath + "audio/story/";
    std::string audioStoryExtensionFileName = ".mp3";

    // Background pictures
    std::string BackGroundImageResourceAssetBundlPath = "background/img/";
    std::string BackGroundImagePath = OtherResourceHeadPath + "background/img/";
    std::string BackGroundImageExtensionFileName = ".png";

    // Background materials
    std::string BackGroundMaterialResourceAssetBundlPath = "background/mat/";
    std::string BackGroundMaterialPath = OtherResourceHeadPath + "background/mat/";
    // Not among the endings that ResourcePack::Write stores as they are, so materials are
    // deflated; so are the ".prefab" objects below.
    std::string BackGroundMaterialExtensionFileName = ".mat";

    // Five-star card art (six assets per card)
    std::string CardFiveStarResourceAssetBundlPath = "card/fivestar/";
    // Six folders share one start of a pack name, and the six extensions further down follow in
    // the same order: ".png" for this one, ".mat" for the next two, then ".prefab", ".png" and
    // ".mat". A folder and its extension must be changed together.
    std::string CardFiveStarImagePath = OtherResourceHeadPath + "card/fivestar/img/";
    std::string CardFiveStarCardMatPath = OtherResourceHeadPath + "card/fivestar/cardmat/";
    std::string CardFiveStarPieceMatPath = OtherResourceHeadPath + "card/fivestar/cardpiecemat/";
    // From here on the last folder repeats "fivestar" with an underscore, so the path ends in
    // "card/fivestar/fivestar_effect/".
    std::string FiveStarEffectPrefabPath = OtherResourceHeadPath + "card/fivestar/fivestar_effect/";
    std::string FiveStarPicPath = OtherResourceHeadPath + "card/fivestar/fivestar_pic/";
    std::string FiveStarSummonInMatPath = OtherResourceHeadPath + "card/fivestar/fivestar_summon_in/";
    std::string CardFiveStarImageExtensionFileName = ".png";
    std::string CardFiveStarCardMatExtensionFileName = ".mat";
    std::string CardFiveStarPieceMatExtensionFileName = ".mat";
    std::string FiveStarEffectPrefabExtensionFileName = ".prefab";
    std::string FiveStarPicImageExtensionFileName = ".png";
    std::string FiveStarSummonInMatExtensionFileName = ".mat";

    // Card pictures (card and board piece)
    std::string CardImageResourceAssetBundlPath = "card/img/";
    std::string CardImagePath = OtherResourceHeadPath + "card/img/cardimg/";
    // Lies beside the card folder under "card/img/", so one id can name both a card picture and a
    // piece picture without a clash.
    std::string PieceImagePath = OtherResourceHeadPath + "card/img/cardpieceimg/";
    std::string CardImageExtensionFileName = ".png";
    // Separate from the card extension although equal to it; changing one leaves the other.
    std::string PieceImageExtensionFileName = ".png";

    // Hero heads
    std::string CharacterHeadImageResourceAssetBundlPath = "character/headimg/";
    std::string CharacterHeadImagePath = OtherResourceHeadPath + "character/headimg/";
    std::string CharacterHeadImageExtensionFileName = ".png";

    // Story-map circles
    std::string CharacterMapCirclePrefabAssetBundlPath = "character/mapcircleprefab/";
    std::string CharacterMapCirclePrefabPath = OtherResourceHeadPath + "character/mapcircleprefab/";
    std::string CharacterMapCirclePrefabExtensionFileName = ".prefab";

    // Speaker heads
    std::string CharacterSayHeadImageResourceAssetBundlPath = "character/sayheadimg/";
    std::string CharacterSayHeadImagePath = OtherResourceHeadPath + "character/sayheadimg/";
    std::string CharacterSayHeadImageExtensionFileName = ".png";

    // Skeleton portraits
    std::string CharacterSkeletonPrefabResourceAssetBundlPath = "character/skeleton/";
    std::string CharacterSkeletonPrefabPath = OtherResourceHeadPath + "character/skeleton/";
    std::string CharacterSkeletonPrefabExtensionFileName = ".prefab";

    // Board fields
    std::string FieldPrefabResourceAssetBundlPath = "field/prefab/";
    // The folder is spelled with a capital P, the start of the pack name with a small one. Lookups
    // in a pack are exact, so one must not be derived from the other.
    std::string FieldPrefabPath = OtherResourceHeadPath + "field/Prefab/";
    std::string FieldPrefabExtensionFileName = ".prefab";

    // Skill pictures
    std::string SkillImageResourceAssetBundlPath = "skill/img/";
    std::string SkillImagePath = OtherResourceHeadPath + "skill/img/";
    std::string SkillImageExtensionFileName = ".png";

    // Tag icons
    std::string TagIconImageResourceAssetBundlPath = "tag/iconimg/";
    std::string TagIconImagePath = OtherResourceHeadPath + "tag/iconimg/";
    std::string TagIconImageExtensionFileName = ".png";

    // Deck pictures
    std::string DeckTextureAssetBundlPath = "deck/img/";
    std::string DeckTexturePath = OtherResourceHeadPath + "deck/img/";
    std::string DeckTextureExtensionFileName = ".png";

    // Effect textures, in a combined pack
    std::string EffectTextureAssetBundlPath = "relationalfile/alleffect";
    // The pack in front of this is a complete name without a closing slash, so no id is added to
    // it. The textures are told apart by their path inside the pack.
    std::string EffectTexturePath = CombineResourceHeadPath + "alleffect/effect_texture/";
    std::string EffectTextureExtensionFileName = ".png";

    // League badges, in a combined pack
    std::string BadgeTextureAssetBundlPath = "relationalfile/kyth_badge/";
    // Here the pack field ends in "/" and is only the start of a name, unlike the effect packs
    // before and after it.
    std::string BadgeTexturePath = CombineResourceHeadPath + "kyth_badge/";
    std::string BadgeTextureExtensionFileName = ".png";

    // Effect objects, in a combined pack
    std::string EffectResourceAssetBundlPath = "relationalfile/alleffect";
    // The parent of the "effect_texture/" folder above, and the pack is the same one. Objects and
    // textures differ by folder and extension, and renaming the pack means changing both pack
    // fields.
    std::string EffectPrefabPath = CombineResourceHeadPath + "alleffect/";
    std::string EffectPrefabExtensionFileName = ".prefab";
};
