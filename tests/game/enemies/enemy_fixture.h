// A duel between an enemy and a puppet of the hero's camp, far enough from the real hero to leave him out of it.
#pragma once

#include <filesystem>
#include <fstream>

#include "game/enemies/standard/standard_enemy.h"
#include "game/proving_ground.h"

namespace qv {

// The kinds that have a template, by name; the bosses too unless left out.
inline std::vector<std::string> KindsWithTemplates(bool withBosses = true) {
  const std::filesystem::path assets = DefaultEngineOptions().AssetFolder / "Assets/GameMain";
  std::ifstream file(assets / "DataTables/EnemyBaseProperty.txt");
  const std::string table(std::istreambuf_iterator<char>(file), {});

  std::vector<std::string> kinds;
  std::error_code notBaked;
  for (const auto& entry : std::filesystem::directory_iterator(assets / "Entities", notBaked)) {
    const std::string name = entry.path().stem();
    if (table.find('\t' + name + (withBosses ? "\t" : "\tFalse\t")) != std::string::npos) kinds.push_back(name);
  }
  std::ranges::sort(kinds);
  return kinds;
}

class EnemyTest : public ProvingGround {
 protected:
  // In view of the camera, with floor on both sides.
  static constexpr float kArenaX = 22;

  // It has landed, if it is one that lands, and faces right.
  EnemyBaseEntity& SpawnEnemy(std::string_view kind, float x = kArenaX) {
    auto& enemy = Spawn<EnemyBaseEntity>(CharacterTypeId(kind), {x - Hero().Position().x, 0});
    EXPECT_TRUE(StepUntil([&] { return !enemy.States.IsIn<FsmEnemyDropBase>(); }, 100)) << "It does not land.";
    return enemy;
  }

  // It stands that far ahead of the enemy, on the same floor.
  static Puppet& ShowFoe(const EnemyBaseEntity& enemy, float distance) {
    return Puppet::Show(enemy.FootPoint() + enemy.Forward() * distance + Vec2{0, 1}, CampType::Hero);
  }

  template <class State>
  bool Reaches(const EnemyBaseEntity& enemy, float seconds = 10) {
    return StepUntil([&] { return enemy.States.IsIn<State>(); }, RoundToInt(seconds / Harness::kFrameSeconds));
  }

  // Runs an attack, and the links that follow it, to the end.
  void Perform(EnemyBaseEntity& enemy, std::string_view attack) {
    enemy.States.SetFsm(attack);
    EXPECT_TRUE(StepUntil([&] { return !enemy.States.IsIn<FsmEnemyAttackBase>(); }, 600)) << attack << " never ends.";
  }

  // The attacks that its battle idle chooses among.
  static std::vector<std::string> ChoiceNames(const EnemyBaseEntity& enemy) {
    std::vector<std::string> names;
    for (const BattleFsmPropertyData& choice : enemy.BattleFsmDataSet()) names.push_back(choice.FsmType);
    return names;
  }

  // Goes past guards and lines of sight.
  static void Hurt(EnemyBaseEntity& enemy, OnHitData hit) {
    hit.Attacker = &Hero();
    hit.BattleAttackLevel = 1;
    enemy.Attack(hit);
  }
};

}  // namespace qv
