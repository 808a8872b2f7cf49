/*
 * Loads materials and templates from a temporary folder through the current asset store. The
 * constructor writes the files before it opens the store, and the tests step frames to let loads
 * finish. One file is cut off in the middle, so it fails itself and takes down the template that
 * requires it.
 */
#include "engine/assets/asset_store.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/material.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace magpie {
namespace {

using testing::Contains;
using testing::HasSubstr;

class AssetStoreTest : public EngineFixture {
protected:
  AssetStoreTest() {
    Write("grey.material", R"(<material _ColorFade="0"/>)");
    Write("damaged.material", "<mater");
    Write("whole.template", R"(<template requires="grey"><node/></template>)");
    Write("needy.template", R"(<template requires="grey damaged"><node/></template>)");
    store.Open(folder.Path(), AssetStore::Pacing::Repeatable);
  }

  void Write(const char* name, const char* text) const { std::ofstream(folder.Path() / name) << text; }

  TemporaryFolder folder;
  AssetStore& store = AssetStore::Current();
};

TEST_F(AssetStoreTest, AFirstLoadEndsOnALaterFrameWithWhatItRequiresAndIsThenThereAtOnce) {
  const AssetHandle first = store.LoadAsync("whole");
  const AssetHandle shared = store.LoadAsync("whole");
  // The second request comes while the first is under way; both end with the same object.
  EXPECT_FALSE(first.IsDone() || shared.IsDone());
  Step();
  ASSERT_NE(first.Result<Template>(), nullptr);
  EXPECT_EQ(first.Result<Template>(), shared.Result<Template>());
  // Asking for the wrong type gives null and no error.
  EXPECT_EQ(first.Result<Material>(), nullptr);
  // The material came in as a requirement of the template, so no frame has to pass.
  EXPECT_EQ(store.LoadAsync("grey").Status(), LoadStatus::Success);
}

TEST_F(AssetStoreTest, AFailureIsLoggedByNameAndTriedAgain) {
  for (const char* key : {"absent", "damaged", "needy"}) {
    log.Clear();
    const AssetHandle load = store.LoadAsync(key);
    Step();
    EXPECT_EQ(load.Status(), LoadStatus::Failed);
    EXPECT_THAT(log.Errors(), Contains(HasSubstr(key)));
  }
  // Once the file is mended, the template that failed before must load, so a failure is not
  // remembered.
  Write("damaged.material", "<material/>");
  EXPECT_EQ(store.Load("needy").Status(), LoadStatus::Success);
}

}  // namespace
}  // namespace magpie
