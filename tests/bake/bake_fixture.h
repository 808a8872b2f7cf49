// A content folder of a test's own, and bakes of it.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "bake/pipeline/files.h"
#include "bake/pipeline/pipeline.h"
#include "support/temporary_folder.h"

namespace magpie::bake {

class BakeFixture : public testing::Test {
protected:
  BakeFixture() {
    folders.content = _root.Path() / "content";
    folders.assets = _root.Path() / "assets";
    folders.journal = _root.Path() / "journal";
  }

  virtual void AddSteps(Pipeline& pipeline) = 0;

  void Put(const std::string& path, std::string_view text) const { WriteFile(folders.content / path, text); }
  std::string Baked(const std::string& file) const {
    return ReadFile(folders.assets / file).value_or("(missing)");
  }

  Pipeline::Outcome Bake(std::string_view only = {}) {
    Pipeline pipeline(folders, tool, threads);
    AddSteps(pipeline);
    return pipeline.Run(only);
  }
  // A line for each fault of a bake.
  std::string Faults() { return fmt::to_string(fmt::join(Bake().faults, "\n")); }

  Folders folders = ProjectFolders();
  std::uint64_t tool = 1;
  int threads = 4;

private:
  TemporaryFolder _root;
};

}  // namespace magpie::bake
