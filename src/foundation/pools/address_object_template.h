// Where a pool's instances come from, and where they wait.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace magpie {

struct AddressObjectTemplate {
  // The asset key of a template.
  std::string Source;
  Handle<Node> Parent;

  // A new instance under Parent, or at the scene's root when that is gone. Throws std::runtime_error when the
  // template does not load. This object must outlive the task.
  Task<Handle<Node>> Instantiate(CancellationToken cancelToken) const;
  static void Release(Node& instance) { instance.Destroy(); }
};

}  // namespace magpie
