// Something that hurts on a character's behalf and may outlast it: a shot, an area or a damage buff.
#pragma once

#include <optional>

#include "game/combat/battle_object.h"

namespace qv {

// Once its owner is hidden, reused or destroyed, it answers with what it noted of that one.
class OwnedAttack : public IBattleObject {
 public:
  IBattleObject* Owner() override { return LivingOwner(); }
  float AttackValue() const override { return LivingOwner() ? LivingOwner()->AttackValue() : m_noted.AttackValue; }
  float DefendValue() const override { return LivingOwner() ? LivingOwner()->DefendValue() : m_noted.DefendValue; }
  // Nothing when no character is behind it.
  std::optional<int> OwnerTypeId() const { return m_noted.TypeId; }

 protected:
  // An owner that is gone already leaves the notes as they are.
  void SetOwner(const Ref<IBattleObject>& owner);
  void CopyNotesOf(const OwnedAttack& other) { m_noted = other.m_noted; }
  void ForgetOwner();

 private:
  struct Notes {
    float AttackValue = 0;
    float DefendValue = 0;
    std::optional<int> TypeId;
  };

  IBattleObject* LivingOwner() const { return m_owner.IsSameUse() ? m_owner.Get() : nullptr; }

  Ref<IBattleObject> m_owner;
  Notes m_noted;
};

}  // namespace qv
