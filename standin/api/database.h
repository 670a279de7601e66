#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace StandIn {

// An SQLite file whose commits are on the disk when they return. Failures throw std::runtime_error.
// Not for two threads at once.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;

    // One row of a result. NULL reads as 0 or as the empty text.
    class Row {
    public:
        std::int64_t Id(std::size_t column) const { return columns_.at(column).Number; }
        int Number(std::size_t column) const { return static_cast<int>(Id(column)); }
        const std::string& Text(std::size_t column) const { return columns_.at(column).Text; }

    private:
        friend class Database;
        struct Column {
            std::int64_t Number;
            std::string Text;
        };
        std::vector<Column> columns_;
    };

    // Rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database) : database_(database) { database_.Run("BEGIN IMMEDIATE"); }
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void Commit() { database_.Run("COMMIT"); }

    private:
        Database& database_;
    };

    // Creates the file if need be and runs the schema's statements.
    Database(const std::filesystem::path& file, const char* schema);

    // Runs one statement with its "?" bound to the arguments.
    template <class... Arguments>
    std::vector<Row> Run(const char* sql, const Arguments&... arguments) {
        return Execute(sql, {Value(arguments)...});
    }

private:
    std::vector<Row> Execute(const char* sql, const std::vector<Value>& arguments);
    void Require(bool success) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace StandIn
