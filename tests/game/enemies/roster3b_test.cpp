// The tricks of the rat, the scarab, the serpent king and the monkey king.
#include "game/combat/attack_items/ground_areas.h"
#include "game/enemies/enemy_fixture.h"
#include "game/events/combat_events.h"
#include "game/items/effects/status_items.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/effects/trail_items.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// The tests set an enemy at a chosen spot of the arena, often at the brink of a ledge, wall or
// chasm, and force an attack by name. They then judge it by where the enemy ends up and by the
// items it leaves out, which the loops clear away before the next case.
class RosterThree : public EnemyTest {
 protected:
  // Stands it on the floor at x, facing right, with nobody in sight.
  EnemyBaseEntity& SpawnAt(std::string_view kind, float x, float floor = 0) {
    EnemyBaseEntity& enemy = SpawnEnemy(kind);
    // The position is the body's centre, so it is raised by half the height above the floor:
    // standing on the ledge at 3, it is 3 plus that half.
    enemy.Object().SetPosition({x, floor + enemy.Height() / 2});
    enemy.SetBodyDirection(1);
    // A short while to settle on the floor, so that the attack starts from a standing enemy.
    StepSeconds(0.1f);
    return enemy;
  }
};

TEST_F(RosterThree, TheRatLeapsForwardButNeverOverAGapItCannotSeeTheBottomOf) {
  struct Case {
    const char* Where;
    float X;
    float Floor;
    bool Travels;
  };
  // The hero is sent far off so that he neither draws the enemy's notice nor stands in its path.
  PlaceHero({-30, 1});
  for (const Case& c : {Case{"open floor", kArenaX, 0, true}, Case{"the ledge's edge", kLedgeEnd - 0.8f, 3, false},
                        Case{"the chasm's edge", kChasmStart - 0.8f, 0, false}}) {
    EnemyBaseEntity& rat = SpawnAt("Rat", c.X, c.Floor);
    Perform(rat, "FsmRatBattleAttackRotate");
    // A travelling leap must gain more than 2 units, while at either edge, 0.8 away, that would
    // carry the rat over the drop. The height check below shows that it ended on the floor it
    // left.
    EXPECT_EQ(rat.Position().x > c.X + 2, c.Travels) << c.Where << ": it ends at " << rat.Position().x;
    EXPECT_NEAR(rat.Position().y, c.Floor + rat.Height() / 2, 0.05f) << c.Where;
    rat.HideSelf();
  }
}

TEST_F(RosterThree, ASecondTakeOffLetsTheFirstTrailFade) {
  EnemyBaseEntity& rat = SpawnAt("Rat", kArenaX);
  rat.States.SetFsm("FsmRatBattleAttackRotate");
  auto& leap = static_cast<FsmEnemyLogicBase&>(*rat.States.CurrentFsm());
  const EventAction takeOff = Act::TrailOn();
  // The event is run by hand, twice in a row, as if a second leap began before the first one's
  // trail was let go.
  takeOff(leap, 0);
  // Kept aside, because the second take-off puts a new trail in the leap's own field.
  const Ref<TrailLineItem> first = leap.Trail;
  takeOff(leap, 0);
  ASSERT_TRUE(first && leap.Trail);
  EXPECT_NE(first.Get(), leap.Trail.Get());
  StepSeconds(0.3f);
  EXPECT_FALSE(first->IsSpawned()) << "The first trail has gone back to its pool.";
  EXPECT_TRUE(leap.Trail->IsSpawned());
}

