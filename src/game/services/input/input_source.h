// The player's input as the hero and the forms read it, and as the on-screen controls write it.
// Directions are kept in the gravity frame: "up" always points away from the hero's floor.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/services/input/input_data.h"

namespace qv {

class IInputDataBase {
 public:
  // While it is off the hero sees no input. The records and the listeners still do.
  bool EnableOutput = true;
  // Whether the on-screen stick steers rather than the keys. Whichever was used last does.
  bool EnabledUIInputDirection = false;

  InputDirectionDataSet MyDirection;
  InputOperateDataSet MyOperate;

  // Each takes the old and the new value, and hears every store, raw or analog, changed or not.
  CallbackList<float, float> InputHoriztontalEvent;
  CallbackList<float, float> InputVerticalEvent;
  CallbackList<InputOperateType, float, float> InputOperateEvent;

  float InputHorizontalRawValue() const { return Output(InputDirectionType::HorizontalRaw); }
  float InputVerticalRawValue() const { return Output(InputDirectionType::VerticalRaw); }
  float InputHorizontalValue() const { return Output(InputDirectionType::Horizontal); }
  float InputVerticalValue() const { return Output(InputDirectionType::Vertical); }
  const InputDirectionData& GetDirectionData(InputDirectionType type) const { return MyDirection.DataSet.at(type); }

  // For the on-screen stick, in screen directions.
  void SetDirectionRaw(float horizontal, float vertical);
  void SetDirection(float horizontal, float vertical);
  // The raw pair, already in the gravity frame.
  void SetLocalDirection(float horizontal, float vertical);
  static Vec2 ConvertGravity(Vec2 direction);

  float OperateValue(InputOperateType operate) const { return MyOperate.DataSet.at(operate).FireValue; }
  std::vector<InputOperateType> GetPlayerInputOperateSet() const;
  // The press that wins this step, or Idle.
  InputOperateType CurrentInputOperate() const;
  // Drops every other press. Idle mutes the buttons until the next clear.
  void SetCurrentInputOperate(InputOperateType operate);
  // For the on-screen buttons, which do nothing while the defend key is held.
  void SetPlayerInputOperateValue(InputOperateType operate, float value);
  // Whether a press now reaches the hero: neither a hold of the input nor a stop of play is on.
  bool TakesPlayInput() const;
  // Uses up the presses, at most once per rendered frame. Defend lasts as long as its button is held.
  void ClearInputData();

 protected:
  virtual ~IInputDataBase() = default;

  void StoreOperate(InputOperateType operate, float value);
  // A press that the listeners hear; one given while play takes no input is dropped at once, so that it does not act
  // when the hold or the stop ends.
  void Press(InputOperateType operate);
  void DropPress(InputOperateType operate);
  void StoreScreenDirection(InputDirectionType horizontal, InputDirectionType vertical, Vec2 direction);

  bool m_isDefendKeyHeld = false;

 private:
  float Output(InputDirectionType type) const { return EnableOutput ? GetDirectionData(type).FireValue : 0; }
  void StoreDirection(InputDirectionType type, float value);
  void StoreStick(InputDirectionType horizontal, InputDirectionType vertical, Vec2 direction);
};

}  // namespace qv
