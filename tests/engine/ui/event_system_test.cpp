/*
 * Sends fingers and typing through a running engine and checks which buttons are clicked and
 * whether a finger belongs to the interface or to the scene. Helpers of the fixture queue an input
 * event and run a frame, while tests that need two events in one frame queue the first themselves.
 * Clicks are collected by button name, in order. The answers of IsPointerOverInterface and
 * PressableButtons are held against what a real tap does.
 */
#include "engine/ui/events/event_system.h"

#include "canvas_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/pointer_trigger.h"
#include "engine/ui/widgets/toggle.h"
#include "support/system_fonts.h"

namespace magpie {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventSystemTest : public CanvasFixture {
protected:
  void ShowButtons(const std::string& nodes) {
    Show(nodes);
    for (Button* button : canvas.GetComponentsInChildren<Button>()) {
      // The name is captured by value, so it does not depend on the button, which some tests
      // destroy.
      button->onClick.AddListener([this, name = button->GetNode().Name()] { clicks.push_back(name); });
    }
  }

  // Button a spans -100 to 100 and button b 200 to 400, so the points A and B are their middles.
  static constexpr const char* TWO_BUTTONS = R"(<node name="a" size="200"><Button/></node>
                                                <node name="b" size="200" pos="300 0"><Button/></node>)";
  static constexpr Vec2 A{0, 0};
  static constexpr Vec2 B{300, 0};
  static constexpr Vec2 NOWHERE{0, 700};

  EventSystem& events = EventSystem::Current();
  std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ClickNeedsTheFingerToComeDownAndLiftOnTheButton) {
  ShowButtons(TWO_BUTTONS);
  // Neither sliding off the button before lifting, nor coming down elsewhere and sliding on, nor a
  // cancelled touch may click.
  Swipe(A, B, 2);
  Up();
  Swipe(NOWHERE, A, 2);
  Up();
  Down(A);
  Input::Current().QueueCancel(0);
  Run(1);
  EXPECT_THAT(clicks, IsEmpty());

  // At the very edge, from which the pressed picture has shrunk away.
  Down({99, 0});
  // Gives the pressed look time to settle. The press has to hold on to the area as it was before
  // the shrinking.
  Run(20);
  Up();
  EXPECT_THAT(clicks, ElementsAre("a"));
}

TEST_F(EventSystemTest, EachFingerHasItsOwnButtonAndEachButtonOneFinger) {
  ShowButtons(TWO_BUTTONS);
  Down(A, 0);
  Down(A, 1);
  Down(B, 2);
  // Finger 1 came down on a button that finger 0 already held, so its lift does nothing.
  for (const int finger : {2, 1, 0}) Up(finger);
  EXPECT_THAT(clicks, ElementsAre("b", "a"));
}

TEST_F(EventSystemTest, BlockEndsPressesEvenWithinTheFrameOfAClick) {
  ShowButtons(TWO_BUTTONS);
  EventSystem::InputBlock block;
  Get<Button>("a").onClick.AddListener([&] { block = events.BlockInput(); });
  Down(A, 0);
  Down(B, 1);
  // Only queued, so that both fingers lift in the frame that Up(1) runs. The click on a takes the
  // block, and the press on b must end without a click although its finger lifts in the same
  // frame.
  Input::Current().QueueUp(0);
  Up(1);
  EXPECT_THAT(events.PressableButtons(), IsEmpty());
  // A finger that comes down during the block still belongs to the interface, but its press does
  // not count, even if the block is gone when it lifts.
  Down(B);
  EXPECT_TRUE(events.IsPointerOverInterface(0));
  block.reset();
  Up();
  EXPECT_THAT(clicks, ElementsAre("a"));
  Tap(B);
  EXPECT_THAT(clicks, ElementsAre("a", "b"));
}