TEST_F(RosterThree, AScarabRollIsOneAttackThatRollsForItsTime) {
  EnemyBaseEntity& scarab = SpawnAt("Scarab", kArenaX - 10);
  // The counters must exist before the roll starts, or its first events would be missed.
  const EventCounter<WillStartAttackObjectEventArgs> warnings;
  const EventCounter<BeginAttackObjectEventArgs> begins;
  const EventCounter<EndAttackObjectEventArgs> ends;
  Perform(scarab, "FsmScarabBattleAttackRollStart");
  // The rolling state is looked up by name, as the scarab has already left it; its times can still
  // be read.
  const auto& rolling = static_cast<const FsmEnemyLogicBase&>(*scarab.States.GetFsm("FsmScarabBattleAttackRolling"));
  EXPECT_NEAR(rolling.LeaveTimePoint - rolling.EnterTime, 0.6f, 0.03f);
  EXPECT_TRUE(scarab.States.HasFsmInCached("FsmScarabBattleAttackRollEnd"));
  EXPECT_GT(scarab.Position().x, kArenaX - 5) << "It rolls along.";
  // The roll passes through three states, start, rolling and end, yet it announces itself, begins
  // and ends just once.
  EXPECT_EQ(std::tuple(warnings.Count, begins.Count, ends.Count), std::tuple(1, 1, 1));

  // Cut short while it rolls, it ends the attack there, with its rumble.
  scarab.States.SetFsm("FsmScarabBattleAttackRollStart");
  ASSERT_TRUE(StepUntil([&] { return rolling.IsCurrent(); }));
  EXPECT_NE(rolling.AttackSoundID, 0) << "The rumble is handed on.";
  Hurt(scarab, {.DamageValue = 1, .BreakValue = 1e6});
  // One end comes from the full roll above and one from this roll, cut short.
  EXPECT_EQ(ends.Count, 2);
  EXPECT_EQ(rolling.AttackSoundID, 0);
  EXPECT_TRUE(scarab.States.IsIn<FsmEnemyOnHitBase>());
}

TEST_F(RosterThree, ThePoisonFogCoversTheFloorAheadUpToAWallOrADrop) {
  struct Case {
    const char* Where;
    float X;
    float Floor;
    float Length;
  };
  PlaceHero({-30, 1});
  for (const Case& c : {Case{"open floor", kArenaX, 0, 6}, Case{"a wall 1.1 ahead", kLedgeStart - 1.1f, 0, 0.75f},
                        Case{"a drop 0.6 ahead", kLedgeEnd - 0.6f, 3, 0.5f}}) {
    EnemyBaseEntity& serpent = SpawnAt("SerpentKing", c.X, c.Floor);
    Perform(serpent, "FsmSerpentKingBattleAttackPoison");
    const auto fogs = ItemsOut<GroundPoisonFogAttackItem>();
    ASSERT_EQ(fogs.size(), 1) << c.Where;
    EXPECT_NEAR(fogs[0]->Object().Find<BoxCollider>()->Size().x, c.Length, 0.01f) << c.Where;
    // The fog's near edge is at the serpent's centre and it reaches forward from there: 6 long on
    // open floor, its middle lies 3 ahead.
    EXPECT_NEAR(fogs[0]->Position().x, c.X + c.Length / 2, 0.01f) << c.Where;
    // Cleared so that the next case finds exactly one fog, its own.
    fogs[0]->Unspawn();
    serpent.HideSelf();
  }
}

TEST_F(RosterThree, ThePoisonFogPoisonsWhoeverStandsInItAgainAndAgain) {
  EnemyBaseEntity& serpent = SpawnAt("SerpentKing", kArenaX);
  Puppet& foe = ShowFoe(serpent, 4);
  serpent.States.SetFsm<FsmEnemyVertigoBase>();  // it senses the foe, but does nothing of its own
  Step(2);
  Perform(serpent, "FsmSerpentKingBattleAttackPoison");
  // Stunned again once the attack is done, so that all further harm comes from the fog and not
  // from a new attack.
  serpent.States.SetFsm<FsmEnemyVertigoBase>();
  const int first = foe.LostHp();
  StepSeconds(1);
  EXPECT_GT(first, 0);
  // More than twice the first loss within a second cannot come from a single hit.
  EXPECT_GT(foe.LostHp(), 2 * first) << "The one attack hurts again while it stands in the fog.";
  EXPECT_TRUE(foe.HasBuff(DamageBuffType::Poison));
}

