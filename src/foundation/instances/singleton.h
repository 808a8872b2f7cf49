// The one shared plain object of a type. It is made on first use, with its default constructor, and ends with
// the application.
#pragma once

#include <concepts>
#include <tuple>

#include "engine/core/app_local.h"

namespace magpie {

class Singleton {
public:
  template <class T>
  static T& Of() {
    return AppLocal<T>();
  }

  // If there is no T yet, the instantiator makes it, and gives it as a smart pointer that is not null.
  template <class T, std::invocable Instantiator>
  static T& Of(Instantiator instantiator) {
    return AppScope::Current().Get<T>(instantiator);
  }

  // Several at once, made in this order: `auto [data, time] = Singleton::Of<DataManager, TimeManager>();`
  template <class First, class Second, class... Rest>
  static std::tuple<First&, Second&, Rest&...> Of() {
    return {Of<First>(), Of<Second>(), Of<Rest>()...};
  }
};

}  // namespace magpie