TEST_F(EventSystemTest, TapThatDestroysItsButtonStillBelongsToTheInterface) {
  ShowButtons(TWO_BUTTONS);
  Button& button = Get<Button>("a");
  // The listener removes itself while it is running and then goes on to destroy the buttons, so
  // the event has to keep it alive until it returns.
  button.onClick.AddListener([&] {
    button.onClick.RemoveAllListeners();
    canvas.DestroyChildren();
  });
  Down(B, 1);
  Tap(A);
  // This finger held b, which is gone by now. Where the touch began still decides.
  Up(1);
  EXPECT_TRUE(events.IsPointerOverInterface(1));
  EXPECT_THAT(clicks, ElementsAre("a"));
  // The same point on the emptied canvas now belongs to the scene.
  Tap(A);
  EXPECT_FALSE(events.IsPointerOverInterface(0));
}

// A thumb that holds the phone at a button must leave the other fingers to the scene.
TEST_F(EventSystemTest, EachFingerIsOnTheInterfaceOnlyForItselfAfterItsFirstFrame) {
  ShowButtons(TWO_BUTTONS);
  const auto over = [&] {
    std::vector<bool> fingers;
    for (const int finger : {0, 1, 2}) fingers.push_back(events.IsPointerOverInterface(finger));
    return fingers;
  };
  // In the frame in which a finger comes down on a button, the answer is yes for all fingers, also
  // for those that are not down.
  Down(A, 0);
  EXPECT_THAT(over(), ElementsAre(true, true, true));
  Down(NOWHERE, 1);
  EXPECT_THAT(over(), ElementsAre(true, false, false));
  // The thumb slides off its button and stays the interface's; the other finger slides onto one.
  Move(NOWHERE + Vec2(0, 100), 0);
  // This finger began in the scene, yet counts as on the interface while it is over a button. That
  // does not make it a press: lifting there later gives no click.
  Move(B, 1);
  EXPECT_THAT(over(), ElementsAre(true, true, false));
  Down(NOWHERE, 2);
  EXPECT_THAT(over(), ElementsAre(true, true, false));
  Up(2);
  EXPECT_THAT(over(), ElementsAre(true, true, false));
  EXPECT_FALSE(events.IsPointerOverInterface(std::nullopt));

  // A finger in its first frame on the interface claims the frame for all, also for one that lifts from the
  // scene then.
  Down(NOWHERE, 2);
  // Queued without a frame of its own, so that it comes down on b in the same frame in which
  // finger 2 lifts.
  Input::Current().QueueDown(3, RootCanvas::ToScreen().Point(A + Vec2(300, 0)));
  Up(2);
  EXPECT_THAT(over(), ElementsAre(true, true, true));
  EXPECT_TRUE(events.IsPointerOverInterface(std::nullopt));
  Run(1);
  EXPECT_THAT(over(), ElementsAre(true, true, false));

  // Finger 3 is the only one that both came down and lifted on the same button, hence the single
  // click.
  for (const int finger : {0, 1, 3}) Up(finger);
  EXPECT_THAT(over(), ElementsAre(false, false, false));
  EXPECT_THAT(clicks, ElementsAre("b"));
}

TEST_F(EventSystemTest, WhatLiesAboveOrAroundAButtonDecidesWhetherItIsReached) {
  struct Case {
    std::string around;
    std::string above;
    bool isClicked;
    bool isStopped;
  };
  // The second node fills the canvas and is drawn over the buttons. A fully transparent image
  // still catches the tap, while one on its own canvas does so only with a raycaster and a higher
  // order. A group that is not interactable stops the finger without a click; one that does not
  // block lets it through to the scene. The mask leaves a strip 180 wide that neither button
  // reaches.
  const Case cases[] = {
      {"", "<Image color='#00000000'/>", false, true},
      {"", "<Image color='#000' raycast='false'/>", true, true},
      {"", "<Image color='#000' enabled='false'/>", true, true},
      {"", "<Image color='#000'/><CanvasGroup blocksRaycasts='false'/>", true, true},
      {"", "<Image color='#000'/><Canvas order='9'/>", true, true},
      {"", "<Image color='#000'/><Canvas order='9'/><GraphicRaycaster/>", false, true},
      {"", "<Image color='#000'/><Canvas order='-9'/><GraphicRaycaster/>", true, true},
      {"<CanvasGroup interactable='false'/>", "", false, true},
      {"<CanvasGroup blocksRaycasts='false'/>", "", false, false},
      {"<RectMask margin='0 0 900 0'/>", "", false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.around + test.above);
    ShowButtons("<node>" + test.around + TWO_BUTTONS + "</node><node>" + test.above + "</node>");
    Tap(A);
    // Takes the clicks and empties the list for the next case.
    EXPECT_EQ(std::exchange(clicks, {}).size(), test.isClicked);
    EXPECT_EQ(events.IsPointerOverInterface(0), test.isStopped);
    EXPECT_EQ(events.PressableButtons().size(), test.isClicked ? 2 : 0);
    canvas.DestroyChildren();
  }
}

