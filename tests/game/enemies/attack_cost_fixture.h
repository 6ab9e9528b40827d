// What one attack of an enemy or a boss costs the hero of a new save at difficulty 0, with the ratios of a scene where
// he meets it: the blows that reach him where he stands, and what the attack leaves on the ground, each escaped by the
// shortest way.
#pragma once

#include <filesystem>
#include <set>

#include "game/combat/attack_items/ground_areas.h"
#include "game/enemies/enemy_fixture.h"
#include "game/events/hero_events.h"
#include "game/fair_share.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {

// Where the attacker stands.
constexpr float kAttackerX = 24;
// A burn goes on after the fire that set it.
constexpr float kBurnSeconds = 3;

class AttackCostTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    // The most luck of the table, and critical hits weighed as plain ones.
    auto& rules = DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->BattleConfig);
    rules.CalculateDamageMinRandomRatio = rules.CalculateDamageMaxRandomRatio;
    rules.CriticalDamageRatio = rules.NotCriticalDamageRatio;
  }

  void TearDown() override {
    MyGameEntry::MyGameSceneSetting->CurrentSceneID = kSceneId;
    EnemyTest::TearDown();
  }

  // Shown with the ratios of that scene, which its items also take while the scene stays current.
  EnemyBaseEntity& ShowAttacker(std::string_view kind, int scene) {
    MyGameEntry::MyGameSceneSetting->CurrentSceneID = scene;
    auto& enemy = Spawn<EnemyBaseEntity>(CharacterTypeId(kind), {kAttackerX, 0});
    EXPECT_TRUE(StepUntil([&] { return !enemy.States.IsIn<FsmEnemyDropBase>(); }, 200)) << "It does not land.";
    enemy.BattleProperty = BattlePropertyType::Idle;  // as once the fight has begun
    return enemy;
  }

  // The attack against the hero, who stands that far ahead of it, from an enemy at rest in its place. Once hit, he runs
  // away from it as soon as he can, until a second after the attack is over. Then the enemy is stunned, so that it
  // starts nothing more, and what it left behind plays out.
  int CostOfTheBlows(EnemyBaseEntity& enemy, std::string_view attack, float distance) {
    Ready(enemy);
    PlaceHero({kAttackerX - distance, 1.01f});
    Step();
    const int start = Hero().CurrentHp();
    enemy.States.SetFsm(attack);
    bool hit = false;
    std::int64_t over = -1;
    for (int frame = 0; frame < 1500 && (over < 0 || Clock::StepCount() < over + StepsOf(1)); ++frame) {
      hit = hit || Hero().CurrentHp() < start;
      Game().SetKey(Key::A, hit);
      Step();
      if (over < 0 && enemy.States.CurrentName() != attack) Followers.insert(std::string(enemy.States.CurrentName()));
      if (over < 0 && !enemy.States.IsIn<FsmEnemyAttackBase>()) {
        over = Clock::StepCount();
        Settle(enemy);
      }
    }
    Release(Key::A);
    EXPECT_GE(over, 0) << attack << " never ends.";
    return start - PlayOut(enemy);
  }

  // The attack against a puppet that far ahead, which takes no harm. As it ends, the hero is put where the areas
  // that it left on the ground are widest, and walks out of them the nearer way.
  int CostOfWhatItLeaves(EnemyBaseEntity& enemy, std::string_view attack, float distance) {
    Ready(enemy);
    Hero().Object().Tag = "Bystander";
    PlaceHero({kAttackerX - 40, 1.01f});
    Puppet& foe = ShowFoe(enemy, distance);
    foe.DamageRatio = 0;
    enemy.States.SetFsm(attack);
    EXPECT_TRUE(StepUntil([&] { return !enemy.States.IsIn<FsmEnemyAttackBase>(); }, 1500)) << attack << " never ends.";
    Settle(enemy);
    foe.HideSelf();

    std::vector<std::pair<float, float>> spans;
    for (const GroundAreaItem* area : ItemsOut<GroundAreaItem>()) {
      for (const Collider* collider : area->Object().FindAllInChildren<Collider>()) {
        spans.emplace_back(collider->Bounds().Min.x, collider->Bounds().Max.x);
      }
    }
    if (spans.empty()) return 0;
    std::ranges::sort(spans);
    std::pair<float, float> widest = spans.front(), current = spans.front();
    for (const auto& [from, to] : spans) {
      if (from > current.second) current = {from, to};
      current.second = std::max(current.second, to);
      if (current.second - current.first > widest.second - widest.first) widest = current;
    }
    const float middle = (widest.first + widest.second) / 2;
    const bool leftIsNearer = middle - widest.first <= widest.second - middle;
    const float clear = Hero().Width() / 2 + 0.1f;
    PlaceHero({middle, 1.01f});
    Step();
    const int start = Hero().CurrentHp();
    const Key out = leftIsNearer ? Key::A : Key::D;
    StepUntil(
        [&] {
          const float x = Hero().Position().x;
          const bool inside = x > widest.first - clear && x < widest.second + clear;
          Game().SetKey(out, inside);
          return !inside;
        },
        1500);
    Release(out);
    return start - PlayOut(enemy);
  }

  // Each attack at each end and the middle of its window, measured as above: the most that its blows cost from any of
  // them, and the most that what it leaves does.
  void ExpectEachAttackFair(EnemyBaseEntity& enemy) {
    const std::string kind = std::filesystem::path(enemy.AssetName()).stem();
    const float touching = (enemy.Width() + Hero().Width()) / 2;
    const float most = MostThatOneAttackCosts(Hero());
    // Those that its battle idle chooses first, then those that something else starts, such as a counter; a state that
    // carries another one on is measured with it.
    std::vector<std::string> attacks = ChoiceNames(enemy);
    for (const auto& state : enemy.States.FsmLogicDict()) {
      if (dynamic_cast<const FsmEnemyAttackBase*>(state.get())) attacks.emplace_back(state->RegisteredName);
    }
    std::set<std::string> measured;
    for (const std::string& attack : attacks) {
      if (!dynamic_cast<const FsmEnemyAttackBase*>(enemy.States.GetFsm(attack)) || Followers.contains(attack) ||
          !measured.insert(attack).second)
        continue;
      std::vector<float> distances = {touching};
      for (const BattleFsmPropertyData& choice : enemy.BattleFsmDataSet()) {
        if (choice.FsmType != attack) continue;
        distances = {std::max(choice.MinAttackDistance, touching),
                     (std::max(choice.MinAttackDistance, touching) + choice.MaxAttackDistance) / 2,
                     choice.MaxAttackDistance};
      }
      int blows = 0, leftovers = 0;
      for (const float distance : distances) {
        blows = std::max(blows, CostOfTheBlows(enemy, attack, distance));
        // One that cannot be stunned, such as a bird, is gone at the end of its run, and leaves nothing behind.
        if (!CanBeStunned(enemy)) break;
        leftovers = std::max(leftovers, CostOfWhatItLeaves(enemy, attack, distance));
      }
      fmt::print("{} {}: {} + {} of {}\n", kind, attack, blows, leftovers, Hero().HpValue());
      EXPECT_LE(blows + leftovers, most) << attack << ": " << blows << " from its blows, " << leftovers
                                         << " from what it leaves";
    }
  }

  // The states that an attack passed into, which carry it on.
  std::set<std::string> Followers;

 private:
  static bool CanBeStunned(const EnemyBaseEntity& enemy) { return enemy.States.GetFsm<FsmEnemyVertigoBase>(); }

  static void Stun(EnemyBaseEntity& enemy) {
    if (CanBeStunned(enemy) && !enemy.States.IsIn<FsmEnemyVertigoBase>()) enemy.States.SetFsm<FsmEnemyVertigoBase>();
  }

  // The enemy back in its place, stunned and facing left, and the hero whole and in its sight.
  void Ready(EnemyBaseEntity& enemy) {
    enemy.Object().SetPosition({kAttackerX, enemy.Position().y});
    enemy.SetBodyDirection(-1);
    Stun(enemy);
    Hero().Object().Tag = "Player";
    if (Hero().IsDeath()) Fire(RequestReliveHeroEventArgs{});
    Hero().SetHpOffset(Hero().HpValue());
  }

  void Settle(EnemyBaseEntity& enemy) {
    Stun(enemy);
    Hero().Object().Tag = "Bystander";
  }

  // Until nothing it left is out and the last burn is over, with the enemy kept stunned. Answers the hero's hit points
  // then.
  int PlayOut(EnemyBaseEntity& enemy) {
    EXPECT_TRUE(StepUntil(
        [&] {
          Stun(enemy);
          return ItemsOut<AttackItem>().empty();
        },
        1500))
        << "Something stays out.";
    for (int frame = 0; frame < StepsOf(kBurnSeconds); ++frame) {
      Stun(enemy);
      Step();
    }
    return Hero().CurrentHp();
  }
};

}  // namespace qv
