/*
 * Exercises the dialog, button, picture and toast helpers in the launched application. The fixture
 * waits for the first screen, warms up two sounds and then starts to count, so that a test sees
 * just the sounds and popup messages it causes. Most dialog tests start their requests without
 * awaiting them, let frames run until the transitions end, and then compare the open dialogs, the
 * sounds and the messages.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/navigation/modal_container.h"
#include "engine/ui/navigation/screen_container.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/data_manager.h"
#include "support/game_fixture.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"
#include "ui/screens/toasts/notification.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {
namespace {

using testing::ElementsAre;

// On the splash screen, before its routing leads anywhere.
class NavigationTest : public GameFixture {
protected:
  void OnStarted() override {
    Launch();
    // The container may not exist yet, and may be empty when it does, hence both checks.
    RunUntil([] {
      const auto* screens = ViewContainer::FindByName<ScreenContainer>(ConstantUI::SCREENS);
      return screens && screens->Top();
    });
    // Once the clips are cached, each sound asked for is played at once.
    SingleBehaviour::Of<AudioManager>().PlaySound(ConstantAudio::SFX_POPUP);
    SingleBehaviour::Of<AudioManager>().PlaySound(ConstantAudio::SFX_BUTTON);
    RunFrames(3);
    // Notes true for a dialog that opens and false for one that closes.
    _popupMessages = GameMessenger::Scope<MessageType::ShowPopupOverlayNativeAd>().Subscribe(
        [this](bool opens) { popupMessages.push_back(opens); });
    // Taken last, so that Played leaves out the warm-up sounds above.
    _playedBefore = audio.played.size();
  }

  // A dialog opened later comes after an earlier one, and the tests compare this order too.
  static std::vector<std::string> Dialogs() {
    std::vector<std::string> keys;
    for (const View* view : UIExtension::Modals().Views()) keys.push_back(view->Key());
    return keys;
  }
  // Null when no such dialog is open. The cast relies on the modal container holding nothing but
  // modals.
  static Handle<Modal> Dialog(std::string_view key) {
    for (View* view : UIExtension::Modals().Views()) {
      if (view->Key() == key) return static_cast<Modal&>(*view);
    }
    return nullptr;
  }
  // Returns at once when nothing moves, so it does not wait for a transition that has yet to
  // begin.
  void Settle() {
    RunUntil([] { return !UIExtension::Modals().IsInTransition(); });
  }
  // Since the test began.
  int Played(std::string_view clip) const {
    // Counts paused and stopped voices too. The offset holds because the fake does not remove
    // records.
    return static_cast<int>(
        std::count_if(audio.played.begin() + static_cast<std::ptrdiff_t>(_playedBefore), audio.played.end(),
                      [&](const FakeAudioOutput::Played& voice) { return voice.clip->Name() == clip; }));
  }

  // The alpha of each toast that is on screen.
  static std::vector<float> Toasts() {
    std::vector<float> alphas;
    for (const auto* toast :
         SingleBehaviour::Of<UIManager>().Activity()->GetComponentsInChildren<Notification>()) {
      // Relies on a CanvasGroup beside the Notification of a visible toast.
      if (toast->GetNode().IsActiveInHierarchy())
        alphas.push_back(toast->GetNode().GetComponent<CanvasGroup>()->Alpha());
    }
    return alphas;
  }

  std::vector<bool> popupMessages;

private:
  ISubscription _popupMessages;
  size_t _playedBefore = 0;
};

TEST_F(NavigationTest, APressedDialogIsDroppedDuringATransitionButOneThatPlayNeedsWaits) {
  UIExtension::OpenModal({ConstantUI::MODAL_SETTING}).Forget();
  UIExtension::OpenModal({ConstantUI::MODAL_REMOVE_ADS}).Forget();
  UIExtension::OpenModalWhenIdle({ConstantUI::MODAL_CHEAT}).Forget();
  UIExtension::OpenModalWhenIdle({ConstantUI::MODAL_SHOP}).Forget();
  RunFrames(2);
  // So far just the first dialog has made itself heard: the second was refused without sound or
  // message, and the other two still wait.
  EXPECT_EQ(Played(ConstantAudio::SFX_POPUP), 1);
  EXPECT_THAT(popupMessages, ElementsAre(true));

  RunSeconds(3);
  // The refused dialog does not come later, while the waiting pair opens in the order asked.
  EXPECT_THAT(Dialogs(),
              ElementsAre(ConstantUI::MODAL_SETTING, ConstantUI::MODAL_CHEAT, ConstantUI::MODAL_SHOP));
  EXPECT_EQ(Played(ConstantAudio::SFX_POPUP), 3);
  EXPECT_THAT(popupMessages, ElementsAre(true, true, true));
}

TEST_F(NavigationTest, ADialogClosesItselfAndNeverTheOneAboveIt) {
  UIExtension::OpenModal({ConstantUI::MODAL_SETTING}).Forget();
  Settle();
  UIExtension::OpenModal({ConstantUI::MODAL_CHEAT}).Forget();
  // The one below asks while the other still comes, and twice.
  const Task<> close = UIExtension::CloseModal(Dialog(ConstantUI::MODAL_SETTING));
  const Task<> again = UIExtension::CloseModal(Dialog(ConstantUI::MODAL_SETTING));
  Settle();
  // Read after Settle, since a task has its result once it has ended. The first request succeeds
  // although it came during another dialog's transition; the repeated one ends as cancelled.
  EXPECT_NO_THROW(close.Result());
  EXPECT_THROW(again.Result(), TaskCancelled);
  EXPECT_THAT(Dialogs(), ElementsAre(ConstantUI::MODAL_CHEAT));
  // Two openings and a single closing: the cancelled request sends no message.
  EXPECT_THAT(popupMessages, ElementsAre(true, true, false));
}

TEST_F(NavigationTest, ASwapTakesNoNoticeOfATransition) {
  UIExtension::OpenModal({ConstantUI::MODAL_SETTING}).Forget();
  Settle();
  // Drops the message of the dialog opened above, as the sound count below is likewise taken as a
  // baseline.
  popupMessages.clear();
  const int popups = Played(ConstantAudio::SFX_POPUP);
  UIExtension::OpenModalWhenIdle({ConstantUI::MODAL_CHEAT}).Forget();
  // Asked for while the cheat dialog is still coming, when a plain OpenModal would be dropped.
  UIExtension::PopThenPushModal({ConstantUI::MODAL_REMOVE_ADS}, Dialog(ConstantUI::MODAL_SETTING)).Forget();
  Settle();
  // A transition that follows the first may not have begun when the first wait returns; two frames
  // let it start before the second wait.
  RunFrames(2);
  Settle();
  EXPECT_THAT(Dialogs(), ElementsAre(ConstantUI::MODAL_CHEAT, ConstantUI::MODAL_REMOVE_ADS));
  EXPECT_THAT(popupMessages, ElementsAre(true));
  // Two dialogs came and one went, yet there is one more sound and one message.
  EXPECT_EQ(Played(ConstantAudio::SFX_POPUP), popups + 1);
}

TEST_F(NavigationTest, RatingOpensOnlyWhileThePlayerMayRate) {
  Singleton::Of<DataManager>().Purchase.RatingStarNumber = 5;
  // The task must end even when no dialog opens; otherwise Await throws once its patience is over.
  Await(UIExtension::OpenRating());
  EXPECT_THAT(Dialogs(), ElementsAre());
  EXPECT_EQ(Played(ConstantAudio::SFX_POPUP), 0);

  Singleton::Of<DataManager>().Purchase.RatingStarNumber = 0;
  Await(UIExtension::OpenRating());
  EXPECT_THAT(Dialogs(), ElementsAre(ConstantUI::MODAL_RATING));
}

TEST_F(NavigationTest, ARewiredButtonRunsOnlyItsLastActionWithOneClickAndOneBuzz) {
  Button& button = Node::Create("button", &UIExtension::Screens().Top()->GetNode()).AddComponent<Button>();
  std::string ran;
  UIExtension::AddListener(&button, [&] { ran += "first "; });
  UIExtension::AddListener(&button, [&] { ran += "second "; });
  // Runs the listeners directly, without a tap, so nothing lying over the button can get in the
  // way.
  button.onClick.Invoke();
  EXPECT_EQ(ran, "second ");
  EXPECT_EQ(Played(ConstantAudio::SFX_BUTTON), 1);
  EXPECT_THAT(device.vibrations, ElementsAre(40));

  UIExtension::AddListener(nullptr, [&] { ran += "none"; });
  // A missing button is logged as an error and not thrown. The count of 1 also shows that nothing
  // earlier in the test logged one.
  EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(NavigationTest, APictureIsFittedWholeIntoItsBox) {
  Image& image = Node::Create("image", &UIExtension::Screens().Top()->GetNode()).AddComponent<Image>();
  RectTransform& rect = RectTransform::Of(image.GetNode());
  // The scale is the smaller of the two ratios: 200x100 in 90x90 gives min(0.45, 0.9), hence
  // 90x45. A small picture is enlarged: 50x50 in 172x125 grows by 2.5 to 125x125.
  const struct {
    Vec2 sprite;
    Vec2 box;
    Vec2 size;
  } cases[] = {
      {{200, 100}, {90, 90}, {90, 45}},
      {{100, 200}, {90, 90}, {45, 90}},
      {{50, 50}, {172, 125}, {125, 125}},
  };
  for (const auto& fit : cases) {
    // The image keeps the address of this sprite, which ends with its round of the loop, so no
    // frame may run before the next call replaces it.
    const Sprite sprite{.size = fit.sprite};
    UIExtension::FitViewPort(image, &sprite, fit.box);
    EXPECT_EQ(rect.Size(), fit.size);
    EXPECT_EQ(image.GetSprite(), &sprite);
  }
  UIExtension::FitViewPort(image, nullptr, {90, 90});
  // Without a sprite the picture is cleared, but the size stays that of the last case.
  EXPECT_EQ(rect.Size(), Vec2(125, 125));
  EXPECT_EQ(image.GetSprite(), nullptr);
}

TEST_F(NavigationTest, ToastsOverlapAndEachLeavesOnItsOwnTime) {
  ToastUtils::Show("One", ToastUtils::DURATION_MEDIUM);
  ToastUtils::Show("Two", ToastUtils::DURATION_MEDIUM);
  RunUntil([] { return Toasts().size() == 2; });
  RunSeconds(1.15);
  // Both are at full alpha 1.15 s after they were first seen together.
  EXPECT_THAT(Toasts(), ElementsAre(1, 1));
  ToastUtils::Show("Three", ToastUtils::DURATION_SHORT);
  RunSeconds(0.5);
  // After 1.65 s the two medium toasts, which began together, are gone and the later short one
  // remains.
  EXPECT_EQ(Toasts().size(), 1U);
  RunSeconds(0.2);
  // The short toast has left too, within 0.7 s of being asked for.
  EXPECT_THAT(Toasts(), ElementsAre());
}

}  // namespace
}  // namespace magpie
