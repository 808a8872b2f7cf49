// Texts by key that outlast the process. The saves of one frame reach the disk together, before that frame
// shows, so the player never sees progress that a crash could take back, and a crash never leaves half a
// purchase. A write that fails leaves the old texts on the disk and is retried until it succeeds; meanwhile
// Load answers with the new ones. Nothing here throws.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace magpie {

class SaveStore {
public:
  virtual ~SaveStore() = default;

  virtual bool Exists(std::string_view key) const = 0;
  // Empty for a key that does not exist.
  virtual std::string Load(std::string_view key) const = 0;
  virtual void Save(std::string_view key, std::string_view text) = 0;

  // Calls the handler between two frames each time writes begin to fail; never from inside Save, and never
  // once the application has begun to stop. It replaces the handler set before.
  virtual void SetFailureHandler(std::function<void()> handler) = 0;

  // Writes what was saved since the last commit. The application calls it at the end of every frame.
  virtual void Commit() = 0;
};

}  // namespace magpie
