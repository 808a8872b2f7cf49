// What the interface's Text and the scene's WorldText have in common: the text, how it is set, and drawing
// it. Work is put off until it is needed, and setting the same or a short text does not allocate.
//
// Attributes: text, or key="Table/Entry" for one that follows the language; font; size and minSize, between
// which it shrinks to fit; align="left|center|right"; verticalAlign="top|middle|bottom"; wrap; outline (a
// width) and outlineColor; shadow (an offset, "0 -4") and shadowColor, which is the outline's unless given.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"

namespace magpie {

class Attributes;
class Font;

class Label {
public:
  Label(const Label&) = delete;
  Label& operator=(const Label&) = delete;

  // With its markup.
  const std::string& GetText() const { return _text; }
  // A text that stays as it is when the language changes. "<u>...</u>" underlines.
  void SetText(std::string_view text);
  void SetNumber(long long number);
  // An entry of a string table, in whichever language is selected.
  void SetKey(std::string_view table, std::string_view key);
  // Shows what the function returns, now and after each change of language, until another text is set.
  void Bind(std::function<std::string()> makeText);

  const TextStyle& Style() const { return _style; }

  // The room that the text takes at its full size, when wrapped to this width.
  Vec2 Measure(float width = TextLayout::UNLIMITED);
  // Where the caret stands after the last character when the text is set in this box: the middle of that
  // line.
  Vec2 EndOfText(const Rect& box);

protected:
  Label();
  virtual ~Label();

  void ConfigureLabel(const Attributes& attributes);
  // Stops following the language, so that a bound function is not called for a destroyed view.
  void Unbind() { _makeText = nullptr; }
  // Draws the text in a box of some local space. Without its font it draws nothing; that is logged once.
  void DrawLabel(DrawList& list, const Rect& box, const Affine& toScreen, Color color);

  // The text may need other room than before.
  virtual void OnTextChanged() {}

private:
  void Show(std::string_view text);
  void Invalidate();
  void UseFont(std::shared_ptr<Font> font);
  void Shape();
  void Arrange(Vec2 boxSize);

  std::string _text;
  std::function<std::string()> _makeText;
  TextStyle _style;
  TextEffects _effects;
  // Nothing until it is first needed; null when it failed to load.
  std::optional<std::shared_ptr<Font>> _font;
  Connection _localeChange;
  Connection _fallbackChange;

  ShapedText _shaped;
  bool _isShaped = false;
  TextLayout _layout;
  std::optional<Vec2> _arrangedFor;
};

}  // namespace magpie
