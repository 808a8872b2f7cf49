// Everything that an XML asset may name: sprites, strings and other assets.
#pragma once

#include <set>
#include <string>

#include "bake/templates/element.h"

namespace magpie::bake {

class AssetIndex {
public:
  // Knows the assets of the earlier stages.
  explicit AssetIndex(Job& job);

  // Announces an asset that is still to be written: "idle.animation".
  void Add(std::string file) { _files.insert(std::move(file)); }

  // "modal_win", "atlas_ui/panel", "Common/Play".
  bool HasAsset(const std::string& key) const;
  bool HasSprite(const std::string& name) const { return _sprites.contains(name); }
  bool HasString(const std::string& name) const { return _strings.contains(name); }

  // Lists in the root's attribute "requires" the assets that it and all below it name, and reports to the job
  // each name that nothing answers to.
  void Link(Element& root) const;

private:
  void Collect(const Element& element, std::set<std::string>& keys) const;

  Job& _job;
  std::set<std::string> _files;
  std::set<std::string> _sprites;  // "atlas_ui/panel"
  std::set<std::string> _strings;  // "Common/Play"
};

}  // namespace magpie::bake
