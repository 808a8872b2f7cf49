// The save store and the preferences, in one SQLite file. Everything is read at the start and answered from
// memory afterwards. A damaged file is set aside, never deleted, and a new one is started with whatever could
// still be read; when the damage comes while the game runs, that is everything. A log or index beside the
// file that is no file is set aside too; while such a log cannot be moved, nothing is saved.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/ports/preferences.h"
#include "engine/ports/save_store.h"
#include "platform/sqlite/save_file.h"

namespace magpie {

class SaveDatabase final : public SaveStore, public Preferences {
public:
  // A failed write is tried again with the next save, or else after this many commits.
  static constexpr int RETRY_INTERVAL = 30;

  // Throws when the file holds saves that cannot be read just now, as for want of permission: starting afresh
  // would later write over them.
  explicit SaveDatabase(const std::filesystem::path& file);
  SaveDatabase(const SaveDatabase&) = delete;
  SaveDatabase& operator=(const SaveDatabase&) = delete;
  // Makes a last attempt to write what is pending.
  ~SaveDatabase() override;

  bool Exists(std::string_view key) const override;
  std::string Load(std::string_view key) const override;
  void Save(std::string_view key, std::string_view text) override;
  void SetFailureHandler(std::function<void()> handler) override { _onFailure = std::move(handler); }
  void Commit() override;

  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;

private:
  void Put(SaveTable& table, std::string_view key, std::string_view text);
  void Write();
  void Reopen();
  // The one that cannot be moved, the log before the index. Beside a log that stays, the file cannot be
  // written; beside an index, it can without.
  std::optional<SaveFile::Stray> SetAsideStrays();
  void ReadAlone();
  void SetAside(const SqliteError& damage);
  void ForgetWhatIsWritten();

  SaveFile _file;
  SaveTables _tables{{{.name = "records"}, {.name = "preferences"}}};
  bool _isPending = false;
  bool _isFailing = false;
  int _commitsUntilRetry = 0;
  std::function<void()> _onFailure;
  std::string _strayInTheWay;
};

}  // namespace magpie
