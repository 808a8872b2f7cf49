// The attributes of one element of a template or another XML asset. Each getter gives its fallback for an
// absent attribute, and throws std::runtime_error, naming the attribute, for one that it cannot read.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace magpie {

struct Sprite;

class Attributes {
public:
  using List = std::vector<std::pair<std::string, std::string>>;

  Attributes() = default;
  explicit Attributes(List list) : _list(std::move(list)) {}

  const List& All() const { return _list; }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  std::string GetString(std::string_view name, std::string_view fallback = {}) const;
  // "true" or "false".
  bool GetBool(std::string_view name, bool fallback = false) const;
  int GetInt(std::string_view name, int fallback = 0) const;
  float GetFloat(std::string_view name, float fallback = 0) const;
  // Numbers with blanks between them.
  std::vector<float> GetFloats(std::string_view name) const;
  // "x y", or one number for both.
  Vec2 GetVec2(std::string_view name, Vec2 fallback = Vec2(0)) const;
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  // "atlas/sprite"; null when absent or empty.
  const Sprite* GetSprite(std::string_view name) const;

  // The asset whose key the attribute holds; null when absent or empty.
  template <class T>
  std::shared_ptr<T> GetAsset(std::string_view name) const {
    const std::string* key = Find(name);
    return key && !key->empty() ? AssetStore::Current().Get<T>(*key) : nullptr;
  }

  template <class T>
  T GetChoice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices,
              T fallback) const {
    const std::string* text = Find(name);
    if (!text) return fallback;
    for (const auto& [word, value] : choices) {
      if (word == *text) return value;
    }
    Reject(name);
  }

  [[noreturn]] void Reject(std::string_view name) const;

private:
  const std::string* Find(std::string_view name) const;

  List _list;
};

}  // namespace magpie
