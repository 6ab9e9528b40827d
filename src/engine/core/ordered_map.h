// Maps for two needs: one that keeps insertion order, and one that is searched by text without copying it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv {

// Iterates in insertion order. Look-up is linear, so it suits tens of entries. Adding or removing moves the entries.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : m_entries(entries) {}

  Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const auto& key) const {
    for (const Entry& entry : m_entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  bool Contains(const auto& key) const { return Find(key) != nullptr; }

  // Adds a default value for a new key.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : m_entries.emplace_back(key, Value{}).second;
  }
  bool Remove(const auto& key) {
    return std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  void clear() { m_entries.clear(); }
  bool empty() const { return m_entries.empty(); }
  std::size_t size() const { return m_entries.size(); }
  auto begin() { return m_entries.begin(); }
  auto end() { return m_entries.end(); }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> m_entries;
};

struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

// A hash map whose find() and contains() take a string_view. Never let its order reach the game.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace qv
