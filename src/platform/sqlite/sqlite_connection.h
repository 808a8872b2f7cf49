// An open SQLite database, cut down to statements on texts. Every failure is a SqliteError.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace magpie {

class SqliteError : public std::runtime_error {
public:
  SqliteError(const std::string& message, bool isDamage) : runtime_error(message), _isDamage(isDamage) {}

  // The file's contents are at fault, so that trying again cannot help.
  bool IsDamage() const { return _isDamage; }

private:
  bool _isDamage;
};

class SqliteConnection {
public:
  using Row = std::vector<std::string>;

  enum class Access {
    READ_WRITE,
    // The file's own pages as they stand, without its write-ahead log, its shared index or locks.
    READ_ALONE,
  };

  // Creates the file when it is missing and is to be written.
  explicit SqliteConnection(const std::filesystem::path& file, Access access = Access::READ_WRITE);

  // Runs one statement, which stays prepared for the next time. A NULL column reads as an empty text.
  void Run(std::string_view sql, std::initializer_list<std::string_view> parameters = {},
           const std::function<void(const Row&)>& onRow = {});
  // Undoes the open transaction, if there is one. Never throws.
  void Rollback();
  // Closing normally folds the write-ahead log into the file. With this off, it touches neither.
  void SetCheckpointOnClose(bool checkpoint);

private:
  struct Release {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepare(std::string_view sql);
  void Check(int result) const;

  std::unique_ptr<sqlite3, Release> _database;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> _statements;
};

}  // namespace magpie
