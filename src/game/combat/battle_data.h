// The saved tally of who has killed whom.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace qv {

struct BattleCounterData {
  int EntityTypeID = 0;
  int DeadCount = 0;
  int KillHeroCount = 0;

  void Describe(Fields& fields) {
    fields("EntityTypeID", EntityTypeID);
    fields("DeadCount", DeadCount);
    fields("KillHeroCount", KillHeroCount);
  }
};

struct BattleCounterDataSet {
  // Hazards are counted beside the enemies' type ids.
  static constexpr int kChasmID = 11;
  static constexpr int kTrapID = 12;

  OrderedMap<int, BattleCounterData> Datas;

  void Describe(Fields& fields) { fields("Datas", Datas); }
};

struct BattleData {
  BattleCounterDataSet Counter;

  void Describe(Fields& fields) { fields("Counter", Counter); }
};

}  // namespace qv
