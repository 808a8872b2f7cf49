/*
 * Keeps the consent result in one preference and runs the dialog that can change it.
 */
#include "services/attribution/consent_flow.h"

#include <utility>

#include "engine/ports/consent.h"
#include "engine/ports/port.h"
#include "engine/ports/preferences.h"
#include "foundation/utils/k_log.h"
#include "services/ads/ads_policy_manager.h"

namespace magpie {

bool ConsentFlow::HasShowCmpSuccess() {
  return Port<Preferences>().GetInt(SHOW_CMP, PENDING) == HANDLED;
}

void ConsentFlow::SetShowCmpResult(int result) {
  Port<Preferences>().SetInt(SHOW_CMP, result);
}

void ConsentFlow::LoadAndShowCmpFlow(std::function<void(int)> cmpResult) {
  SetUpPolicy();
  KLog::LogWarning("LoadAndShowCmpFlow: {0}", HasShowCmpSuccess() ? "True" : "False");
  // Stored before the dialog opens, and taken back by the callback after an error. If the game
  // ends with the dialog still open, the result stays HANDLED.
  SetShowCmpResult(HANDLED);
  KLog::LogWarning("Show Cmp For Existing User");
  // The caller's callback is moved into the handler, so it remains valid if the answer comes after
  // this method has returned.
  Port<Consent>().ShowForExistingUser(
      [cmpResult = std::move(cmpResult)](const std::optional<std::string>& error) {
        if (error) SetShowCmpResult(PENDING);
        KLog::LogWarning("CMP Result Error: {0}", error.value_or(""));
        if (cmpResult) cmpResult(error ? PENDING : HANDLED);
      });
}

void ConsentFlow::SetUpPolicy() {
  AdsPolicyManager::Setup();
}

}  // namespace magpie
