// Only the hero swims. In each water of every scene and of 256 maps of each random level, a foe that falls in near
// either bank is out on a bank, or dead, within 3 s, small, middling and tall alike, and every kind in the mine's
// pool; a flier set under the surface is out over it; the companion, called while the hero floats there, comes in on
// dry ground clear of him, and stays out of it.
#include <set>

#include "drive/character_control.h"
#include "drive/hero_control.h"
#include "game/companions/partner/partner_component.h"
#include "game/companions/partner/snow_man_entity.h"
#include "game/enemies/enemy_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/savedata/game_data_component.h"
#include "game/services/entities/entity_extension.h"
#include "game/world/every_world.h"

namespace qv {
namespace {

using enum ObjectMotionStatusType;

constexpr int kMine = 12;
constexpr float kOutSeconds = 3;
constexpr float kFromSide = 0.6f;
constexpr PartnerType kSnowMan = PartnerType::SnowMan;
// A small, a middling and a tall body, and the fliers, which are set under the surface.
const std::vector<std::string> kSizes{"Rat", "GearWarrior", "BullKing"};
const std::vector<std::string> kFliers{"GiantMosquito", "FengHuangFire"};

class NobodyElseInWater : public EveryWorld {
 protected:
  static PartnerComponent& Partners() { return *MyGameEntry::MyPartner; }
  static SnowManEntity* SnowMan() {
    if (!Partners().CurrentPartnerEntityID) return nullptr;
    return dynamic_cast<SnowManEntity*>(EntityExtension::GetGameEntity(*Partners().CurrentPartnerEntityID));
  }

  // Dropped in near each bank, it is soon out, standing on dry ground, or dead.
  void TryFoe(const std::string& where, const Rect& water, const std::string& kind, std::vector<std::string>& faults,
              float depth = 0) {
    ArdunEntity& hero = ShownHero();
    for (const float x : {water.Min.x + kFromSide, water.Max.x - kFromSide}) {
      const Vec2 feet{x, water.Max.y - depth};
      auto& foe =
          dynamic_cast<EnemyBaseEntity&>(SpawnBesideHero(Game(), CharacterTypeId(kind), feet - hero.FootPoint()));
      const bool out =
          StepUntil([&] { return foe.IsDeath() || (!foe.FeetInWater() && (foe.Flies() || foe.OnAllGround())); },
                    StepsOf(kOutSeconds));
      if (!out) {
        faults.push_back(fmt::format(
            "{}: a {} dropped into the water from {:.1f} to {:.1f} at {:.1f} is at ({:.2f}, "
            "{:.2f}) in {}",
            where, kind, water.Min.x, water.Max.x, x, foe.Position().x, foe.FootPoint().y, foe.States.CurrentName()));
      }
      if (foe.IsActive()) foe.HideSelf();
      Step();
    }
  }

  // Called while the hero floats in the middle, he comes in clear of the hero, and stands out of the water.
  void TryCompanion(const std::string& where, const Rect& water, std::vector<std::string>& faults) {
    ArdunEntity& hero = ShownHero();
    if (SnowMan()) Game().Tap("Partner");
    PlaceHero({water.Center().x, water.Max.y});
    hero.SetOperateAndFsm(DropStart);
    if (!StepUntil([&] { return hero.IsIn({SwimIdle, SwimMove}); }, StepsOf(kOutSeconds))) return;
    Partners().MyData.PartnerDict[kSnowMan].CallCDTime = Partners().GetPartnerCallCDTime(kSnowMan, 0);
    StepUntil([] { return Partners().EnablePartnerCall(kSnowMan); }, 20);
    Game().Tap("Partner");
    const auto tell = [&](std::string_view what, const SnowManEntity* snowMan) {
      faults.push_back(fmt::format(
          "{}: called over the water from {:.1f} to {:.1f}, the companion {}{}", where, water.Min.x, water.Max.x, what,
          snowMan ? fmt::format(" at ({:.2f}, {:.2f}), the hero at ({:.2f}, {:.2f})", snowMan->Position().x,
                                snowMan->FootPoint().y, hero.Position().x, hero.FootPoint().y)
                  : ""));
    };
    if (!StepUntil([] { return SnowMan() != nullptr; }, 100)) return tell("is not shown", nullptr);
    SnowManEntity& snowMan = *SnowMan();
    if (std::abs(Dot(snowMan.Position() - hero.Position(), hero.Right())) < (hero.Width() + snowMan.Width()) / 2)
      return tell("is shown on the hero", &snowMan);
    for (int step = 0; step < StepsOf(kOutSeconds); ++step) {
      Step();
      if (hero.IsIn({SwimIdle, SwimMove})) hero.SetCurrentHp(hero.HpValue());
    }
    if (snowMan.FeetInWater() || !snowMan.OnAllGround()) tell("does not stand out of the water", &snowMan);
  }
};

TEST_F(NobodyElseInWater, FoesAndTheCompanionComeOutOfEveryWater) {
  std::vector<std::string> faults;
  std::set<std::string> tried;
  Game().ReachMenu();
  MyGameEntry::MyPartner->AddPartner(kSnowMan);
  MyGameEntry::MyGameData->SetCurrentPartner(kSnowMan);
  const auto visit = [&](const std::string& where) {
    ShownHero().Object().Tag = "Bystander";
    for (const Rect& water : Waters()) {
      if (!tried.insert(WaterKey(where, water)).second) continue;
      for (const std::string& kind : kSizes) TryFoe(where, water, kind, faults);
      for (const std::string& kind : kFliers) TryFoe(where, water, kind, faults, water.Size().y * 0.6f);
      TryCompanion(where, water, faults);
    }
  };
  VisitEveryWorld(visit);
  EXPECT_GE(tried.size(), 10u);
  std::string shown;
  for (const std::string& fault : faults) shown += fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " tries failed:\n" << shown;
}

// Every kind that walks, dropped into the mine's lower pool, where the drill's waves come.
TEST_F(NobodyElseInWater, EveryKindComesOutOfTheMinesPool) {
  std::vector<std::string> faults;
  Game().ReachMenu();
  Game().ChangeScene(kMine);
  ShownHero().Object().Tag = "Bystander";
  const std::vector<Rect> waters = Waters();
  ASSERT_FALSE(waters.empty());
  for (const std::string& kind : KindsWithTemplates(false)) TryFoe("Mine", waters.front(), kind, faults);
  std::string shown;
  for (const std::string& fault : faults) shown += fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " tries failed:\n" << shown;
}

}  // namespace
}  // namespace qv
