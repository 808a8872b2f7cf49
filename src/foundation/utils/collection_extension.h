// Small operations on maps. They work on OrderedMap and on the standard maps alike.
#pragma once

#include <exception>
#include <utility>

#include "foundation/utils/k_log.h"
#include "foundation/utils/ordered_map.h"

namespace magpie {

class CollectionExtension {
public:
  // Adds a key that should be new. A duplicate is logged as an error and the last value wins, in the place of
  // the first. Never raises.
  template <class Map>
  static void AddWithLog(Map& map, typename Map::key_type key, typename Map::mapped_type value) {
    if (map.contains(key)) LogDuplicate(key);
    try {
      map.insert_or_assign(key, std::move(value));
    } catch (const std::exception& error) {
      LogDuplicate(key);
      Log::Exception(error);
    }
  }

  // Adds or overwrites, silently.
  template <class Map>
  static void Replace(Map& map, typename Map::key_type key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
  }

  template <class Map>
  static typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key,
                                                const typename Map::mapped_type& defaultValue = {}) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
  }

private:
  template <class Key>
  static void LogDuplicate(const Key& key) {
    KLog::LogError("[DUPLICATED] key={0}", key);
  }
};

}  // namespace magpie
