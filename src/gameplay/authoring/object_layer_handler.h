// An aid for composing a scene of skeletons by hand: it sorts those below a node by their height.
// Attribute: parent, the name of that node; its own when absent.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace magpie {

class ObjectLayerHandler final : public Component {
public:
  void GenerateLayer() const;

private:
  void Configure(const Attributes& attributes) override;

  std::string _parent;
};

}  // namespace magpie
