// The values that the player's input is kept in: four directions and seven operations.
#pragma once

#include <map>

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace qv {

// Of two presses in one step the lower wins, except that a held Defend yields to all.
QV_ENUM(InputOperateType, Null, Idle, Roll, Jump, Defend, Punch, Leg, Skill);
// The raw pair is one of eight directions; the other pair is the stick's analog offset.
QV_ENUM(InputDirectionType, Null, HorizontalRaw, VerticalRaw, Horizontal, Vertical);

struct InputDataBase {
  void SetData(float value, float time);
  void SetLastActiveValue();

  float FireValue = 0;
  // Every store counts, also one that changes nothing.
  int FireNumber = 0;
  float FireTime = 0;
  float OldValue = 0;
  float LastActiveValue = 0;

  Callback<void(InputDataBase&)> DStartUpdateCallBack;
  Callback<void(InputDataBase&)> DEndUpdateCallBack;
  Callback<void(InputDataBase&)> DChangedCallBack;
};

// A record knows what it holds, so that one callback can serve several.
struct InputDirectionData : InputDataBase {
  explicit InputDirectionData(InputDirectionType direction) : Direction(direction) {}

  InputDirectionType Direction;
};

struct InputOperateData : InputDataBase {
  explicit InputOperateData(InputOperateType operate) : Operate(operate) {}

  InputOperateType Operate;
};

template <class Type, std::derived_from<InputDataBase> Record>
struct InputDataSet {
  InputDataSet() {
    for (const Type type : EnumValues<Type>()) {
      if (type != Type::Null) DataSet.try_emplace(type, type);
    }
  }

  // Answers true once per rendered frame.
  bool BeginFramePass() { return std::exchange(CachedUpdateFrameNumber, UpdateFrameNumber) != UpdateFrameNumber; }

  std::map<Type, Record> DataSet;
  int UpdateFrameNumber = 0;
  int FixedUpdateFrameNumber = 0;
  int CachedUpdateFrameNumber = 0;
};

using InputDirectionDataSet = InputDataSet<InputDirectionType, InputDirectionData>;
using InputOperateDataSet = InputDataSet<InputOperateType, InputOperateData>;

}  // namespace qv
