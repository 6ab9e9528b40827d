/*
 * Runs an NPC on the shared drop, idle, walk and talk states under names given by its subclass,
 * and opens its form on every use.
 */
#include "game/companions/npcs/npc_entities.h"
#include "game/companions/npcs/npc_states.h"
#include "game/ui/base/ui_extension.h"

namespace qv {

void FormKeeperEntity::StartStates() {
  AddState<FsmNPCDrop>(m_names.Drop);
  AddState<FsmNPCPatrolIdle>(m_names.PatrolIdle);
  AddState<FsmNPCPatrolWalk>(m_names.PatrolWalk);
  AddState<FsmNPCInterActive>(m_names.InterActive);
  States.SetFsm<FsmNPCDrop>();
}

void FormKeeperEntity::OnEnableInterActiveCallBack(ObjectBaseEntity& user) {
  UIExtension::OpenUIForm(m_form);
  // A repeated use opens the form again without entering the state anew.
  if (!States.IsIn<FsmNPCInterActive>()) States.SetFsm<FsmNPCInterActive>();
}

}  // namespace qv
