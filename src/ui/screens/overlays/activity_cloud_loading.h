// Two banks of cloud that close over the screen while a level or the home screen loads. They open, once, on
// TriggerOpenCloud, but not before they have closed; then the overlay goes and LoadingCloudOpened is
// published. Clouds that are cleared away before that publish nothing.
#pragma once

#include "engine/ui/navigation/activity.h"
#include "foundation/messaging/subscription.h"

namespace magpie {

class Animator;
class Image;
class RectTransform;

class ActivityCloudLoading final : public Activity {
private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void DidEnter() override { CloseCloud().Forget(); }
  void OnDisable() override { _onTriggerOpenCloud.Dispose(); }

  Task<> CloseCloud();
  Task<> OpenCloud();
  void OnOpenRequested(bool isRequested);

  RectTransform* _rectLeft = nullptr;
  RectTransform* _rectRight = nullptr;
  Node* _rectLoading = nullptr;
  Image* _imageMask = nullptr;
  Animator* _animator = nullptr;
  bool _isRequestedOpen = false;
  // Between the end of the closing and the start of the opening.
  bool _isClosed = false;
  ISubscription _onTriggerOpenCloud;
};

}  // namespace magpie
