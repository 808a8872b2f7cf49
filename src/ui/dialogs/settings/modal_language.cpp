/*
 * Fills a scrolling list with a pooled button for each available locale and switches the language
 * when one is pressed. Initialize takes the content node from the scroll rect, which FillList,
 * started by WillPushEnter, then needs as the parent of the buttons it rents. FillList records
 * them in _dictButton; OnSelectLanguage walks that map to redraw them, and OnDisable empties it
 * into the pool.
 */
#include "ui/dialogs/settings/modal_language.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "engine/ui/widgets/button.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/pools/pool_manager.h"
#include "ui/dialogs/settings/button_language_item.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void ModalLanguage::OnSelectLanguage(const Locale& locale) {
  // A press on the language in use ends here, with no redraw and no change of locale.
  if (locale == Localization::Current().SelectedLocale()) return;
  for (const auto& [code, button] : _dictButton) button->UpdateUI(locale);
  LocalizationUtils::ChangeLocale(locale).Forget();
}

void ModalLanguage::OnCreated() {
  _btnConfirm = Find<Button>("btnConfirm");
  _scrollRect = Find<ScrollRect>("scrollRect");
}

Task<> ModalLanguage::Initialize(ViewArgs /*args*/) {
  _rectContent = &_scrollRect->Content().GetNode();
  UIExtension::AddListener(_btnConfirm, [this] { UIExtension::CloseModal(*this).Forget(); });
  return {};
}

Task<> ModalLanguage::WillPushEnter() {
  // The task is let go, so the dialog does not wait for the buttons before it enters.
  FillList().Forget();
  return {};
}

void ModalLanguage::OnDisable() {
  // The exchange empties the map before the first Return, so a second OnDisable has nothing to
  // return twice.
  for (const auto& [code, button] : std::exchange(_dictButton, {})) {
    SingleBehaviour::Of<PoolManager>().Return(ConstantUI::BUTTON_LANGUAGE_ITEM, button);
  }
}

Task<> ModalLanguage::FillList() {
  // The rows outlive the dialog in their pool, with their listeners.
  const auto onClick = [self = Handle(this)](const Locale& locale) {
    if (self) self->OnSelectLanguage(locale);
  };
  for (const Locale& locale : Localization::AvailableLocales()) {
    const auto button = co_await SingleBehaviour::Of<PoolManager>().Rent<ButtonLanguageItem>(
        ConstantUI::BUTTON_LANGUAGE_ITEM, *this);
    UIExtension::SetParent(button->GetNode(), *_rectContent);
    button->Initialize(locale, locale == Localization::Current().SelectedLocale(), onClick).Forget();
    _dictButton[locale.Code] = button;
  }
}

}  // namespace magpie
