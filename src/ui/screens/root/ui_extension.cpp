/*
 * Looks the navigation containers up by name on each call and sends dialogs and overlays through
 * them, keeping no state of its own. OpenModal and CloseModal frame a dialog with the popup sound
 * and a ShowPopupOverlayNativeAd message, true on opening and false on closing. OpenModalWhenIdle
 * and OpenRating end in OpenModal, so its transition check holds for them too. PopThenPushModal
 * goes straight to the container, so the last published value stands through the swap.
 */
#include "ui/screens/root/ui_extension.h"

#include "engine/assets/sprite.h"
#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/navigation/activity_container.h"
#include "engine/ui/navigation/modal_container.h"
#include "engine/ui/navigation/screen_container.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "ui/screens/root/review_utils.h"

namespace magpie {
namespace {

constexpr int BUTTON_VIBRATION_MS = 40;

// Throws where the lookup gives null, so callers can use the reference without a test.
template <class Container>
Container& RequireContainer(const char* name) {
  auto* container = ViewContainer::FindByName<Container>(name);
  if (!container) throw std::logic_error(std::string("There is no container ") + name);
  return *container;
}

AudioManager& Audio() {
  return SingleBehaviour::Of<AudioManager>();
}

}  // namespace

ScreenContainer& UIExtension::Screens() {
  return RequireContainer<ScreenContainer>(ConstantUI::SCREENS);
}

ModalContainer& UIExtension::Modals() {
  return RequireContainer<ModalContainer>(ConstantUI::MODALS);
}

ActivityContainer& UIExtension::Activities() {
  return RequireContainer<ActivityContainer>(ConstantUI::ACTIVITIES);
}

Task<> UIExtension::OpenModal(ViewOptions options, ViewArgs args) {
  // Tested before the sound and the message, so a dropped request leaves no trace. The task still
  // ends normally, and the caller cannot tell a dropped dialog from one that was shown.
  if (Modals().IsInTransition()) co_return;
  Audio().PlaySound(ConstantAudio::SFX_POPUP);
  GameMessenger::Publish<MessageType::ShowPopupOverlayNativeAd>(true);
  co_await Modals().Push(std::move(options), std::move(args));
}

Task<> UIExtension::OpenModalWhenIdle(ViewOptions options, ViewArgs args, CancellationToken token) {
  // Held by a handle because the container may be destroyed during the wait. That ends the wait as
  // well, and OpenModal then looks the container up afresh.
  const Handle<ModalContainer> modals = Modals();
  co_await WaitUntil([&] { return !modals || !modals->IsInTransition(); }, std::move(token));
  co_await OpenModal(std::move(options), std::move(args));
}

Task<> UIExtension::CloseModal(Handle<Modal> modal) {
  // A dialog that is already destroyed counts as closing. The test comes before the message and
  // the sound, so a second close gives neither.
  if (!modal || modal->IsLeaving()) throw TaskCancelled{};
  GameMessenger::Publish<MessageType::ShowPopupOverlayNativeAd>(false);
  Audio().PlaySound(ConstantAudio::SFX_POPUP);
  co_await Modals().Pop(modal);
}

Task<> UIExtension::PopThenPushModal(ViewOptions modalOptions, Handle<Modal> hideModal, ViewArgs args) {
  co_await Modals().Replace(hideModal, std::move(modalOptions), std::move(args));
}

void UIExtension::ShowActivity(ViewOptions options, ViewArgs args) {
  Activities().Show(std::move(options), std::move(args)).Forget();
}

void UIExtension::HideActivity() {
  Activities().Clear();
}

Task<> UIExtension::HideActivity(Handle<Activity> activity, bool playAnimation) {
  co_await Activities().Hide(activity, playAnimation);
}

void UIExtension::AddListener(Button* button, std::function<void()> action) {
  if (!button) {
    KLog::LogError("Cannot add a listener to a missing button");
    return;
  }
  // Without this, wiring a button twice would run both actions and play the sound twice for one
  // click.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([action = std::move(action)] {
    Audio().PlaySound(ConstantAudio::SFX_BUTTON);
    Audio().PlayVibrate(BUTTON_VIBRATION_MS);
    // An empty action is allowed: the button still clicks and vibrates.
    if (action) action();
  });
}

Task<> UIExtension::OpenRating() {
  if (ReviewUtils::CanRating()) co_await OpenModal({ConstantUI::MODAL_RATING}, {true});
}

bool UIExtension::CheckInternetReachable() {
  if (Port<Device>().IsNetworkReachable()) return true;
  // The warning is not awaited: the caller gets false at once, and the dialog comes when no other
  // is in transition.
  OpenModalWhenIdle({ConstantUI::MODAL_CONNECTION_WARNING}).Forget();
  return false;
}

void UIExtension::SetParent(Node& node, Node& parent) {
  // Hidden while it moves, so it never shows with the place, turn or scale of its last use.
  node.SetActive(false);
  node.SetParent(&parent);
  RectTransform::Of(node).SetAnchoredPosition(Vec2(0));
  node.SetLocalRotation(0);
  node.SetLocalScale(1);
  node.SetActive(true);
}

void UIExtension::FitViewPort(Image& image, const Sprite* sprite, Vec2 viewPort) {
  image.SetSprite(sprite);
  if (!sprite) return;
  // A sprite of 400 by 200 in a box of 300 by 300 gets min(0.75, 1.5) = 0.75 and becomes 300 by
  // 150.
  const float scale = std::min(viewPort.x / sprite->size.x, viewPort.y / sprite->size.y);
  RectTransform::Of(image.GetNode()).SetSize(sprite->size * scale);
}

void UIExtension::FitScreen(Image& image, Vec2 referenceResolution, Vec2 viewPort) {
  const Sprite* sprite = image.GetSprite();
  if (!sprite) return;
  const float viewAspect = viewPort.x / viewPort.y;
  const float spriteAspect = sprite->size.x / sprite->size.y;
  const float referenceAspect = referenceResolution.x / referenceResolution.y;
  // The larger aspect over the smaller is at least 1, so the reference only grows. With a
  // reference of 1080 by 1920 (0.5625) and a view port of 1080 by 2400 (0.45) the factor is 1.25,
  // which gives 1350 by 2400.
  const Vec2 cover =
      referenceResolution * (std::max(viewAspect, referenceAspect) / std::min(viewAspect, referenceAspect));
  // A view wider than the sprite fixes the width and lets the height run over; otherwise the
  // height is fixed. In the example above, a sprite of aspect 0.5625 is wider than the view, so it
  // keeps 2400 in height and gets 2400 * 0.5625 = 1350 in width.
  RectTransform::Of(image.GetNode())
      .SetSize(viewAspect > spriteAspect ? Vec2(cover.x, cover.x / spriteAspect)
                                         : Vec2(cover.y * spriteAspect, cover.y));
}

void UIExtension::SetAlpha(Image& image, float alpha) {
  image.SetAlpha(alpha);
}

void UIExtension::SetAlpha(SpriteRenderer& spriteRenderer, float alpha) {
  spriteRenderer.SetColor(spriteRenderer.GetColor().WithAlpha(alpha));
}

void UIExtension::SetAnchorX(RectTransform& rectTransform, float anchorX) {
  rectTransform.SetAnchoredX(anchorX);
}

Color UIExtension::HexToColor(std::string_view hex, Color defaultColor) {
  // The alpha is set last, so it also overrides one in the text or in the default colour.
  return Color::Parse(hex).value_or(defaultColor).WithAlpha(1);
}

}  // namespace magpie