TEST_F(RosterThree, TheFogsPoisonGrowsWithTheSerpentsPoisonRatioNotItsFireRatio) {
  constexpr int kSerpentKing = 20038;
  auto& table = *MyGameEntry::MyDataTable;
  // Only the poison hurts: the fog's own hits deal nothing.
  for (BattleFsmAttackData& attack : table.Editable(table.GetEnemyPropProperty(kSerpentKing)).BattleAttackData) {
    for (BattleAttackValueData& hit : attack.AttackValueSet) hit.DamageValue = 0;
  }
  // A reference into the table itself, so that what the lambda below writes is what the next
  // serpent fights with.
  auto& ratios = table.Editable(table.GetEnemyBaseProperty(kSerpentKing)).ScenePropertyRatioDict[kSceneId];
  // From even ratios, so that the poison's ticks stand clear of the least a hit deals.
  ratios[BattleAttackPropertyType::BuffFire] = ratios[BattleAttackPropertyType::BuffPoison] = 1;
  // Measures the harm of one fog over two seconds with the given ratio cut to a hundredth, then
  // puts the ratios back.
  const auto poisonWith = [&](BattleAttackPropertyType faint) {
    const PropertyRatios kept = ratios;
    // Set before the serpent is spawned, so that it is in force whenever the serpent reads it.
    ratios[faint] = 0.01f;
    EnemyBaseEntity& serpent = SpawnAt("SerpentKing", kArenaX);
    Puppet& foe = ShowFoe(serpent, 3);
    serpent.States.SetFsm<FsmEnemyVertigoBase>();
    Step(2);
    Perform(serpent, "FsmSerpentKingBattleAttackPoison");
    serpent.States.SetFsm<FsmEnemyVertigoBase>();
    StepSeconds(2);
    const int lost = foe.LostHp();
    ratios = kept;
    foe.HideSelf();
    serpent.HideSelf();
    // A fog left lying would go on poisoning the foe of the second measurement.
    for (ItemBase* item : ItemsOut<ItemBase>()) item->Unspawn();
    Step(1);
    return lost;
  };
  const int fireFaint = poisonWith(BattleAttackPropertyType::BuffFire);
  const int poisonFaint = poisonWith(BattleAttackPropertyType::BuffPoison);
  // With the fire ratio cut, the poison keeps its full ratio of 1 and must hurt more. Equal losses
  // would mean that neither ratio counts, and the reverse that fire's is used.
  EXPECT_GT(fireFaint, poisonFaint) << "Its poison ticks were scaled down with the wrong ratio.";
}

TEST_F(RosterThree, AFogWithNoWidthHurtsNobody) {
  EnemyBaseEntity& serpent = SpawnAt("SerpentKing", kArenaX);
  Puppet& foe = Puppet::Show({kArenaX - 15, 1}, CampType::Hero);  // out of its sight
  // The fog is laid right at the foe's feet, so nothing but its lack of width keeps him from harm.
  auto* fog = CreateItem<GroundPoisonFogAttackItem>({foe.FootPoint()});
  ASSERT_NE(fog, nullptr);
  const BattleAttackData attack{.AttackID = 1,
                                .AttackerChild = fog,
                                .AttackerOwner = &serpent,
                                .ContinueDamage = true,
                                .OriginDamageValue = 50,
                                .BattleAttackLevel = 1};
  fog->SetData(0, 1, attack, MyGameEntry::MyGameSceneSetting->m_contactPlayer);
  StepSeconds(1);
  EXPECT_EQ(foe.LostHp(), 0);
}

TEST_F(RosterThree, TheSwordsmansStonesBurstOnlyWhereTheBladeMeetsTheFloor) {
  struct Case {
    const char* Where;
    float X;
    float Floor;
    size_t Stones;
  };
  PlaceHero({-30, 1});
  for (const Case& c : {Case{"open floor", kArenaX, 0, 1}, Case{"the ledge's edge", kLedgeEnd - 0.5f, 3, 0}}) {
    EnemyBaseEntity& swordsman = SpawnAt("RedRobeSword", c.X, c.Floor);
    swordsman.States.SetFsm("FsmRedRobeSwordBattleAttackBaseFar");
    // For the ledge, the wait must run out its 60 frames without a stone; on open floor it ends as
    // soon as one appears.
    EXPECT_TRUE(StepUntil([&] { return !ItemsOut<RedRobeSwordGroundAttackEffectItem>().empty(); }, 60) ==
                (c.Stones > 0))
        << c.Where;
    swordsman.HideSelf();
    for (ItemBase* item : ItemsOut<ItemBase>()) item->Unspawn();
  }
}

