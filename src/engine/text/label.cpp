/*
 * Keeps a text and turns it into drawn glyphs in two cached steps: Shape makes the glyphs, and
 * Arrange sets them in a box of a given size. The setters go through Show, which drops both
 * results when the text differs; measuring and drawing redo what is missing. A change of language
 * or of the font's fallbacks drops them as well, and a bound function is then asked for its text
 * again.
 */
#include "engine/text/label.h"

#include <fmt/format.h>

#include "engine/assets/attributes.h"
#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/localization.h"

namespace magpie {
namespace {

constexpr Color PLAIN_SHADOW{0, 0, 0, 0.3f};

}  // namespace

Label::Label()
    : _localeChange(Localization::Current().localeChanged.Subscribe([this] {
        // The same characters have other forms and break differently in another language.
        Invalidate();
        // Invalidate has to come first, since Show does nothing when the function returns the same
        // text.
        if (_makeText) Show(_makeText());
      })) {}

Label::~Label() = default;

// Show copies the text before Unbind destroys the bound function, so the view may point into
// something that the function owns.
void Label::SetText(std::string_view text) {
  Show(text);
  Unbind();
}

void Label::SetNumber(long long number) {
  const fmt::format_int digits(number);
  SetText({digits.data(), digits.size()});
}

void Label::SetKey(std::string_view table, std::string_view key) {
  // The names are copied because the function outlives the views passed in.
  Bind([table = std::string(table), key = std::string(key)] {
    return Localization::Current().Get(table, key);
  });
}

void Label::Bind(std::function<std::string()> makeText) {
  // Calls the function before it is moved from; if it throws, the earlier text and binding stay.
  Show(makeText());
  _makeText = std::move(makeText);
}

Vec2 Label::Measure(float width) {
  Shape();
  return TextLayout::Measure(_shaped, _style, width);
}

Vec2 Label::EndOfText(const Rect& box) {
  Arrange(box.Size());
  return box.min + _layout.End();
}

void Label::ConfigureLabel(const Attributes& attributes) {
  using enum HorizontalAlign;
  using enum VerticalAlign;
  // The present style supplies the defaults, so values set before this call survive when an
  // attribute is left out.
  _style.size = attributes.GetFloat("size", _style.size);
  // Written as a negation so that NaN is rejected too; the layout divides by this size.
  if (!(_style.size > 0)) attributes.Reject("size");
  _style.minSize = attributes.GetFloat("minSize", _style.minSize);
  _style.align =
      attributes.GetChoice("align", {{"left", Left}, {"center", Center}, {"right", Right}}, _style.align);
  _style.verticalAlign = attributes.GetChoice(
      "verticalAlign", {{"top", Top}, {"middle", Middle}, {"bottom", Bottom}}, _style.verticalAlign);
  _style.wrap = attributes.GetBool("wrap", _style.wrap);

  _effects.outline = attributes.GetFloat("outline");
  _effects.outlineColor = attributes.GetColor("outlineColor", Color::Black());
  _effects.shadow = attributes.GetVec2("shadow");
  if (attributes.Has("shadowColor") || _effects.outline <= 0) {
    _effects.shadowColor = attributes.GetColor("shadowColor", PLAIN_SHADOW);
  }

  if (auto font = attributes.GetAsset<Font>("font")) UseFont(std::move(font));
  if (const std::string key = attributes.GetString("key"); !key.empty()) {
    // Splits at the first slash: "Menu/Play/Now" is the entry "Play/Now" of the table "Menu".
    const size_t slash = key.find('/');
    if (slash == std::string::npos) attributes.Reject("key");
    SetKey(key.substr(0, slash), key.substr(slash + 1));
  } else {
    SetText(attributes.GetString("text"));
  }
}

void Label::DrawLabel(DrawList& list, const Rect& box, const Affine& toScreen, Color color) {
  // Tested before Arrange, so a label out of view is not shaped. The box grows by an em on each
  // side because letters and effects may stand out of it.
  if (_text.empty() || color.a <= 0 || !list.IsInView(toScreen.Bounds(box.Grown(_style.size)))) return;
  Arrange(box.Size());

  // The outline and the shadow shrink with the letters.
  TextEffects effects = _effects;
  // Needs the size that Arrange settled on: a style of 40 shrunk to 30 turns an outline of 4 into
  // 3.
  effects.outline *= _layout.Size() / _style.size;
  effects.shadow *= _layout.Size() / _style.size;
  PaintText(list, _shaped, _layout, toScreen * Affine{.origin = box.min}, color, effects);
  if (const Rect screenBox = toScreen.Bounds(box); list.IsInView(screenBox)) {
    list.NoteText(
        {.text = _shaped.Plain(), .fits = _layout.Fits() && _shaped.HasEveryGlyph(), .box = screenBox});
  }
}

void Label::Show(std::string_view text) {
  if (text == _text) return;
  _text = text;
  Invalidate();
}

void Label::Invalidate() {
  _isShaped = false;
  // The lines refer to glyphs by index, so they cannot outlive the shaping.
  _arrangedFor.reset();
  OnTextChanged();
}

void Label::UseFont(std::shared_ptr<Font> font) {
  if (font) _fallbackChange = font->fallbacksChanged.Subscribe([this] { Invalidate(); });
  // A null font still fills the optional, so Shape does not try to load it again.
  _font = std::move(font);
}

void Label::Shape() {
  if (std::exchange(_isShaped, true)) return;
  // An empty label loads no font.
  if (!_font && !_text.empty()) UseFont(AssetStore::Current().Load(Font::DEFAULT_KEY).Result<Font>());
  const std::span<FontFace* const> faces = _font && *_font ? (*_font)->Faces() : std::span<FontFace* const>();
  _shaped.Shape(_text, faces, Localization::Current().SelectedLocale().Code);
}

void Label::Arrange(Vec2 boxSize) {
  // Only the size counts, so a box that merely moves keeps its lines.
  if (_arrangedFor == boxSize) return;
  Shape();
  _layout.Arrange(_shaped, _style, boxSize);
  _arrangedFor = boxSize;
}

}  // namespace magpie
