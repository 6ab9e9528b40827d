// What one boss attack costs the hero of a new save at difficulty 0, in the scene where the boss is fought.
#include "game/enemies/attack_cost_fixture.h"

namespace qv {
namespace {

// Each boss, and the scene whose ratios it fights with.
const std::map<std::string, int> kBossScenes = {{"BossIronFist", 4}, {"BossBrawler", 7}, {"BossDespot", 8}};

using BossAttacks = AttackCostTest;

TEST_F(BossAttacks, OneAttackWithWhatItLeavesCostsTheBaseHeroAtMostAThirdOfHisHitPoints) {
  std::set<std::string> bosses;
  for (const auto& [id, row] : MyGameEntry::MyDataTable->EnemyBaseProperty) {
    if (row->IsBoss) bosses.insert(std::string(MyGameEntry::MyDataTable->GetEntity(id)->AssetName));
  }
  for (const std::string& kind : bosses) {
    ASSERT_TRUE(kBossScenes.contains(kind)) << kind << " has no scene to be measured in.";
    EnemyBaseEntity& boss = ShowAttacker(kind, kBossScenes.at(kind));
    ExpectEachAttackFair(boss);
    boss.HideSelf();
    Step();
  }
}

}  // namespace
}  // namespace qv
