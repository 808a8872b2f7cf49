// Named floats that change how a picture is shaded: `<material _ColorFade="0" _RFactor="0.5"/>`. What the
// names mean is the renderer's business. A material is shared by all that draw with it; see MaterialSlot.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace magpie {

class Material : public Asset {
public:
  static std::shared_ptr<Asset> Decode(const AssetFile& file);

  float GetFloat(std::string_view name, float fallback) const;
  void SetFloat(std::string_view name, float value);

private:
  std::map<std::string, float, std::less<>> _floats;
};

// The material that one thing draws with; none means plain colours.
class MaterialSlot {
public:
  const Material* Get() const { return _material.get(); }
  void Share(std::shared_ptr<Material> material);
  // Changes this slot alone: the first call replaces a shared material by a copy.
  void SetFloat(std::string_view name, float value);

private:
  std::shared_ptr<Material> _material;
  bool _isOwn = false;
};

}  // namespace magpie
