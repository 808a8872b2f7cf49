/*
 * Looks up a name in the application's map of factories and calls the one found, so every Make
 * gives a new component.
 */
#include "engine/scene/component_registry.h"

#include <stdexcept>

#include "engine/core/app_local.h"

namespace magpie {

ComponentRegistry& ComponentRegistry::Current() {
  return AppLocal<ComponentRegistry>();
}

std::shared_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
  const auto found = _factories.find(name);
  if (found == _factories.end()) throw std::runtime_error("Unknown component " + std::string(name));
  return found->second();
}

}  // namespace magpie
