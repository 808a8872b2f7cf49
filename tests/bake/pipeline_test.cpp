/*
 * Runs a pipeline of two small steps over real files and checks which steps run again, and what
 * they leave behind, after a change, damage, a removal or a fault. Since "join" reads what "copy"
 * writes, it shows whether a change travels on to later steps.
 */
#include "bake/pipeline/pipeline.h"

#include "bake/bake_fixture.h"

namespace magpie::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// "copy" makes an asset of the first letter of each note, and "join" strings those together.
class PipelineTest : public BakeFixture {
protected:
  void SetUp() override {
    Put("notes/a.txt", "apple");
    Put("notes/more/b.txt", "berry");
    // Every test starts from a finished bake, so a later run lists only what the test itself
    // caused.
    ASSERT_THAT(Bake().ran, ElementsAre("copy", "join"));
  }

  void AddSteps(Pipeline& pipeline) override {
    pipeline.Add("copy", Stage::Sources, [](Job& job) {
      const std::vector<std::string> paths = job.List("notes", ".txt");
      job.ForEach(paths.size(), [&](std::size_t i) {
        const std::string text = job.Read(paths[i]);
        // The name of an asset leaves out the folder, so notes of the same name collide even in
        // different folders.
        if (text.empty()) throw BakeError(paths[i], "is empty");
        job.Write(Stem(paths[i]) + ".letter", text.substr(0, 1));
      });
    });
    pipeline.Add("join", Stage::Derived, [](Job& job) {
      std::string word;
      for (const std::string& file : job.ListAssets(".letter")) word += job.ReadAsset(file);
      job.Write("all.word", word);
    });
  }
};

TEST_F(PipelineTest, RedoesOnlyWhatChanged) {
  // Writing the same text again is no change: the content counts, not the time of writing.
  Put("notes/a.txt", "apple");
  EXPECT_THAT(Bake().ran, IsEmpty());
  // The first letter is still "a", so "join" finds its input unchanged and is skipped.
  Put("notes/a.txt", "acorn");
  EXPECT_THAT(Bake().ran, ElementsAre("copy"));
  Put("notes/c.txt", "cherry");
  EXPECT_THAT(Bake().ran, ElementsAre("copy", "join"));
  EXPECT_EQ(Baked("all.word"), "abc");
  ++tool;
  EXPECT_THAT(Bake().ran, ElementsAre("copy", "join"));
}

TEST_F(PipelineTest, RepairsDamagedAssetsAndRecords) {
  WriteFile(folders.assets / "a.letter", "?");
  // A record that cannot be read counts as none, so "join" runs although its letters are the same
  // in the end.
  WriteFile(folders.journal / "join.json", "{");
  EXPECT_THAT(Bake().ran, ElementsAre("copy", "join"));
  EXPECT_EQ(Baked("a.letter"), "a");
}

TEST_F(PipelineTest, RemovesAssetsWhoseSourceIsGoneButNotInAPartialBake) {
  std::filesystem::remove(folders.content / "notes/a.txt");
  EXPECT_THAT(Bake("copy").ran, ElementsAre("copy"));
  // A bake of "copy" alone leaves the word as it was, still with the letter of the removed note.
  EXPECT_EQ(Baked("all.word"), "ab");
  Bake();
  EXPECT_EQ(Baked("all.word"), "b");
  EXPECT_THAT(ListFiles(folders.assets), ElementsAre("all.word", "b.letter"));
}

TEST_F(PipelineTest, RefusesOneKeyForAssetsOfTwoKinds) {
  // The key is the name without its extension, so all.letter and all.word would share "all".
  Put("notes/all.txt", "everything");
  EXPECT_EQ(Faults(), "all.word: all.letter has the same key");
}

TEST_F(PipelineTest, FailsUntilTheFaultIsMended) {
  Put("notes/a.txt", "");
  EXPECT_EQ(Faults(), "notes/a.txt: is empty");
  // A failed step must not be recorded as done, or this second bake would pass in silence.
  EXPECT_EQ(Faults(), "notes/a.txt: is empty");
  Put("notes/a.txt", "date");
  EXPECT_EQ(Faults(), "");
  // Letters are joined in the order of their file names, not of the alphabet: a.letter now holds
  // "d".
  EXPECT_EQ(Baked("all.word"), "db");
  Put("notes/more/a.txt", "again");
  EXPECT_THAT(Faults(), HasSubstr("a.letter: two sources"));
}

}  // namespace
}  // namespace magpie::bake
