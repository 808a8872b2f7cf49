/*
 * Copies an SVG tree element by element into another document, filling in var(--name) parameters,
 * prefixing ids and putting the pictures that it shows in place of its <image> elements.
 * AppendSource finds the file, AppendFile guards against cycles and starts a scope, and
 * AppendElement walks the tree; ReplaceImage calls AppendSource again for a nested picture. The
 * sets of used parameters and sources and the file counter grow over all of these calls, so
 * RequireUsed makes sense only after the appending.
 */
#include "bake/pictures/svg_expander.h"

#include <filesystem>

#include "bake/pipeline/job.h"
#include "bake/pipeline/words.h"
#include "bake/pipeline/xml_file.h"

namespace magpie::bake {
namespace {

// Blank text gives an empty view: the first search is capped at the size, and the npos of the
// second plus 1 wraps to 0.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view SPACE = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
  return text.substr(0, text.find_last_not_of(SPACE) + 1);
}

// `start` lies just after an opening bracket, hence the depth of 1. In "var(--roof, rgb(1, 2, 3))"
// the first ')' only brings the depth from 2 back to 1, and the last one is the match.
std::size_t ClosingBracket(std::string_view text, std::size_t start) {
  for (int depth = 1; start < text.size(); ++start) {
    if (text[start] == '(') ++depth;
    if (text[start] == ')' && --depth == 0) return start;
  }
  throw std::runtime_error("var( is never closed");
}

// Adds to the parameters or overrides them, and passes over ordinary properties: "--roof: red;
// opacity: 0.5" sets just "roof" to "red".
void ReadParameters(std::string_view style, SvgParameters& parameters) {
  for (const std::string& declaration : Split(style, ";")) {
    const std::string_view text = Trim(declaration);
    const auto colon = text.find(':');
    if (text.starts_with("--") && colon != std::string_view::npos) {
      parameters[std::string(Trim(text.substr(2, colon - 2)))] = Trim(text.substr(colon + 1));
    }
  }
}

// Pictures that end up in one document must not see each other's gradients and clip paths.
std::string PrefixIds(std::string_view attribute, std::string value, const std::string& prefix) {
  constexpr std::string_view REFERENCE = "url(#";
  if (attribute == "id") return prefix + value;
  if (attribute == "href" && value.starts_with('#')) return value.insert(1, prefix);
  // With the prefix "f2-", "url(#sky)" becomes "url(#f2-sky)". The reference still matches at the
  // same place after the insertion, so the search goes on one character further.
  for (auto at = value.find(REFERENCE); at != std::string::npos; at = value.find(REFERENCE, at + 1)) {
    value.insert(at + REFERENCE.size(), prefix);
  }
  return value;
}

// Afterwards width and height always equal the size of the viewBox, which ReplaceImage relies on
// for the aspect and the default size. A missing width or height reads as 0 and is refused below,
// so that division never meets a zero.
void EnsureViewBox(pugi::xml_node svg) {
  if (!svg.attribute("viewBox")) {
    SetAttribute(
        svg, "viewBox",
        fmt::format("0 0 {} {}", svg.attribute("width").as_float(), svg.attribute("height").as_float()));
  }
  const std::vector<float> box = ParseNumbers(svg.attribute("viewBox").value());
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
    throw std::runtime_error("the root needs a viewBox, or a width and a height");
  }
  SetAttribute(svg, "width", fmt::to_string(box[2]));
  SetAttribute(svg, "height", fmt::to_string(box[3]));
}

}  // namespace

pugi::xml_node SvgExpander::AppendSource(pugi::xml_node parent, std::string_view source,
                                         const SvgParameters& arguments) {
  constexpr std::string_view PREFIX = PicturePackage::PREFIX;
  if (!source.starts_with(PREFIX))
    return AppendFile(parent, {std::string(source), _job.Read(source)}, arguments);
  const PicturePackage& package = _job.Pictures();
  // An alias and its target must end up with the same path, or the check for cycles and the list
  // of sources would take them for two pictures.
  const std::string name = package.Resolve(source.substr(PREFIX.size()));
  return AppendFile(parent, {std::string(PREFIX) + name, package.Document(name)}, arguments);
}

pugi::xml_node SvgExpander::AppendFile(pugi::xml_node parent, const XmlFile& file,
                                       const SvgParameters& arguments) {
  if (std::string_view(file.Root().name()) != "svg") throw BakeError(file.Path(), "the root is not <svg>");
  // A path stays in _open only while its file is being expanded. Showing a picture twice side by
  // side is therefore fine, and only a picture inside itself is refused.
  if (!_open.insert(file.Path()).second) throw BakeError(file.Path(), "the picture shows itself");
  _sources.insert(file.Path());

  const pugi::xml_node svg = Blaming(file.Path(), [&] {
    const pugi::xml_node root =
        AppendElement(parent, file.Root(), {file, arguments, fmt::format("f{}-", _fileCount++)});
    // This works on the copy, where parameters in the root's attributes are already filled in.
    EnsureViewBox(root);
    return root;
  });
  _open.erase(file.Path());
  return svg;
}

