// The states of an enemy, the companion or an NPC: one instance of each, known by name, of which one runs.
//
//   States.Add(std::make_unique<FsmRobotDrop>(*this), "FsmRobotDrop");
//   States.SetFsm<FsmRobotDrop>();
#pragma once

#include <vector>

#include "game/characters/states/fsm_walker_logic_base.h"

namespace qv {

class StateMachine {
 public:
  // Forgets the states of the last showing. They are kept until now, as a character may be hidden by its own state.
  void Reset();
  template <std::derived_from<FsmWalkerLogicBase> State>
  State& Add(std::unique_ptr<State> state, std::string_view name) {
    State& added = *state;
    added.RegisteredName = name;
    m_states.push_back(std::move(state));
    return added;
  }
  // For the owner's hiding: leaves the running state, and ignores every switch until the next Reset.
  void DestroyAllFsm();

  // In the order they were added.
  const std::vector<std::unique_ptr<FsmWalkerLogicBase>>& FsmLogicDict() const { return m_states; }
  // Null when there is none. By class, the first state of that class or one derived from it answers.
  FsmWalkerLogicBase* GetFsm(std::string_view name) const;
  template <class State>
  State* GetFsm() const {
    for (const auto& state : m_states) {
      if (auto* found = dynamic_cast<State*>(state.get())) return found;
    }
    return nullptr;
  }

  // Leaves the running state and enters that one, also when they are the same. An unknown state is logged, and the
  // running one goes on.
  void SetFsm(std::string_view name, FsmData data = {}) { Switch(GetFsm(name), name, std::move(data)); }
  template <class State>
  void SetFsm(FsmData data = {}) {
    Switch(GetFsm<State>(), typeid(State).name(), std::move(data));
  }
  void ChangeFsm(FsmWalkerLogicBase& state, FsmData data = {});
  void LeaveCurrentFsm(const FsmData& data = {});

  FsmWalkerLogicBase* CurrentFsm() const { return m_current; }
  FsmWalkerLogicBase* PreviourFsm() const { return m_previous; }
  // Empty while no state runs.
  std::string_view CurrentName() const { return m_current ? m_current->RegisteredName : std::string_view(); }
  template <class State>
  bool IsIn() const {
    return dynamic_cast<State*>(m_current) != nullptr;
  }
  template <class State>
  bool CameFrom() const {
    return dynamic_cast<State*>(m_previous) != nullptr;
  }
  // The last three states entered, the oldest first and the running one last.
  const std::vector<FsmWalkerLogicBase*>& CachedFsm() const { return m_cachedFsm; }
  // Among those.
  FsmWalkerLogicBase* GetFsmInCached(std::string_view name) const;
  bool HasFsmInCached(std::string_view name) const { return GetFsmInCached(name) != nullptr; }

  void Update(float deltaTime);
  void FixedUpdate(float step);

 private:
  void Switch(FsmWalkerLogicBase* state, std::string_view name, FsmData data);
  void AddCachedFsm(FsmWalkerLogicBase& state);

  std::vector<std::unique_ptr<FsmWalkerLogicBase>> m_states;
  std::vector<FsmWalkerLogicBase*> m_cachedFsm;
  FsmWalkerLogicBase* m_current = nullptr;
  FsmWalkerLogicBase* m_previous = nullptr;
  bool m_destroyed = false;
};

}  // namespace qv
