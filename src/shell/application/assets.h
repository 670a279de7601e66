/*
 * Turns a kind of asset and an id into a typed asset. The Kind constants hold pointers to members
 * of ResourcesLoadPathManager and no strings, so the paths are read at each call and a changed
 * path takes effect at the next one. Find joins folder, id and pack name and leaves the choice
 * between built-in resources and packs to MySingleton::LoadFile, except for kinds without a pack.
 * Load is Find with a fault logged for an empty result.
 */
#pragma once

#include <string>

#include "data/resources_load_path_manager.h"
#include "shell/application/my_singleton.h"

// Assets by kind and id, from wherever they come at the moment: `Assets::CardImage.Load(card.PSID)`.
namespace Assets {

using Paths = ResourcesLoadPathManager;

// An aggregate of member pointers, so the constants below can be constexpr although the paths are
// known only at run time. T fixes the result: CardImage yields an Engine::Asset<Texture>.
template <class T>
struct Kind {
    // Joined to the id with nothing between them, so the path must bring its own separator.
    std::string Paths::*Folder;
    // Counts only when a pack is searched; built-in resources are found by folder and id alone.
    std::string Paths::*Extension;
    // A combined pack's name, or what precedes the id in a single pack's. Null for a kind that is always built in.
    std::string Paths::*Bundle = nullptr;
    // SingleResource means a pack for each id, Combined one pack for the whole kind. It also
    // decides which of MySingleton's two lists is searched.
    AssetBundleType Type = AssetBundleType::SingleResource;

    // Empty when there is none: for an id that may well name nothing, such as one from a server.
    Engine::Asset<T> Find(const std::string& id) const {
        const Paths& paths = Paths::Instance();
        // Returning here also keeps the null Bundle from being applied to `paths` below.
        if (!Bundle) return Engine::BuiltInResources().Find<T>(paths.*Folder + id);
        // For the id "hero_001" a single pack's name is the Bundle text followed by "hero_001"; a
        // combined pack's name is the Bundle text for every id.
        const std::string bundle = Type == AssetBundleType::Combined ? paths.*Bundle : paths.*Bundle + id;
        // Path and extension go separately: LoadFile joins them to check what the pack contains,
        // but finds the asset by the path alone.
        return MySingleton::Instance().LoadFile<T>(paths.*Folder + id, paths.*Extension, bundle, Type);
    }

