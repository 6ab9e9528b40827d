// What the files of GameDataComponent share.
#pragma once

#include "game/savedata/game_data_component.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"

namespace qv::savedata {

inline const DataTableCacheComponent& Tables() { return *MyGameEntry::MyDataTable; }

// Stored numbers can be anything, so sums and products stop at the bounds of an int.
inline int Plus(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }
inline int Minus(int a, int b) { return SaturateToInt(std::int64_t{a} - b); }
inline int Times(int a, int b) { return SaturateToInt(std::int64_t{a} * b); }
inline void Increase(int& counter, int amount = 1) { counter = Plus(counter, amount); }

inline int SumOf(const OrderedMap<int, int>& counts) {
  int sum = 0;
  for (const auto& [key, count] : counts) Increase(sum, count);
  return sum;
}

// Holds a number read from a save to its range, and says so in the log when it was outside: a save written by hand,
// or damaged, costs only that value. Answers whether it was within.
template <class Number>
bool HoldStored(std::string_view what, Number& value, Number low, Number high) {
  const Number held = std::clamp(value, low, std::max(low, high));
  if (held == value) return true;
  Log::Warning("The saved {} {} is outside {} to {}, so it is {}.", what, value, low, std::max(low, high), held);
  value = held;
  return false;
}

// These two take the records of weapons or of skills.
template <class Records, class Kind>
auto* FindOwned(Records& records, Kind kind) {
  auto* record = records.Find(kind);
  return record && record->Hased ? record : nullptr;
}

template <class Kind, class Record>
std::vector<Kind> AllOwned(const OrderedMap<Kind, Record>& records) {
  std::vector<Kind> owned;
  for (const auto& [kind, record] : records) {
    if (record.Hased) owned.push_back(kind);
  }
  return owned;
}

// Whether this is news.
template <class Kind, class Record>
bool MakeOwned(OrderedMap<Kind, Record>& records, Kind kind) {
  Record* record = records.Find(kind);
  if (!record) Log::Warning("{} cannot be given to the hero: it has no table row.", kind);
  return record && !std::exchange(record->Hased, true);
}

}  // namespace qv::savedata
