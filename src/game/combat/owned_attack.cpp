/*
 * Notes an owner's combat values while it is still there, for use once it is gone.
 */
#include "game/combat/owned_attack.h"

#include "game/characters/base/object_base_entity.h"

namespace qv {

void OwnedAttack::SetOwner(const Ref<IBattleObject>& owner) {
  m_owner = owner;
  if (!LivingOwner()) return;
  m_noted = {.AttackValue = owner->AttackValue(), .DefendValue = owner->DefendValue()};
  // The line above has emptied TypeId, so it stays empty for an owner that is no ObjectBaseEntity.
  if (const auto* character = owner.As<ObjectBaseEntity>()) m_noted.TypeId = character->Data().TypeId;
}

void OwnedAttack::ForgetOwner() {
  m_owner = nullptr;
  m_noted = {};
}

}  // namespace qv
