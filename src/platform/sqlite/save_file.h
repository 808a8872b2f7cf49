// The database file behind the saves: two tables of texts by key, written through a write-ahead log, so that
// neither a kill nor a power cut can leave it half written. It reports trouble as a SqliteError and leaves
// the remedy to SaveDatabase.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/sqlite/sqlite_connection.h"

namespace magpie {

struct SaveTable {
  struct Entry {
    std::string text;
    bool isWritten = false;
  };

  std::string name;
  std::map<std::string, Entry, std::less<>> entries;
};

using SaveTables = std::array<SaveTable, 2>;

class SaveFile {
public:
  // A write-ahead log or shared index that is there, but neither a file nor a link to one: a folder, a
  // device, a pipe, or a link that leads nowhere. It holds no saves. SQLite cannot open the file beside it,
  // or writes into nothing on a device.
  struct Stray {
    std::filesystem::path path;
    std::string_view kind;  // "a folder"
    bool isIndex = false;
  };

  explicit SaveFile(std::filesystem::path path) : _path(std::move(path)) {}

  const std::filesystem::path& Path() const { return _path; }
  bool IsEmpty() const;

  // Adds the file's rows to the tables, but replaces no entry, and checks the whole file. When it throws for
  // damage, the tables keep the rows that could still be read. With indexInMemory, the shared index is never
  // opened, for when a stray stands in its place.
  void Open(SaveTables& tables, bool indexInMemory = false);
  // False also once something else has replaced, removed or written over the file.
  bool IsOpen() const;
  // Writes the entries that are not written yet: all of them, or none.
  void Write(SaveTables& tables);
  // Renames the file and its log to a name that is free, and returns that name. Throws a filesystem_error.
  std::filesystem::path SetAside();

  std::vector<Stray> FindStrays() const;
  // Renames it to a name that is free, and returns that name. Throws a filesystem_error.
  static std::filesystem::path SetAside(const Stray& stray);
  // Adds the rows of the file's own pages, as Open does, for when its log cannot be had; nothing can be
  // written afterwards. It neither takes locks nor opens the log.
  void ReadAlone(SaveTables& tables);

private:
  enum class Locking { SHARED, EXCLUSIVE };
  // The file's inode, size and time of change.
  using Stamp = std::tuple<std::uintmax_t, std::intmax_t, std::intmax_t, std::intmax_t>;

  void Connect(Locking locking, SaveTables& tables);
  void Read(SaveTable& table);
  void Abandon();
  Stamp CurrentStamp() const;

  std::filesystem::path _path;
  std::optional<SqliteConnection> _connection;
  Stamp _stamp;
};

}  // namespace magpie
