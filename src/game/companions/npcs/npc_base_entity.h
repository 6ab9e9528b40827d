// A character who lives in the village: a name plate, a handle for the hero to use, and states that run on every
// fixed step.
#pragma once

#include "game/characters/base/object_base_entity.h"
#include "game/characters/states/state_machine.h"

namespace qv {

class NPCBaseItem;

class NPCBaseEntity : public ObjectBaseEntity {
 public:
  StateMachine States;
  Ref<NPCBaseItem> NPCBase;
  // Whether the hero is in reach.
  bool InterActiving = false;

 protected:
  void OnInit(const UserData& userData) override;
  void OnShow(const UserData& userData) override;
  void OnHide(bool isShutdown, const UserData& userData) override;

  // At each showing: adds the kind's states, and enters the first.
  virtual void StartStates() = 0;
  // The hero has used it.
  virtual void OnEnableInterActiveCallBack(ObjectBaseEntity& user) = 0;

  template <class State>
  void AddState(std::string_view name) {
    States.Add(std::make_unique<State>(*this), name);
  }

 private:
  void OnShowOrHideInterActiveTipCallBack(bool isShown) { InterActiving = isShown; }
  void OnFixedUpdateEvent(float step, float realStep) { States.FixedUpdate(step); }
};

class FsmNPCLogicBase : public FsmWalkerLogicBase {
 public:
  explicit FsmNPCLogicBase(NPCBaseEntity& owner) : FsmWalkerLogicBase(owner) {}

 protected:
  NPCBaseEntity& Npc() const { return static_cast<NPCBaseEntity&>(ObjectEntity()); }
  template <class State>
  void SwitchTo() {
    Npc().States.SetFsm<State>();
  }
};

}  // namespace qv
