/*
 * Rents a toast view from the pool, hangs it under the UI manager's activity and lets it play
 * itself out. The work runs as a forgotten task, so callers never wait.
 */
#include "ui/screens/toasts/toast_utils.h"

#include "foundation/instances/single_behaviour.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/pools/pool_manager.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/root/ui_manager.h"
#include "ui/screens/toasts/notification.h"

namespace magpie {
namespace {

// The text is taken by value because the task can outlive the caller's string.
Task<> RentAndShow(std::string content, float duration) {
  // A save can fail, and say so, before the interface is up.
  co_await WaitUntil([] {
    const auto* ui = Scene::Current().FindActive<UIManager>();
    return ui && ui->Activity();
  });
  const Handle<Notification> toast =
      co_await SingleBehaviour::Of<PoolManager>().Rent<Notification>(ConstantUI::NOTIFICATION);
  // Parented first, since Show places the toast relative to its parent.
  toast->GetNode().SetParent(SingleBehaviour::Of<UIManager>().Activity());
  toast->Show(content, duration);
}

}  // namespace

void ToastUtils::Show(std::string content, float duration) {
  RentAndShow(std::move(content), duration).Forget();
}

void ToastUtils::ShowComingSoon() {
  Show(LocalizationUtils::GetCommon("Coming_soon"), DURATION_MEDIUM);
}

}  // namespace magpie
