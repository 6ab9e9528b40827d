/*
 * Switches between a character's states: a name or class is looked up, the running state is left,
 * and the new one is entered with the same record. Leaving and entering run state code that may
 * call back into the machine, so m_current is updated before either. Once destroyed, it enters
 * nothing until Reset.
 */
#include "game/characters/states/state_machine.h"

#include <algorithm>

#include "game/characters/base/object_base_entity.h"

namespace qv {
namespace {

constexpr std::size_t kCachedStates = 3;

}  // namespace

void StateMachine::Reset() {
  // These point into m_states, so they are dropped before the states are.
  m_current = m_previous = nullptr;
  m_cachedFsm.clear();
  m_states.clear();
  m_destroyed = false;
}

void StateMachine::DestroyAllFsm() {
  m_destroyed = true;
  LeaveCurrentFsm();
}

FsmWalkerLogicBase* StateMachine::GetFsm(std::string_view name) const {
  const auto state = std::ranges::find(m_states, name, &FsmWalkerLogicBase::RegisteredName);
  return state == m_states.end() ? nullptr : state->get();
}

FsmWalkerLogicBase* StateMachine::GetFsmInCached(std::string_view name) const {
  const auto state = std::ranges::find(CachedFsm(), name, &FsmWalkerLogicBase::RegisteredName);
  return state == CachedFsm().end() ? nullptr : *state;
}

void StateMachine::Switch(FsmWalkerLogicBase* state, std::string_view name, FsmData data) {
  if (!state) return Log::Error("找不到状态机类型：{0}", name);
  ChangeFsm(*state, std::move(data));
}

void StateMachine::ChangeFsm(FsmWalkerLogicBase& state, FsmData data) {
  FsmWalkerLogicBase* left = m_current;
  // Leaving fires events, whose handlers may enter another state or hide the character.
  while (m_current) LeaveCurrentFsm(data);
  // Checked after leaving, since a handler may have hidden the character meanwhile.
  if (m_destroyed) return;

  m_previous = left;
  m_current = &state;
  AddCachedFsm(state);
  state.ObjectEntity().ResetAllCollider();
  state.Enter(std::move(data));
}

void StateMachine::LeaveCurrentFsm(const FsmData& data) {
  // Emptied before Leave runs, so a nested call cannot leave the same state twice.
  if (FsmWalkerLogicBase* state = std::exchange(m_current, nullptr)) state->Leave(data);
}

void StateMachine::AddCachedFsm(FsmWalkerLogicBase& state) {
  // Entering A, B, C and then D leaves B, C, D. A state entered twice is listed twice.
  if (m_cachedFsm.size() == kCachedStates) m_cachedFsm.erase(m_cachedFsm.begin());
  m_cachedFsm.push_back(&state);
}

void StateMachine::Update(float deltaTime) {
  if (m_current) m_current->Update(deltaTime);
}

void StateMachine::FixedUpdate(float step) {
  if (m_current) m_current->FixedUpdate(step);
}

}  // namespace qv
