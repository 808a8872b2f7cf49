// A save store and preferences in memory, open to the test.
#pragma once

#include <map>
#include <utility>

#include "engine/ports/preferences.h"
#include "engine/ports/save_store.h"

namespace magpie {

// Keeps saves and preferences in two separate maps behind one object, so it can be passed for both
// ports. A saved text can be loaded at once, and Commit merely settles whether the pending saves
// count as written. Preferences take no part in commits or in the count of saves.
class FakeStore final : public SaveStore, public Preferences {
public:
  bool Exists(std::string_view key) const override { return records.contains(key); }
  // A missing key gives the same empty text as a record saved empty; Exists tells them apart.
  std::string Load(std::string_view key) const override { return Find(records, key).value_or(""); }
  void Save(std::string_view key, std::string_view text) override {
    records[std::string(key)] = text;
    ++saves;
    _isPending = true;
  }
  void SetFailureHandler(std::function<void()> handler) override { _onFailure = std::move(handler); }
  void Commit() override {
    if (!_isPending) {
      return;
    }
    // A failed commit leaves the saves pending, so the next Commit tries again without a new Save.
    _isPending = failWrites;
    // The handler hears of the first failure in a row: of commits that fail, fail, succeed and
    // fail, the first and the fourth call it, provided that something was pending each time.
    if (!std::exchange(_isFailing, failWrites) && failWrites && _onFailure) {
      _onFailure();
    }
  }

  std::optional<std::string> GetString(std::string_view key) const override { return Find(preferences, key); }
  void SetString(std::string_view key, std::string_view value) override {
    preferences[std::string(key)] = value;
  }

  using Texts = std::map<std::string, std::string, std::less<>>;
  Texts records;
  Texts preferences;
  // The calls of Save so far.
  int saves = 0;
  // Makes commits report a failure.
  bool failWrites = false;

private:
  static std::optional<std::string> Find(const Texts& texts, std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
  }

  bool _isPending = false;
  bool _isFailing = false;
  std::function<void()> _onFailure;
};

}  // namespace magpie
