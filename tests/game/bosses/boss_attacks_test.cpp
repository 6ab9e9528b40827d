// What one boss attack costs the hero of a new save at difficulty 0, in the scene where the boss is fought: the blows
// that reach him where he stands, and what the attack leaves on the ground, each escaped by the shortest way.
#include <filesystem>
#include <set>

#include "game/bosses/boss_fixture.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/events/hero_events.h"
#include "game/fair_share.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// Each boss, and the scene whose ratios it fights with.
const std::map<std::string, int> kBossScenes = {{"BossIronFist", 4}, {"BossBrawler", 7}, {"BossDespot", 8}};

constexpr float kBossX = 24;
// A burn goes on after the fire that set it.
constexpr float kBurnSeconds = 3;

class BossAttacks : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    // The most luck of the table, and critical hits weighed as plain ones.
    auto& rules = DataTableCacheComponent::Editable(MyGameEntry::MyDataTable->BattleConfig);
    rules.CalculateDamageMinRandomRatio = rules.CalculateDamageMaxRandomRatio;
    rules.CriticalDamageRatio = rules.NotCriticalDamageRatio;
  }

  // Shown with the ratios of that scene, which its items also take while the scene stays current.
  EnemyBaseEntity& ShowBoss(std::string_view kind, int scene) {
    MyGameEntry::MyGameSceneSetting->CurrentSceneID = scene;
    auto& boss = Spawn<EnemyBaseEntity>(CharacterTypeId(kind), {kBossX, 0});
    EXPECT_TRUE(StepUntil([&] { return !boss.States.IsIn<FsmEnemyDropBase>(); }, 200)) << "It does not land.";
    boss.BattleProperty = BattlePropertyType::Idle;  // as once the fight has begun
    return boss;
  }

  // The attack against the hero, who stands that far ahead of it, from a boss at rest in its place. Once hit, he runs
  // away from it as soon as he can, until a second after the attack is over. Then the boss is stunned, so that it
  // starts nothing more, and what it left behind plays out.
  int CostOfTheBlows(EnemyBaseEntity& boss, std::string_view attack, float distance) {
    Ready(boss);
    PlaceHero({kBossX - distance, 1.01f});
    Step();
    const int start = Hero().CurrentHp();
    boss.States.SetFsm(attack);
    bool hit = false;
    std::int64_t over = -1;
    for (int frame = 0; frame < 1500 && (over < 0 || Clock::StepCount() < over + StepsOf(1)); ++frame) {
      hit = hit || Hero().CurrentHp() < start;
      Game().SetKey(Key::A, hit);
      Step();
      if (over < 0 && boss.States.CurrentName() != attack) Followers.insert(std::string(boss.States.CurrentName()));
      if (over < 0 && !boss.States.IsIn<FsmEnemyAttackBase>()) {
        over = Clock::StepCount();
        Settle(boss);
      }
    }
    Release(Key::A);
    EXPECT_GE(over, 0) << attack << " never ends.";
    return start - PlayOut(boss);
  }

  // The attack against a puppet that far ahead, which takes no harm. As it ends, the hero is put where the areas
  // that it left on the ground are widest, and walks out of them the nearer way.
  int CostOfWhatItLeaves(EnemyBaseEntity& boss, std::string_view attack, float distance) {
    Ready(boss);
    Hero().Object().Tag = "Bystander";
    PlaceHero({kBossX - 40, 1.01f});
    Puppet& foe = ShowFoe(boss, distance);
    foe.DamageRatio = 0;
    boss.States.SetFsm(attack);
    EXPECT_TRUE(StepUntil([&] { return !boss.States.IsIn<FsmEnemyAttackBase>(); }, 1500)) << attack << " never ends.";
    Settle(boss);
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
    return start - PlayOut(boss);
  }

  // Each attack at each end and the middle of its window, measured as above: the most that its blows cost from any of
  // them, and the most that what it leaves does.
  void ExpectEachAttackFair(EnemyBaseEntity& boss) {
    const std::string kind = std::filesystem::path(boss.AssetName()).stem();
    const float touching = (boss.Width() + Hero().Width()) / 2;
    const float most = MostThatOneAttackCosts(Hero());
    // Those that its battle idle chooses first, then those that something else starts, such as a counter; a state that
    // carries another one on is measured with it.
    std::vector<std::string> attacks = ChoiceNames(boss);
    for (const auto& state : boss.States.FsmLogicDict()) {
      if (dynamic_cast<const FsmEnemyAttackBase*>(state.get())) attacks.emplace_back(state->RegisteredName);
    }
    std::set<std::string> measured;
    for (const std::string& attack : attacks) {
      if (!dynamic_cast<const FsmEnemyAttackBase*>(boss.States.GetFsm(attack)) || Followers.contains(attack) ||
          !measured.insert(attack).second)
        continue;
      std::vector<float> distances = {touching};
      for (const BattleFsmPropertyData& choice : boss.BattleFsmDataSet()) {
        if (choice.FsmType != attack) continue;
        distances = {std::max(choice.MinAttackDistance, touching),
                     (std::max(choice.MinAttackDistance, touching) + choice.MaxAttackDistance) / 2,
                     choice.MaxAttackDistance};
      }
      int blows = 0, leftovers = 0;
      for (const float distance : distances) {
        blows = std::max(blows, CostOfTheBlows(boss, attack, distance));
        leftovers = std::max(leftovers, CostOfWhatItLeaves(boss, attack, distance));
      }
      fmt::print("{} {}: {} + {} of {}\n", kind, attack, blows, leftovers, Hero().HpValue());
      EXPECT_LE(blows + leftovers, most) << attack << ": " << blows << " from its blows, " << leftovers
                                         << " from what it leaves";
    }
  }

  // The states that an attack passed into, which carry it on.
  std::set<std::string> Followers;

 private:
  // The boss back in its place, stunned and facing left, and the hero whole and in its sight.
  void Ready(EnemyBaseEntity& boss) {
    boss.Object().SetPosition({kBossX, boss.Position().y});
    boss.SetBodyDirection(-1);
    boss.States.SetFsm<FsmEnemyVertigoBase>();
    Hero().Object().Tag = "Player";
    if (Hero().IsDeath()) Fire(RequestReliveHeroEventArgs{});
    Hero().SetHpOffset(Hero().HpValue());
  }

  void Settle(EnemyBaseEntity& boss) {
    boss.States.SetFsm<FsmEnemyVertigoBase>();
    Hero().Object().Tag = "Bystander";
  }

  // Until nothing it left is out and the last burn is over, with the boss kept stunned. Answers the hero's hit points
  // then.
  int PlayOut(EnemyBaseEntity& boss) {
    const auto stunned = [&] {
      if (!boss.States.IsIn<FsmEnemyVertigoBase>()) boss.States.SetFsm<FsmEnemyVertigoBase>();
    };
    EXPECT_TRUE(StepUntil(
        [&] {
          stunned();
          return ItemsOut<AttackItem>().empty();
        },
        1500))
        << "Something stays out.";
    for (int frame = 0; frame < StepsOf(kBurnSeconds); ++frame) {
      stunned();
      Step();
    }
    return Hero().CurrentHp();
  }
};

TEST_F(BossAttacks, OneAttackWithWhatItLeavesCostsTheBaseHeroAtMostAThirdOfHisHitPoints) {
  std::set<std::string> bosses;
  for (const auto& [id, row] : MyGameEntry::MyDataTable->EnemyBaseProperty) {
    if (row->IsBoss) bosses.insert(std::string(MyGameEntry::MyDataTable->GetEntity(id)->AssetName));
  }
  for (const std::string& kind : bosses) {
    ASSERT_TRUE(kBossScenes.contains(kind)) << kind << " has no scene to be measured in.";
    EnemyBaseEntity& boss = ShowBoss(kind, kBossScenes.at(kind));
    ExpectEachAttackFair(boss);
    boss.HideSelf();
    Step();
  }
  MyGameEntry::MyGameSceneSetting->CurrentSceneID = kSceneId;
}

}  // namespace
}  // namespace qv
