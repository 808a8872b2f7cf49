// The bake checks the names that content uses; this does the same for those that the code spells out.
#include <map>
#include <regex>

#include <gtest/gtest.h>

#include "bake/pipeline/files.h"
#include "bake/pipeline/folders.h"
#include "bake/pipeline/job.h"
#include "bake/templates/asset_index.h"

namespace magpie::bake {
namespace {

class NamesInCodeTest : public testing::Test {
protected:
  NamesInCodeTest() {
    for (const std::string& file : ListFiles(workspace.folders.assets)) workspace.finishedAssets.insert(file);
    const std::filesystem::path folder = workspace.folders.content.parent_path() / "src";
    for (const std::string& file : ListFiles(folder)) {
      if (!file.starts_with("engine/")) _sources[file] = *ReadFile(folder / file);
    }
  }

  // Fails when the pattern finds nothing, since the code has then moved on without it.
  template <class Visit>
  void ForEachMatch(const char* pattern, Visit visit) const {
    const std::regex expression(pattern);
    int count = 0;
    for (const auto& [file, code] : _sources) {
      for (std::sregex_iterator use(code.begin(), code.end(), expression), end; use != end; ++use, ++count)
        visit(file, *use);
    }
    EXPECT_GT(count, 0) << pattern;
  }

  Workspace workspace{ProjectFolders(), 1};
  Job job{workspace};

private:
  std::map<std::string, std::string> _sources;
};

TEST_F(NamesInCodeTest, EveryStringExists) {
  const AssetIndex index(job);
  const auto check = [&](const char* pattern, const char* format) {
    ForEachMatch(pattern, [&](const std::string& file, const std::smatch& use) {
      const std::string name = use.format(format);
      EXPECT_TRUE(index.HasString(name)) << file << ": " << name;
    });
  };
  check(R"re(Get(Common|Gameplay)\("(\w+)"[,)])re", "$1/$2");
  check(R"re((?:TABLE_COMMON,|"Common",|textKey =) "(\w+)")re", "Common/$1");
}

TEST_F(NamesInCodeTest, EveryAssetKeyExists) {
  const AssetIndex index(job);
  const auto require = [&](const std::string& file, const std::string& key) {
    EXPECT_TRUE(index.HasAsset(key)) << file << ": " << key;
  };
  const auto requireMatch = [&](const std::string& file, const std::smatch& use) { require(file, use[1]); };

  // Keys that can be told by their first word, and those that are handed straight to a loader or a pool.
  ForEachMatch(R"re("((?:modal_|screen_|atlas_|font_|music_|sfx_|fog_|touch_|advert_)\w+)")re", requireMatch);
  ForEachMatch(R"re((?:Load|Instantiate|Rent)(?:<\w+>)?\(\s*"([^"]+)"[,)])re", requireMatch);
  ForEachMatch(R"re(ACTIVITY_\w+ = "(\w+)")re", requireMatch);

  std::map<std::string, std::string> constants;
  ForEachMatch(R"re(char\* (\w+) = "([^"]+)")re",
               [&](const auto&, const std::smatch& use) { constants[use[1]] = use[2]; });
  ForEachMatch(R"re((?:Load|Instantiate|Rent)(?:<\w+>)?\(\s*Constant\w*::(\w+))re",
               [&](const std::string& file, const std::smatch& use) { require(file, constants.at(use[1])); });
}

}  // namespace
}  // namespace magpie::bake
