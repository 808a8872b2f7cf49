// The privacy flags of the advert service. Its errors are passed on.
#pragma once

#include <string>
#include <vector>

namespace magpie {

class AdsPolicyManager {
public:
  static void Setup();
  static void SetDataProcessingOptions(std::vector<std::string> options);
};

}  // namespace magpie
