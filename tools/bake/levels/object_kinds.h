// The kinds of thing that levels hide, from content/objects/*.csv.
#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "bake/worlds/world.h"

namespace magpie::bake {

class PictureLibrary;

struct ObjectKind {
  int id = 0;
  std::string name;
  std::string file;
  std::string where;  // The file and line.
  const Picture* picture = nullptr;
  float scale = 1;  // From the picture's own size to the object's.
  std::vector<std::string> tags;
  std::string idle;                  // The name of its animation, or empty.
  std::set<std::string> lookalikes;  // The names of the pictures that a player would take for it.

  Vec2 Size() const { return picture->Bounds().Size() * scale; }
  Vec2 TapSize() const;
  // An object's position is the centre of its picture.
  Vec2 PositionAt(const Spot& spot) const { return spot.at + Vec2(0, Size().y / 2); }
  // From the picture's own space to that of an object at the origin.
  Affine Placement() const;
  // Round an object at the origin; empty when it casts none.
  Rect Shadow() const;
};

class ObjectKinds {
public:
  // A row with a fault is reported to the job and left out.
  ObjectKinds(Job& job, PictureLibrary& pictures);

  // By ascending id.
  const std::vector<ObjectKind>& All() const { return _kinds; }
  // By name or id; of several with one name, the world's own. Throws std::runtime_error when there is none.
  const ObjectKind& Find(const std::string& name, int world) const;

private:
  std::vector<ObjectKind> _kinds;
};

}  // namespace magpie::bake
