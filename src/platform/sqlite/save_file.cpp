#include "platform/sqlite/save_file.h"

#include <optional>

#include <fmt/format.h>
#include <sys/stat.h>

namespace magpie {
namespace {

namespace fs = std::filesystem;

constexpr const char* LOG_SUFFIX = "-wal";
constexpr const char* LOG_INDEX_SUFFIX = "-shm";
constexpr std::uintmax_t SMALLEST_PAGE_BYTES = 512;
// A checkpoint runs inside a frame. SQLite's default of 1000 pages takes as long as the whole frame.
constexpr int CHECKPOINT_PAGES = 24;
// Opening may wait for another reader of the file; a frame never does.
constexpr int OPEN_PATIENCE_MILLISECONDS = 1000;

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  return path += suffix;
}

std::uintmax_t SizeOf(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

// Nothing for a file, a link to one, or nothing at all.
std::optional<std::string_view> StrayKind(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return std::nullopt;
  switch (fs::status(path, error).type()) {
    case fs::file_type::regular:
      return std::nullopt;
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a pipe";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    default:
      return "a link that leads to no file";
  }
}

}  // namespace

bool SaveFile::IsEmpty() const {
  return SizeOf(_path) == 0;
}

void SaveFile::Open(SaveTables& tables, bool indexInMemory) {
  Abandon();
  const bool hasLog = SizeOf(WithSuffix(_path, LOG_SUFFIX)) > 0;
  // SQLite would take this for a new file, write over it and delete its log.
  if (SizeOf(_path) < SMALLEST_PAGE_BYTES && (hasLog || !IsEmpty())) {
    throw SqliteError("not even its first page is left", true);
  }
  // SQLite would quietly read zeros in place of the missing end.
  const bool isCutShort = !hasLog && SizeOf(_path) % SMALLEST_PAGE_BYTES != 0;

  // A full disk has no room for the log's shared index. Exclusive locking keeps it in memory.
  if (indexInMemory) {
    Connect(Locking::EXCLUSIVE, tables);
  } else {
    try {
      Connect(Locking::SHARED, tables);
    } catch (const SqliteError& error) {
      if (error.IsDamage()) {
        throw;
      }
      Connect(Locking::EXCLUSIVE, tables);
    }
  }
  if (isCutShort) {
    Abandon();
    throw SqliteError("its end is missing", true);
  }
}

bool SaveFile::IsOpen() const {
  return _connection && _stamp == CurrentStamp();
}

void SaveFile::Write(SaveTables& tables) {
  try {
    _connection->Run("BEGIN IMMEDIATE");
    for (const SaveTable& table : tables) {
      _connection->Run(
          fmt::format("CREATE TABLE IF NOT EXISTS {}(key TEXT PRIMARY KEY, value TEXT)", table.name));
      const std::string insert =
          fmt::format("INSERT OR REPLACE INTO {}(key, value) VALUES(?, ?)", table.name);
      for (const auto& [key, entry] : table.entries) {
        if (!entry.isWritten) {
          _connection->Run(insert, {key, entry.text});
        }
      }
    }
    _connection->Run("COMMIT");
  } catch (const SqliteError&) {
    _connection->Rollback();
    throw;
  }
  _stamp = CurrentStamp();
  for (SaveTable& table : tables) {
    for (auto& [key, entry] : table.entries) {
      entry.isWritten = true;
    }
  }
}

fs::path SaveFile::SetAside() {
  Abandon();
  fs::path target;
  for (int number = 1; target.empty() || fs::exists(target) || fs::exists(WithSuffix(target, LOG_SUFFIX));
       ++number) {
    target = WithSuffix(_path, fmt::format(".damaged-{}", number));
  }
  // The log goes first: left behind by a kill, it would be replayed into the new file.
  for (const char* suffix : {LOG_SUFFIX, LOG_INDEX_SUFFIX, ""}) {
    if (fs::exists(WithSuffix(_path, suffix))) {
      fs::rename(WithSuffix(_path, suffix), WithSuffix(target, suffix));
    }
  }
  return target;
}

std::vector<SaveFile::Stray> SaveFile::FindStrays() const {
  std::vector<Stray> strays;
  for (const char* suffix : {LOG_SUFFIX, LOG_INDEX_SUFFIX}) {
    fs::path path = WithSuffix(_path, suffix);
    if (const std::optional<std::string_view> kind = StrayKind(path)) {
      strays.push_back({.path = std::move(path), .kind = *kind, .isIndex = suffix == LOG_INDEX_SUFFIX});
    }
  }
  return strays;
}

fs::path SaveFile::SetAside(const Stray& stray) {
  fs::path target;
  // A link that leads nowhere does not exist for fs::exists, and renaming onto it would replace it.
  std::error_code ignored;
  for (int number = 1; target.empty() || fs::exists(fs::symlink_status(target, ignored)); ++number) {
    target = WithSuffix(stray.path, fmt::format(".damaged-{}", number));
  }
  fs::rename(stray.path, target);
  return target;
}

void SaveFile::ReadAlone(SaveTables& tables) {
  Abandon();
  try {
    _connection.emplace(_path, SqliteConnection::Access::READ_ALONE);
    for (SaveTable& table : tables) {
      Read(table);
    }
  } catch (const SqliteError&) {
    _connection.reset();
    throw;
  }
  _connection.reset();
}

void SaveFile::Connect(Locking locking, SaveTables& tables) {
  try {
    _connection.emplace(_path);
    _connection->Run(fmt::format("PRAGMA busy_timeout = {}", OPEN_PATIENCE_MILLISECONDS));
    if (locking == Locking::EXCLUSIVE) {
      _connection->Run("PRAGMA locking_mode = EXCLUSIVE");
    }
    for (SaveTable& table : tables) {
      Read(table);
    }
    _connection->Run("PRAGMA integrity_check(1)", {}, [](const SqliteConnection::Row& row) {
      if (row.front() != "ok") {
        throw SqliteError("it fails the integrity check", true);
      }
    });
    _connection->Run("PRAGMA journal_mode = WAL");
    _connection->Run("PRAGMA synchronous = NORMAL");
    _connection->Run(fmt::format("PRAGMA wal_autocheckpoint = {}", CHECKPOINT_PAGES));
    _connection->Run("PRAGMA busy_timeout = 0");
    _stamp = CurrentStamp();
  } catch (const SqliteError&) {
    Abandon();
    throw;
  }
}

void SaveFile::Read(SaveTable& table) {
  bool exists = false;
  _connection->Run("SELECT 1 FROM sqlite_schema WHERE name = ?", {table.name},
                   [&](const SqliteConnection::Row&) { exists = true; });
  if (exists) {
    _connection->Run(fmt::format("SELECT key, value FROM {}", table.name), {},
                     [&](const SqliteConnection::Row& row) {
                       table.entries.try_emplace(row[0], SaveTable::Entry{.text = row[1], .isWritten = true});
                     });
  }
}

// Closes a file that is not to be trusted, and leaves it as it is.
void SaveFile::Abandon() {
  if (_connection) {
    _connection->SetCheckpointOnClose(false);
    _connection.reset();
  }
}

SaveFile::Stamp SaveFile::CurrentStamp() const {
  struct stat status{};
  if (stat(_path.c_str(), &status) != 0) {
    return {};
  }
  return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

}  // namespace magpie
