// What the effects take from the shell: assets, sounds and the speed factor.
#include "shell/game.h"
#include "visual_effects/effect_support.h"

namespace Effect {
namespace {

constexpr std::string_view kNotFound = "Not Found Effect Prefab: ";

template <class T>
Engine::Asset<T> LoadOrReport(const Assets::Kind<T>& kind, const std::string& id,
                              ReportAs report = ReportAs::FolderAndId) {
    const Engine::Asset<T> asset = kind.Find(id);
    if (!asset)
        Log::Fault("{}{}{}", kNotFound, report == ReportAs::Id ? "" : Assets::Paths::Instance().*kind.Folder, id);
    return asset;
}

}  // namespace

float Scaled(float seconds) { return seconds * SpeedManager::GameEffectSpeed; }

Ref<Object> LoadPrefab(const std::string& id, ReportAs report) { return LoadOrReport(Assets::Effect, id, report); }

void ApplyTypeTexture(Graphic& graphic, const std::vector<std::string>& ids, int type) {
    const std::string* id = EntryAt(ids, type);
    // A type beyond the list is no fault: a creature's attack value is one, and has no upper limit.
    if (!id) return Log::Error("{}{}", kNotFound, Assets::Paths::Instance().EffectTexturePath);
    if (const TexturePtr texture = LoadOrReport(Assets::EffectTexture, *id))
        graphic.OwnMaterial()->SetMainTexture(texture);
}

Ref<Object> LoadFiveStarPrefab(const std::string& id) { return LoadOrReport(Assets::FiveStarEffect, id); }

MaterialPtr LoadFiveStarFigure(const std::string& id) { return LoadOrReport(Assets::FiveStarSummonMaterial, id); }

TexturePtr LoadFiveStarSprite(const std::string& id) {
    const TexturePtr sprite = Assets::FiveStarImage.Find(id);
    if (!sprite) Log::Info("{}{}{}", kNotFound, Assets::Paths::Instance().CardFiveStarImagePath, id);
    return sprite;
}

void PlaySound(const std::string& sound_id) { ::PlaySound(sound_id); }

}  // namespace Effect
