// A vector picture, ready to draw. On top of plain SVG, a file of the content may
// - show other pictures: <image href="noto:red-apple" x="0" y="0" width="64" height="64"/> for one of the
//   package, href="../props/crate.svg" for one of ours (relative to the file; its own size by default);
// - take parameters: fill="var(--roof, #E4573D)" is the parameter "roof" with its default. They pass on to
// the
//   pictures it shows, and style="--roof: #5B7FC7; --wall: white" sets them for an element and all in it.
// Text is refused: it would look different with another machine's fonts.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "bake/pictures/bitmap.h"
#include "engine/core/math.h"

namespace magpie::bake {

class Job;

using SvgParameters = std::map<std::string, std::string>;

// Cheap to copy and safe on any thread; copies draw one after the other.
class Svg {
public:
  // `source` is a content path ("art/ui/panel.svg") or a picture of the package ("noto:red-apple"). Throws
  // BakeError for a fault in the file or a parameter that it does not use, and std::runtime_error for an
  // unknown picture.
  static Svg Load(Job& job, std::string_view source, const SvgParameters& parameters = {});
  // The same for a document made in memory, as if it stood in the content at `path`.
  static Svg FromText(Job& job, std::string_view path, std::string text,
                      const SvgParameters& parameters = {});

  // In the picture's own units, y down: its viewBox, or else its width and height.
  Rect ViewBox() const;
  Vec2 Size() const { return ViewBox().Size(); }
  // An attribute of the root, such as "data-pivot".
  std::optional<std::string> Attribute(std::string_view name) const;
  // Every picture that this one shows, itself included, as sources for Load; aliases are resolved.
  const std::set<std::string>& Sources() const;

  // Fills the rectangle from (0, 0) to Size() of the context's current space.
  void DrawOn(cairo_t* context) const;
  // The whole picture at `scale` pixels a unit, its size rounded to whole pixels.
  Bitmap Render(float scale = 1) const;

private:
  struct Data;

  std::shared_ptr<Data> _data;
};

}  // namespace magpie::bake
