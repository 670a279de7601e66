#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/client/server_answers.h"
#include "standin/api/database.h"

namespace StandIn {

// The numbers are those of `package_type` and `reward_type`.
enum class Currency { Diamond = 0, Gold = 1 };

// The secrets that lead to an account. It may have several of each kind, and only their hashes are stored.
enum class Credential { Guid = 0, RememberCode = 1, Token = 2 };

enum class MissionState { Open = 0, Collected = 1, Dropped = 2 };

// One player's rows in the store. It keeps no rules and no data of its own.
class Account {
public:
    Account(Database& database, std::int64_t id, std::string language = {})
        : database_(&database), id_(id), language_(std::move(language)) {}

    std::int64_t Id() const { return id_; }
    // The language of the sign-in whose token led here.
    const std::string& Language() const { return language_; }

    std::string Name() const;
    void SetName(const std::string& name);
    bool HasPublisherLogin() const;
    // Makes a new secret of the kind and returns it, for the only time.
    std::string Issue(Credential kind, const std::string& language = {});

    int Balance(Currency currency) const;
    void Pay(Currency currency, int amount);  // negative to charge

    std::map<std::string, JsonCollection::MyAllCardArrayClass> Cards() const;
    void AddCards(const std::string& card_id, int count);  // the first copy is marked as new
    void ClearNewMarks();

    std::vector<JsonCollection::GetMyDeckClass> Decks() const;  // oldest first
    void SaveDeck(const JsonCollection::GetMyDeckClass& deck);  // an empty id adds a deck
    void DeleteDeck(const std::string& deck_id);

    int StagesPassed(int difficulty) const;
    void SetStagesPassed(int difficulty, int count);

    int Counter(const std::string& record_id) const;
    void AddToCounter(const std::string& record_id, int count);

    MissionState StateOf(const std::string& mission_id) const;
    void SetState(const std::string& mission_id, MissionState state);

    // The answers to the latest requests that changed something, by the request's text.
    std::optional<std::string> FindReceipt(const std::string& request) const;
    void KeepReceipt(const std::string& request, const std::string& answer);

private:
    // The first column of the first row, or 0.
    template <class... Arguments>
    int Number(const char* sql, const Arguments&... arguments) const {
        const std::vector<Database::Row> rows = database_->Run(sql, id_, arguments...);
        return rows.empty() ? 0 : rows.front().Number(0);
    }

    Database* database_;
    std::int64_t id_;
    std::string language_;
};

// All accounts, in one database file.
class AccountStore {
public:
    explicit AccountStore(const std::filesystem::path& file);

    Database::Transaction Begin() { return Database::Transaction(database_); }

    // The publisher's user id is empty for a guest.
    Account Create(const std::string& publisher_user_id);
    std::optional<Account> FindByPublisherUser(const std::string& publisher_user_id);
    std::optional<Account> Find(Credential kind, const std::string& secret);

private:
    Database database_;
};

}  // namespace StandIn
