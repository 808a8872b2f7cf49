// Lists the game's languages; pressing one switches to it at once. No arguments.
#pragma once

#include <map>
#include <string_view>

#include "engine/ui/navigation/modal.h"

namespace magpie {

class Button;
class ButtonLanguageItem;
class ScrollRect;
struct Locale;

class ModalLanguage final : public Modal {
public:
  void OnSelectLanguage(const Locale& locale);

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  Task<> WillPushEnter() override;
  void OnDisable() override;
  Task<> FillList();

  Button* _btnConfirm = nullptr;
  ScrollRect* _scrollRect = nullptr;
  Node* _rectContent = nullptr;
  // By the locale's code.
  std::map<std::string_view, Handle<ButtonLanguageItem>> _dictButton;
};

}  // namespace magpie
