/*
 * Keeps the client tables in step with the chosen language and queues the tutorial hints of loaded
 * scenes. Waking gives GameManager its source of table files and then loads the client tables; a
 * change of language repeats that loading before it tells GameManager. Both sets of tables read
 * through GameTableSource, which looks at MySingleton's pack state at each call, so packs opened
 * later count from the next read on.
 */
#include "shell/application/application_manager.h"

#include "shell/application/asset_bundle.h"
#include "shell/application/my_singleton.h"
#include "shell/application/player_prefs_manager.h"
#include "story/hints/area_description_ctrl.h"

namespace {

using KythServer::KythGameManager::GameManager;

constexpr char kDefaultLanguage[] = "cn";

Ref<ApplicationManager> instance;

// The engine's built-in resources, or the table pack of the user state.
class GameTableSource : public KythServer::KythGameManager::TableSource {
public:
    std::optional<std::string> ReadBuiltIn(const std::string& path) const override {
        return Engine::BuiltInResources().ReadFile(path + ".json");
    }
    bool IsAssetBundleOpen() const override { return MySingleton::Instance().IsAssetBundleOpen; }
    bool IsJsonPackLoaded() const override { return MySingleton::Instance().JsonAssetBundle != nullptr; }
    std::optional<std::string> ReadFromJsonPack(const std::string& name) const override {
        // JsonAssetBundle is used unchecked, so IsJsonPackLoaded must hold before this is called.
        return MySingleton::Instance().JsonAssetBundle->Pack->Read(name);
    }
};

// Probes for one file, the list of UI tables, through a local set of paths and not the shared one.
// Only built-in resources are asked, so a language that exists just in a downloaded pack does not
// count.
bool HasTables(const std::string& language) {
    const ResourcesLoadPathManager paths(language);
    return GameTableSource().ReadBuiltIn(paths.UILanguageJsonPath + paths.UILanguageJsonListDataName).has_value();
}

std::string UsableLanguage(const std::string& code) {
    if (!code.empty() && HasTables(code)) return code;
    Log::Error("暫時隱藏語言設定");
    return kDefaultLanguage;
}

// Codes other than these two, get the Japanese region, so a new Chinese variant needs a line of
// its own.
Engine::FontRegion FontRegionOf(std::string_view language) {
    if (language == "cn") return Engine::FontRegion::SimplifiedChinese;
    if (language == "cht") return Engine::FontRegion::TraditionalChinese;
    return Engine::FontRegion::Japanese;
}

}  // namespace

ApplicationManager& ApplicationManager::Instance() {
    return Engine::PersistentSingleton(instance, "ApplicationManager");
}

void ApplicationManager::OnWake() {
    // A second copy leaves before it touches GameManager or the tables, so those in use survive.
    if (instance && instance != this) return Owner().Destroy();
    instance = this;
    Owner().MakePersistent();
    player_task_quest_ = Owner().Add<ClientCore::TaskQuestClass>();
    GameManager::Reset(std::make_shared<GameTableSource>());
    LoadClientTables();
}

void ApplicationManager::OnEnable() {
    // A surplus copy must not subscribe: its player_task_quest_ was never set, and EductionHint
    // uses it.
    if (instance != this) return;
    Scenes::OnActiveChanged().Add(this, [this](const std::string& scene) { NowActiveScene = scene; });
    Scenes::OnLoaded().Add(this, [this](const std::string& scene) { EductionHint(scene); });
}

void ApplicationManager::OnDisable() {
    Scenes::OnActiveChanged().Remove(this);
    Scenes::OnLoaded().Remove(this);
}

// Reads, in spite of its name. The stored code is checked once and the result, which is never
// empty, stays in language_.
const std::string& ApplicationManager::Set_Language() {
    if (language_.empty()) language_ = UsableLanguage(PlayerPrefsManager::Get_application_language_guid());
    return language_;
}

// The preference keeps the code as given while language_ holds the usable one: "xx" without tables
// is stored as "xx" but plays as "cn".
void ApplicationManager::Set_Language(const std::string& code) {
    PlayerPrefsManager::Set_application_language_guid(code);
    language_ = UsableLanguage(code);
    MySingleton::Instance().FirstRun = true;
    LanguageChange();
}

void ApplicationManager::LanguageChange() {
    LoadClientTables();
    GameManager::Instance().LanguageChange();
}

void ApplicationManager::LoadClientTables() {
    ResourcesLoadPathManager& paths = ResourcesLoadPathManager::Instance();
    // Must come first: the call fills language_, which the next line reads directly, and sets the
    // paths that the new configuration is given.
    paths.LanguageChange(Set_Language());
    Engine::Fonts::SetRegion(FontRegionOf(language_));
    Config = std::make_shared<ApplicationConfiguration>(std::make_shared<GameTableSource>(), paths);
    Config->LoadGameConfigurationAtRuntime();
}

void ApplicationManager::LoadChapterConversation() {
    MySingleton& user = MySingleton::Instance();
    // Unset only when the game was started at this scene.
    if (user.ChapterConversationChapterID.empty()) user.ChapterConversationChapterID = user.MaxNowChapterID();
    Config->ReLoadChapterConversation(user.ChapterConversationChapterID, user.AfterGame);
}

void ApplicationManager::EductionHint(const std::string& scene) {
    for (const KythCore::EducationHintContent& hint : Config->EducationHintCollection.EducationHintList) {
        if (hint.Scene != scene) continue;
        const auto task = std::make_shared<ClientCore::TaskClass>();
        // The hint is copied, as the task may run after a change of language has replaced Config.
        // The task ends when ShowHint calls back, not when this action returns.
        player_task_quest_->CreatTask(task, "EductionHint", [hint, task] {
            AreaDescriptionManager::Instance().ShowHint(hint, [task] { task->IsFinish = true; });
        });
    }
}
