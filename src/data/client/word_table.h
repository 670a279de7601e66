#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/describe.h"
#include "data/table_source.h"

// One word in four languages.
struct WordText {
    std::string Word_ID;
    std::string CHS;
    std::string EN;
    std::string JP;
    std::string CN;
};
BOOST_DESCRIBE_STRUCT(WordText, (), (Word_ID, CHS, EN, JP, CN))

// The word table, which is always built in.
struct JsonLoadConfiguration {
    std::vector<WordText> WordCollection;

    // Throws when the file is missing or malformed. A file that holds null changes nothing.
    void LoadGameConfigurationAtRuntime(const KythServer::KythGameManager::TableSource& source);
};

// Looks words up in the word table.
class JsonLoadManager {
public:
    explicit JsonLoadManager(const KythServer::KythGameManager::TableSource& source);
    // The table of the built resources, loaded at first use.
    static const JsonLoadManager& Instance();

    const WordText* GetWord(std::string_view name) const;

    JsonLoadConfiguration Config;
};
