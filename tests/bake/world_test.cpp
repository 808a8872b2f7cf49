/*
 * Writes small worlds as XML and checks them at two depths. Some tests read the world in memory
 * and look at its props and spots, others bake it and examine the triangles and pieces of the
 * finished scenery. Both use the file worlds/1.xml, so a test can read a world, bake the same one
 * and compare the two. Zoom matters in the baked tests, since a piece is shown only at some
 * scales.
 */
#include "bake/world_fixture.h"
#include "bake/worlds/picture_library.h"
#include "bake/worlds/reading/world_reader.h"
#include "engine/scene/scenery_data.h"

namespace magpie::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WorldTest : public WorldFixture {
protected:
  // The file stays in place after reading, and a later Bake("world_1") uses it. Faults gather in
  // the one job over repeated reads.
  World Read(std::string_view elements) {
    PutWorld(elements);
    return ReadWorld(job, pictures, 1);
  }

  // The standing pictures and the named spots in drawing order, as "box (1.00, 2.00)" or "@name
  // (1.00, 2.00)".
  static std::vector<std::string> Drawn(const World& world) {
    // The lowest sorting order is drawn first and comes first here. A multimap keeps entries of
    // equal order in the order they were added, so props come before spots.
    std::multimap<int, std::string> byOrder;
    for (const Prop& prop : world.props) {
      if (prop.IsSolid())
        byOrder.emplace(prop.sortingOrder,
                        Stem(prop.picture->Source()) + ' ' + ToString(prop.transform.origin));
    }
    for (const Spot& spot : world.spots) {
      if (!spot.name.empty()) byOrder.emplace(spot.sortingOrder, '@' + spot.name + ' ' + ToString(spot.at));
    }
    std::vector<std::string> drawn;
    for (const auto& [order, text] : byOrder) drawn.push_back(text);
    return drawn;
  }

  // The order of these three matters: the job is built on the workspace, and the picture library
  // on the job.
  Workspace workspace{folders, 2};
  Job job{workspace};
  PictureLibrary pictures{job};
};

TEST_F(WorldTest, NearerCoversFurtherAndWhatIsCarriedSortsWithItsCarrier) {
  // Flip and scale 2 apply to what the wall carries: the sill at 1 1 becomes (10 - 2, 10 + 2) =
  // (8, 12), and the box at 2 1 becomes (6, 12). Both are drawn after the wall although they stand
  // further up. The lifted box appears at 11 + 4 = 15 but sorts by 11, and the flat one comes
  // first despite its low y. Inside its own definition, "wall" means the picture.
  const World world = Read(R"(
    <define name="wall" thing="box"><wall><spot name="sill" at="1 1"/><put name="$thing" at="2 1"/></wall></define>
    <box at="5 9"/>
    <wall at="10 10" flip="1" scale="2"><spot name="roof" at="0 3" behind="1"/></wall>
    <box at="5 11" lift="4"/>
    <box at="7 1" flat="1"/>)");
  EXPECT_THAT(job.Faults(), IsEmpty());
  EXPECT_THAT(Drawn(world), ElementsAre("box (7.00, 1.00)", "box (5.00, 15.00)", "@roof (10.00, 16.00)",
                                        "wall (10.00, 10.00)", "@sill (8.00, 12.00)", "box (6.00, 12.00)",
                                        "box (5.00, 9.00)"));
}

TEST_F(WorldTest, RowsReachBothEndsOfEachLine) {
  // Both segments are 2 long, so a step of 1.9 is stretched to reach the ends. The corner at (2,
  // 5) gets one thing, not two, and the box and the wall take turns along the whole line.
  EXPECT_THAT(Drawn(Read(R"(<row d="M0 5h2v-2" step="1.9"><box/><wall/></row>)")),
              ElementsAre("box (0.00, 5.00)", "wall (2.00, 5.00)", "box (2.00, 3.00)"));
}

