/*
 * Finds pictures by pattern and paints them as a grid of captioned cells. FindPictures gathers
 * names from the picture package and the art folder, and PaintContactSheet loads each name it is
 * given through one PictureLibrary. Each cell is drawn in a job.Check of its own, under the name
 * of its picture.
 */
#include "bake/preview/contact_sheet.h"

#include <fnmatch.h>

#include "bake/pipeline/job.h"
#include "bake/preview/overlay.h"
#include "bake/worlds/picture_library.h"

namespace magpie::bake {
namespace {

constexpr int SHEET_WIDTH = 1500;
constexpr int CAPTION_HEIGHT = 34;
constexpr int MARGIN = 8;

void DrawCell(cairo_t* context, const Picture& picture, const std::string& name, float side) {
  const Rect& bounds = picture.Bounds();
  // The longest side fills the cell except for a margin at both ends: 171 of 187 pixels.
  const float scale = (side - 2 * MARGIN) / picture.LongestSide();
  // The size is cut to whole pixels below, so a very thin picture would otherwise be rendered 0
  // pixels wide.
  const Vec2 size = Max(bounds.Size() * scale, Vec2(1));
  const Vec2 corner((side - size.x) / 2, side - MARGIN - size.y);
  cairo_save(context);
  cairo_translate(context, std::round(corner.x), std::round(corner.y));
  picture.Render(bounds, static_cast<int>(size.x), static_cast<int>(size.y)).DrawOn(context);
  cairo_restore(context);
  DrawCaption(context, {side / 2, side + 4}, name);
  if (name.find('/') == std::string::npos) return;
  DrawCaption(context, {side / 2, side + 19},
              fmt::format("{:.1f} x {:.1f}", bounds.Width(), bounds.Height()));
  // The origin of the picture's units. Its y grows upwards, so the way down is measured from
  // bounds.max.y: with bounds from (-1, 0) to (1, 3) the dot sits at the middle of the bottom
  // edge.
  const Vec2 pivot = corner + Vec2(-bounds.min.x, bounds.max.y) * scale;
  cairo_rectangle(context, pivot.x - 2, pivot.y - 2, 4, 4);
  cairo_set_source_rgb(context, 1, 0, 1);
  cairo_fill(context);
}

}  // namespace

std::vector<std::string> FindPictures(Job& job, std::span<const std::string> patterns) {
  std::vector<std::string> all = job.Pictures().Names();
  for (const std::string& file : job.List("art", ".svg")) {
    // Cuts the path down to the name that patterns use: "art/objects/kite.svg" becomes
    // "objects/kite".
    const size_t start = file.starts_with(PictureLibrary::SCENERY_FOLDER)
                             ? PictureLibrary::SCENERY_FOLDER.size()
                             : file.find('/') + 1;
    all.push_back(file.substr(start, file.rfind('.') - start));
  }
  std::vector<std::string> names;
  for (const std::string& pattern : patterns) {
    const size_t before = names.size();
    // A name that two patterns match is listed twice.
    std::ranges::copy_if(all, std::back_inserter(names), [&](const std::string& name) {
      // The package has every person in six skin tones, which would swamp a search.
      const bool isVariant = name.ends_with("-skin-tone") && pattern.find("tone") == std::string::npos;
      // FNM_PATHNAME keeps * from matching a slash, so "*" alone does not find "objects/kite".
      return !isVariant && fnmatch(pattern.c_str(), name.c_str(), FNM_PATHNAME) == 0;
    });
    if (names.size() == before) job.Report(BakeError(pattern, "no picture has such a name"));
  }
  return names;
}

Bitmap PaintContactSheet(Job& job, std::span<const std::string> names) {
  const int count = static_cast<int>(names.size());
  // The factor makes the grid a little wider than high: 50 names give 9 columns and 6 rows.
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.3))), 4, 12);
  const int side = SHEET_WIDTH / columns;
  // Rounds the rows up, and keeps one when there are no names, so that the sheet has a height.
  Bitmap sheet(SHEET_WIDTH, std::max(1, (count + columns - 1) / columns) * (side + CAPTION_HEIGHT));
  PictureLibrary pictures(job);
  sheet.Paint([&](cairo_t* context) {
    cairo_set_source_rgb(context, 0.78, 0.85, 0.72);
    cairo_paint(context);
    for (int i = 0; i < count; ++i) {
      const int row = i / columns;
      // Back to the sheet's origin, since cairo_translate adds to the transform that is already
      // set.
      cairo_identity_matrix(context);
      cairo_translate(context, i % columns * side, row * (side + CAPTION_HEIGHT));
      job.Check(names[i], [&] {
        DrawCell(context, pictures.Load(pictures.Locate(names[i], {})), names[i], static_cast<float>(side));
      });
    }
  });
  return sheet;
}

}  // namespace magpie::bake
