/*
 * Loads a picture through an SvgExpander and draws it with librsvg on a cairo context. Load and
 * FromText expand the source into a temporary document, check that the given parameters were used,
 * and build a Data from the result. The document is then dropped: copies of an Svg share the one
 * Data, which holds the parsed handle and what the getters give.
 */
#include "bake/pictures/svg.h"

#include <mutex>
#include <utility>

#include <librsvg/rsvg.h>

#include "bake/pictures/svg_expander.h"
#include "bake/pipeline/job.h"
#include "bake/pipeline/words.h"
#include "bake/pipeline/xml_file.h"

namespace magpie::bake {
namespace {

[[noreturn]] void Fail(std::string_view source, GError* error) {
  // The message is copied first, because clearing the error frees it.
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw BakeError(source, "{}", message);
}

}  // namespace

struct Svg::Data {
  Data(std::string_view source, pugi::xml_node root, std::set<std::string> shown)
      : name(source), sources(std::move(shown)) {
    for (const pugi::xml_attribute attribute : root.attributes())
      attributes[attribute.name()] = attribute.value();
    // The expander has already made sure of four numbers with a positive width and height, so they
    // are indexed unchecked. "10 20 64 32" becomes the corners (10, 20) and (74, 52).
    const std::vector<float> box = ParseNumbers(attributes["viewBox"]);
    viewBox = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};

    // librsvg draws only elements of the SVG namespace, and a file may leave the declaration out.
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    const std::string text = ToXml(root, pugi::format_raw);
    GError* error = nullptr;
    handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle) Fail(name, error);
  }

  std::string name;
  std::set<std::string> sources;
  std::map<std::string, std::string, std::less<>> attributes;
  Rect viewBox;
  std::mutex drawing;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

Svg Svg::Load(Job& job, std::string_view source, const SvgParameters& parameters) {
  SvgExpander expander(job);
  pugi::xml_document document;
  const pugi::xml_node root = expander.AppendSource(document.root(), source, parameters);
  // This has to follow the expansion, which is what finds out the parameters in use.
  expander.RequireUsed(source, parameters);
  Svg svg;
  svg._data = std::make_shared<Data>(source, root, expander.Sources());
  return svg;
}

Svg Svg::FromText(Job& job, std::string_view path, std::string text, const SvgParameters& parameters) {
  SvgExpander expander(job);
  pugi::xml_document document;
  const pugi::xml_node root =
      expander.AppendFile(document.root(), {std::string(path), std::move(text)}, parameters);
  expander.RequireUsed(path, parameters);
  Svg svg;
  svg._data = std::make_shared<Data>(path, root, expander.Sources());
  return svg;
}

Rect Svg::ViewBox() const {
  return _data->viewBox;
}

std::optional<std::string> Svg::Attribute(std::string_view name) const {
  const auto found = _data->attributes.find(name);
  return found == _data->attributes.end() ? std::nullopt : std::optional(found->second);
}

const std::set<std::string>& Svg::Sources() const {
  return _data->sources;
}

void Svg::DrawOn(cairo_t* context) const {
  const RsvgRectangle viewport{0, 0, Size().x, Size().y};
  // The lock lies in the shared Data, so it holds off copies of this picture, while other pictures
  // can draw at the same time.
  const std::scoped_lock lock(_data->drawing);
  GError* error = nullptr;
  if (!rsvg_handle_render_document(_data->handle.get(), context, &viewport, &error)) Fail(_data->name, error);
}

Bitmap Svg::Render(float scale) const {
  // A side has at least one pixel: 10 units at scale 0.01 round to 0 and become 1.
  const auto pixels = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
  Bitmap bitmap(pixels(Size().x), pixels(Size().y));
  bitmap.Paint([&](cairo_t* context) {
    // The scale comes from the rounded size, so that the picture reaches the bitmap's edges: 33
    // units at 0.5 make 17 pixels and are drawn at 17/33.
    cairo_scale(context, bitmap.Width() / double{Size().x}, bitmap.Height() / double{Size().y});
    DrawOn(context);
  });
  return bitmap;
}

}  // namespace magpie::bake