TEST_F(RosterThree, ALungeCutShortStillLetsItsTrailDieAway) {
  EnemyBaseEntity& swordsman = SpawnAt("RedRobeSword", kArenaX);
  swordsman.States.SetFsm("FsmRedRobeSwordBattleAttackForwardFar");
  ASSERT_TRUE(StepUntil([&] { return !ItemsOut<MoveTrailLightPointItem>().empty(); }, 60));
  Hurt(swordsman, {.DamageValue = 1, .BreakValue = 1e6});
  const auto trails = ItemsOut<MoveTrailLightPointItem>();
  ASSERT_EQ(trails.size(), 1);
  // The trail must still be there after 0.8 seconds and be gone after 1.2.
  StepSeconds(0.8f);
  EXPECT_TRUE(trails[0]->IsSpawned()) << "It fades where it was left.";
  StepSeconds(0.4f);
  EXPECT_FALSE(trails[0]->IsSpawned());
  EXPECT_TRUE(swordsman.IsActive());
}

TEST_F(RosterThree, WuKongTurnsEveryBlowAsideWhileHisRodSpins) {
  struct Case {
    const char* State;
    bool Blocks;
  };
  for (const Case& c : {Case{"FsmWuKongBattleAttackBase0", false}, Case{"FsmWuKongBattleAttackBase1", true},
                        Case{"FsmWuKongBattleAttackBase2", true}, Case{"FsmWuKongBattleIdle", false}}) {
    EnemyBaseEntity& wukong = SpawnAt("WuKong", Hero().Position().x - 2);
    wukong.SetBodyDirection(-1);  // the hero is behind him
    // The partner stands 1.5 in front and the hero 2 behind, so one pair of blows tests both sides
    // of the guard.
    Puppet& partner = Puppet::Show(wukong.FootPoint() + Vec2{-1.5f, 1}, CampType::Hero);
    wukong.States.SetFsm(c.State);

    // RequestAttack answers whether the blow is let in, so a turning rod must give false. Each
    // blow has its own id, so the second is not taken for a repeat of the first.
    const bool hero = wukong.RequestAttack(Hero(), 1, AttackPropertyType::GenericAttack, 1);
    const bool other = wukong.RequestAttack(partner, 2, AttackPropertyType::GenericAttack, 1);
    EXPECT_EQ(hero, !c.Blocks) << c.State;
    EXPECT_EQ(other, !c.Blocks) << c.State;
    // Each refused blow shows its own shield flash, hence two.
    EXPECT_EQ(ItemsOut<ShieldEffectItem>().size(), c.Blocks ? 2 : 0) << c.State;
    // Only the hero can be thrown back, and the light jets out on his side.
    const auto jets = ItemsOut<LightPointJetItem>();
    ASSERT_EQ(jets.size(), c.Blocks ? 1 : 0) << c.State;
    if (c.Blocks) {
      // The hero is on the side of greater x, so the jet appears half a unit that way from
      // WuKong's centre.
      EXPECT_NEAR(jets[0]->Position().x, wukong.Position().x + 0.5f, 0.01f);
    }

    for (ItemBase* item : ItemsOut<ItemBase>()) item->Unspawn();
    partner.HideSelf();
    wukong.HideSelf();
    Step(1);
  }
}

TEST_F(RosterThree, WuKongsGuardNeedsToSeeTheAttacker) {
  EnemyBaseEntity& wukong = SpawnAt("WuKong", kLedgeStart - 1);
  Puppet& foe = Puppet::Show({kLedgeEnd + 1, 1}, CampType::Hero);  // beyond the ledge's wall
  wukong.States.SetFsm("FsmWuKongBattleAttackBase1");
  // The ledge hides the foe, so this blow fails for want of sight before the guard comes into it.
  EXPECT_FALSE(wukong.RequestAttack(foe, 1, AttackPropertyType::GenericAttack, 1));
  EXPECT_TRUE(ItemsOut<ShieldEffectItem>().empty()) << "An unseen blow is refused without a flash.";
  // This kind of attack needs no sight, so it gets as far as the guard, which turns it aside with
  // a flash.
  EXPECT_FALSE(wukong.RequestAttack(foe, 2, AttackPropertyType::IgnoreVisableAttack, 1));
  EXPECT_EQ(ItemsOut<ShieldEffectItem>().size(), 1);
  wukong.States.SetFsm("FsmWuKongBattleIdle");
  // The same kind of blow lands once the rod is still, which shows that the guard alone stopped it
  // before.
  EXPECT_TRUE(wukong.RequestAttack(foe, 3, AttackPropertyType::IgnoreVisableAttack, 1));
}

}  // namespace
}  // namespace qv
