// How the game opens and closes dialogs and overlays, wires buttons and fits pictures.
//
//   UIExtension::OpenModal({ConstantUI::MODAL_CHALLENGE_LEVEL}, {groupId}).Forget();
//   co_await UIExtension::CloseModal(*this);
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/ui/navigation/view_args.h"
#include "engine/ui/navigation/view_options.h"
#include "ui/screens/root/constant_ui.h"

namespace magpie {

class Activity;
class ActivityContainer;
class Button;
class Image;
class Modal;
class ModalContainer;
class Node;
class RectTransform;
class ScreenContainer;
class SpriteRenderer;
struct Sprite;

class UIExtension {
public:
  // These throw std::logic_error before the interface root has built them.
  static ScreenContainer& Screens();
  static ModalContainer& Modals();
  static ActivityContainer& Activities();

  // For a dialog that a button opens: while another dialog comes or goes, the request is dropped.
  static Task<> OpenModal(ViewOptions options, ViewArgs args = {});
  // For a dialog that the game opens by itself and cannot go on without: it waits for the others, unless the
  // token is cancelled first.
  static Task<> OpenModalWhenIdle(ViewOptions options, ViewArgs args = {}, CancellationToken token = {});
  // Closes that dialog, also from under another, after any transition that is running. For a dialog that is
  // already closing the task ends as cancelled, so whatever the caller does next is done once.
  static Task<> CloseModal(Handle<Modal> modal);
  // Swaps the dialog for another, without a sound or a message.
  static Task<> PopThenPushModal(ViewOptions modalOptions, Handle<Modal> hideModal, ViewArgs args = {});

  static void ShowActivity(ViewOptions options, ViewArgs args = {});
  // Every overlay goes at once.
  static void HideActivity();
  static Task<> HideActivity(Handle<Activity> activity, bool playAnimation);

  // Replaces the button's listeners by one that clicks, vibrates and runs the action. A missing button is
  // logged.
  static void AddListener(Button* button, std::function<void()> action);

  // Nothing happens once the player has rated the game.
  static Task<> OpenRating();
  // Without a network it opens the connection warning.
  static bool CheckInternetReachable();

  // Puts a rented item at the end of a list, and shows it.
  static void SetParent(Node& node, Node& parent);
  // Shows the whole sprite, as large as fits the box. Without a sprite the image is empty and keeps its size.
  static void FitViewPort(Image& image, const Sprite* sprite, Vec2 viewPort);
  // Sizes the image so that its sprite covers a screen of the view port's shape.
  static void FitScreen(Image& image, Vec2 referenceResolution, Vec2 viewPort);
  static void SetAlpha(Image& image, float alpha);
  static void SetAlpha(SpriteRenderer& spriteRenderer, float alpha);
  static void SetAnchorX(RectTransform& rectTransform, float anchorX);
  // Fully opaque; the default for a text that is no colour.
  static Color HexToColor(std::string_view hex, Color defaultColor = Color::White());
};

}  // namespace magpie
