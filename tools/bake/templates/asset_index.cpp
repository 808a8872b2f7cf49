/*
 * Gathers file names, sprite names and string keys into sets, then walks an element tree and tests
 * each attribute value against the set that its name or form points to. Files and sprites also put
 * an asset key into the root's "requires", while strings are only checked. Files that are still to
 * be written must go through Add before a Link that names them.
 */
#include "bake/templates/asset_index.h"

#include <array>
#include <cctype>

#include "bake/pipeline/files.h"
#include "bake/pipeline/job.h"
#include "bake/pipeline/words.h"
#include "bake/pipeline/xml_file.h"
#include "engine/assets/csv.h"

namespace magpie::bake {
namespace {

// Each kind serves as an attribute name and as a file extension, so Collect can append it to the
// value to get the file.
constexpr std::array<std::string_view, 6> KINDS{"animation", "font",     "material",
                                                "scenery",   "skeleton", "template"};

// The kind of asset that an attribute names: "template" for both `template` and `cellTemplate`.
std::optional<std::string_view> KindNamedBy(std::string_view attribute) {
  for (const std::string_view kind : KINDS) {
    std::string suffix(kind);
    suffix.front() = static_cast<char>(std::toupper(suffix.front()));
    if (attribute == kind || attribute.ends_with(suffix)) return kind;
  }
  return std::nullopt;
}

}  // namespace

AssetIndex::AssetIndex(Job& job) : _job(job) {
  for (const std::string& file : job.ListAssets("")) {
    Add(file);
    if (file.ends_with(".atlas")) {
      const XmlFile atlas(file, job.ReadAsset(file));
      for (const pugi::xml_node texture : atlas.Root()) {
        for (const pugi::xml_node sprite : texture)
          _sprites.insert(Stem(file) + '/' + sprite.attribute("name").value());
      }
    } else if (file.ends_with(".strings")) {
      for (const Csv::Row& row : Csv::Parse(job.ReadAsset(file)).rows)
        _strings.insert(Stem(file) + '/' + row.cells[0]);
    }
  }
}

bool AssetIndex::HasAsset(const std::string& key) const {
  // The dot ends the key: "modal_win." finds "modal_win.template" but not "modal_window.template".
  // As the set is sorted, the first entry not below the prefix decides.
  const auto file = _files.lower_bound(key + '.');
  return file != _files.end() && file->starts_with(key + '.');
}

// Keys already written in "requires" are kept and merged with the collected ones. The set drops
// duplicates and sorts them.
void AssetIndex::Link(Element& root) const {
  std::set<std::string> keys;
  for (std::string& key : Split(root.Take("requires").value_or(""))) {
    if (!HasAsset(key)) _job.Report(BakeError(root.where, "there is no asset \"{}\"", key));
    keys.insert(std::move(key));
  }
  Collect(root, keys);
  if (!keys.empty()) root.Set("requires", fmt::to_string(fmt::join(keys, " ")));
}

void AssetIndex::Collect(const Element& element, std::set<std::string>& keys) const {
  const auto require = [&](bool exists, std::string_view kind, std::string_view name) {
    if (!exists) _job.Report(BakeError(element.where, "there is no {} \"{}\"", kind, name));
  };
  for (const auto& [attribute, value] : element.attributes) {
    if (value.empty()) continue;
    // Without a slash, head equals the whole value. "Common/Play" gives "Common" and counts as a
    // string if Common.strings exists; otherwise a slash proves nothing.
    const std::string head = value.substr(0, value.find('/'));
    if (const auto kind = KindNamedBy(attribute)) {
      require(_files.contains(fmt::format("{}.{}", value, *kind)), *kind, value);
      keys.insert(value);
    } else if (attribute == "sprite" || value.starts_with("atlas_")) {
      // One attribute may list several sprites. The atlas is what gets required, so
      // "atlas_ui/panel" adds "atlas_ui".
      for (const std::string& sprite : Split(value)) {
        require(_sprites.contains(sprite), "sprite", sprite);
        keys.insert(sprite.substr(0, sprite.find('/')));
      }
    } else if ((attribute == "key" && element.name.ends_with("Text")) ||
               (head != value && _files.contains(head + ".strings"))) {
      require(_strings.contains(value), "string", value);
    }
  }
  for (const Element& child : element.children) Collect(child, keys);
}

}  // namespace magpie::bake
