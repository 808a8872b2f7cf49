/*
 * Keeps the text in its own string and mirrors it to the Text and the placeholder through SetText,
 * which typing uses as well. A press sets the focus; while it lasts, Update takes the typing,
 * checks whether the focus is lost and then places the caret. Configure only stores the first
 * text, because the nodes that show it are not looked up until OnCreated.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/assets/attributes.h"
#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace magpie {
namespace {

constexpr float CARET_WIDTH = 4;
constexpr int BLINK_FRAMES = 30;

bool BeginsCharacter(char utf8Byte) {
  // In UTF-8 the later bytes of a character have 10 as their top bits. An é is C3 A9, so
  // RemoveLastCharacter drops A9, then C3, and stops there.
  return (utf8Byte & 0xC0) != 0x80;
}

void RemoveLastCharacter(std::string& text) {
  while (!text.empty()) {
    const bool isWhole = BeginsCharacter(text.back());
    text.pop_back();
    if (isWhole) return;
  }
}

}  // namespace

// The length limit and the digits rule apply to typing, not here. A longer text set by code stays
// until the next typing trims it.
void InputField::SetText(std::string text) {
  _value = std::move(text);
  _text->SetText(_value);
  if (_placeholder) _placeholder->SetActive(_value.empty());
  // Restarting the blink keeps the caret visible while the player types.
  _blinkStartFrame = FrameTime::Frame();
}

void InputField::OnPointerDown(const PointerEvent& /*event*/) {
  _isFocused = true;
  _pressFrame = _blinkStartFrame = FrameTime::Frame();
}

void InputField::Configure(const Attributes& attributes) {
  PressHandler::Configure(attributes);
  _value = attributes.GetString("text");
  _maxLength = attributes.GetInt("maxLength", _maxLength);
  _takesDigitsOnly = attributes.GetBool("digits");
}

void InputField::OnCreated() {
  _text = Find<Text>("text");
  _placeholder = GetNode().FindOrNull("placeholder");
  // As a child of the text, the caret can be placed directly at the point that EndOfText gives in
  // the text's rectangle.
  _caret = &Node::Create("caret", &_text->GetNode()).AddComponent<Image>();
  _caret->SetPlainColor(_text->GetColor());
  _caret->SetEnabled(false);
  _caret->GetRect().SetAnchors(Alignment::CENTER, Alignment::CENTER);
  _caret->GetRect().SetPivot(Alignment::LEFT);
  SetText(_value);
}

void InputField::Update() {
  if (!_isFocused) return;
  // Typing comes before the focus check, so characters that arrive in the same frame as Enter are
  // kept.
  TakeTyping();
  _isFocused = !HasLostFocus();
  // Counted from the last press or change of text, the caret shows for frames 0 to 29 and hides
  // for 30 to 59.
  _caret->SetEnabled(_isFocused && (FrameTime::Frame() - _blinkStartFrame) / BLINK_FRAMES % 2 == 0);
  _caret->GetRect().SetSize({CARET_WIDTH, _text->Style().size});
  _caret->GetNode().SetLocalPosition(_text->EndOfText(_text->GetRect().LocalRect()));
}

void InputField::OnDisable() {
  PressHandler::OnDisable();
  _isFocused = false;
  // The caret does not exist before OnCreated, hence the check.
  if (_caret) _caret->SetEnabled(false);
}

bool InputField::HasLostFocus() const {
  const Input& input = Input::Current();
  const bool isNewFinger = std::ranges::count(input.Touches(), TouchPhase::Began, &Touch::phase) > 0;
  // A press on the field is itself a new finger. It is handled earlier in the same frame, so the
  // equal frame number keeps the focus.
  return input.WasPressed(Key::Enter) || (isNewFinger && _pressFrame != FrameTime::Frame());
}

void InputField::TakeTyping() {
  const Input& input = Input::Current();
  const bool erases = input.WasPressed(Key::Backspace);
  if (!erases && input.TypedText().empty()) return;

  std::string text = _value;
  if (erases) RemoveLastCharacter(text);
  for (const char byte : input.TypedText()) {
    // The minus is tested against the text as it stands after erasing: Backspace on "5" together
    // with "-7" gives "-7".
    const bool isOfNumber = (byte >= '0' && byte <= '9') || (byte == '-' && text.empty());
    if (isOfNumber || !_takesDigitsOnly) text += byte;
  }
  while (std::ranges::count_if(text, BeginsCharacter) > _maxLength) RemoveLastCharacter(text);
  SetText(std::move(text));
}

}  // namespace magpie
