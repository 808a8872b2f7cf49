// How a level object is drawn. It sits on the node of the renderer that it drives.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace magpie {

class Material;
struct Sprite;

class BaseObjectVisual : public Component {
public:
  // The material's float that draws grey at 0 and in full colour at 1.
  static constexpr std::string_view COLOR_FADE = "_ColorFade";

  virtual Vec2 Position() const = 0;
  virtual void Setup(int id, int orderSorting) = 0;
  // The material is shared with other objects; a float set afterwards changes this object alone.
  virtual void SetupMaterial(std::shared_ptr<Material> /*material*/) {}
  virtual void SetMaterialFloat(std::string_view /*field*/, float /*value*/) {}
  virtual void ChangeToBlackWhite(bool /*status*/) {}
  // A still picture of the object; null when there is none.
  virtual Task<const Sprite*> GetSprite();

protected:
  int objectId = 0;
};

}  // namespace magpie