void SvgExpander::RequireUsed(std::string_view source, const SvgParameters& arguments) const {
  for (const auto& [name, value] : arguments) {
    if (!_usedParameters.contains(name)) throw BakeError(source, "has no parameter \"{}\"", name);
  }
}

// The scope is taken by value, so parameters set by this element's style reach its attributes and
// children but not its siblings.
pugi::xml_node SvgExpander::AppendElement(pugi::xml_node parent, pugi::xml_node element, Scope scope) {
  const std::string_view tag = element.name();
  pugi::xml_node copy = parent.append_child(element.name());
  try {
    if (tag == "text") throw std::runtime_error("<text> depends on the machine's fonts; draw the letters");
    // The style is expanded with the outer parameters before its own are added, so "--roof:
    // var(--wall)" takes the wall from outside this element.
    ReadParameters(Expand("style", element.attribute("style").value(), scope), scope.parameters);
    for (const pugi::xml_attribute attribute : element.attributes()) {
      // Both spellings become "href", the one name that PrefixIds and ReplaceImage look for.
      const char* name = std::string_view(attribute.name()) == "xlink:href" ? "href" : attribute.name();
      SetAttribute(copy, name, Expand(name, attribute.value(), scope));
    }
    if (tag == "image") ReplaceImage(copy, scope);
  } catch (const std::exception& error) {
    // Faults from a nested picture pass through here too, so the message names each <image> on the
    // way down to it. The children are handled outside the try, or every ancestor would add its
    // own place.
    throw BakeError(scope.file.Where(element), "{}", error.what());
  }

  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) {
      AppendElement(copy, child, scope);
    } else {
      copy.append_child(pugi::node_pcdata).set_value(Expand("", child.value(), scope).c_str());
    }
  }
  return copy;
}

std::string SvgExpander::Expand(std::string_view attribute, std::string_view value, const Scope& scope) {
  constexpr std::string_view OPENING = "var(--";
  // In "var(--a, var(--b, red))" the inner one at 9 is replaced first, giving "var(--a, red)", and
  // then the outer one at 0. Both names count as used, even if "a" has a value.
  std::string text(value);
  // From the right, so that a parameter in another's default is filled in first.
  for (auto at = text.rfind(OPENING); at != std::string::npos; at = text.rfind(OPENING, at)) {
    const std::size_t start = at + OPENING.size(), end = ClosingBracket(text, start);
    const std::string_view inside = std::string_view(text).substr(start, end - start);
    const auto comma = inside.find(',');
    const std::string name(Trim(inside.substr(0, comma)));
    _usedParameters.insert(name);
    const auto given = scope.parameters.find(name);
    if (given == scope.parameters.end() && comma == std::string_view::npos) {
      throw std::runtime_error(fmt::format("--{} has neither a value nor a default", name));
    }
    // A copy is needed, since the default is a view into the text that the next line changes.
    const std::string filling(given == scope.parameters.end() ? Trim(inside.substr(comma + 1))
                                                              : given->second);
    text.replace(at, end + 1 - at, filling);
    // The search goes on to the left of the filling, so a value that itself contains var( is not
    // expanded again and the loop must end.
    if (at-- == 0) break;
  }
  return PrefixIds(attribute, std::move(text), scope.idPrefix);
}

// The <image> becomes a group, which keeps its transform, opacity and the like, around a nested <svg>.
void SvgExpander::ReplaceImage(pugi::xml_node image, const Scope& scope) {
  std::string source = image.attribute("href").value();
  if (!source.starts_with(PicturePackage::PREFIX)) {
    // From "art/ui/panel.svg", "../props/crate.svg" leads to "art/props/crate.svg". The normal
    // form gives one file one path, which the check for cycles compares.
    source =
        (std::filesystem::path(scope.file.Path()).parent_path() / source).lexically_normal().generic_string();
  }
  // All parameters are passed on without RequireUsed, as the nested picture need not know each of
  // them.
  const pugi::xml_node svg = AppendSource(image, source, scope.parameters);

  // These are still the nested picture's own measures. For one of 64 by 32, an <image> with only
  // width="32" gets the height 16; with neither given, the own size stays.
  const float aspect = svg.attribute("width").as_float() / svg.attribute("height").as_float();
  const pugi::xml_attribute width = image.attribute("width"), height = image.attribute("height");
  if (width && !height) SetAttribute(svg, "height", fmt::to_string(width.as_float() / aspect));
  if (height && !width) SetAttribute(svg, "width", fmt::to_string(height.as_float() * aspect));
  // The placement moves to the nested <svg>, because a <g> has no position or size.
  for (const char* name : {"x", "y", "width", "height", "preserveAspectRatio"}) {
    if (const pugi::xml_attribute attribute = image.attribute(name))
      SetAttribute(svg, name, attribute.value());
    image.remove_attribute(name);
  }
  image.remove_attribute("href");
  image.set_name("g");
}

}  // namespace magpie::bake
