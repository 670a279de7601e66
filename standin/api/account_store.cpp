/*
 * Stores accounts in one SQLite file and hands out Account handles that read and write a single
 * player's rows. AccountStore creates or finds an account, and the handle then binds its id into
 * each statement. A handle caches nothing but the sign-in language, so two handles on one account
 * see the same rows. Secrets and request texts are hashed the same way for writing and for lookup.
 * No method here opens a transaction: a caller whose calls must hold together begins one with
 * AccountStore::Begin.
 */
#include "standin/api/account_store.h"

#include <openssl/sha.h>

#include "core/json.h"
#include "core/text.h"
#include "data/api/payload_cipher.h"

namespace StandIn {
namespace {

using JsonCollection::GetMyDeckClass;
using JsonCollection::MyAllCardArrayClass;

constexpr int kMaxAmount = 999'999'999;  // of a currency or a counter; the client reads 32-bit numbers
constexpr int kTokensKept = 32;
constexpr int kReceiptsKept = 64;
constexpr std::size_t kSecretBytes = 16;

// Several statements below insert with VALUES and no column names, so the order of the columns
// matters. IF NOT EXISTS leaves an existing table as it is: a column added here does not reach a
// file that already has the table.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL DEFAULT '',
    publisher_user TEXT UNIQUE);
CREATE TABLE IF NOT EXISTS credential (account INTEGER NOT NULL REFERENCES account, kind INTEGER NOT NULL,
    hash TEXT NOT NULL UNIQUE, language TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS credential_by_account ON credential (account, kind);
CREATE TABLE IF NOT EXISTS balance (account INTEGER NOT NULL REFERENCES account, currency INTEGER NOT NULL,
    amount INTEGER NOT NULL, PRIMARY KEY (account, currency));
CREATE TABLE IF NOT EXISTS card (account INTEGER NOT NULL REFERENCES account, id TEXT NOT NULL,
    count INTEGER NOT NULL, is_new INTEGER NOT NULL, PRIMARY KEY (account, id));
CREATE TABLE IF NOT EXISTS deck (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL REFERENCES account,
    name TEXT NOT NULL, hero TEXT NOT NULL, content TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS deck_by_account ON deck (account);
CREATE TABLE IF NOT EXISTS progress (account INTEGER NOT NULL REFERENCES account, difficulty INTEGER NOT NULL,
    passed INTEGER NOT NULL, PRIMARY KEY (account, difficulty));
CREATE TABLE IF NOT EXISTS counter (account INTEGER NOT NULL REFERENCES account, id TEXT NOT NULL,
    count INTEGER NOT NULL, PRIMARY KEY (account, id));
CREATE TABLE IF NOT EXISTS mission (account INTEGER NOT NULL REFERENCES account, id TEXT NOT NULL,
    state INTEGER NOT NULL, PRIMARY KEY (account, id));
CREATE TABLE IF NOT EXISTS receipt (account INTEGER NOT NULL REFERENCES account, request_hash TEXT NOT NULL,
    answer TEXT NOT NULL, PRIMARY KEY (account, request_hash));
)sql";

// The secrets are random and long, so a plain hash is as good as a salted, slow one.
std::string Hash(const std::string& text) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(PayloadCipher::AsBytes(text).data(), text.size(), digest.data());
    return PayloadCipher::ToHexString(digest);
}

// A remember code is typed by hand: case, dashes and blanks do not count.
std::string HashOf(Credential kind, const std::string& secret) {
    if (kind != Credential::RememberCode) return Hash(secret);
    std::string code = Kyth::ToLower(Kyth::Trim(secret));
    // Issue hashes a new code through here too, so "ABCD-EFGH-JKLM-NPQR" and a typed " abcd efgh
    // jklm npqr" both hash as "abcdefghjklmnpqr". A change to this reduction would cut off the
    // codes already stored.
    std::erase_if(code, [](char c) { return c == '-' || c == ' '; });
    return Hash(code);
}

// 80 bits as "ABCD-EFGH-JKLM-NPQR", without the characters that are mistaken for each other.
std::string NewRememberCode() {
    // The 32 characters divide the 256 values of a byte evenly, so the remainder favours none and
    // each character carries 5 bits: 16 of them make the 80.
    constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    constexpr std::size_t kGroup = 4;
    std::string code;
    for (const std::uint8_t byte : PayloadCipher::RandomBytes(kSecretBytes)) {
        // True at lengths 4, 9 and 14, just before the next character is added, so no dash ends
        // the code.
        if (code.size() % (kGroup + 1) == kGroup) code += '-';
        code += kAlphabet[byte % kAlphabet.size()];
    }
    return code;
}

// The numbers go into the database, so renumbering an enum would change the meaning of stored
// rows.
template <class Enum>
int ToNumber(Enum value) {
    return static_cast<int>(value);
}

}  // namespace

