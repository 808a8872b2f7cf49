// A running application at noon in a fixed time zone, with short ways to the player's state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "foundation/loading/game_loader.h"
#include "player_state/data_manager.h"
#include "player_state/layouts/scriptable_level_data.h"
#include "player_state/save/json_service.h"
#include "support/game_fixture.h"
#include "support/time_zone.h"

namespace magpie {

class StateFixture : public GameFixture {
protected:
  static constexpr int APPLE = 10234;
  static constexpr int BOOT = 99999;

  StateFixture() { clock.Set("2027-01-15T12:00:00"); }

  static DataManager& Data() { return Singleton::Of<DataManager>(); }

  template <class T>
  static std::string Text(const T& value) {
    return JsonService().Serialize(value);
  }
  template <class T>
  static T Read(std::string_view text) {
    return JsonService().Deserialize<T>(text);
  }

  // Takes the place of the shipped table, so that designers' numbers do not decide a test.
  template <class Table>
  void UseTable(std::string_view csv) {
    AssetStore::Current().Add(std::string(Table::ASSET_KEY),
                              std::make_shared<Table>(TableFromCsv<Table>(csv)));
    Await(GameLoader::Preload<Table>());
  }

  // Two apples, a boot and a piece of scenery.
  static ScriptableLevelData Layout(int mapId) {
    const std::vector<DesignedObject> objects{{APPLE, ObjectType::HiddenTarget, {0.1f, -2}},
                                              {BOOT, ObjectType::Custom, {12.5f, 40}, 250},
                                              {APPLE, ObjectType::DisplayTarget, {3, 4}},
                                              {20000, ObjectType::Environment, {5, 6}, 7}};
    const std::vector<LevelBounderData> areas{{0, -2, 22, 33, 10.5f, 15.5f}, {0, 33, 22, 68, 10.5f, 50.5f}};
    ScriptableLevelData layout;
    layout.ExportTargetObject(mapId, 0, 1, objects, areas);
    return layout;
  }

private:
  TimeZone _zone{TimeZone::THAILAND};
};

}  // namespace magpie
