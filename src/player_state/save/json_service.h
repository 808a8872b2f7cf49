// Turns the saved records, and the values inside them, into their JSON texts and back. A text has no white
// space and no version; its property names are numbers, listed in saved_fields.h.
//
// Both operations exist for the five records, PlayerProgressData, its two value types and Resource.
#pragma once

#include <string>
#include <string_view>

namespace magpie {

class JsonService {
public:
  template <class T>
  std::string Serialize(const T& value) const;

  // Safe on any text: it gives a value that the game can use, or throws std::exception. A property that is
  // missing keeps its default, and one that is unknown is ignored.
  template <class T>
  T Deserialize(std::string_view value) const;
};

}  // namespace magpie
