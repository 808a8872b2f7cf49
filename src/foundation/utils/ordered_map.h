// A hash map that is walked in the order in which its keys were added, for everything whose order the player
// or a save can see. Its operations mean what they mean on the standard maps. Overwriting a value keeps its
// place. A reference or iterator stays good until its own entry is erased.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace magpie {

template <class Key, class Value>
class OrderedMap {
public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) { AddAll(entries); }
  OrderedMap(const OrderedMap& other) { AddAll(other); }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    _entries.swap(other._entries);
    _index.swap(other._index);
    return *this;
  }

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  bool contains(const Key& key) const { return _index.contains(key); }

  iterator find(const Key& key) {
    const auto found = _index.find(key);
    return found == _index.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const {
    const auto found = _index.find(key);
    return found == _index.end() ? end() : found->second;
  }

  // The key's value, or null.
  Value* TryGet(const Key& key) { return ValueOrNull(key); }
  const Value* TryGet(const Key& key) const { return ValueOrNull(key); }

  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(size());
    for (const auto& [key, value] : _entries) values.push_back(value);
    return values;
  }

  Value& at(const Key& key) { return _index.at(key)->second; }
  const Value& at(const Key& key) const { return _index.at(key)->second; }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    if (const auto found = find(key); found != end()) return {found, false};
    // Made aside and spliced in last, so that an error leaves the list and its index in step.
    std::list<value_type> added;
    added.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                       std::forward_as_tuple(std::forward<Args>(args)...));
    _index.emplace(key, added.begin());
    _entries.splice(end(), added);
    return {std::prev(end()), true};
  }

  std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
    const auto found = find(key);
    if (found == end()) return try_emplace(key, std::move(value));
    found->second = std::move(value);
    return {found, false};
  }

  iterator erase(const_iterator position) {
    _index.erase(position->first);
    return _entries.erase(position);
  }
  std::size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() {
    _index.clear();
    _entries.clear();
  }

  // Equal maps have the same entries in the same order.
  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
  template <class Entries>
  void AddAll(const Entries& entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }

  Value* ValueOrNull(const Key& key) const {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : &found->second->second;
  }

  std::list<value_type> _entries;
  std::unordered_map<Key, iterator> _index;
};

}  // namespace magpie
