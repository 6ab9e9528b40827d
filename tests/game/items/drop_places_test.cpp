// Where drops come to lie: on the ground that the hero can walk to from where their owner fell, beside it, never over
// a gap or past a wall, and each apart from the others however many fall.
#include <fmt/format.h>

#include "game/combat/battle_component.h"
#include "game/enemies/enemy_fixture.h"
#include "game/events/combat_events.h"
#include "game/items/drops_apart.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

using enum BattleSoulBallType;

// A stretch of the proving ground's floor that is shut at one end by a wall or a gap, where a body stands with its
// side against that end.
struct Pocket {
  std::string_view Name;
  // The end, and the way from it into the pocket.
  float End;
  float Inward;
  // Where the walkable floor on that side ends further on.
  float FarEnd;
};

constexpr Pocket kPockets[] = {
    {"the west wall", -78, 1, -60},        // the water begins at -60
    {"the ledge's foot", 44, -1, -40},     // the flat floor
    {"the chasm's near lip", 71, -1, 50},  // the ledge's east end
    {"the chasm's far lip", 76, 1, 82},    // the east wall
};
// The banks of the water, which runs from -60 to -52, 4 deep; on the west one the door at -63 keeps two slots clear.
constexpr Pocket kWestBank{"the water's west bank", -60, -1, -78};
constexpr Pocket kEastBank{"the water's east bank", -52, 1, -48};  // the tunnel
// Standing on the floor at y = 0, a drop's middle lies below this.
constexpr float kFloorLevel = 1.2f;

class DropPlaces : public ProvingGround {
 protected:
  static DataTableCacheComponent& Tables() { return *MyGameEntry::MyDataTable; }

  // Every kill pays gold, diamonds, a soul ball and food, so that each body drops four things.
  void SetUp() override {
    ProvingGround::SetUp();
    DRScene& scene = Tables().Editable(Tables().GetCurrentScene());
    scene.Map = MapType::Battle;
    scene.DropOutSoulBall = true;
    scene.RadomDropCurrencyDatas = {{CurrencyType::Gold, 1, 40, 40}, {CurrencyType::Diamond, 1, 7, 7}};
    // Far from every pocket, so that nothing that falls at his feet passes.
    PlaceHero({0, 1.01f});
  }

  static void ClearDrops() {
    for (ItemBase* item : ItemsOut<CurrencyBlockItem>()) item->Unspawn();
    for (ItemBase* item : ItemsOut<HeroPropBase>()) item->Unspawn();
  }

  // Each drop out that lies off the pocket's floor or far from where its owner fell.
  static std::vector<std::string> Strays(const Pocket& pocket, float fellAt, float within) {
    std::vector<std::string> strays;
    const auto check = [&](const std::string& name, Vec2 at) {
      const float inward = (at.x - pocket.End) * pocket.Inward;
      const float beyond = (at.x - pocket.FarEnd) * pocket.Inward;
      if (inward <= 0 || beyond >= 0 || at.y >= kFloorLevel || std::abs(at.x - fellAt) > within) {
        strays.push_back(fmt::format("{} at ({:.2f}, {:.2f})", name, at.x, at.y));
      }
    };
    for (const auto* block : ItemsOut<CurrencyBlockItem>()) check("a block", block->Position());
    for (const auto* prop : ItemsOut<HeroPropBase>()) check("a pickup", prop->Position());
    return strays;
  }

  // A body of the first kind killed there, while the hero stands at `heroAt` (in the air, say), drops four things:
  // each lies on the bank, within that many slots of its edge, and apart from the others.
  void ExpectKillDropsOnBank(Vec2 fellAt, const Pocket& bank, int slots, Vec2 heroAt = {0, 1.01f}) {
    const int kind = CharacterTypeId(KindsWithTemplates().front());
    Tables().Editable(Tables().GetEnemyBaseProperty(kind)).BattlePropProbabilitySet = {{Violent, 1}};
    auto& enemy = Spawn(kind, {-10, 0});
    PlaceHero(heroAt);
    enemy.Object().SetPosition(fellAt);
    Fire(KillEnemySuccessEventArgs{.Enemy = &enemy});
    enemy.HideSelf();
    PlaceHero({0, 1.01f});
    StepSeconds(1);
    EXPECT_THAT(Strays(bank, bank.End, static_cast<float>(slots) * 1.3f + 0.5f), testing::IsEmpty());
    EXPECT_THAT(DropsLyingTogether(), testing::IsEmpty());
    ClearDrops();
    Step();
  }
};

