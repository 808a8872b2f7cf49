// The one shared plain object of a type. It is made on first use, with its default constructor, and ends with
// the application.
#pragma once

#include "engine/core/app_local.h"

namespace magpie {

class Singleton {
public:
  template <class T>
  static T& Of() {
    return AppLocal<T>();
  }
};

}  // namespace magpie
