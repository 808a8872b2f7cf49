// How a view is to be opened.
#pragma once

#include <optional>
#include <string>

namespace magpie {

struct ViewOptions {
  // The asset key of the view's template.
  std::string key;
  bool playAnimation = true;
  bool loadAsync = true;
  // Dialogs only: the opacity of what covers everything behind. The container has a default.
  std::optional<float> backdropAlpha;
};

}  // namespace magpie
