/*
 * Reads typed values out of an element's pairs of name and text. The getters look the text up with
 * Find and hand what they cannot use to Reject, which throws. GetSprite goes on to the asset store
 * and may block there while an atlas loads.
 */
#include "engine/assets/attributes.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/assets/atlas.h"
#include "engine/core/try_parse.h"

namespace magpie {

std::string Attributes::GetString(std::string_view name, std::string_view fallback) const {
  const std::string* text = Find(name);
  return text ? *text : std::string(fallback);
}

bool Attributes::GetBool(std::string_view name, bool fallback) const {
  return GetChoice(name, {{"true", true}, {"false", false}}, fallback);
}

int Attributes::GetInt(std::string_view name, int fallback) const {
  const std::string* text = Find(name);
  if (!text) return fallback;
  const std::optional<int> value = TryParse<int>(*text);
  if (!value) Reject(name);
  return *value;
}

float Attributes::GetFloat(std::string_view name, float fallback) const {
  if (!Has(name)) return fallback;
  const std::vector<float> numbers = GetFloats(name);
  // An attribute that is present but blank is refused here rather than replaced by the fallback.
  if (numbers.size() != 1) Reject(name);
  return numbers[0];
}

std::vector<float> Attributes::GetFloats(std::string_view name) const {
  std::vector<float> numbers;
  const std::string* text = Find(name);
  if (!text) return numbers;
  for (size_t at = text->find_first_not_of(' '); at != std::string::npos;
       at = text->find_first_not_of(' ', at)) {
    // Writes into the new element and stops right after the number: in "1 2.5" the first pass ends
    // at index 1 and the second starts at 2. Only spaces are skipped, so a tab is refused.
    const auto result =
        std::from_chars(text->data() + at, text->data() + text->size(), numbers.emplace_back());
    if (result.ec != std::errc()) Reject(name);
    at = static_cast<size_t>(result.ptr - text->data());
  }
  return numbers;
}

Vec2 Attributes::GetVec2(std::string_view name, Vec2 fallback) const {
  if (!Has(name)) return fallback;
  const std::vector<float> numbers = GetFloats(name);
  if (numbers.empty() || numbers.size() > 2) Reject(name);
  // With one number, front and back are the same: "3" gives (3, 3).
  return {numbers.front(), numbers.back()};
}

Color Attributes::GetColor(std::string_view name, Color fallback) const {
  const std::string* text = Find(name);
  if (!text) return fallback;
  const std::optional<Color> color = Color::Parse(*text);
  if (!color) Reject(name);
  return *color;
}

const Sprite* Attributes::GetSprite(std::string_view name) const {
  const std::string* text = Find(name);
  if (!text || text->empty()) return nullptr;
  const std::string_view path = *text;
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) Reject(name);
  // The first slash splits the path, so an atlas key cannot contain one. The atlas is held only
  // during this statement: the sprite stays valid only while something else keeps the atlas alive.
  const Sprite* sprite =
      AssetStore::Current().Get<Atlas>(path.substr(0, slash))->GetSprite(path.substr(slash + 1));
  if (!sprite) Reject(name);
  return sprite;
}

void Attributes::Reject(std::string_view name) const {
  // GetString never rejects, so this also serves for a required attribute that is absent.
  throw std::runtime_error(fmt::format("Bad attribute {}=\"{}\"", name, GetString(name)));
}

const std::string* Attributes::Find(std::string_view name) const {
  const auto found = std::ranges::find(_list, name, &List::value_type::first);
  return found == _list.end() ? nullptr : &found->second;
}

}  // namespace magpie
