#include "game/services/input/input_source.h"

#include "engine/core/clock.h"
#include "framework/base/base_component.h"
#include "game/services/utilities/extend_tool.h"
#include "game/services/world_gravity.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

using enum InputDirectionType;

// What a turn leaves of an axis that should be 0 must not count as a push.
constexpr int kKeptDecimals = 3;

}  // namespace

void IInputDataBase::SetDirectionRaw(float horizontal, float vertical) {
  StoreStick(HorizontalRaw, VerticalRaw, {horizontal, vertical});
}

void IInputDataBase::SetDirection(float horizontal, float vertical) {
  StoreStick(Horizontal, Vertical, {horizontal, vertical});
}

void IInputDataBase::SetLocalDirection(float horizontal, float vertical) {
  StoreDirection(HorizontalRaw, horizontal);
  StoreDirection(VerticalRaw, vertical);
}

Vec2 IInputDataBase::ConvertGravity(Vec2 direction) { return Rotated(direction, -WorldGravity::Angle()); }

// A stick at rest does not take over from the keys.
void IInputDataBase::StoreStick(InputDirectionType horizontal, InputDirectionType vertical, Vec2 direction) {
  if (direction != Vec2(0)) EnabledUIInputDirection = true;
  if (EnabledUIInputDirection) StoreScreenDirection(horizontal, vertical, direction);
}

// The listeners hear the screen direction first, so a form can be steered while the output is off.
void IInputDataBase::StoreScreenDirection(InputDirectionType horizontal, InputDirectionType vertical, Vec2 direction) {
  StoreDirection(horizontal, direction.x);
  StoreDirection(vertical, direction.y);
  const Vec2 local = ConvertGravity({Output(horizontal), Output(vertical)});
  StoreDirection(horizontal, ExtendTool::GetKeepFloat(local.x, kKeptDecimals));
  StoreDirection(vertical, ExtendTool::GetKeepFloat(local.y, kKeptDecimals));
}

void IInputDataBase::StoreDirection(InputDirectionType type, float value) {
  InputDirectionData& record = MyDirection.DataSet.at(type);
  record.SetData(value, Clock::Time());
  const bool isHorizontal = type == HorizontalRaw || type == Horizontal;
  (isHorizontal ? InputHoriztontalEvent : InputVerticalEvent)(record.OldValue, value);
}

void IInputDataBase::StoreOperate(InputOperateType operate, float value) {
  InputOperateData& record = MyOperate.DataSet.at(operate);
  record.SetData(value, Clock::Time());
  InputOperateEvent(operate, record.OldValue, value);
}

std::vector<InputOperateType> IInputDataBase::GetPlayerInputOperateSet() const {
  std::vector<InputOperateType> pressed;
  for (const auto& [operate, record] : MyOperate.DataSet) {
    if (record.FireValue > 0) pressed.push_back(operate);
  }
  return pressed;
}

InputOperateType IInputDataBase::CurrentInputOperate() const {
  if (!EnableOutput) return InputOperateType::Idle;
  for (const auto& [operate, record] : MyOperate.DataSet) {
    if (operate != InputOperateType::Defend && record.FireValue != 0) return operate;
  }
  return OperateValue(InputOperateType::Defend) != 0 ? InputOperateType::Defend : InputOperateType::Idle;
}

void IInputDataBase::SetCurrentInputOperate(InputOperateType operate) {
  for (auto& [other, record] : MyOperate.DataSet) {
    if (other != operate && record.FireValue != 0) record.SetData(0, Clock::Time());
  }
  StoreOperate(operate, 1);
}

// The guard is held rather than pressed: a button still down when the hold ends guards him then.
void IInputDataBase::SetPlayerInputOperateValue(InputOperateType operate, float value) {
  if (m_isDefendKeyHeld) return;
  if (operate == InputOperateType::Defend || value == 0) return StoreOperate(operate, value);
  Press(operate);
}

bool IInputDataBase::TakesPlayInput() const { return EnableOutput && !MyGameEntry::Base->IsPlayStopped(); }

// Whether it does is asked first: a listener may end the hold, as the picker does on the press that closes it.
void IInputDataBase::Press(InputOperateType operate) {
  const bool reachesHero = TakesPlayInput();
  StoreOperate(operate, 1);
  if (!reachesHero) DropPress(operate);
}

void IInputDataBase::DropPress(InputOperateType operate) { MyOperate.DataSet.at(operate).SetData(0, Clock::Time()); }

void IInputDataBase::ClearInputData() {
  if (!MyOperate.BeginFramePass()) return;
  for (auto& [operate, record] : MyOperate.DataSet) {
    record.SetLastActiveValue();
    if (operate != InputOperateType::Defend) record.SetData(0, Clock::Time());
  }
}

}  // namespace qv
