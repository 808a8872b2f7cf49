/*
 * Fills a row of the language list and moves its highlight when the language changes.
 */
#include "ui/dialogs/settings/button_language_item.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

Task<> ButtonLanguageItem::Initialize(Locale locale, bool isCurrentLanguage,
                                      std::function<void(const Locale&)> onClick) {
  // The row may have served another language. Until the new picture has arrived, it has no locale
  // for UpdateUI to match and no listener that could choose the old one.
  _locale.reset();
  _btnSelect->onClick.RemoveAllListeners();
  _imgText->SetSprite(co_await SpriteUtils::GetLanguageSprite(locale));
  _imgText->SetNativeSize();
  _highlight->SetActive(isCurrentLanguage);
  _locale = locale;
  UIExtension::AddListener(_btnSelect, [locale, onClick = std::move(onClick)] { onClick(locale); });
}

void ButtonLanguageItem::UpdateUI(const Locale& locale) {
  _highlight->SetActive(_locale == locale);
}

void ButtonLanguageItem::OnCreated() {
  _btnSelect = Find<Button>("btnSelect");
  _imgText = Find<Image>("imgText");
  _highlight = Find("highlight");
}

}  // namespace magpie