// An id without a row makes at() throw here, whereas the methods built on Number read 0.
std::string Account::Name() const { return database_->Run("SELECT name FROM account WHERE id = ?", id_).at(0).Text(0); }

void Account::SetName(const std::string& name) {
    database_->Run("UPDATE account SET name = ?2 WHERE id = ?1", id_, name);
}

bool Account::HasPublisherLogin() const {
    return Number("SELECT publisher_user IS NOT NULL FROM account WHERE id = ?") != 0;
}

std::string Account::Issue(Credential kind, const std::string& language) {
    std::string secret = kind == Credential::RememberCode
                             ? NewRememberCode()
                             : PayloadCipher::ToHexString(PayloadCipher::RandomBytes(kSecretBytes));
    database_->Run("INSERT INTO credential VALUES (?, ?, ?, ?)", id_, ToNumber(kind), HashOf(kind, secret), language);
    // Newest first, OFFSET skips the 32 tokens to keep and LIMIT -1 takes all the rest, so a 33rd
    // token pushes out the oldest. The new row is already counted. The other kinds are not
    // trimmed.
    database_->Run(R"sql(DELETE FROM credential WHERE rowid IN
        (SELECT rowid FROM credential WHERE account = ? AND kind = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))sql",
                   id_, ToNumber(Credential::Token), kTokensKept);
    return secret;
}

int Account::Balance(Currency currency) const {
    return Number("SELECT amount FROM balance WHERE account = ? AND currency = ?", ToNumber(currency));
}

// The first payment inserts the row and later ones add to it, both cut at the limit: 999,999,990
// plus 20 is stored as 999,999,999. There is no lower bound, so a caller that charges must compare
// with Balance first, in the same transaction.
void Account::Pay(Currency currency, int amount) {
    database_->Run(
        "INSERT INTO balance VALUES (?1, ?2, min(?3, ?4)) ON CONFLICT DO UPDATE SET amount = min(amount + ?3, ?4)", id_,
        ToNumber(currency), amount, kMaxAmount);
}

std::map<std::string, MyAllCardArrayClass> Account::Cards() const {
    std::map<std::string, MyAllCardArrayClass> cards;
    for (const auto& row : database_->Run("SELECT id, count, is_new FROM card WHERE account = ?", id_)) {
        cards[row.Text(0)] = {row.Text(0), row.Number(1), row.Number(2)};
    }
    return cards;
}

// Only the insert sets is_new, so further copies of a card do not bring back a mark that
// ClearNewMarks has removed.
void Account::AddCards(const std::string& card_id, int count) {
    database_->Run("INSERT INTO card VALUES (?1, ?2, ?3, 1) ON CONFLICT DO UPDATE SET count = count + ?3", id_, card_id,
                   count);
}

void Account::ClearNewMarks() { database_->Run("UPDATE card SET is_new = 0 WHERE account = ?", id_); }

std::vector<GetMyDeckClass> Account::Decks() const {
    std::vector<GetMyDeckClass> decks;
    for (const auto& row :
         database_->Run("SELECT id, name, hero, content FROM deck WHERE account = ? ORDER BY id", id_)) {
        decks.push_back({row.Text(0), row.Text(1), row.Text(2), row.Text(2),
                         Kyth::FromJson<std::vector<JsonCollection::MyDeckArrayClass>>(row.Text(3))});
    }
    return decks;
}

