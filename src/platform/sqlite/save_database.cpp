/*
 * Keeps both tables in memory, answers reads from them, and brings the file up to date on Commit.
 * Save and SetString meet in Put, which marks a changed entry as unwritten and the database as
 * pending; no change reaches the file before the next commit. Commit calls Write, which reopens
 * the file when it is closed or was replaced, and starts a new one when it proves damaged. A
 * failure leaves the database pending, so a later commit tries again.
 */
#include "platform/sqlite/save_database.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace magpie {
namespace {

constexpr int RECORDS = 0;
constexpr int PREFERENCES = 1;

std::optional<std::string> Find(const SaveTable& table, std::string_view key) {
  const auto found = table.entries.find(key);
  return found == table.entries.end() ? std::nullopt : std::optional(found->second.text);
}

}  // namespace

SaveDatabase::SaveDatabase(const std::filesystem::path& file) : _file(file) {
  try {
    const std::optional<SaveFile::Stray> staying = SetAsideStrays();
    if (!staying || staying->isIndex) {
      _file.Open(_tables, staying.has_value());
    } else {
      // The saves are read, and the first commit reports that they cannot be written.
      ReadAlone();
    }
  } catch (const SqliteError& error) {
    if (error.IsDamage()) {
      // Rows read before the damage showed are still in _tables. SetAside marks them unwritten,
      // and so the first commit carries them into the new file.
      SetAside(error);
    } else if (!_file.IsEmpty()) {
      // A file that is missing or empty holds nothing to lose, so there the error is passed over.
      throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
  }
  // The first commit creates the tables that are missing.
  _isPending = true;
}

SaveDatabase::~SaveDatabase() {
  _onFailure = nullptr;
  // Without this, a failure shortly before could make the last Commit only count down.
  _commitsUntilRetry = 0;
  _isPending = _isPending || !_file.IsOpen();
  Commit();
}

bool SaveDatabase::Exists(std::string_view key) const {
  return _tables[RECORDS].entries.contains(key);
}

std::string SaveDatabase::Load(std::string_view key) const {
  return Find(_tables[RECORDS], key).value_or("");
}

void SaveDatabase::Save(std::string_view key, std::string_view text) {
  Put(_tables[RECORDS], key, text);
}

std::optional<std::string> SaveDatabase::GetString(std::string_view key) const {
  return Find(_tables[PREFERENCES], key);
}

void SaveDatabase::SetString(std::string_view key, std::string_view value) {
  Put(_tables[PREFERENCES], key, value);
}

void SaveDatabase::Commit() {
  // After a failure the count stands at 30: the next 29 commits lower it to 1 and return, and the
  // 30th writes.
  if (!_isPending || --_commitsUntilRetry > 0) {
    return;
  }
  try {
    Write();
    _isPending = false;
    if (std::exchange(_isFailing, false)) {
      Log::Info("Saving works again");
    }
  } catch (const std::runtime_error& error) {
    _commitsUntilRetry = RETRY_INTERVAL;
    if (!std::exchange(_isFailing, true)) {
      Log::Error(fmt::format("Cannot save to {}: {}", _file.Path().string(), error.what()));
      if (_onFailure) {
        Guarded(_onFailure);
      }
    }
  }
}

void SaveDatabase::Put(SaveTable& table, std::string_view key, std::string_view text) {
  const auto [found, isNew] = table.entries.try_emplace(std::string(key));
  // A new entry starts out with an empty text, so without isNew an empty text under a new key
  // would pass for unchanged.
  if (isNew || found->second.text != text) {
    found->second = {.text = std::string(text), .isWritten = false};
    _isPending = true;
    _commitsUntilRetry = 0;
  }
}

void SaveDatabase::Write() {
  try {
    if (!_file.IsOpen()) {
      Reopen();
    }
    _file.Write(_tables);
  } catch (const SqliteError& error) {
    if (!error.IsDamage()) {
      throw;
    }
    // Damage gets one second try, on a new file with every entry. If that fails too, the error
    // goes on to Commit.
    SetAside(error);
    Reopen();
    _file.Write(_tables);
  }
}

// What the file holds now is unknown, so everything is written again.
void SaveDatabase::Reopen() {
  ForgetWhatIsWritten();
  const std::optional<SaveFile::Stray> staying = SetAsideStrays();
  if (staying && !staying->isIndex) {
    throw std::runtime_error(_strayInTheWay);
  }
  _file.Open(_tables, staying.has_value());
}

// Damage cannot be set aside beside a stray that stays, nor does it need to be while nothing is written.
void SaveDatabase::ReadAlone() {
  try {
    // This leaves the file closed, so the first commit goes through Reopen, which throws for as
    // long as the log's stray stays.
    _file.ReadAlone(_tables);
  } catch (const SqliteError& error) {
    if (!error.IsDamage()) {
      throw;
    }
    Log::Error(fmt::format("The save file is damaged ({}); what could be read is used", error.what()));
  }
}

std::optional<SaveFile::Stray> SaveDatabase::SetAsideStrays() {
  std::optional<SaveFile::Stray> staying;
  for (const SaveFile::Stray& stray : _file.FindStrays()) {
    try {
      const std::filesystem::path kept = SaveFile::SetAside(stray);
      Log::Error(fmt::format("{} is {}, not a file; it is kept as {}", stray.path.string(), stray.kind,
                             kept.string()));
    } catch (const std::filesystem::filesystem_error& error) {
      const std::string trouble = fmt::format("{} is {}, not a file, and cannot be moved: {}",
                                              stray.path.string(), stray.kind, error.code().message());
      if (stray.isIndex) {
        // Saving goes on, with the index in memory.
        Log::Error(trouble);
      } else {
        _strayInTheWay = trouble;
      }
      // A log that stays outranks an index. With both stuck, the log is found first and the index
      // does not replace it.
      if (!staying || staying->isIndex) {
        staying = stray;
      }
    }
  }
  return staying;
}

void SaveDatabase::SetAside(const SqliteError& damage) {
  ForgetWhatIsWritten();
  const std::filesystem::path kept = _file.SetAside();
  Log::Error(fmt::format("The save file is damaged ({}); it is kept as {} and a new one is started",
                         damage.what(), kept.string()));
}

void SaveDatabase::ForgetWhatIsWritten() {
  for (SaveTable& table : _tables) {
    for (auto& [key, entry] : table.entries) {
      entry.isWritten = false;
    }
  }
}

}  // namespace magpie
