/*
 * Fills the battle tables from JSON files and hands them out through one shared manager. The
 * manager builds an engine for the current language, and the engine's load runs the base class's
 * steps; each table file goes through LoadTable to the engine's LoadJsonFile, which picks the
 * table pack or the built-in resources. Base lists such as cards, fields and skills are loaded
 * before the effect scripts, because their entries name the script files. Stage files aren't part
 * of that load: they are read on request and leave the tables as they are.
 */
#include "data/game_configuration.h"

#include <stdexcept>

#include "core/files.h"
#include "core/log.h"

namespace KythServer::KythGameManager {
namespace {

using ServerEffectParser::EffectClass;

// The scripts of a table's entries, and the append scripts of those that have one.
template <class Entry>
void LoadScripts(const GameConfiguration& config, const std::vector<Entry>& entries, std::string Entry::*id,
                 const std::string& folder, std::vector<EffectClass>& scripts, const std::string& append_folder,
                 std::vector<EffectClass>& append_scripts) {
    // The script at index i belongs to entry i, but append scripts are packed without gaps, so
    // their indexes don't match the entries. Three entries with HaveAppendEffect 0, 1 and 2 give
    // three scripts and two append scripts, the first of which belongs to the second entry.
    scripts.clear();
    for (const Entry& entry : entries) scripts.push_back(config.LoadTable<EffectClass>(folder + entry.*id));
    append_scripts.clear();
    for (const Entry& entry : entries) {
        if (entry.HaveAppendEffect != 1 && entry.HaveAppendEffect != 2) continue;
        append_scripts.push_back(config.LoadTable<EffectClass>(append_folder + entry.*id + "_append"));
    }
}

// The id serves twice: it ends the file's path and then selects the entry inside that file. The
// collection is a temporary that dies with the return statement, so the entry must come back by
// value and not as a pointer into it.
template <class Collection>
auto LoadStageEntry(const GameConfiguration& config, const std::string& folder, const std::string& id) {
    return config.LoadTable<Collection>(config.Paths.StageJsonPath + folder + id).GetTarget(id);
}

std::shared_ptr<const TableSource> game_source;
std::unique_ptr<GameManager> game_manager;

}  // namespace

void GameConfiguration::LoadGameConfigurationAtRuntime() {
    using namespace KythCore;
    // Must come before the card scripts below, which walk the card list that this builds.
    LoadCards();
    UserDeck = LoadTable<UserDeckCollection>(Paths.GameSetJsonPath + Paths.UserdeckDataName);
    // Inside this class the bare name means the data member, so the type needs its namespace in
    // spite of the using directive.
    HeroCollection = LoadTable<KythCore::HeroCollection>(Paths.CharacterJsonPath + Paths.CharacterListDataName);
    SkillCollection = LoadTable<KythCore::SkillCollection>(Paths.SkillJsonPath + Paths.SkillJsonListDataName);
    // Card scripts are named by DefaultId, while fields and skills use their own Id. Cards that
    // share a DefaultId each get their own copy of the same script, which keeps the script list in
    // step with the card list.
    LoadScripts(*this, CardCollection.CardList, &Card::DefaultId, Paths.CardJsonPath + Paths.CardJsonEffectFolderName,
                EffectCollection.EffectList, Paths.CardJsonPath + Paths.CardJsonAppendEffectFolderName,
                AppendEffectCollection.EffectList);
    LoadAssignScripts();
    GameProperty = LoadTable<KythCore::GameProperty>(Paths.GameSetJsonPath + Paths.GameSetDataName);
    StageCollection = LoadTable<KythCore::StageCollection>(Paths.StageJsonPath + Paths.StageJsonListDataName);
    FieldCollection = LoadTable<KythCore::FieldCollection>(Paths.FieldJsonPath + Paths.FieldJsonListDataName);
    LoadScripts(*this, FieldCollection.FieldList, &Field::Id, Paths.FieldJsonPath + Paths.FieldJsonFolderName,
                FieldEffectCollection.EffectList, Paths.FieldJsonPath + Paths.FieldJsonAppendEffectFolderName,
                AppendFieldEffectCollection.EffectList);
    LoadScripts(*this, SkillCollection.SkillList, &Skill::Id, Paths.SkillJsonPath + Paths.SkillJsonFolderName,
                SkillPlayEffectCollection.EffectList, Paths.SkillJsonPath + Paths.SkillJsonAppendEffectFolderName,
                AppendSkillPlayEffectCollection.EffectList);
}

void GameConfiguration::LoadCards() {
    CardDataCollection = LoadTable<KythCore::CardDataCollection>(Paths.CardJsonPath + Paths.CardJsonListDataName);
    CardLanguageCollection =
        LoadTable<KythCore::CardLanguageCollection>(Paths.CardLanguageJsonPath + Paths.CardLanguageJsonListDataName);
    CardRacialLanguageCollection = LoadTable<KythCore::CardRacialLanguageCollection>(
        Paths.CardLanguageJsonPath + Paths.CardRacialLanguageJsonListDataName);
    // The list is appended to below, so without clearing it a second load would hold every card
    // twice.
    CardCollection.CardList.clear();
    for (const KythCore::CardData& data : CardDataCollection.CardDataList) {
        CardDataLoad(data, CardLanguageCollection.Find(data.DefultID), CardRacialLanguageCollection.Find(data.Race));
    }
}

void GameConfiguration::CardDataLoad(const KythCore::CardData& data, const KythCore::CardLanguage* language,
                                     const KythCore::CardRacialLanguage* race_language) {
    // Both texts are checked before the record is built, since it reads through both pointers. One
    // card without texts ends the whole load.
    if (!language) throw std::runtime_error("card \"" + data.ID + "\" has no texts");
    if (!race_language) throw std::runtime_error("the race of card \"" + data.ID + "\" has no texts");
    // Designated initializers must follow the order in which Card declares its fields, so a new
    // field has to be added at the matching place.
    CardCollection.CardList.push_back({
        .Id = data.ID,
        .DefaultId = data.DefultID,
        .PSID = data.PSID,
        .PorS = data.PorS,
        .Rarity = data.Rarity,
        .Attack = data.Attack,
        .Health = data.Health,
        .Cost = data.Cost,
        .AttackEffectId = data.AttackEffectID,
        .Type = data.Type,
        .DetailType = data.DetailType,
        .Race = data.Race,
        .AttackType = data.AttackType,
        .OutTheCardType = data.OutTheCardType,
        .HaveAppendEffect = data.HaveAppendEffect,
        .Heros = data.Heros,
        .Patch = data.Patch,
        .Name = language->Name,
        .NameSize = language->NameSize,
        .EffectDescribe = language->Ability,
        .EffectDescribeSize = language->AbillitySize,
        .AppendEffectDescribe = language->Appendeffect,
        .AppendEffectDescribeSize = language->AppendeffectSize,
        .RaceName = race_language->Name,
    });
}

// The list file only supplies ids and their order; the records that are kept come from one file
// per id. A list with the ids "a" and "b" leads to three reads and two stored records.
void GameConfiguration::LoadAssignScripts() {
    const auto list =
        LoadTable<ServerEffectParser::CardAssignCollection>(Paths.AssignJsonPath + Paths.AssignJsonListDataName);
    // Cleared only after the list file has been read, so a failure there leaves the earlier
    // records in place.
    CardAssignCollection.AssignList.clear();
    for (const ServerEffectParser::CardAssignClass& entry : list.AssignList) {
        CardAssignCollection.AssignList.push_back(LoadTable<ServerEffectParser::CardAssignClass>(
            Paths.AssignJsonPath + Paths.AssignJsonFolderName + entry.Id));
    }
}

std::optional<KythCore::InitBoard> GameConfiguration::LoadGameInitBoard(const std::string& id) const {
    return LoadStageEntry<KythCore::InitBoardCollection>(*this, Paths.StageJsonSetBoardFolderName, id);
}

std::optional<KythCore::SetField> GameConfiguration::LoadGameInitField(const std::string& id) const {
    return LoadStageEntry<KythCore::SetFieldCollection>(*this, Paths.StageJsonSetFieldFolderName, id);
}

std::optional<KythCore::InitGraveyard> GameConfiguration::LoadGameInitGraveyard(const std::string& id) const {
    return LoadStageEntry<KythCore::InitGraveyardCollection>(*this, Paths.StageJsonSetGraveyardFolderName, id);
}

std::optional<KythCore::UserDeck> GameConfiguration::LoadGameDefaultDeck(const std::string& id) const {
    return LoadStageEntry<KythCore::UserDeckCollection>(*this, Paths.StageJsonDefaultDeckFolderName, id);
}

KythCore::InitHint GameConfiguration::LoadGameHint(const std::string& id) const {
    using Text = KythCore::InitHintContentLanguage;
    const std::string texts_path = Paths.StageLanguageJsonPath + Paths.StageLanguageJsonSetHintFolderName + id;
    const auto texts = LoadTable<KythCore::InitHintLanguageCollection>(texts_path).GetTarget(id);
    auto hints = LoadStageEntry<KythCore::InitHintCollection>(*this, Paths.StageJsonSetHintFolderName, id);
    if (!texts || !hints) throw std::runtime_error("the hint files hold no entry \"" + id + "\"");
    for (Text& hint : hints->List) {
        // The text entry replaces the whole hint, not just its wording. A hint whose WordID has no
        // text stays as the stage file gave it.
        if (const Text* text = KythCore::FindBy(texts->List, &Text::WordID, hint.WordID)) hint = *text;
    }
    // The optional's content isn't a local variable by itself, so without the move it would be
    // copied.
    return std::move(*hints);
}

void GameConfigurationEngine::LoadGameConfigurationAtRuntime() {
    // Checked once up front, so that a missing pack gives one log entry and a normal return
    // instead of an exception from the first table. A newly made engine then keeps empty tables
    // until a later load.
    if (source_->IsAssetBundleOpen() && !source_->IsJsonPackLoaded()) {
        return Kyth::Log::Error("LoadGameConfigurationAtRuntime allJsonAssetBundle is null");
    }
    GameConfiguration::LoadGameConfigurationAtRuntime();
}

std::string GameConfigurationEngine::LoadJsonFile(const std::string& path) const {
    auto text = source_->IsAssetBundleOpen() ? LoadAssetBundleJsonFile(path) : LoadResourceJsonFile(path);
    // Both readers report failure as an empty optional, and here it becomes an exception. It isn't
    // a JsonError, so it passes LoadTable's handler unchanged and has to name the path itself.
    if (!text) throw std::runtime_error("cannot read the table " + path);
    return std::move(*text);
}

std::optional<std::string> GameConfigurationEngine::LoadAssetBundleJsonFile(const std::string& path) const {
    // Names inside the pack carry a head path and the extension, while a built-in file is asked
    // for by the bare path.
    if (source_->IsJsonPackLoaded()) return source_->ReadFromJsonPack(Paths.AssetBundleLocalHeadPath + path + ".json");
    Kyth::Log::Error("LoadAssetBundleJsonFile allJsonAssetBundle is null");
    return std::nullopt;
}

std::optional<std::string> GameConfigurationEngine::LoadResourceJsonFile(const std::string& path) const {
    auto text = source_->ReadBuiltIn(path);
    if (!text) Kyth::Log::Error("_path: {}", path);
    return text;
}

GameManager& GameManager::Instance() {
    if (!game_manager) {
        // The manager is stored only after its tables have loaded. If loading throws, the pointer
        // stays null and the next call starts afresh.
        auto manager = std::make_unique<GameManager>();
        manager->LanguageChange();
        game_manager = std::move(manager);
    }
    return *game_manager;
}

// References obtained from Instance dangle after this call, but a shared Config that someone still
// holds lives on. Nothing is loaded here; that waits for the next Instance call.
void GameManager::Reset(std::shared_ptr<const TableSource> source) {
    game_manager.reset();
    game_source = std::move(source);
}

void GameManager::LanguageChange() {
    auto source = game_source ? game_source : std::make_shared<FolderTableSource>(Kyth::ResourceFolder());
    // The engine takes its own copy of the paths, so a later change to the path manager has no
    // effect on it until LanguageChange runs again.
    Config = std::make_shared<GameConfigurationEngine>(std::move(source), ResourcesLoadPathManager::Instance());
    Config->LoadGameConfigurationAtRuntime();
}

}  // namespace KythServer::KythGameManager
