// A pooled row of the language dialog. The language's name is a picture, since the fonts that are loaded may
// not be able to write it.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/text/locale.h"

namespace magpie {

class Button;
class Image;

class ButtonLanguageItem final : public Component {
public:
  Task<> Initialize(Locale locale, bool isCurrentLanguage, std::function<void(const Locale&)> onClick);
  // Shows the mark if that is the row's language.
  void UpdateUI(const Locale& locale);

private:
  void OnCreated() override;

  Button* _btnSelect = nullptr;
  Image* _imgText = nullptr;
  Node* _highlight = nullptr;
  std::optional<Locale> _locale;
};

}  // namespace magpie
