/*
 * Ties an NPC's states to the time it is shown. Showing registers the fixed step and the handle's
 * two callbacks, then has the subclass add its states and enter the first; hiding takes the
 * callbacks off again and destroys the states. The handle is looked up once, in OnInit, which must
 * therefore come first.
 */
#include "game/companions/npcs/npc_base_entity.h"

#include "game/characters/enemy/enemy_component.h"
#include "game/companions/npcs/npc_items.h"

namespace qv {

void NPCBaseEntity::OnInit(const UserData& userData) {
  ObjectBaseEntity::OnInit(userData);
  NPCBase = &Object().At("InterActive").Get<NPCBaseItem>();
}

void NPCBaseEntity::OnShow(const UserData& userData) {
  ObjectBaseEntity::OnShow(userData);
  MyGameEntry::MyEnemy->AddFixedUpdateCallBack({this, &NPCBaseEntity::OnFixedUpdateEvent});
  NPCBase->DInteractive.Add(this, &NPCBaseEntity::OnShowOrHideInterActiveTipCallBack);
  NPCBase->DEnableInterActive.Add(this, &NPCBaseEntity::OnEnableInterActiveCallBack);
  // StartStates adds the whole set at each showing, so the machine is reset before it.
  States.Reset();
  StartStates();
}

void NPCBaseEntity::OnHide(bool isShutdown, const UserData& userData) {
  ObjectBaseEntity::OnHide(isShutdown, userData);
  if (isShutdown) return;
  MyGameEntry::MyEnemy->RemoveFixedUpdateCallBack({this, &NPCBaseEntity::OnFixedUpdateEvent});
  NPCBase->DInteractive.Remove({this, &NPCBaseEntity::OnShowOrHideInterActiveTipCallBack});
  NPCBase->DEnableInterActive.Remove({this, &NPCBaseEntity::OnEnableInterActiveCallBack});
  States.DestroyAllFsm();
}

}  // namespace qv
