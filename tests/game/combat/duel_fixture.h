// Two puppets face to face, beside the hero, with no luck in the damage.
#pragma once

#include "game/combat/battle_component.h"
#include "game/proving_ground.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {

class Duel : public ProvingGround {
 protected:
  void SetUp() override {
    ProvingGround::SetUp();
    Rules().CalculateDamageMinRandomRatio = Rules().CalculateDamageMaxRandomRatio = 1;
    Attacker = &Puppet::Show({4, 1.005f}, CampType::Partner);
    Victim = &Puppet::Show({6, 1.005f});
  }

  static DRBattleConfig& Rules() { return DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->BattleConfig); }
  void Hit(const BattleAttackValueData& values) { Attacker->Hit(*Victim, values); }
  // The hit points that the blow takes from the victim.
  int Cost(const BattleAttackData& blow) {
    const int before = Victim->CurrentHp();
    Puppet::Land(blow, *Victim);
    return before - Victim->CurrentHp();
  }
  std::vector<std::string> TakeReactions() { return std::exchange(Victim->Reactions, {}); }

  Ref<Puppet> Attacker;
  Ref<Puppet> Victim;
};

}  // namespace qv
