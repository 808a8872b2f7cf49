/*
 * Handles the two failures of saving: a write that fails, and a text that cannot be read back.
 */
#include "player_state/save/record_store.h"

#include <utility>

#include "foundation/localization/localization_utils.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {
namespace {

constexpr float WARNING_SECONDS = 4;

struct SaveWarning {
  bool wasShown = false;
};

}  // namespace

void RecordStore::WarnWhenSavingFails() {
  Port<SaveStore>().SetFailureHandler([] {
    // The exchange returns the old flag while setting it, so only the first failure finds false
    // and shows the toast.
    if (!std::exchange(AppLocal<SaveWarning>().wasShown, true)) {
      ToastUtils::Show(LocalizationUtils::GetCommon("Save_failed"), WARNING_SECONDS);
    }
  });
}

void RecordStore::SetAside(std::string_view key, std::string_view text, const std::exception& error) {
  KLog::LogError("[DEVICE LOAD] {0} cannot be read: {1}", key, error.what());
  Port<SaveStore>().Save(std::string(key) + ".unreadable", text);
}

}  // namespace magpie
