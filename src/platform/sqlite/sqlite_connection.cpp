#include "platform/sqlite/sqlite_connection.h"

#include <cctype>
#include <string>

#include <fmt/format.h>
#include <sqlite3.h>

namespace magpie {
namespace {

// A path in the form that SQLite takes for options: every byte but the plain ones escaped.
std::string FileUri(const std::filesystem::path& file, std::string_view options) {
  std::string uri = "file:";
  for (const unsigned char c : file.native()) {
    if (std::isalnum(c) != 0 ||
        std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
      uri += static_cast<char>(c);
    } else {
      uri += fmt::format("%{:02X}", c);
    }
  }
  return fmt::format("{}?{}", uri, options);
}

SqliteConnection::Row ReadRow(sqlite3_stmt* statement) {
  SqliteConnection::Row row(sqlite3_column_count(statement));
  for (int column = 0; column < std::ssize(row); ++column) {
    if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column))) {
      row[column].assign(text, sqlite3_column_bytes(statement, column));
    }
  }
  return row;
}

}  // namespace

void SqliteConnection::Release::operator()(sqlite3* database) const {
  sqlite3_close(database);
}

void SqliteConnection::Release::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access) {
  sqlite3* database = nullptr;
  const int result = access == Access::READ_WRITE
                         ? sqlite3_open(file.c_str(), &database)
                         : sqlite3_open_v2(FileUri(file, "immutable=1").c_str(), &database,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  _database.reset(database);
  Check(result);
}

void SqliteConnection::Run(std::string_view sql, std::initializer_list<std::string_view> parameters,
                           const std::function<void(const Row&)>& onRow) {
  sqlite3_stmt* statement = Prepare(sql);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetOnExit(statement, sqlite3_reset);
  for (int index = 1; const std::string_view text : parameters) {
    // A null pointer would bind NULL instead of an empty text.
    const char* bytes = text.empty() ? "" : text.data();
    Check(sqlite3_bind_text64(statement, index++, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  int result = sqlite3_step(statement);
  for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
    if (onRow) {
      onRow(ReadRow(statement));
    }
  }
  Check(result);
}

void SqliteConnection::Rollback() {
  if (sqlite3_get_autocommit(_database.get()) == 0) {
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void SqliteConnection::SetCheckpointOnClose(bool checkpoint) {
  sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

sqlite3_stmt* SqliteConnection::Prepare(std::string_view sql) {
  auto found = _statements.find(sql);
  if (found == _statements.end()) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    found = _statements.emplace(sql, statement).first;
  }
  return found->second.get();
}

void SqliteConnection::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) {
    return;
  }
  // Our statements are sound, so the generic error means a file of another format or with other columns.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw SqliteError(sqlite3_errmsg(_database.get()), isDamage);
}

}  // namespace magpie