// A tap just under a button's lip belongs to what lies below it, however large the shadow's share.
TEST_F(EventSystemTest, AButtonWithAPictureAnswersToWhatItDrawsButNeverToLessThanAFinger) {
  Texture page(256, 256);
  // Like the button pictures: a sliced face with a shadow of 6 pixels under it.
  const Sprite shadowed{
      .texture = &page, .uvTopRight{1, 1}, .size{112, 136}, .border{48, 54, 48, 66}, .faint{0, 0, 0, 6}};
  // A small dot in the middle of much glow.
  const Sprite glowing{.texture = &page, .uvTopRight{1, 1}, .size{100, 100}, .faint{40, 40, 40, 40}};
  // A disc with a shadow under it, shown at 116 of its 120 pixels: 110 across.
  const Sprite round{.texture = &page, .uvTopRight{1, 1}, .size{120, 120}, .faint{3, 1, 3, 6}};
  // The dollar sign stands for the size, which each case fills in on a copy of its own.
  const std::string own = "<node name='it' size='$'><Image/><Button/></node>";
  const std::string inside = "<node size='130'><Button/><node name='it' size='$'><Image/></node></node>";
  const std::string besideMark =
      "<node size='130'><Button/><node name='it' size='$'><Image/></node>"
      "<node size='8'><Image color='#FFF'/></node></node>";
  struct Case {
    // Refers to one of the strings above, which therefore have to outlive the table.
    const std::string& nodes;
    std::string size;
    const Sprite* sprite;
    Vec2 tap;
    bool isClicked;
  };
  // At 136 high the face ends at -68 + 6 = -62, so -61 hits and -63 does not. At 272 the sliced
  // border keeps its size, and the limit is -130. The dot would be 40 across at size 200, so the
  // area grows to 110, or 55 each way, but at size 100 it stops at the button's own edge of 50. A
  // picture inside a larger button may grow beyond itself, and with a second picture beside it the
  // whole button answers.
  const Case cases[] = {
      {own, "124 136", &shadowed, {0, -61}, true},   {own, "124 136", &shadowed, {0, -63}, false},
      {own, "124 136", &shadowed, {61, 67}, true},   {own, "124 272", &shadowed, {0, -129}, true},
      {own, "124 272", &shadowed, {0, -131}, false}, {own, "200", &glowing, {54, 54}, true},
      {own, "200", &glowing, {56, 0}, false},        {own, "100", &glowing, {49, -49}, true},
      {inside, "116", &round, {0, -52}, true},       {inside, "116", &round, {0, -54}, false},
      {inside, "116", &round, {-54, 0}, true},       {inside, "116", &round, {56, 0}, false},
      {inside, "60", &round, {54, 54}, true},        {besideMark, "116", &round, {0, -64}, true},
  };
  for (const Case& test : cases) {
    std::string nodes = test.nodes;
    nodes.replace(nodes.find('$'), 1, test.size);
    SCOPED_TRACE(nodes + " at " + ToString(test.tap));
    ShowButtons(nodes);
    Get<Image>("it").SetSprite(test.sprite);
    Tap(test.tap);
    EXPECT_EQ(std::exchange(clicks, {}).size(), test.isClicked);
    EXPECT_EQ(EventSystem::IsOverInterface(RootCanvas::ToScreen().Point(test.tap)), test.isClicked);
    const auto pressable = events.PressableButtons();
    ASSERT_EQ(pressable.size(), 1);
    // The listed point is in screen pixels, while Tap() takes canvas units. It must hit for each
    // shape, whatever the tap before it did.
    Tap(RootCanvas::ToScreen().Inverse().Point(pressable[0].point));
    EXPECT_EQ(std::exchange(clicks, {}).size(), 1);
    canvas.DestroyChildren();
  }
}

