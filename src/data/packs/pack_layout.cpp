/*
 * Lists the kinds of asset that are packed one pack per id, and ties each kind's id list to its
 * pack folder and to the resource folders that go into the pack. All names come from the path
 * manager passed in, so builder and client agree as long as they use equal paths.
 */
#include "data/packs/pack_layout.h"

namespace PackLayout {

std::vector<SingleResourceKind> SingleResourceKinds(const ResourcesLoadPathManager& paths) {
    const ResourcesLoadPathManager& p = paths;
    // The order of the rows is the order of downloading. A row with several folders puts several
    // resources into one pack: an id of the five-star list stands for six, and one of the card
    // image list for two.
    std::vector<SingleResourceKind> kinds = {
        {p.AudioBGMResourceJsonListDataName, p.audioBGMAssetBundlPath, {p.audioBGMPath}},
        {p.AudioSoundResourceJsonListDataName, p.audioSoundResourceAssetBundlPath, {p.audioSoundPath}},
        {p.AudioStoryResourceJsonListDataName, p.audioStoryResourceAssetBundlPath, {p.audioStoryPath}},
        {p.BackGroundImgResourceJsonListDataName, p.BackGroundImageResourceAssetBundlPath, {p.BackGroundImagePath}},
        {p.BackGroundMatJsonListDataName, p.BackGroundMaterialResourceAssetBundlPath, {p.BackGroundMaterialPath}},
        {p.CardFiveStarJsonListDataName,
         p.CardFiveStarResourceAssetBundlPath,
         {p.CardFiveStarImagePath, p.CardFiveStarCardMatPath, p.CardFiveStarPieceMatPath, p.FiveStarEffectPrefabPath,
          p.FiveStarPicPath, p.FiveStarSummonInMatPath}},
        {p.CardImgResourceJsonListDataName, p.CardImageResourceAssetBundlPath, {p.CardImagePath, p.PieceImagePath}},
        {p.CharacterHeadResourceJsonListDataName,
         p.CharacterHeadImageResourceAssetBundlPath,
         {p.CharacterHeadImagePath}},
        {p.CharacterMapCirclePrefabResourceJsonListDataName,
         p.CharacterMapCirclePrefabAssetBundlPath,
         {p.CharacterMapCirclePrefabPath}},
        {p.CharacterSayHeadResourceJsonListDataName,
         p.CharacterSayHeadImageResourceAssetBundlPath,
         {p.CharacterSayHeadImagePath}},
        {p.CharacterSkeletonResourceJsonListDataName,
         p.CharacterSkeletonPrefabResourceAssetBundlPath,
         {p.CharacterSkeletonPrefabPath}},
        {p.FieldResourceJsonListDataName, p.FieldPrefabResourceAssetBundlPath, {p.FieldPrefabPath}},
        {p.SkillResourceJsonListDataName, p.SkillImageResourceAssetBundlPath, {p.SkillImagePath}},
        {p.TagIconResourceJsonListDataName, p.TagIconImageResourceAssetBundlPath, {p.TagIconImagePath}},
    };
    // The rows hold bare list names, and the table folder is put in front here, once for each.
    // Pack and resource folders get no such prefix.
    for (SingleResourceKind& kind : kinds) kind.IdList.insert(0, paths.ResourceJsonPath);
    return kinds;
}

}  // namespace PackLayout
