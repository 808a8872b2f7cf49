/*
 * Builds scenery from coloured triangles, sends it through its byte format and draws it with an
 * engine. Each piece has its own shade of red, so the list of reds read back from the picture
 * tells which pieces were drawn and in what order. Bytes that are damaged or hold impossible
 * values must be refused on reading.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scenery_asset.h"
#include "engine/scene/template.h"

namespace magpie {
namespace {

// A triangle whose shade of red tells it from the others.
void AddPiece(SceneryData& data, Vec2 at, int order, uint8_t red,
              SceneryData::Views views = SceneryData::Views::All) {
  // The first corner is the count of corners so far, so the piece has to be added before its
  // corners are.
  data.pieces.push_back({.bounds = {at, at + 1.0f},
                         .sortingOrder = order,
                         .firstCorner = static_cast<uint32_t>(data.corners.size()),
                         .cornerCount = 3,
                         .indexCount = 3,
                         .views = views});
  // Indices count from a piece's own first corner, which is why all pieces can share these three.
  data.indices = {0, 1, 2};
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}) {
    data.corners.push_back(
        {.position = at + corner, .color = std::bit_cast<PackedColor>(ColorBytes{red, 0, 0, 255})});
  }
}

// Vertices and meshes lie in two separate arrays, and only the runs tell how they interleave. Each
// run takes its counts from the front of what is left in both. Neighbours of the same shade are
// then merged, so the four corners of a sprite, or a hundred equal pieces in a row, give one
// entry.
std::vector<int> RedsDrawn(Engine& engine) {
  std::vector<int> reds;
  const DrawList::Picture& picture = engine.Draw().GetPicture();
  const auto add = [&](PackedColor color) { reds.push_back(std::bit_cast<ColorBytes>(color)[0]); };
  auto vertex = picture.vertices.begin();
  auto mesh = picture.meshes.begin();
  for (const DrawList::Run& run : picture.runs) {
    for (uint32_t i = 0; i < run.vertexCount; ++i) add(vertex++->color);
    for (uint32_t i = 0; i < run.meshCount; ++i) add(mesh++->corners->color);
  }
  reds.erase(std::ranges::unique(reds).begin(), reds.end());
  return reds;
}

TEST(SceneryTest, DrawsWhatIsInViewWithOtherRenderersBetweenItsPieces) {
  SceneryData data;
  AddPiece(data, {0, 0}, -9, 1);
  for (int i = 0; i < 100; ++i) AddPiece(data, {40, 0}, -9, 9);
  AddPiece(data, {-3, 3}, -5, 3);
  AddPiece(data, {2, -7}, -1, 5);

  Engine engine;
  AssetStore::Current().Add("field", std::make_shared<SceneryAsset>(SceneryData::FromBytes(data.ToBytes())));
  const Node& root = Template(R"(<template><node>
      <node name="camera"><Camera size="10"/></node>
      <node><SpriteRenderer size="1" color="#060000" layer="UI" order="-20"/></node>
      <node><SpriteRenderer size="1" color="#040000" order="-5"/></node>
      <node><SpriteRenderer size="1" color="#020000" order="-6"/></node>
      <node><Scenery scenery="field"/></node>
    </node></template>)")
                         .Instantiate();
  // Drawing goes by order from -9 up to -1, with the sprite in the UI layer last in spite of its
  // -20. Piece 3 and sprite 4 share order -5, and there the scenery comes first. The hundred
  // pieces at x = 40 are out of view.
  EXPECT_THAT(RedsDrawn(engine), testing::ElementsAre(1, 2, 3, 4, 5, 6));

  root.Find<Node>("camera")->SetPosition({38, 0});
  EXPECT_THAT(RedsDrawn(engine), testing::ElementsAre(9));
  root.Find<Node>("camera")->SetPosition({-500, 900});
  EXPECT_THAT(RedsDrawn(engine), testing::IsEmpty());
}

TEST(SceneryTest, DrawsTheGroundForCloseViewsOrThatForWideOnes) {
  using enum SceneryData::Views;
  SceneryData data;
  AddPiece(data, {0, 0}, 0, 1, Close);
  AddPiece(data, {0, 0}, 0, 2, Wide);
  AddPiece(data, {0, 0}, 0, 3, All);

  Engine engine;
  AssetStore::Current().Add("field", std::make_shared<SceneryAsset>(SceneryData::FromBytes(data.ToBytes())));
  const Node& root = Template(R"(<template><node>
      <node name="camera"><Camera/></node>
      <node><Scenery scenery="field"/></node>
    </node></template>)")
                         .Instantiate();
  // The switch comes at size 15, where a unit covers 1920 / 30 = 64 pixels. Exactly 15 already
  // counts as wide.
  Camera& camera = *root.Find<Camera>("camera");
  // Half the height of a display 1920 pixels high.
  for (const auto& [size, reds] : std::vector<std::pair<float, std::vector<int>>>{
           {5, {1, 3}}, {14.9f, {1, 3}}, {15, {2, 3}}, {40, {2, 3}}}) {
    camera.SetOrthographicSize(size);
    EXPECT_EQ(RedsDrawn(engine), reds) << size;
  }
}

TEST(SceneryTest, RefusesADamagedFile) {
  SceneryData data;
  AddPiece(data, {0, 0}, 0, 1);
  const std::string sound = data.ToBytes();
  std::string flipped = sound;
  flipped[sound.size() / 2] ^= 1;
  // A piece of three corners allows indices 0 to 2. This and the unknown view below are written by
  // ToBytes() itself, so only a check of the values can find them.
  data.indices.back() = 3;
  const std::string outOfRange = data.ToBytes();
  // Mended again, so that the view is the only thing wrong in the last case.
  data.indices.back() = 2;
  data.pieces.back().views = SceneryData::Views{7};
  for (const std::string& bytes :
       {std::string(), sound.substr(0, sound.size() - 1), flipped, outOfRange, data.ToBytes()}) {
    EXPECT_THROW(SceneryData::FromBytes(bytes), std::runtime_error);
  }
}

}  // namespace
}  // namespace magpie
