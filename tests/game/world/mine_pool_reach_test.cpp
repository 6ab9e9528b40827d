// The mine's lower pool lies inside the lower drill's fight, which ends only when every enemy it called has fallen, and
// no foe steps into water. So the pool may be no refuge: whatever kind the drill calls, and from whichever bank it
// comes, a hero who stands anywhere in the pool is soon struck or driven out of it, as he would be on the floor beside.
#include "drive/character_control.h"
#include "drive/hero_control.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/enemies/enemy_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/world/every_world.h"
#include "game/world/mine/mining_machine_item.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

constexpr int kMine = 12;
constexpr float kReachedSeconds = 15;
// The foe comes from this far out on a bank.
constexpr float kFromBank = 3;

class MinePool : public EveryWorld {
 protected:
  void SetUp() override {
    Game().ReachMenu();
    Game().ChangeScene(kMine);
    const std::vector<Rect> waters = Waters();
    ASSERT_EQ(waters.size(), 1u);
    m_pool = waters.front();
  }

  // Puts him in the pool at that place, unhurt, standing on its floor or afloat.
  void Enter(float x) {
    ArdunEntity& hero = ShownHero();
    hero.SetCurrentHp(hero.HpValue());
    PlaceHero({x, m_pool.Max.y});
    hero.SetOperateAndFsm(DropStart);
    ASSERT_TRUE(StepUntil([&] { return hero.IsIn({SwimIdle, SwimMove, Idle}); }, StepsOf(3)));
    ASSERT_TRUE(hero.FeetInWater());
  }

  // Whether he is struck, or moved from where he stands, within the time.
  bool IsReached() {
    ArdunEntity& hero = ShownHero();
    const int full = hero.CurrentHp();
    const bool wasInWater = hero.FeetInWater();
    return StepUntil([&] { return hero.CurrentHp() < full || hero.FeetInWater() != wasInWater; },
                     StepsOf(kReachedSeconds));
  }

  // A foe of the kind comes from the bank, facing him where he stands: in the pool, or on the dry floor at that place.
  // Answers whether it reaches him in time.
  bool TryFoe(const std::string& kind, float bank, float x, bool inPool) {
    ArdunEntity& hero = ShownHero();
    if (inPool) {
      Enter(x);
    } else {
      hero.SetCurrentHp(hero.HpValue());
      PlaceHero({x, m_pool.Max.y + 1.01f});
      Step(10);
    }
    auto& foe = dynamic_cast<EnemyBaseEntity&>(
        SpawnBesideHero(Game(), CharacterTypeId(kind), Vec2{bank, m_pool.Max.y + 1.5f} - hero.Position()));
    foe.SetBodyDirection(foe.GetTargetHorizontalDirection(hero.Position()));
    // A kind with no attack harms him nowhere, and he ends its fight himself.
    const bool reached = foe.BattleFsmDataSet().empty() || IsReached();
    m_lastFoe = foe.Position();
    m_lastState = foe.States.CurrentName();
    if (foe.IsActive()) foe.HideSelf();
    Step();
    return reached;
  }

  // The places he can stand at, from bank to bank.
  std::vector<float> Places() const {
    const float half = ShownHero().Width() / 2 + 0.05f;
    return {m_pool.Min.x + half, m_pool.Center().x, m_pool.Max.x - half};
  }

  Rect m_pool;
  Vec2 m_lastFoe;
  std::string m_lastState;
};

TEST_F(MinePool, EveryKindOnEitherBankReachesHimAnywhereInThePool) {
  std::vector<std::string> faults;
  for (const std::string& kind : KindsWithTemplates(false)) {
    // The mosquito hovers at the bank's height, and its dash at one below it meets the bank's lip, as at any step.
    if (kind == "GiantMosquito") continue;
    for (const float bank : {m_pool.Min.x - kFromBank, m_pool.Max.x + kFromBank}) {
      for (const float x : Places()) {
        // The same kind, as far away on the dry floor beyond it, is the measure: the pool may be no refuge.
        if (TryFoe(kind, bank, x, true)) continue;
        const Vec2 foeAt = m_lastFoe;
        const std::string state = m_lastState;
        if (TryFoe(kind, bank, 2 * bank - x, false)) {
          faults.push_back(
              fmt::format("a {} from the bank at {:.1f} leaves him alone in the pool at {:.2f}: it is at "
                          "{:.2f} in {}",
                          kind, bank, x, foeAt.x, state));
        }
      }
    }
  }
  std::string shown;
  for (const std::string& fault : faults) shown += fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " tries failed:\n" << shown;
}

// The drill itself, started as a player starts it, calls up a wave that finds him in the middle of the pool.
TEST_F(MinePool, TheDrillsWaveReachesHimInTheMiddleOfThePool) {
  MiningMachineItem* drill = nullptr;
  for (MiningMachineItem* machine : World::Get().Root().FindAllInChildren<MiningMachineItem>()) {
    if (machine->Position().x > m_pool.Max.x) drill = machine;
  }
  ASSERT_NE(drill, nullptr);
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    PlaceHero(drill->Position() + Vec2{0, 1.01f});
    Step(10);
    Game().Press(Key::O);
    ASSERT_TRUE(StepUntil([&] { return drill->StartWorking(); }, 30));
    Enter(m_pool.Center().x);
    EXPECT_TRUE(IsReached());
    for (EnemyBaseEntity* foe : World::Get().Root().FindAllInChildren<EnemyBaseEntity>()) {
      if (foe->IsActive()) foe->HideSelf();
    }
    EXPECT_TRUE(StepUntil([&] { return !drill->StartWorking(); }, 30));
  }
}

}  // namespace
}  // namespace qv