TEST_F(WorldTest, FillerKeepsOffRoadsAndWhatIsPlacedAndStaysPutWhenTheFileGrows) {
  // The road covers y from 3.5 to 6.5. The wall picture is 600 by 300, which makes 6 by 3 units,
  // so it fills x from 7 to 13 and y from 12 to 15.
  const std::string elements = R"(
    <scatter rect="0 0 20 20" count="80"><box/></scatter>
    <stroke points="0 5 20 5" width="3" color="#888888" surface="road"/>
    <wall at="10 12"/>)";
  const World world = Read(elements);
  int boxes = 0;
  for (const Prop& prop : world.props) {
    if (!prop.IsSolid() || Stem(prop.picture->Source()) != "box") continue;
    ++boxes;
    EXPECT_GT(std::abs(prop.transform.origin.y - 5), 1.5f);
    // Only the centre of a box is kept out of the wall's area; its edges may overlap.
    EXPECT_FALSE(Rect({7, 12}, {13, 15}).Contains(prop.Bounds().Center()));
  }
  // The full count shows that a box that would land on the road or the wall is placed elsewhere
  // and not dropped.
  EXPECT_EQ(boxes, 80);
  // Blank lines and an unrelated element in front must not move the filler, so its places cannot
  // depend on line numbers or on the position in the file.
  EXPECT_EQ(Drawn(Read("\n\n<let a='b'/>" + elements)), Drawn(world));
}

TEST_F(WorldTest, NothingHidesAtAFigureOrBehindSomethingSmallerThanItself) {
  // Counts only spots that came from a prop and lie close to the box at (10, 10), so spots
  // elsewhere do not disturb the numbers.
  const auto spotsAtTheBox = [&](std::string_view elements) {
    return std::ranges::count_if(Read(elements).spots, [](const Spot& spot) {
      return Rect({9.3f, 9.5f}, {10.7f, 10.5f}).Contains(spot.at) && spot.origin == Spot::Origin::ByProp;
    });
  };
  // The plain box gives two spots, and at 0.65 of the size none. Neither does a box that is itself
  // a figure, nor one behind a wall that is a figure and covers x from 7 to 13 and y from 9 to 12.
  EXPECT_EQ(spotsAtTheBox("<box at='10 10'/>"), 2);
  EXPECT_EQ(spotsAtTheBox("<box at='10 10' size='0.65'/>"), 0);
  EXPECT_EQ(spotsAtTheBox("<box at='10 10'/><figures names='box'/>"), 0);
  EXPECT_EQ(spotsAtTheBox("<box at='10 10'/><wall at='10 9' hide='0'/><figures names='wall'/>"), 0);
}

// Right behind the top of a nearer wall or a figure's head, a target would seem to stand on it. A wall that
// hides a good part of it is cover.
TEST_F(WorldTest, NothingHidesJustAboveAFigureOrTheTopOfSomethingTallNearer) {
  PutBlock("scenery/common/walker", 50, 180);
  const auto spotsAtTheBox = [&](const std::string& nearer) {
    return std::ranges::count_if(
        Read("<figures names='walker'/><box at='10 13'/>" + nearer).spots, [](const Spot& spot) {
          return Rect({9, 12.5f}, {11.5f, 13.5f}).Contains(spot.at) && spot.origin == Spot::Origin::ByProp;
        });
  };
  // The box stands at y 13. The walker's head reaches 11.2 + 1.8 = 13 at the box's left side and
  // costs one of the three spots. The wall at 10 has its top at 13 across the whole width and
  // costs all three. The wall at 12.4 reaches 15.4 and hides the box entirely, so the spots stay.
  const std::pair<std::string, int> cases[] = {
      {"", 3},
      {"<walker at='9.45 11.2'/>", 2},
      {"<wall at='10 10' hide='0'/>", 0},
      {"<wall at='10 12.4' hide='0'/>", 3},
  };
  for (const auto& [nearer, count] : cases) EXPECT_EQ(spotsAtTheBox(nearer), count) << nearer;
}

TEST_F(WorldTest, AFaultNamesItsLineAndLeavesTheRestOfTheWorld) {
  // The row has five places for the unknown picture but must report it once. In the last case the
  // inner loop means a picture of that name, so the definition ends in a missing file and not in
  // endless nesting.
  const std::pair<const char*, const char*> cases[] = {
      {"<bxo/>", "there is no bxo.svg in art/scenery/own/ or art/scenery/common/"},
      {"<box at='1'/>", "must be 2 number(s)"},
      {"<box pain='#FFF'/>", "has no parameter \"pain\""},
      {"<box paint='$blue'/>", "gives $blue a value"},
      {"<spot tag='sill'/>", "no use for the attribute \"tag\""},
      {"<fill color='#FFF'/>", "needs a shape"},
      {"<fill d='M0 0 A1 1 0 0 0 2 2' color='#FFF'/>", "cannot follow"},
      {"<fill rect='0 0 1 1' color='white'/>", "is not a colour"},
      {"<row points='0 0 9 0' count='5'><bxo/></row>", "there is no bxo.svg"},
      {"<define name='loop'><loop/></define><loop/>", "there is no loop.svg"},
  };
  for (const auto& [element, fault] : cases) {
    // The job keeps the faults of earlier cases, so each case is judged by the one fault it adds.
    // The wall on the next line must be the only thing drawn: the faulty element leaves nothing
    // behind.
    const size_t before = job.Faults().size();
    EXPECT_THAT(Drawn(Read(std::string(element) + "\n<wall at='3 4'/>")), ElementsAre("wall (3.00, 4.00)"));
    ASSERT_EQ(job.Faults().size(), before + 1) << element;
    EXPECT_THAT(job.Faults().back(),
                testing::AllOf(testing::StartsWith("worlds/1.xml:2: "), HasSubstr(fault)));
  }
}

