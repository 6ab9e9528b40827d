/*
 * Turns the keys into the directions and operations that play reads. Once the event to set up the
 * game data arrives, InitAllData hooks three passes into the main loop: one reads the keys every
 * frame into MyDirection and MyOperate, and two frame the handlers of each fixed step. Apart from
 * these, senders may place holds that switch EnableOutput off until the last one is lifted, and a
 * hold may guard the hero for its length and a little beyond.
 */
#include "game/services/input/input_controller_component.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "framework/base/base_component.h"
#include "game/events/hero_events.h"
#include "game/events/startup_events.h"
#include "game/events/ui_events.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

// The input comes before everything that reads it, and its last pass after them all.
constexpr int kUpdatePriority = 0;
constexpr int kFixedStartPriority = 100;
constexpr int kFixedEndPriority = 100000;

constexpr Key kDefendKey = Key::L;
constexpr Key kFunctionKey = Key::O;
constexpr Key kLeaveKey = Key::Escape;
// Only the first that goes down in a frame counts.
constexpr std::pair<Key, InputOperateType> kActionKeys[] = {
    {Key::Space, InputOperateType::Jump}, {Key::I, InputOperateType::Roll},  {Key::J, InputOperateType::Punch},
    {Key::K, InputOperateType::Leg},      {Key::U, InputOperateType::Skill},
};

}  // namespace

void InputControllerComponent::OnStarted() {
  Subscribe<StartInitGameDataEventArgs>(this, &InputControllerComponent::InitAllData);
  Subscribe(this, &InputControllerComponent::OnSetAllwaysEnableRunValueEvent);
  Subscribe(this, &InputControllerComponent::OnRequestSetPlayerInputStatusEvent);
}

void InputControllerComponent::InitAllData() {
  BaseComponent& loop = *MyGameEntry::Base;
  loop.AddUpdateStartEvent(kUpdatePriority, {this, &InputControllerComponent::OnUpdateEvent});
  loop.AddFixedUpdateStartEvent(kFixedStartPriority, {this, &InputControllerComponent::OnFixedUpdateStartEvent});
  // This too is added to the start event; its priority alone, 100000 against 100, sets it behind
  // the other handlers.
  loop.AddFixedUpdateStartEvent(kFixedEndPriority, {this, &InputControllerComponent::OnFixedUpdateEndEvent});
}

void InputControllerComponent::OnSetAllwaysEnableRunValueEvent(const SetAllwaysEnableRunValueEventArgs& request) {
  // Stored before the event goes out, so a listener that asks finds the new value already in
  // place.
  const bool oldValue = std::exchange(m_allwaysEnableRun, request.Value);
  if (oldValue == request.Value) return;
  Fire(AllwaysEnableRunValueChangedEventArgs{.OldValue = oldValue, .NewValue = request.Value}, this);
}

void InputControllerComponent::OnRequestSetPlayerInputStatusEvent(const RequestSetPlayerInputStatusEventArgs& request) {
  const Tracked* holder = request.Sender.Get();
  // Read before the list changes, so that the end of the guarding can be noticed below.
  const bool guarded = IsGuarding();
  // A sender has one hold at most: a repeated request replaces its hold, so a single enable lifts
  // it, and the holds of other senders stay.
  std::erase_if(m_outputHolders, [holder](const Hold& hold) { return hold.Holder == holder; });
  if (!request.IsEnabled) m_outputHolders.push_back({holder, request.GuardsHero});
  // Only the end of the last guarding hold starts the moment of grace; while a second one still
  // guards, nothing happens here.
  if (guarded && !IsGuarding()) GuardHeroAMoment();
  EnableOutput = m_outputHolders.empty();
}

bool InputControllerComponent::IsGuarding() const { return std::ranges::any_of(m_outputHolders, &Hold::GuardsHero); }

bool InputControllerComponent::GuardsHero() const {
  return IsGuarding() || (m_guardEndStep && !Clock::HasReachedSince(*m_guardEndStep, kGuardAfterHold));
}

void InputControllerComponent::GuardHeroAMoment() { m_guardEndStep = Clock::StepCount(); }

void InputControllerComponent::OnUpdateEvent() {
  ++MyDirection.UpdateFrameNumber;
  ++MyOperate.UpdateFrameNumber;
  ReadDirectionKeys();
  ReadDefendKey();
  ReadActionKeys();
}

void InputControllerComponent::ReadDirectionKeys() {
  using enum InputDirectionType;
  const Vec2 keys = Input::Get().DirectionKeys();
  // Noted even while the on-screen direction is in charge, so that a change of keys can be told
  // from keys that are merely held.
  const bool keysChanged = std::exchange(m_directionKeys, keys) != keys;
  // Only a change to a pressed direction hands control back to the keys; letting go of them does
  // not.
  if (keysChanged && keys != Vec2(0)) EnabledUIInputDirection = false;
  if (EnabledUIInputDirection) return;
  StoreScreenDirection(HorizontalRaw, VerticalRaw, keys);
  StoreScreenDirection(Horizontal, Vertical, keys);
}

// A key at rest leaves the on-screen defend button alone.
void InputControllerComponent::ReadDefendKey() {
  const bool wasHeld = std::exchange(m_isDefendKeyHeld, Input::Get().IsHeld(kDefendKey));
  // In the frame in which the key is let go, wasHeld is still true, so the 0 is stored once.
  if (m_isDefendKeyHeld || wasHeld) StoreOperate(InputOperateType::Defend, m_isDefendKeyHeld ? 1 : 0);
}

void InputControllerComponent::ReadActionKeys() {
  const Input& input = Input::Get();
  // Comes before the new presses, since one of them would overwrite the pending press before it
  // had been judged.
  DropPressLetGoUnderAHold();
  // The order of the table settles presses of the same frame: Space and J together give a Jump
  // alone, and the return also passes over the function and leave keys.
  for (const auto& [key, operate] : kActionKeys) {
    if (!input.WasPressed(key)) continue;
    // Only a press made while play takes input is remembered, as only that one can be overtaken by
    // a hold.
    m_pendingPress = TakesPlayInput() ? std::optional(PendingPress{key, operate}) : std::nullopt;
    return Press(operate);
  }
  // An open menu covers the on-screen function button, and mutes its key likewise; a stop mutes both.
  if (TakesPlayInput() && input.WasPressed(kFunctionKey)) Fire(TryEnableFunctionObjectEventArgs{}, this);
  if (TakesPlayInput() && input.WasPressed(kLeaveKey)) Fire(RequestLeaveTalkEventArgs{}, this);
}

// A key pressed just as a hold or a stop began is still waiting for the hero's step; if it is let go before that
// ends, it does not act after it. One held on acts then.
void InputControllerComponent::DropPressLetGoUnderAHold() {
  if (!m_pendingPress) return;
  const auto [key, operate] = *m_pendingPress;
  // With its value back at 0 the press is no longer waiting, so there is nothing left to drop.
  if (OperateValue(operate) == 0) {
    m_pendingPress.reset();
  } else if (!TakesPlayInput() && !Input::Get().IsHeld(key)) {
    DropPress(operate);
    m_pendingPress.reset();
  }
}

void InputControllerComponent::OnFixedUpdateStartEvent() {
  ++MyDirection.FixedUpdateFrameNumber;
  ++MyOperate.FixedUpdateFrameNumber;
}

void InputControllerComponent::OnFixedUpdateEndEvent() {
  if (!MyDirection.BeginFramePass()) return;
  for (auto& [type, record] : MyDirection.DataSet) record.SetLastActiveValue();
}

}  // namespace qv
