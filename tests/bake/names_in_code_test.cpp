// The bake checks the names that content uses; this does the same for those that the code spells out.
#include <regex>

#include <gtest/gtest.h>

#include "bake/pipeline/files.h"
#include "bake/pipeline/folders.h"
#include "bake/pipeline/job.h"
#include "bake/templates/asset_index.h"

namespace magpie::bake {
namespace {

TEST(NamesInCodeTest, EveryStringAndSpriteExists) {
  Workspace workspace(ProjectFolders(), 1);
  for (const std::string& file : ListFiles(workspace.folders.assets)) workspace.finishedAssets.insert(file);
  Job job(workspace);
  const AssetIndex index(job);

  const std::regex name(
      R"re(Get(Common|Gameplay)\("(\w+)"[,)]|"((?:Common|Gameplay|atlas_\w+)/\w+)"[,);])re");
  const std::filesystem::path sources = workspace.folders.content.parent_path() / "src";
  for (const std::string& file : ListFiles(sources, ".cpp")) {
    const std::string code = *ReadFile(sources / file);
    for (std::sregex_iterator use(code.begin(), code.end(), name), end; use != end; ++use) {
      Element element{"code", file, {{"name", use->format("$1/$2")}}};
      if ((*use)[3].matched) element.Set("name", use->str(3));
      index.Link(element);
    }
  }
  EXPECT_EQ(job.Faults(), std::vector<std::string>());
}

}  // namespace
}  // namespace magpie::bake
