/*
 * Expands small XML templates through the art and template steps and compares the result with the
 * expected markup. The fixture lays down one picture, one material, one table of strings and a
 * shared file of styles and pieces that the tests draw on. A test either expects a clean bake and
 * an exact expansion, or puts a broken template and looks for the file and line in the fault.
 */
#include "bake/atlases/art_steps.h"
#include "bake/bake_fixture.h"
#include "bake/pipeline/xml_file.h"
#include "bake/templates/template_step.h"

namespace magpie::bake {
namespace {

class TemplateTest : public BakeFixture {
protected:
  void SetUp() override {
    Put("art/ui/panel.svg", R"(<svg width="8" height="8"/>)");
    Put("materials/grey.xml", "<material/>");
    Put("templates/shared/all.xml", R"(<shared>
      <style name="button" size="1"><Image color="blue" sliced="true"/><Button/></style>
      <style name="main" style="button" size="2"><Image color="green"/></style>
      <style name="loop" style="loop"/>
      <piece name="box" width="9" close="">
        <node name="box" size="${width}0 $width" tag="$close">
          <node name="title"><Text text="$title $1"/></node>
          <node name="close" if="$close"/>
          <node name="body"><slot/></node>
          <slot name="foot"><node name="plain"/></slot>
        </node>
      </piece>
      <piece name="alert"><use piece="box" title="$what!"><slot slot="foot"/></use></piece>
    </shared>)");
  }

  void AddSteps(Pipeline& pipeline) override {
    AddArtSteps(pipeline);
    // Writes the strings directly in the Sources stage, so Common/Play exists without the steps
    // that read CSV files.
    pipeline.Add("strings", Stage::Sources,
                 [](Job& job) { job.Write("Common.strings", "key,en\nPlay,Play\n"); });
    AddTemplateStep(pipeline);
  }

  // Both sides pass through the same parser and writer, so the layout of the expected markup does
  // not matter. A fault ends the helper before it compares anything.
  void ExpectExpansion(const std::string& source, const std::string& expected) {
    const auto normalised = [](const std::string& text) { return ToXml(XmlFile("", text).Root()); };
    Put("templates/dialogs/test.xml", source);
    ASSERT_EQ(Faults(), "");
    EXPECT_EQ(normalised(Baked("test.template")), normalised(expected));
  }
};

TEST_F(TemplateTest, LaysTheElementOverItsStyles) {
  // "main" builds on "button": size 2 replaces 1 and green replaces blue, while Button is
  // inherited. The element's own sliced="false" wins last. Its two Dots both stay, so components
  // of one element are not merged with each other.
  ExpectExpansion(R"(<node style="main" name="ok"><Image sliced="false"/><Dot/><Dot/></node>)",
                  R"(<template><node size="2" name="ok">
                       <Image color="green" sliced="false"/><Button/><Dot/><Dot/></node></template>)");
}

TEST_F(TemplateTest, FillsInPieces) {
  // Win names no slot and lands on the piece's root, while slot="content" sends Layout to the
  // unnamed slot beside node "a". Nothing fills "foot", so its default "plain" stays. The edit
  // merges into the existing title and its Text.
  ExpectExpansion(R"(<use piece="box" name="win" title="Hi" close="x">
                       <Win/><node name="a"/><Layout slot="content"/>
                       <edit node="title" pos="1"><Text size="3"/></edit></use>)",
                  R"(<template><node name="win" size="90 9" tag="x">
                       <node name="title" pos="1"><Text text="Hi $1" size="3"/></node><node name="close"/>
                       <node name="body"><node name="a"/><Layout/></node><node name="plain"/><Win/>
                     </node></template>)");
  // "alert" hands its own content on to the "foot" slot of "box", so node "a" replaces "plain" and
  // the body stays empty.
  ExpectExpansion(R"(<use piece="alert" what="Oh"><node name="a"/></use>)",
                  R"(<template><node name="box" size="90 9">
                       <node name="title"><Text text="Oh! $1"/></node><node name="body"/><node name="a"/>
                     </node></template>)");
}

TEST_F(TemplateTest, RequiresTheAssetsThatItNames) {
  Put("templates/Game.Scenes/Start.xml", "<node/>");
  const std::string node = R"(<node><Image sprite="atlas_ui/panel" material="grey"/><Text key="Common/Play"/>
                                    <List cellTemplate="Game.Scenes/Start"/></node>)";
  // The list holds the atlas and not the single sprite, leaves out the string, and does not follow
  // the order of the markup.
  ExpectExpansion(node, R"(<template requires="Game.Scenes/Start atlas_ui grey">)" + node + "</template>");
}

TEST_F(TemplateTest, NamesTheFileAndLineOfAFault) {
  // The style that uses itself is reported where it is defined, not where it is used. For the
  // unquoted attribute only the position is checked.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Image sprite="atlas_ui/nil"/>)", R"(bad.xml:2: there is no sprite "atlas_ui/nil")"},
      {R"(<Image material="atlas_ui"/>)", R"(bad.xml:2: there is no material "atlas_ui")"},
      {R"(<Text key="Play"/>)", R"(bad.xml:2: there is no string "Play")"},
      {R"(<node style="nil"/>)", R"(bad.xml:2: there is no style "nil")"},
      {R"(<node style="loop"/>)", R"(all.xml:4: the style "loop" uses itself)"},
      {R"(<Image style="button"/>)", "bad.xml:2: the style \"button\" has components"},
      {R"(<use piece="nil"/>)", R"(bad.xml:2: there is no piece "nil")"},
      {R"(<use piece="box"/>)", R"(bad.xml:2: the piece needs the parameter "title")"},
      {R"(<use piece="box" title=""><node slot="nil"/></use>)", R"(bad.xml:2: the piece has no slot "nil")"},
      {R"(<use piece="box" title=""><edit node="nil"/></use>)", R"(bad.xml:2: the piece has no node "nil")"},
      {"<nod/>", "bad.xml:2: <nod> cannot stand here"},
      {"<node a=1/>", "bad.xml:2: "},
  };
  for (const auto& [child, fault] : cases) {
    Put("templates/bad.xml", "<node>\n" + child + "</node>");
    EXPECT_THAT(Faults(), testing::HasSubstr(fault));
  }
}

}  // namespace
}  // namespace magpie::bake
