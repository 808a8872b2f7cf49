// The bake does not know the components. Making a copy of every template finds one that is not registered, an
// attribute that cannot be read and a part that a component looks for in vain.
#include <filesystem>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "foundation/instances/singleton.h"
#include "platform/system/environment.h"
#include "services/remote_config/remote_config_manager.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

using TemplatesTest = GameFixture;

TEST_F(TemplatesTest, EveryOneCanBeInstantiated) {
  Await(Singleton::Of<RemoteConfigManager>().Init());
  Node& shelf = Node::Create("shelf");
  shelf.SetActive(false);
  // The scenes lie in a folder of their own, and every journey loads them.
  for (const auto& file : std::filesystem::directory_iterator(FindAssetFolder())) {
    if (file.path().extension() != ".template") continue;
    const std::string key = file.path().stem();
    EXPECT_NO_THROW(AssetStore::Current().Get<Template>(key)->Instantiate(&shelf)) << key;
    EXPECT_EQ(log.Errors(), std::vector<std::string>()) << key;
    log.Clear();
  }
  EXPECT_FALSE(shelf.Children().empty());
}

}  // namespace
}  // namespace magpie
