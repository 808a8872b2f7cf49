/*
 * Supplies the default still picture, looked up by the object's id.
 */
#include "gameplay/objects/base_object_visual.h"

#include "ui/screens/root/sprite_utils.h"

namespace magpie {

Task<const Sprite*> BaseObjectVisual::GetSprite() {
  return SpriteUtils::GetObjectSprite(objectId);
}

}  // namespace magpie
