/*
 * Reads the built-in word table into a vector and finds words in it by their id. The manager's
 * constructor does the loading, so a lookup can't run before the table is there.
 */
#include "data/client/word_table.h"

#include <stdexcept>

#include "core/files.h"
#include "core/json.h"
#include "data/tables/table.h"

using KythServer::KythGameManager::FolderTableSource;
using KythServer::KythGameManager::TableSource;

void JsonLoadConfiguration::LoadGameConfigurationAtRuntime(const TableSource& source) {
    const std::string path = "JsonData/WordText";
    const std::optional<std::string> text = source.ReadBuiltIn(path);
    if (!text) throw std::runtime_error("cannot read the table " + path);
    if (auto words = Kyth::FromJson<std::optional<std::vector<WordText>>>(*text)) WordCollection = std::move(*words);
}

JsonLoadManager::JsonLoadManager(const TableSource& source) { Config.LoadGameConfigurationAtRuntime(source); }

const JsonLoadManager& JsonLoadManager::Instance() {
    // The static is built once, even if several threads arrive together. If loading throws, the
    // next call tries again.
    static const JsonLoadManager instance{FolderTableSource(Kyth::ResourceFolder())};
    return instance;
}

const WordText* JsonLoadManager::GetWord(std::string_view name) const {
    return KythCore::FindBy(Config.WordCollection, &WordText::Word_ID, name);
}
