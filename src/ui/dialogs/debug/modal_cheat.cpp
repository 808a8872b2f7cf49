/*
 * Turns typed numbers into calls on the data manager and the remote config. The handlers read
 * their fields through ReadNumber before they change anything, so its exception leaves the game's
 * state as it was. Resource ids are checked here as well, while level, type and amount values are
 * passed on as typed.
 */
#include "ui/dialogs/debug/modal_cheat.h"

#include <string>

#include <fmt/core.h>

#include "engine/core/try_parse.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "foundation/instances/singleton.h"
#include "foundation/utils/k_log.h"
#include "foundation/utils/level_extension.h"
#include "player_state/data_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

// Ids run from 0 to this one, inclusive.
constexpr int HIGHEST_RESOURCE_ID = 3;

// Throws, for the button's event or the task to log, when the field holds anything else.
int ReadNumber(const InputField& field) {
  const std::string& text = field.GetText();
  const std::optional<int> number = TryParse<int>(text);
  if (!number) {
    // The message carries the node's name, so the log tells which field was wrong.
    throw std::invalid_argument(
        fmt::format("{} holds no whole number: \"{}\"", field.GetNode().Name(), text));
  }
  return *number;
}

bool IsResourceId(int id) {
  return id >= 0 && id <= HIGHEST_RESOURCE_ID;
}

}  // namespace

void ModalCheat::OnCreated() {
  _btnClose = Find<Button>("btnClose");
  _levelNumberInput = Find<InputField>("levelNumberInput");
  _levelTypeInput = Find<InputField>("levelTypeInput");
  _levelButton = Find<Button>("levelButton");
  _moneyTypeInput = Find<InputField>("moneyTypeInput");
  _moneyNumberInput = Find<InputField>("moneyNumberInput");
  _moneyButton = Find<Button>("moneyButton");
  _itemTypeInput = Find<InputField>("itemTypeInput");
  _itemNumberInput = Find<InputField>("itemNumberInput");
  _itemButton = Find<Button>("itemButton");
  _abLevelInput = Find<InputField>("abLevelInput");
  _abLevelButton = Find<Button>("abLevelButton");
  _levelIdClearInput = Find<InputField>("levelIdClearInput");
  _clearButton = Find<Button>("clearButton");
}

Task<> ModalCheat::Initialize(ViewArgs /*args*/) {
  UIExtension::AddListener(_btnClose, [this] { UIExtension::CloseModal(*this).Forget(); });
  UIExtension::AddListener(_levelButton, [this] { OnClickLevel(); });
  UIExtension::AddListener(_moneyButton, [this] { OnClickMoney(); });
  UIExtension::AddListener(_itemButton, [this] { OnClickItem(); });
  UIExtension::AddListener(_abLevelButton, [this] { OnClickAbLevel(); });
  // This handler is a coroutine, so a bad field's exception lands in its task and not in the
  // button's event.
  UIExtension::AddListener(_clearButton, [this] { OnClickClear().Forget(); });
  return {};
}

void ModalCheat::OnClickLevel() const {
  const int levelId = ReadNumber(*_levelNumberInput);
  // The type is read before the call is made, so a valid level with a bad type sets nothing.
  Singleton::Of<DataManager>().CheatSetLevel(levelId, ReadNumber(*_levelTypeInput));
}

void ModalCheat::OnClickMoney() const {
  const int moneyType = ReadNumber(*_moneyTypeInput);
  // Read before the id is checked, so a bad amount throws even when the id is out of range.
  const int number = ReadNumber(*_moneyNumberInput);
  // An id such as 4 or -1 is dropped without a message.
  if (IsResourceId(moneyType)) Singleton::Of<DataManager>().CheatSetMoney(moneyType, number);
}

void ModalCheat::OnClickItem() const {
  const int itemId = ReadNumber(*_itemTypeInput);
  const int number = ReadNumber(*_itemNumberInput);
  // The same id range as for money applies, but the number goes to the items.
  if (IsResourceId(itemId)) Singleton::Of<DataManager>().CheatSetItem(itemId, number);
}

void ModalCheat::OnClickAbLevel() const {
  Singleton::Of<RemoteConfigManager>().CheatAbLevelId(ReadNumber(*_abLevelInput));
}

Task<> ModalCheat::OnClickClear() {
  const int levelId = ReadNumber(*_levelIdClearInput);
  const int abLevelId = Singleton::Of<RemoteConfigManager>().GetABLevelId();
  // Progress is stored by map id, not by level id, and the map depends on the ab level id too, so
  // both are needed to find the entry.
  const int mapId = co_await LevelExtension::GetClassicMapId(levelId, abLevelId);
  // erase returns how many entries it removed. Zero means that nothing was stored for this map,
  // and the log line is skipped.
  if (Singleton::Of<DataManager>().Level.LevelClassicProgresses.erase(mapId) == 0) co_return;
  KLog::Log("Cheated remove level id: {0}, ab level id: {1} and map id: {2}", levelId, abLevelId, mapId);
}

}  // namespace magpie
