#pragma once

#include <memory>
#include <string>

#include "data/client/application_configuration.h"
#include "engine/prelude.h"
#include "shell/task_quest_class.h"

// The application: it owns the client tables and the language, and shows the tutorial hints of every scene that loads.
class ApplicationManager : public Component {
public:
    static ApplicationManager& Instance();

    static constexpr int Version = 151;

    std::shared_ptr<ApplicationConfiguration> Config;  // replaced by a change of language
    std::string NowActiveScene;

    // The language code. One that has no tables reads as "cn".
    const std::string& Set_Language();
    // Stores the code and reloads all tables.
    void Set_Language(const std::string& code);
    void LanguageChange();

    // Loads the script that the user state names into Config.
    void LoadChapterConversation();
    // Queues the hints that are bound to the scene.
    void EductionHint(const std::string& scene);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadClientTables();

    Ref<ClientCore::TaskQuestClass> player_task_quest_;
    std::string language_;
};

// The client tables in use. Not to be kept: a change of language replaces them.
inline ApplicationConfiguration& AppConfig() { return *ApplicationManager::Instance().Config; }

// The battle tables in use; likewise.
inline KythServer::KythGameManager::GameConfigurationEngine& BattleConfig() {
    ApplicationManager::Instance();  // says where they come from, and in which language
    return *KythServer::KythGameManager::GameManager::Instance().Config;
}
