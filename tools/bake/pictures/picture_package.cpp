/*
 * Answers lookups from two maps that are filled from a JSON file on first use. Each public method
 * goes through Load before it touches them, and they are not changed once filled, so the lookups
 * themselves need no lock.
 */
#include "bake/pictures/picture_package.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/pipeline/files.h"

namespace magpie::bake {

std::string PicturePackage::Resolve(std::string_view name) const {
  Load();
  // Follows a single step: an alias of an alias is not resolved and throws.
  if (const auto alias = _aliases.find(name); alias != _aliases.end()) name = alias->second;
  if (!_bodies.contains(name)) throw std::runtime_error(fmt::format("no picture \"{}{}\"", PREFIX, name));
  return std::string(name);
}

std::string PicturePackage::Document(std::string_view name) const {
  return fmt::format(R"(<svg viewBox="0 0 128 128">{}</svg>)", _bodies.at(Resolve(name)));
}

std::vector<std::string> PicturePackage::Names() const {
  Load();
  std::vector<std::string> names;
  names.reserve(_bodies.size());
  for (const auto& [name, body] : _bodies) names.push_back(name);
  return names;
}

void PicturePackage::Load() const {
  const std::scoped_lock lock(_mutex);
  // Filled bodies mark the package as loaded. After a missing file they are still empty, so the
  // next call tries again.
  if (!_bodies.empty()) return;
  const std::optional<std::string> text = ReadFile(_file);
  if (!text) throw std::runtime_error(fmt::format("{} is missing; run `npm ci`", _file.string()));
  nlohmann::json package = nlohmann::json::parse(*text);
  for (const auto& [name, alias] : package["aliases"].items()) _aliases[name] = alias.at("parent");
  for (const auto& [name, picture] : package["icons"].items()) _bodies[name] = picture.at("body");
}

}  // namespace magpie::bake
