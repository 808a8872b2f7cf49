// How the engine and the game reach the outside. A port is an interface; whoever wires the application
// provides its implementation, which must outlive the Engine.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/app_local.h"
#include "engine/core/type_name.h"

namespace magpie {
namespace detail {

template <class Interface>
struct PortSlot {
  Interface* provider = nullptr;
};

}  // namespace detail

template <class Interface>
void ProvidePort(std::type_identity_t<Interface>& provider) {
  AppLocal<detail::PortSlot<Interface>>().provider = &provider;
}

// Throws std::logic_error when nobody has provided the port.
template <class Interface>
Interface& Port() {
  Interface* provider = AppLocal<detail::PortSlot<Interface>>().provider;
  if (!provider) throw std::logic_error("No provider for the port " + ShortTypeName(typeid(Interface)));
  return *provider;
}

}  // namespace magpie