TEST_F(EventSystemTest, LiftedButtonWorksInALockedScreenUnderAnOverlay) {
  ShowButtons(std::string("<node><CanvasGroup interactable='false' blocksRaycasts='false'/>") + TWO_BUTTONS +
              "</node><node><Image color='#000'/></node>");
  Node& lifted = Get("b");
  // Each of the three parts is needed: the canvas puts the button above the overlay, the raycaster
  // makes that canvas reachable, and the group frees it from the locked one around it.
  lifted.AddComponent<Canvas>(SortingLayer::UI, 5000);
  lifted.AddComponent<GraphicRaycaster>();
  lifted.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
  Tap(A);
  Tap(B);
  EXPECT_THAT(clicks, ElementsAre("b"));
}

TEST_F(EventSystemTest, PartlyCoveredButtonIsListedWithAPointThatHitsIt) {
  // The image spans -240 to 60 and hides the button's middle, so the point has to come from the
  // strip between 60 and 100.
  ShowButtons("<node name='a' size='200'><Button/></node><node size='300' pos='-90 0'><Image/></node>");
  const auto pressable = events.PressableButtons();
  ASSERT_EQ(pressable.size(), 1);
  Tap(RootCanvas::ToScreen().Inverse().Point(pressable[0].point));
  EXPECT_THAT(clicks, ElementsAre("a"));
}

TEST_F(EventSystemTest, TriggerHearsEachElementThatTheFingerEnters) {
  Show(R"(<node name="stars" size="600 100"><PointerTrigger/>
            <node name="one" size="100" pos="-100 0"><Image/></node>
            <node name="two" size="100"><Image/></node></node>)");
  std::vector<std::string> entered;
  Get<PointerTrigger>("stars").onPointerEnter.AddListener(
      [&](const PointerEvent& event) { entered.push_back(event.target->Name()); });
  // The finger stays on each picture for several frames, but the trigger on their parent must hear
  // of each just once.
  Swipe({-100, 0}, {0, 0}, 7);
  Up();
  EXPECT_THAT(entered, ElementsAre("one", "two"));
}

TEST_F(EventSystemTest, ToggleShowsItsState) {
  Show("<node name='it' size='100'><Toggle/><node name='on'/><node name='off'/></node>");
  EXPECT_FALSE(Get("on").IsActiveSelf());
  Tap(A);
  EXPECT_TRUE(Get<Toggle>("it").IsOn() && Get("on").IsActiveSelf() && !Get("off").IsActiveSelf());
}

TEST_F(EventSystemTest, OnlyTheFocusedFieldTakesTypingByWholeCharacters) {
  AssetStore::Current().Add("font_latin", LatinFont());
  Show(R"(<node name="a" size="200"><InputField maxLength="3"/><node name="text"><Text/></node></node>
          <node name="b" size="200" pos="300 0"><InputField digits="true"/><node name="text"><Text/></node></node>)");
  const auto type = [this](std::string_view text) {
    Input::Current().QueueText(text);
    Run(1);
  };
  Tap(A);
  // Only three characters fit, which leaves "aéö". Backspace then has to take both bytes of the
  // "ö".
  type("aéöü");
  Input::Current().QueueKey(Key::Backspace, true);
  Run(1);
  Tap(B);
  // The letter is dropped, and so is the second minus, as a sign may stand only at the front.
  type("-1x-2");
  // A tap beside the fields takes the focus away, so the "3" must reach neither.
  Tap(NOWHERE);
  type("3");
  EXPECT_EQ(Get<InputField>("a").GetText(), "aé");
  EXPECT_EQ(Get<InputField>("b").GetText(), "-12");
}

}  // namespace
}  // namespace magpie