TEST_F(WorldTest, TheOpaqueGroundPaintsEveryPointOnceInTheColourOfItsTopCoat) {
  Put("art/patterns/tiles.svg",
      R"svg(<svg viewBox="0 0 150 100"><rect width="150" height="100" fill="var(--base, red)"/></svg>)svg");
  const World world = Read(R"(
    <stroke curve="-9 3 8 9 20 2 50 12" width="3" color="#0000FF" edge="#FFFF00 0.5" lip="#000000 0.4"/>
    <stroke ellipse="10 8 6 5" width="1" color="#FF0000"/>
    <fill rect="12 0 19 9" round="1" color="#FFFFFF" pattern="tiles" angle="30"/>
    <fill ellipse="5 5 3 3" color="#00000040"/>)");
  ASSERT_THAT(Bake("world_1").faults, IsEmpty());
  const SceneryData scenery = SceneryData::FromBytes(Baked("scenery_1.scenery"));

  // The closest zoom and the widest, each with its own ground.
  float pixelsPerUnit = 0;
  // Gathers the colour of each opaque triangle over the point. One entry is right: none would be a
  // gap in the ground, and two would be paint under paint.
  const auto colorsAt = [&](Vec2 point) {
    std::vector<PackedColor> colors;
    for (const SceneryData::Piece& piece : scenery.pieces) {
      if (!piece.IsShownAt(pixelsPerUnit)) continue;
      for (uint32_t i = 0; piece.isOpaque && piece.bounds.Contains(point) && i < piece.indexCount; i += 3) {
        const auto corner = [&](uint32_t n) {
          // Indices count from the piece's own first corner, so that offset has to be added. The
          // remainder lets side 2 run from the last corner back to the first.
          return scenery.corners[piece.firstCorner + scenery.indices[piece.firstIndex + i + n % 3]];
        };
        const auto isLeftOf = [&](uint32_t n) {
          // The point is inside when it lies strictly to the left of all three sides, which takes
          // triangles wound counter-clockwise. A point exactly on a side belongs to neither
          // neighbour.
          return Cross(corner(n + 1).position - corner(n).position, point - corner(n).position) > 0;
        };
        if (isLeftOf(0) && isLeftOf(1) && isLeftOf(2)) colors.push_back(corner(0).color);
      }
    }
    return colors;
  };
  const Rect inView = InViewFrom(AllAreasRect());
  for (const float zoom : {192.0f, 53.0f}) {
    pixelsPerUnit = zoom;
    // Starts at 1, because 0 would give the very corner of the view, which lies on an edge.
    for (int i = 1; i < 3000; ++i) {
      // Irrational steps fall evenly over the world, and never on an edge.
      const Vec2 share(std::fmod(i * std::numbers::sqrt2, 1), std::fmod(i * std::numbers::phi, 1));
      const Vec2 point = inView.min + inView.Size() * share;
      // The world that was read tells which coat is on top; the baked triangles must agree with it
      // at both zooms.
      ASSERT_THAT(colorsAt(point), ElementsAre(Pack(world.ground.CoatAt(point)->paint.color)))
          << ToString(point) << " at " << zoom << " pixels a unit";
    }
  }
}

