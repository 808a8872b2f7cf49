/*
 * Two flags settle when the clouds open. DidEnter starts CloseCloud, while a message on
 * TriggerOpenCloud sets _isRequestedOpen through OnOpenRequested. Whichever comes last, the end of
 * the closing or the request, starts OpenCloud. Initialize subscribes before the closing starts,
 * so an early request is remembered.
 */
#include "ui/screens/overlays/activity_cloud_loading.h"

#include "engine/scene/animation/animator.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "foundation/messaging/game_messenger.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr float OFF_SCREEN = 700;
// Both waits are counted in frames and do not ask the animator, so a clip that is made longer
// needs its count raised with it.
constexpr int CLOSE_FRAMES = 30;
constexpr int OPEN_FRAMES = 60;

}  // namespace

void ActivityCloudLoading::OnCreated() {
  _rectLeft = Find<RectTransform>("rectLeft");
  _rectRight = Find<RectTransform>("rectRight");
  _rectLoading = Find("rectLoading");
  _imageMask = Find<Image>("imageMask");
  _animator = &GetNode().RequireComponent<Animator>();
}

Task<> ActivityCloudLoading::Initialize(ViewArgs /*args*/) {
  _rectLeft->SetAnchoredPosition({-OFF_SCREEN, 0});
  _rectRight->SetAnchoredPosition({OFF_SCREEN, 0});
  _imageMask->SetEnabled(true);
  _rectLeft->SetActive(false);
  _rectRight->SetActive(false);
  _rectLoading->SetActive(false);
  _onTriggerOpenCloud = GameMessenger::Scope<MessageType::TriggerOpenCloud>().Subscribe(
      [this](bool isRequested) { OnOpenRequested(isRequested); });
  return {};
}

Task<> ActivityCloudLoading::CloseCloud() {
  _rectLeft->SetActive(true);
  _rectRight->SetActive(true);
  _animator->Play("activity_cloud_close");
  co_await DelayFrame(CLOSE_FRAMES, *this);
  // A request that came during the 30 frames only set the flag and is served here; the loading
  // sign then never appears.
  if (_isRequestedOpen) {
    co_await OpenCloud();
  } else {
    _isClosed = true;
    _rectLoading->SetActive(true);
  }
}

Task<> ActivityCloudLoading::OpenCloud() {
  // Cleared before the first wait, so another request during the opening does not start a second
  // one.
  _isClosed = false;
  _imageMask->SetEnabled(false);
  _rectLoading->SetActive(false);
  _animator->Play("activity_cloud_open");
  co_await DelayFrame(OPEN_FRAMES, *this);
  // The overlays were cleared when the clouds came, so any other, such as a tutorial step, is the new
  // level's.
  co_await UIExtension::HideActivity(*this, false);
  GameMessenger::Publish<MessageType::LoadingCloudOpened>(true);
}

void ActivityCloudLoading::OnOpenRequested(bool isRequested) {
  // A false message withdraws a request that CloseCloud has not served yet.
  _isRequestedOpen = isRequested;
  if (isRequested && _isClosed) OpenCloud().Forget();
}

}  // namespace magpie
