#include "standin/api/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace StandIn {
namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr const char* kOptions = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;";

int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) return sqlite3_bind_int64(statement, position, std::get<std::int64_t>(value));
    return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? "" : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

Database::Transaction::~Transaction() {
    sqlite3* handle = database_.handle_.get();
    if (sqlite3_get_autocommit(handle) == 0) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

Database::Database(const std::filesystem::path& file, const char* schema) : handle_(nullptr, &sqlite3_close) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(file.c_str(), &handle);
    handle_.reset(handle);
    Require(opened == SQLITE_OK);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    for (const char* script : {kOptions, schema}) {
        Require(sqlite3_exec(handle, script, nullptr, nullptr, nullptr) == SQLITE_OK);
    }
}

std::vector<Database::Row> Database::Execute(const char* sql, const std::vector<Value>& arguments) {
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
    int position = 0;
    for (const Value& argument : arguments) Require(Bind(statement, ++position, argument) == SQLITE_OK);

    std::vector<Row> rows;
    for (int step = sqlite3_step(statement); step != SQLITE_DONE; step = sqlite3_step(statement)) {
        Require(step == SQLITE_ROW);
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.columns_.push_back({sqlite3_column_int64(statement, column), ColumnText(statement, column)});
        }
    }
    return rows;
}

void Database::Require(bool success) const {
    if (!success) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle_.get()));
}

}  // namespace StandIn
