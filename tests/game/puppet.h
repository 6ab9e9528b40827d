// A character without states, for tests of what all characters share. It stays where it is put, and writes down its
// reactions.
#pragma once

#include <string>
#include <vector>

#include "game/characters/base/object_base_entity.h"
#include "game/combat/battle_attack_data.h"

namespace qv {

class Puppet : public ObjectBaseEntity {
 public:
  static constexpr int kHp = 1000;

  // It has the hero's size and clips, an attack of 100, no defence, and thresholds that nothing reaches.
  static Puppet& Show(Vec2 position, CampType camp = CampType::Enemy);

  std::vector<std::string> Reactions;
  bool HidesOnDeath = false;

  int LostHp() const { return kHp - CurrentHp(); }
  void MoveTo(Vec2 position) { Object().SetPosition(position); }
  void SetThreshold(HitReaction reaction, HitThreshold threshold) {
    OriginThresholds[static_cast<int>(reaction)] = threshold;
  }

  // A blow of its own under a new id.
  BattleAttackData Blow(BattleAttackValueData values);
  static void Land(const BattleAttackData& blow, ObjectBaseEntity& victim);
  void Hit(ObjectBaseEntity& victim, const BattleAttackValueData& values) { Land(Blow(values), victim); }

 private:
  void OnShow(const UserData& userData) override;
  void OnBattleSpasticity(const OnHitData& hit) override;
  void OnBattleBreak(const OnHitData& hit) override { Note(HitReaction::Break); }
  void OnBattleVertigo(const OnHitData& hit) override { Note(HitReaction::Vertigo); }
  void OnBattleRepel(const OnHitData& hit) override;
  void OnIceFreeze(IBattleObject*, float, float) override { Reactions.push_back("Freeze"); }
  void OnSelfDeath(const OnHitData& hit) override;
  void OnFixedUpdateEndEvent(float step, float realStep) override;
  void Note(HitReaction reaction);
};

}  // namespace qv
