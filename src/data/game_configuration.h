#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/json.h"
#include "data/resources_load_path_manager.h"
#include "data/table_source.h"
#include "data/tables/card_records.h"
#include "data/tables/player_records.h"
#include "data/tables/stage_records.h"
#include "effect_engine/effect_script.h"

namespace KythServer::KythGameManager {

// The battle tables in one language, and the steps that load them. A subclass says how a file is read.
// A load throws at the first file that is missing or malformed; the tables read before it hold their new contents.
class GameConfiguration {
public:
    explicit GameConfiguration(ResourcesLoadPathManager paths) : Paths(std::move(paths)) {}
    virtual ~GameConfiguration() = default;

    const ResourcesLoadPathManager Paths;

    KythCore::CardDataCollection CardDataCollection;
    KythCore::CardLanguageCollection CardLanguageCollection;
    KythCore::CardRacialLanguageCollection CardRacialLanguageCollection;
    KythCore::CardCollection CardCollection;
    KythCore::HeroCollection HeroCollection;
    KythCore::SkillCollection SkillCollection;
    KythCore::UserDeckCollection UserDeck;  // the built-in decks, offered offline
    KythCore::GameProperty GameProperty;
    KythCore::StageCollection StageCollection;
    KythCore::FieldCollection FieldCollection;

    ServerEffectParser::EffectCollection EffectCollection;  // of cards
    ServerEffectParser::EffectCollection AppendEffectCollection;
    ServerEffectParser::EffectCollection SkillPlayEffectCollection;
    ServerEffectParser::EffectCollection AppendSkillPlayEffectCollection;
    ServerEffectParser::EffectCollection FieldEffectCollection;
    ServerEffectParser::EffectCollection AppendFieldEffectCollection;
    ServerEffectParser::CardAssignCollection CardAssignCollection;

    virtual void LoadGameConfigurationAtRuntime();

    // Each reads its stage file afresh, and gives nothing when the file holds no entry of that id.
    // They change nothing here, so that many matches can share one configuration.
    std::optional<KythCore::InitBoard> LoadGameInitBoard(const std::string& id) const;
    std::optional<KythCore::SetField> LoadGameInitField(const std::string& id) const;
    std::optional<KythCore::InitGraveyard> LoadGameInitGraveyard(const std::string& id) const;
    std::optional<KythCore::UserDeck> LoadGameDefaultDeck(const std::string& id) const;
    // The hints with their texts filled in. Throws when either file lacks the entry.
    KythCore::InitHint LoadGameHint(const std::string& id) const;

    // The text of a table file, whose path has no extension. Throws when it cannot be read.
    virtual std::string LoadJsonFile(const std::string& path) const = 0;

    template <class T>
    static T LoadJSONString(std::string_view json) {
        return Kyth::FromJson<T>(json);
    }

    // Reads a table file as a record. An error names the file.
    template <class T>
    T LoadTable(const std::string& path) const {
        try {
            return LoadJSONString<T>(LoadJsonFile(path));
        } catch (const Kyth::JsonError& error) {
            throw Kyth::JsonError(path + ": " + error.what());
        }
    }

private:
    void LoadCards();
    void CardDataLoad(const KythCore::CardData& data, const KythCore::CardLanguage* language,
                      const KythCore::CardRacialLanguage* race_language);
    void LoadAssignScripts();
};

// The configuration that reads from a table source: built-in resources, or the downloaded table pack.
class GameConfigurationEngine : public GameConfiguration {
public:
    GameConfigurationEngine(std::shared_ptr<const TableSource> source, ResourcesLoadPathManager paths)
        : GameConfiguration(std::move(paths)), source_(std::move(source)) {}

    // Loads nothing while packs are in use and the table pack has not arrived.
    void LoadGameConfigurationAtRuntime() override;
    std::string LoadJsonFile(const std::string& path) const override;

    std::optional<std::string> LoadAssetBundleJsonFile(const std::string& path) const;
    std::optional<std::string> LoadResourceJsonFile(const std::string& path) const;

private:
    std::shared_ptr<const TableSource> source_;
};

// The battle tables of the running game, loaded at first use in the language of ResourcesLoadPathManager::Instance.
class GameManager {
public:
    static GameManager& Instance();
    // Drops the instance; the next one reads from this source. Null stands for the built resource folder.
    static void Reset(std::shared_ptr<const TableSource> source = nullptr);

    // Replaces Config by a newly loaded one. Whoever holds the old one keeps its tables.
    void LanguageChange();

    std::shared_ptr<GameConfigurationEngine> Config;
    std::string PlayerName;
};

}  // namespace KythServer::KythGameManager