    // The same for an asset that ought to exist: its absence is a fault.
    Engine::Asset<T> Load(const std::string& id) const {
        Engine::Asset<T> asset = Find(id);
        // A pack that is not loaded and a pack that lacks the file look alike here. The error that
        // MySingleton::SourceOf logs for an unknown pack name tells them apart.
        if (!asset) Log::Fault("no asset \"{}{}\"", Paths::Instance().*Folder, id);
        return asset;
    }
};

inline constexpr Kind<AudioClip> Music{&Paths::audioBGMPath, &Paths::audioBGMExtensionFileName,
                                       &Paths::audioBGMAssetBundlPath};
// The id is used as given. MySingleton::LoadSound puts it in lower case first, so code that comes
// here directly has to do the same.
inline constexpr Kind<AudioClip> Sound{&Paths::audioSoundPath, &Paths::audioSoundExtensionFileName,
                                       &Paths::audioSoundResourceAssetBundlPath};
inline constexpr Kind<AudioClip> Speech{&Paths::audioStoryPath, &Paths::audioStoryExtensionFileName,
                                        &Paths::audioStoryResourceAssetBundlPath};
// Image and material of a background are looked up independently, each with its own folder and
// pack field, so one may be found without the other.
inline constexpr Kind<Texture> BackgroundImage{&Paths::BackGroundImagePath, &Paths::BackGroundImageExtensionFileName,
                                               &Paths::BackGroundImageResourceAssetBundlPath};
inline constexpr Kind<Material> BackgroundMaterial{&Paths::BackGroundMaterialPath,
                                                   &Paths::BackGroundMaterialExtensionFileName,
                                                   &Paths::BackGroundMaterialResourceAssetBundlPath};
inline constexpr Kind<Texture> CardImage{&Paths::CardImagePath, &Paths::CardImageExtensionFileName,
                                         &Paths::CardImageResourceAssetBundlPath};
// Shares the pack field of CardImage: for one id both come from the same pack, told apart by
// folder and extension.
inline constexpr Kind<Texture> PieceImage{&Paths::PieceImagePath, &Paths::PieceImageExtensionFileName,
                                          &Paths::CardImageResourceAssetBundlPath};
// This and the next four kinds share one pack field. For one id they all need the same pack, so if
// it is not loaded, none of the five is found while packs are in use.
inline constexpr Kind<Texture> FiveStarImage{&Paths::CardFiveStarImagePath, &Paths::CardFiveStarImageExtensionFileName,
                                             &Paths::CardFiveStarResourceAssetBundlPath};
inline constexpr Kind<Material> FiveStarCardMaterial{&Paths::CardFiveStarCardMatPath,
                                                     &Paths::CardFiveStarCardMatExtensionFileName,
                                                     &Paths::CardFiveStarResourceAssetBundlPath};
inline constexpr Kind<Material> FiveStarPieceMaterial{&Paths::CardFiveStarPieceMatPath,
                                                      &Paths::CardFiveStarPieceMatExtensionFileName,
                                                      &Paths::CardFiveStarResourceAssetBundlPath};
// A prefab may name further assets; those that its pack lacks come from the AssetBundle's
// fallback.
inline constexpr Kind<Object> FiveStarEffect{&Paths::FiveStarEffectPrefabPath,
                                             &Paths::FiveStarEffectPrefabExtensionFileName,
                                             &Paths::CardFiveStarResourceAssetBundlPath};
inline constexpr Kind<Material> FiveStarSummonMaterial{&Paths::FiveStarSummonInMatPath,
                                                       &Paths::FiveStarSummonInMatExtensionFileName,
                                                       &Paths::CardFiveStarResourceAssetBundlPath};
// Separate from SpeakerHead in folder and pack, so an id that has one of the two heads need not
// have the other.
inline constexpr Kind<Texture> HeroHead{&Paths::CharacterHeadImagePath, &Paths::CharacterHeadImageExtensionFileName,
                                        &Paths::CharacterHeadImageResourceAssetBundlPath};
inline constexpr Kind<Texture> SpeakerHead{&Paths::CharacterSayHeadImagePath,
                                           &Paths::CharacterSayHeadImageExtensionFileName,
                                           &Paths::CharacterSayHeadImageResourceAssetBundlPath};
inline constexpr Kind<Object> MapCircle{&Paths::CharacterMapCirclePrefabPath,
                                        &Paths::CharacterMapCirclePrefabExtensionFileName,
                                        &Paths::CharacterMapCirclePrefabAssetBundlPath};
inline constexpr Kind<Object> Character{&Paths::CharacterSkeletonPrefabPath,
                                        &Paths::CharacterSkeletonPrefabExtensionFileName,
                                        &Paths::CharacterSkeletonPrefabResourceAssetBundlPath};
inline constexpr Kind<Object> Field{&Paths::FieldPrefabPath, &Paths::FieldPrefabExtensionFileName,
                                    &Paths::FieldPrefabResourceAssetBundlPath};
// Uses the default type, so each skill id needs a loaded pack of its own while packs are in use.
inline constexpr Kind<Texture> SkillImage{&Paths::SkillImagePath, &Paths::SkillImageExtensionFileName,
                                          &Paths::SkillImageResourceAssetBundlPath};
inline constexpr Kind<Texture> TagIcon{&Paths::TagIconImagePath, &Paths::TagIconImageExtensionFileName,
                                       &Paths::TagIconImageResourceAssetBundlPath};

// Combined must be stated: with the default type the id would be appended to the pack's name, and
// the single packs would be searched.
inline constexpr Kind<Texture> EffectTexture{&Paths::EffectTexturePath, &Paths::EffectTextureExtensionFileName,
                                             &Paths::EffectTextureAssetBundlPath, AssetBundleType::Combined};
// While packs are in use, effects are found only once CombineAssetBundle holds the pack of this
// name.
inline constexpr Kind<Object> Effect{&Paths::EffectPrefabPath, &Paths::EffectPrefabExtensionFileName,
                                     &Paths::EffectResourceAssetBundlPath, AssetBundleType::Combined};

// No pack that the game downloads bears these kinds' names.
inline constexpr Kind<Texture> DeckImage{&Paths::DeckTexturePath, &Paths::DeckTextureExtensionFileName};
// IsAssetBundleOpen makes no difference to a kind without a pack, since Find returns before it
// asks MySingleton.
inline constexpr Kind<Texture> Badge{&Paths::BadgeTexturePath, &Paths::BadgeTextureExtensionFileName};

}  // namespace Assets
