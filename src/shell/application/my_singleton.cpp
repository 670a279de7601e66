/*
 * Holds the state that screens share and decides where an asset is read from. Stored choices are
 * fetched from PlayerPrefsManager when first needed and written through at each change. The
 * reachable chapter follows from the easy progress in ApplicationManager's Config, and during
 * practice ChapterID puts it in place of any chapter that was set. Lookups by kind go through
 * Assets and come back by LoadFile to SourceOf, which picks the built-in resources or a pack.
 */
#include "shell/application/my_singleton.h"

#include "core/text.h"
#include "data/api/server_settings.h"
#include "shell/application/application_manager.h"
#include "shell/application/asset_bundle.h"
#include "shell/application/assets.h"
#include "shell/application/player_prefs_manager.h"

namespace {

constexpr int kLastPractiseOrder = 2;
constexpr int kFrameRate = 60;
// The position is the difficulty's number, so a new order would change the stage ids: 1 gives
// "_n".
constexpr std::array kDifficultySuffixes{"_e", "_n", "_h", ""};

Ref<MySingleton> instance;

// The reference points into Config, which a change of language replaces, so it should not be kept
// beyond the call.
const JsonCollection::DegreeClass& EasyProgress() { return AppConfig().ServerChapterSection.chapter_section.easy; }

void ApplyStartUpSettings() {
    Log::Info("螢幕寬度:{} 螢幕高度: {}", Engine::Screen::Size().x, Engine::Screen::Size().y);
    Engine::Host().FrameRate = kFrameRate;
    Log::Info("設定FPS為:{}", Engine::Host().FrameRate);
    Log::Info("關閉多點觸控功能");  // the engine has one pointer to begin with
    Log::Info(std::string(48, '*'));
    Log::Info("初始化結束");
}

}  // namespace

MySingleton& MySingleton::Instance() {
    if (!instance) Log::Warning("No singleton exists! Creating new MySingleton.");
    return Engine::PersistentSingleton(instance, "MySingleton");
}

void MySingleton::OnWake() {
    if (instance && instance != this) {
        Log::Warning("A singleton already exists! Destroying new MySingleton.");
        // Removes only this component; the object it sits on stays, unlike in
        // ApplicationManager::OnWake.
        return DestroyComponent();
    }
    instance = this;
    const ServerSettings servers = ServerSettings::Load(Engine::Options().HomeFolder);
    GameServerIP = servers.GameServerIP;
    ApiServerIP = servers.ApiServerIP;
    AssetBundlePath = ResourcesLoadPathManager::Instance().AssetBundlePath = servers.AssetBundlePath;
    ApplyStartUpSettings();
    Owner().MakePersistent();
}

void MySingleton::Set_user_gold(int gold) {
    // Stored before the event, so that listeners who read user_gold() see the new amount. The
    // event is raised even when the amount is unchanged.
    user_gold_ = gold;
    DataChangeEvent();
}

void MySingleton::Set_user_diamond(int diamonds) {
    user_diamond_ = diamonds;
    DataChangeEvent();
}

const std::array<int, 7>& MySingleton::CardinDeckMaxCountForRarity() { return KythCore::kCardinDeckMaxCountForRarity; }

int MySingleton::RememberDifficult() {
    // 0 stands for "not read yet"; a stored 0 is simply read again at each call.
    if (remember_difficult_ == 0) remember_difficult_ = PlayerPrefsManager::Get_application_difficult_guid();
    return remember_difficult_;
}

void MySingleton::SetRememberDifficult(int difficulty) {
    remember_difficult_ = difficulty;
    PlayerPrefsManager::Set_application_difficult_guid(difficulty);
}

float MySingleton::GameSpeed() {
    if (game_speed_ == 0) game_speed_ = PlayerPrefsManager::Get_user_game_speed_guid();
    // No stored speed, or a stored 0, becomes 1. That 1 stays in memory and is not written to the
    // preferences.
    if (game_speed_ == 0) game_speed_ = 1;
    return game_speed_;
}

void MySingleton::SetGameSpeed(float speed) {
    game_speed_ = speed;
    PlayerPrefsManager::Set_user_game_speed_guid(speed);
}

// A next_order of 2 is still practice; 3 is past it.
bool MySingleton::PractiseOver() const { return EasyProgress().next_order > kLastPractiseOrder; }

// When GetOrder finds nothing for next_order, the last section of the last chapter that has any is
// taken, and "chapter0.1" if there are none.
std::string MySingleton::MaxNowChapterID() const {
    const JsonCollection::DegreeClass& easy = EasyProgress();
    if (const auto* next = easy.GetOrder(easy.next_order)) return next->chapter_id;
    std::string last_listed = "chapter0.1";
    for (const auto& chapter : easy.chapter_section_array) {
        // Empty chapters are skipped because back() needs at least one element.
        if (!chapter.empty()) last_listed = chapter.back().chapter_id;
    }
    return last_listed;
}

std::string MySingleton::ChapterID() {
    if (chapter_id_.empty()) chapter_id_ = MaxNowChapterID();
    if (!PractiseOver()) {
        chapter_difficulty_id_ = 0;
        chapter_id_ = MaxNowChapterID();
        // A chapter that the table lacks leaves both heroes as they were.
        if (const auto* section = AppConfig().ChapterSection.GetTrget(chapter_id_)) {
            BossID = section->BossID;
            ProtagonistID = section->ProtagonistID;
        }
    }
    Log::Error("Get chapterID: {}", chapter_id_);
    return chapter_id_;
}

// With practice over and difficulty 1, "chapter0.1" becomes "chapter0.1_n". A difficulty outside
// the table is logged and the plain chapter id returned.
std::string MySingleton::FullChapterID() {
    const std::string chapter = ChapterID();  // first: it may change the difficulty
    if (chapter_difficulty_id_ >= 0 && chapter_difficulty_id_ < std::ssize(kDifficultySuffixes)) {
        return chapter + kDifficultySuffixes[chapter_difficulty_id_];
    }
    Log::Error("ChapterDifficultyID 有額外的參數");
    return chapter;
}

// Null means that the pack is not loaded or lacks the file, and LoadFile then returns an empty
// asset. Built-in resources are not tried in its place.
Engine::Resources* MySingleton::SourceOf(const std::string& file, const std::string& bundle_name,
                                         AssetBundleType type) const {
    if (!IsAssetBundleOpen) return &Engine::BuiltInResources();

    const std::string asset_name = AssetBundle::NameInPack(file);
    Log::Info("_assetbundleName: {}", bundle_name);
    Log::Info("name: {}", asset_name);
    for (const auto& bundle : type == AssetBundleType::Combined ? CombineAssetBundle : SingleResourceAssetBundle) {
        // The first pack with the name decides. Contains is asked here because the pack's Assets
        // have a fallback, which could otherwise hide a missing file.
        if (bundle->Pack->Name() == bundle_name) return bundle->Pack->Contains(asset_name) ? &bundle->Assets : nullptr;
    }
    Log::Error("_assetbundleName not found: {}", bundle_name);
    return nullptr;
}

// "Click" is looked up as "click". Find, not Load, so an unknown id gives an empty clip without a
// fault.
AudioClipPtr MySingleton::LoadSound(std::string_view id) const { return Assets::Sound.Find(Kyth::ToLower(id)); }
AudioClipPtr MySingleton::LoadBMG(const std::string& name) const { return Assets::Music.Find(name); }
AudioClipPtr MySingleton::LoadStory(const std::string& chapter_id) const { return Assets::Speech.Find(chapter_id); }
