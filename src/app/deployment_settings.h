// The deployment settings that this build was configured with; see cmake/deployment.cmake.
#pragma once

#include "engine/ports/deployment.h"

namespace magpie {

Deployment DeploymentSettings();

}  // namespace magpie
