#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/client/server_answers.h"
#include "data/game_mode.h"
#include "data/packs/pack_manifest.h"
#include "engine/prelude.h"

class AssetBundle;

enum class AssetBundleType { SingleResource = 0, Combined = 1 };

// The user state: who is signed in, and what one screen leaves for the next. It also loads assets, from the built-in
// resources or from the downloaded packs.
class MySingleton : public Component {
public:
    static MySingleton& Instance();

    bool IsNetAPIOfflineMode = true;  // until the API connection first opens
    std::string GameServerIP;
    std::string ApiServerIP;

    // ---- The player

    std::string user_guid;
    std::string user_id;
    std::string user_remember_guid;
    std::optional<std::string> user_name;
    std::string user_token_id;
    int user_is_device_binding = 0;
    int user_deck_nowCount = 0;
    int user_deck_limitCount = 0;
    double FreeCoinConutDown = 86400;  // seconds; goes on below zero

    int user_gold() const { return user_gold_; }
    void Set_user_gold(int gold);
    int user_diamond() const { return user_diamond_; }
    void Set_user_diamond(int diamonds);
    Event<> DataChangeEvent;  // gold or diamonds were written
    void DataChangeEventStart() const { DataChangeEvent(); }

    static const std::array<int, 7>& CardinDeckMaxCountForRarity();

    // ---- Stored choices

    int RememberDifficult();
    void SetRememberDifficult(int difficulty);
    float GameSpeed();
    void SetGameSpeed(float speed);

    // ---- The story

    bool FirstRun = true;  // the start scene begins with the logo
    bool ContinuNextStage = false;
    std::string ChapterConversationChapterID;
    std::string BossID = "hero_001";
    std::string ProtagonistID = "hero_012";
    int Chapter = 0;
    int Section = 0;

    bool PractiseOver() const;
    // The furthest chapter that the player can reach.
    std::string MaxNowChapterID() const;
    // During practice the chapter cannot be chosen: reading it then sets chapter, difficulty and both heroes.
    std::string ChapterID();
    void SetChapterID(std::string id) { chapter_id_ = std::move(id); }
    // 0 easy, 1 normal, 2 difficult, 3 arena. Always 0 during practice.
    int ChapterDifficultyID() const { return chapter_difficulty_id_; }
    void SetChapterDifficultyID(int difficulty) { chapter_difficulty_id_ = PractiseOver() ? difficulty : 0; }
    // The stage's id: the chapter's, with the difficulty's suffix.
    std::string FullChapterID();

    // ---- The next match, and the last

    ::GameMode GameMode = ::GameMode::JourneyMode;
    std::optional<JsonCollection::GetMyDeckClass> SelDeck;  // opened in the viewer or the editor
    std::string UserSelectDeck = "0";
    std::string UserSelectHero = "hero_012";
    bool AfterGame = false;  // a won story battle goes on to its conversation
    int WhoWinTheGame = 0;   // a seat

    // ---- Assets. Screens go through shell/application/assets.h.

    bool IsAssetBundleOpen = false;  // tables and assets come from the packs below
    std::string AssetBundlePath;
    std::shared_ptr<AssetBundle> JsonAssetBundle;
    using AssetBundles = std::vector<std::shared_ptr<AssetBundle>>;
    AssetBundles CombineAssetBundle;
    AssetBundles SingleResourceAssetBundle;
    ::AssetBundleLoadDataCollection AssetBundleLoadDataCollection;  // the manifest

    // The phases of downloading, in their order. Each does nothing while it runs, or once its packs are there.
    void DownloadJsonAssetBundle();
    void DownloadCombineResourceAssetBundle();
    void DownloadSingleResourceAssetBundle();
    bool IsJsonAssetBundleStartDownload = false;
    bool IsCombineAssetBundleStartDownload = false;
    bool IsSingleResourceAssetBundleStartDownload = false;

    // Empty when there is no such asset. Only `path` counts while packs are not in use.
    template <class T>
    Engine::Asset<T> LoadFile(const std::string& path, const std::string& extension, const std::string& bundle_name,
                              AssetBundleType bundle_type) const {
        Engine::Resources* source = SourceOf(path + extension, bundle_name, bundle_type);
        return source ? source->Find<T>(path) : nullptr;
    }
    AudioClipPtr LoadSound(std::string_view id) const;
    AudioClipPtr LoadBMG(const std::string& name) const;
    AudioClipPtr LoadStory(const std::string& chapter_id) const;

protected:
    void OnWake() override;
    void OnUpdate() override { FreeCoinConutDown -= Time::Delta(); }

private:
    void LoadJsonAssetBundle(const AssetBundles& bundles);
    void LoadCombineAssetBundle(const AssetBundles& bundles);
    void LoadSingleResourceAssetBundle(const AssetBundles& bundles);
    Engine::Resources* SourceOf(const std::string& file, const std::string& bundle_name, AssetBundleType type) const;

    int user_gold_ = 0;
    int user_diamond_ = 0;
    int remember_difficult_ = 0;
    float game_speed_ = 0;
    std::string chapter_id_;
    int chapter_difficulty_id_ = 0;
};
