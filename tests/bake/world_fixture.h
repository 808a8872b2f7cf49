// A content folder with a few plain pictures, to write small worlds and levels with.
#pragma once

#include "bake/bake_fixture.h"
#include "bake/worlds/world_steps.h"

namespace magpie::bake {

class WorldFixture : public BakeFixture {
protected:
  WorldFixture() {
    PutBlock("patterns/shadow", 100, 100);
    PutBlock("scenery/common/box", 100, 100);
    PutBlock("scenery/common/wall", 600, 300);
  }

  void AddSteps(Pipeline& pipeline) override { AddWorldSteps(pipeline); }

  // A picture that fills its whole frame.
  void PutBlock(const std::string& name, int width, int height) const {
    Put("art/" + name + ".svg",
        fmt::format(
            R"svg(<svg viewBox="0 0 {0} {1}"><rect width="{0}" height="{1}" fill="var(--paint, red)"/></svg>)svg",
            width, height));
  }
  // The elements start on line 2.
  void PutWorld(std::string_view elements) const {
    Put("worlds/1.xml",
        fmt::format("<world art='own' color='#00FF00' surface='grass'>\n{}</world>", elements));
  }
};

}  // namespace magpie::bake