TEST_F(WorldTest, OpaqueGroundOfOneColourIsOneShapeWhereverItWasWritten) {
  // The red fill keeps the blue ones from melting as they are read.
  Read(R"(
    <fill rect="2 2 4 6" color="#0000FF"/>
    <fill rect="30 30 31 31" color="#FF0000"/>
    <fill rect="4 2 6 6" color="#0000FF" surface="water"/>)");
  ASSERT_THAT(Bake("world_1").faults, IsEmpty());
  const SceneryData scenery = SceneryData::FromBytes(Baked("scenery_1.scenery"));
  // Close up, and in a wide view.
  for (const float pixelsPerUnit : {192.0f, 53.0f}) {
    // The blue fills are 2 by 4 each and share the side at x = 4, so together they make one 4 by 4
    // square: area 16 in two triangles. Left apart they would need at least four. The second has
    // another surface, which must not keep them separate.
    int triangles = 0;
    float area = 0;
    for (const SceneryData::Piece& piece : scenery.pieces) {
      for (uint32_t i = 0; piece.isOpaque && piece.IsShownAt(pixelsPerUnit) && i < piece.indexCount; i += 3) {
        const auto at = [&](uint32_t n) {
          return scenery.corners[piece.firstCorner + scenery.indices[piece.firstIndex + i + n]];
        };
        if (at(0).color != Pack(Color{0, 0, 1})) continue;
        ++triangles;
        area += std::abs(Cross(at(1).position - at(0).position, at(2).position - at(0).position)) / 2;
      }
    }
    EXPECT_EQ(triangles, 2) << pixelsPerUnit;
    EXPECT_NEAR(area, 16, 1e-3) << pixelsPerUnit;
  }
}

TEST_F(WorldTest, EveryOutlineThatStandsOutHasASoftEdgeAllRound) {
  // A band's round corners have far more points than show.
  Read(R"(<stroke ellipse="10 10 3 2" width="1" color="#FF0000"/>)");
  ASSERT_THAT(Bake("world_1").faults, IsEmpty());
  const SceneryData scenery = SceneryData::FromBytes(Baked("scenery_1.scenery"));
  // The outside and the inside of the band: the ellipse's perimeter, once longer and once shorter by that of
  // a circle of half the band's width.
  const float perimeter = 2 * std::numbers::pi_v<float> * (15 - std::sqrt(99.0f));
  for (const float pixelsPerUnit : {192.0f, 53.0f}) {
    // Each step of the edge is a band of two triangles, the first of which runs along it.
    float length = 0;
    for (const SceneryData::Piece& piece : scenery.pieces) {
      if (piece.isOpaque || piece.indexCount == 0 || !piece.IsShownAt(pixelsPerUnit)) continue;
      for (uint32_t i = 0; i < piece.indexCount; i += 6) {
        const auto at = [&](uint32_t n) {
          return scenery.corners[piece.firstCorner + scenery.indices[piece.firstIndex + i + n]].position;
        };
        // Corners 0 and 2 of the first triangle lie along the outline, so their distance is the
        // length of one step. The sum falls slightly short of the curve because steps are
        // straight, hence the tolerance of 2 percent.
        length += Distance(at(0), at(2));
      }
    }
    EXPECT_NEAR(length, perimeter, 0.02f * perimeter) << pixelsPerUnit;
  }
}

TEST_F(WorldTest, OnlyWhatIsWhollyBehindSomethingOpaqueIsLeftOut) {
  // The pane covers x from 9 to 11 and y from 10 to 12, and the box is half a unit wide. A width
  // below 1 therefore picks out the box and not the pane. Shadows are turned off on both, so that
  // they cannot be counted.
  const auto countBoxes = [&](std::string_view at, std::string_view wallOpacity) {
    Put("art/scenery/common/pane.svg",
        fmt::format(
            R"(<svg width="200" height="200" data-shadow="0"><path d="M0 0H200V200H0Z" opacity="{}"/></svg>)",
            wallOpacity));
    PutWorld(fmt::format("<pane at='10 10'/><box at='{}' size='0.5' shadow='0'/>", at));
    EXPECT_THAT(Bake("world_1").faults, IsEmpty());
    const SceneryData scenery = SceneryData::FromBytes(Baked("scenery_1.scenery"));
    return std::ranges::count_if(scenery.pieces, [](const SceneryData::Piece& piece) {
      return piece.indexCount == 0 && piece.bounds.Width() < 1;
    });
  };
  // At 10 10.5 the box lies within the pane and is left out, but a pane of opacity 0.98 no longer
  // counts as opaque. At x 10.8 the box reaches 11.05 and at y 11.6 it reaches 12.1, so a strip of
  // 0.05 or 0.1 still shows.
  EXPECT_EQ(countBoxes("10 10.5", "1"), 0);
  EXPECT_EQ(countBoxes("10 10.5", "0.98"), 1);
  EXPECT_EQ(countBoxes("10.8 10.5", "1"), 1);
  EXPECT_EQ(countBoxes("10 11.6", "1"), 1);
}

TEST_F(WorldTest, APictureLargerThanATextureIsTiled) {
  // The absence of faults is the whole check here; how the tiles are cut is not examined.
  PutWorld("<wall w='20'/>");
  EXPECT_THAT(Bake("world_1").faults, IsEmpty());
}

}  // namespace
}  // namespace magpie::bake
