// Keeps records in the device's save store, each as one text under its key.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "engine/ports/port.h"
#include "engine/ports/save_store.h"
#include "foundation/instances/singleton.h"
#include "foundation/utils/k_log.h"
#include "player_state/save/json_service.h"

namespace magpie {

class RecordStore {
public:
  // A record that is missing or cannot be read gives the defaults. An unreadable one is logged as an error,
  // and its text is kept under "<key>.unreadable", since the next save overwrites it.
  template <class Record>
  static Record Load(std::string_view key) {
    if (!Port<SaveStore>().Exists(key)) {
      return {};
    }
    const std::string text = Port<SaveStore>().Load(key);
    try {
      Record record = Singleton::Of<JsonService>().Deserialize<Record>(text);
      KLog::Log("[DEVICE LOAD] type = {0}, data = {1}", FullTypeName(typeid(Record)), text);
      return record;
    } catch (const std::exception& error) {
      SetAside(key, text, error);
      return {};
    }
  }

  template <class Record>
  static void Save(std::string_view key, const Record& record) {
    Port<SaveStore>().Save(key, Singleton::Of<JsonService>().Serialize(record));
  }

  // From now on the first failure to write shows the player a toast; later ones in this run do not.
  static void WarnWhenSavingFails();

private:
  static void SetAside(std::string_view key, std::string_view text, const std::exception& error);
};

}  // namespace magpie