// The thin kinds' middles stand nearer a wall than a drop's clearance, and a body at a lip stands half over the gap.
TEST_F(DropPlaces, EveryKindKilledAgainstAWallOrAtALipDropsBesideItselfOnItsOwnSide) {
  for (const std::string& kind : KindsWithTemplates()) {
    DREnemyBaseProperty& row = Tables().Editable(Tables().GetEnemyBaseProperty(CharacterTypeId(kind)));
    row.BattlePropProbabilitySet = {{Violent, 1}};
    auto& enemy = Spawn(CharacterTypeId(kind), {20, 0});
    Step(3);
    const Vec2 footToMiddle = enemy.Position() - enemy.FootPoint();
    for (const Pocket& pocket : kPockets) {
      SCOPED_TRACE(fmt::format("{} at {}", kind, pocket.Name));
      const float fellAt = pocket.End + pocket.Inward * (enemy.Width() / 2 + 0.01f);
      enemy.Object().SetPosition(Vec2{fellAt, 0} + footToMiddle);
      Fire(KillEnemySuccessEventArgs{.Enemy = &enemy});
      StepSeconds(1);
      // A boss drops a soul ball alone; the others four things, side by side.
      EXPECT_THAT(Strays(pocket, fellAt, 4 * 1.3f + 0.5f), testing::IsEmpty());
      EXPECT_THAT(DropsLyingTogether(), testing::IsEmpty());
      ClearDrops();
      Step();
    }
    enemy.HideSelf();
    Step();
  }
}

// Many blocks from one point: against the ledge's foot the row runs on along the floor, away from the wall, and at
// the chasm's lip it runs back from the lip, however full its near side, each block with its count apart.
TEST_F(DropPlaces, ManyDropsFromOnePointLieInARowThatReadsOnTheirOwnSide) {
  constexpr int kLimit = 30;
  Tables().Editable(Tables().GameConfig).OneGoldBlockMaxValue = kLimit;
  const struct {
    const Pocket& Place;
    int Blocks;
  } falls[] = {{kPockets[1], 30}, {kPockets[2], 12}};
  for (const auto& fall : falls) {
    SCOPED_TRACE(fall.Place.Name);
    const float fellAt = fall.Place.End + fall.Place.Inward * 0.3f;
    BattleComponent::DropGoldBlock(fall.Blocks * kLimit, {fellAt, 1});
    StepSeconds(2);
    EXPECT_THAT(ItemsOut<GoldBlockItem>(), testing::SizeIs(fall.Blocks));
    // A slot apart, and up to a tenth more where the one before landed a little towards it.
    EXPECT_THAT(Strays(fall.Place, fellAt, static_cast<float>(fall.Blocks) * 1.43f), testing::IsEmpty());
    EXPECT_THAT(DropsLyingTogether(), testing::IsEmpty());
    ClearDrops();
  }
}

// What a body drops that dies in the chasm, or over it while the hero is in the air above it, lies on the bank nearer
// to where it fell, in a row that reads, however deep it was.
TEST_F(DropPlaces, WhatDiesInOrOverTheChasmLiesOnItsNearerBank) {
  const struct {
    Vec2 FellAt;
    const Pocket& Bank;
    bool HeroInTheAir;
  } falls[] = {
      {{72, -4}, kPockets[2], false}, {{75.5f, -8}, kPockets[3], false}, {{72.5f, 3}, kPockets[2], true},
      {{75, 6}, kPockets[3], true},   {{73, -7}, kPockets[2], false},
  };
  for (const auto& fall : falls) {
    SCOPED_TRACE(fmt::format("at ({}, {})", fall.FellAt.x, fall.FellAt.y));
    ExpectKillDropsOnBank(fall.FellAt, fall.Bank, 4, fall.HeroInTheAir ? Vec2(73.5f, 4) : Vec2(0, 1.01f));
  }
}

// What dies in the water, at its floor or just under its surface, or over it, would sink out of the hero's reach: it
// lies on the bank nearer to where it fell, in a row that reads.
TEST_F(DropPlaces, WhatDiesInOrOverTheWaterLiesOnItsNearerBank) {
  const struct {
    Vec2 FellAt;
    const Pocket& Bank;
  } falls[] = {
      {{-59, -3}, kWestBank}, {{-53, -1}, kEastBank},   {{-57, 1}, kWestBank},
      {{-55, 2}, kEastBank},  {{-59.6f, 1}, kWestBank}, {{-52.4f, 1}, kEastBank},
  };
  for (const auto& fall : falls) {
    SCOPED_TRACE(fmt::format("at ({}, {})", fall.FellAt.x, fall.FellAt.y));
    ExpectKillDropsOnBank(fall.FellAt, fall.Bank, &fall.Bank == &kWestBank ? 6 : 4);
  }
}

}  // namespace
}  // namespace qv
