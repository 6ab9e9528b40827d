// What one attack of an ordinary enemy costs the hero of a new save at difficulty 0, in the first scene where he can
// meet its kind. Each kind has a game of its own, so that nothing one leaves behind touches the next.
#include "game/enemies/attack_cost_fixture.h"

namespace qv {
namespace {

// The mine's drills call up every ordinary kind, and the mine opens from the village from a new save on; no scene that
// he can reach before it deals more than the mine's ratios. The straw target stands only in the training room.
constexpr int kMine = 12;
const std::map<std::string, int> kOtherFirstScenes = {{"TrainScareCrow", 11}};

class EnemyAttacks : public AttackCostTest, public testing::WithParamInterface<std::string> {};

TEST_P(EnemyAttacks, OneAttackWithWhatItLeavesCostsTheBaseHeroAtMostAThirdOfHisHitPoints) {
  const auto other = kOtherFirstScenes.find(GetParam());
  ExpectEachAttackFair(ShowAttacker(GetParam(), other == kOtherFirstScenes.end() ? kMine : other->second));
}

INSTANTIATE_TEST_SUITE_P(Enemies, EnemyAttacks, testing::ValuesIn(KindsWithTemplates(false)),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace qv
