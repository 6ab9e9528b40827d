// The three NPCs: the seer who guides the hero, the priest who keeps his record, and the tinker who sells upgrades.
#pragma once

#include "game/companions/npcs/npc_base_entity.h"
#include "game/ui/base/ui_form_id.h"

namespace qv {

template <int kWalkSpeed, int kRunSpeed>
struct NPCEntityData : ObjectBaseEntityData {
  bool FillForSpawn() override {
    JoinPlayerSide(CampType::NPC);
    BodyStandWidth = 1;
    WalkSpeed = kWalkSpeed;
    RunSpeed = kRunSpeed;
    return true;
  }
};

using ForeKnowEntityData = NPCEntityData<150, 150>;
using FlamenEntityData = NPCEntityData<120, 140>;
using RobotEntityData = NPCEntityData<100, 150>;

// Each use gives the next of her hints about the battle scene that lies ahead.
class ForeKnowEntity : public NPCBaseEntity {
 private:
  void StartStates() override;
  void OnEnableInterActiveCallBack(ObjectBaseEntity& user) override;
};

// An NPC who paces from one end of its floor to the other, and opens a form when used.
class FormKeeperEntity : public NPCBaseEntity {
 protected:
  struct StateNames {
    std::string_view Drop, PatrolIdle, PatrolWalk, InterActive;
  };

  FormKeeperEntity(UIFormId form, const StateNames& names) : m_form(form), m_names(names) {}

 private:
  void StartStates() override;
  void OnEnableInterActiveCallBack(ObjectBaseEntity& user) override;

  UIFormId m_form;
  StateNames m_names;
};

class FlamenEntity : public FormKeeperEntity {
 public:
  FlamenEntity()
      : FormKeeperEntity(UIFormId::BattleCounterUIForm,
                         {"FsmFlamenDrop", "FsmFlamenPatrolIdle", "FsmFlamenPatrolWalk", "FsmFlamenInterActive"}) {}
};

class RobotEntity : public FormKeeperEntity {
 public:
  RobotEntity()
      : FormKeeperEntity(UIFormId::BattleUpgradeUIForm,
                         {"FsmRobotDrop", "FsmRobotPatrolIdle", "FsmRobotPatrolWalk", "FsmRobotInterActive"}) {}
};

}  // namespace qv