void Account::SaveDeck(const GetMyDeckClass& deck) {
    const std::string content = Kyth::ToJson(deck.deck_content);
    if (deck.deck_id.empty()) {
        database_->Run("INSERT INTO deck (account, name, hero, content) VALUES (?, ?, ?, ?)", id_, deck.deck_name,
                       deck.hero_id, content);
    } else {
        // The account in the condition keeps a player to their own decks; an id that is unknown or
        // another's changes no row and reports nothing. The id is bound as text, which SQLite
        // converts to compare with the INTEGER column.
        database_->Run("UPDATE deck SET name = ?, hero = ?, content = ? WHERE account = ? AND id = ?", deck.deck_name,
                       deck.hero_id, content, id_, deck.deck_id);
    }
}

void Account::DeleteDeck(const std::string& deck_id) {
    database_->Run("DELETE FROM deck WHERE account = ? AND id = ?", id_, deck_id);
}

int Account::StagesPassed(int difficulty) const {
    return Number("SELECT passed FROM progress WHERE account = ? AND difficulty = ?", difficulty);
}

void Account::SetStagesPassed(int difficulty, int count) {
    database_->Run("REPLACE INTO progress VALUES (?, ?, ?)", id_, difficulty, count);
}

int Account::Counter(const std::string& record_id) const {
    return Number("SELECT count FROM counter WHERE account = ? AND id = ?", record_id);
}

void Account::AddToCounter(const std::string& record_id, int count) {
    database_->Run(
        "INSERT INTO counter VALUES (?1, ?2, min(?3, ?4)) ON CONFLICT DO UPDATE SET count = min(count + ?3, ?4)", id_,
        record_id, count, kMaxAmount);
}

// A mission without a row reads as 0, which is Open, so nothing has to be written until its state
// changes.
MissionState Account::StateOf(const std::string& mission_id) const {
    return static_cast<MissionState>(Number("SELECT state FROM mission WHERE account = ? AND id = ?", mission_id));
}

void Account::SetState(const std::string& mission_id, MissionState state) {
    database_->Run("REPLACE INTO mission VALUES (?, ?, ?)", id_, mission_id, ToNumber(state));
}

// The text must match byte for byte. An empty result means that no receipt is kept: the request is
// new, or later ones have pushed its receipt out.
std::optional<std::string> Account::FindReceipt(const std::string& request) const {
    const auto rows =
        database_->Run("SELECT answer FROM receipt WHERE account = ? AND request_hash = ?", id_, Hash(request));
    return rows.empty() ? std::nullopt : std::optional(rows.front().Text(0));
}

void Account::KeepReceipt(const std::string& request, const std::string& answer) {
    // REPLACE gives a repeated request a new, highest rowid, so it counts as the latest when the
    // older ones are trimmed below.
    database_->Run("REPLACE INTO receipt VALUES (?, ?, ?)", id_, Hash(request), answer);
    database_->Run(R"sql(DELETE FROM receipt WHERE rowid IN
        (SELECT rowid FROM receipt WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))sql",
                   id_, kReceiptsKept);
}

AccountStore::AccountStore(const std::filesystem::path& file) : database_(file, kSchema) {}

Account AccountStore::Create(const std::string& publisher_user_id) {
    // nullif turns a guest's empty id into NULL, and a UNIQUE column takes any number of NULLs, so
    // guests do not collide. A second account for the same publisher user breaks the constraint.
    const auto rows =
        database_.Run("INSERT INTO account (publisher_user) VALUES (nullif(?, '')) RETURNING id", publisher_user_id);
    return {database_, rows.at(0).Id(0)};
}

std::optional<Account> AccountStore::FindByPublisherUser(const std::string& publisher_user_id) {
    const auto rows = database_.Run("SELECT id FROM account WHERE publisher_user = ?", publisher_user_id);
    if (rows.empty()) return std::nullopt;
    return Account(database_, rows.front().Id(0));
}

std::optional<Account> AccountStore::Find(Credential kind, const std::string& secret) {
    // The kind must match as well, so a token does not pass for a Guid.
    const auto rows = database_.Run("SELECT account, language FROM credential WHERE kind = ? AND hash = ?",
                                    ToNumber(kind), HashOf(kind, secret));
    if (rows.empty()) return std::nullopt;
    return Account(database_, rows.front().Id(0), rows.front().Text(1));
}

}  // namespace StandIn
