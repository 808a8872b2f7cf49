// A one-line text field. A press gives it the keyboard; Enter, or a finger anywhere else, takes it away.
// Typing happens at the end of the text. It shows the text in its descendant "text", a left-aligned Text, and
// shows the descendant "placeholder", if there is one, while it is empty.
//
// Attributes: text, maxLength (characters), digits (takes only 0-9, and a minus sign first), interactable.
#pragma once

#include <string>

#include "engine/ui/events/pointer_handler.h"

namespace magpie {

class Image;
class Text;

class InputField final : public PressHandler {
public:
  const std::string& GetText() const { return _value; }
  void SetText(std::string text);

  void OnPointerDown(const PointerEvent& event) override;

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  void Update() override;
  void OnDisable() override;
  bool HasLostFocus() const;
  void TakeTyping();

  std::string _value;
  Text* _text = nullptr;
  Node* _placeholder = nullptr;
  Image* _caret = nullptr;
  int _maxLength = 32;
  int64_t _pressFrame = 0;
  int64_t _blinkStartFrame = 0;
  bool _takesDigitsOnly = false;
  bool _isFocused = false;
};

}  // namespace magpie
