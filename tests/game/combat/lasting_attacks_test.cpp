// Nothing that strikes the hero again and again holds him until he dies. Every lasting attack, cast by its own caster
// on a hero who stands at a wall, or in the pocket between a wall and a pillar, leaves him a way out: holding the run
// key away from the wall and pressing jump every 0.3 s, he gets clear of it alive.
#include "engine/physics/physics.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/lasting_areas.h"
#include "game/proving_ground.h"
#include "game/puppet.h"

namespace qv {
namespace {

constexpr int kPressSteps = 15;  // 0.3 s
constexpr int kPhases[] = {0, 5, 10};
constexpr int kMostSteps = 600;  // 12 s

// Where he stands: with his back to the west wall, in the corner that the pillar six units off makes of it, or to the
// foot of the ledge, three high, with the open floor before him.
struct Spot {
  std::string Name;
  float X;
  float Away;  // the way out: +1 east, -1 west
};
const Spot kSpots[] = {{"corner by the west wall", -77.4f, 1}, {"foot of the ledge", 43.4f, -1}};

struct Case {
  std::string Name;
  int TypeId;
  std::string_view State;
  float Distance;  // from the hero, on the side of his way out
  bool FitsInTheCorner = true;
};
const Case kCases[] = {
    {"DeathBall", 20014, "FsmDeathBattleAttackBaseMiddle", 5},
    {"DeathWhirlWind", 20014, "FsmDeathBattleAttackBaseFar", 2},
    {"IceGuardianWhirlWind", 20022, "FsmIceGuardianBattleAttackRotate", 2},
    {"SerpentKingFog", 20038, "FsmSerpentKingBattleAttackPoison", 3, false},
    // The strip that the iron fist's roll leaves burning, laid under his feet with the roll's blow.
    {"IronFistFire", 0, "", 0},
};

// Five seconds of fire, a unit on either side, that burns every 0.3 s.
void LayFire(Vec2 feet) {
  Puppet& boss = Puppet::Show(feet + Vec2(0, 30));
  BattleAttackData blow = boss.Blow({.DamageValue = 14,
                                     .SpasticityValue = 20,
                                     .BreakValue = 70,
                                     .VertigoValue = 35,
                                     .RepelValue = 30,
                                     .RepelDirection = {7, 0},
                                     .BattleAttackLevel = 2});
  blow.AttackType = BattleAttackType::PropAttack;
  blow.ContinueDamage = true;
  CreateItem<GroundFireAttackItem>({feet})->SetData(1, 5, 0.3f, 1, blow, LayerMask{"Player"}, false);
}

class LastingAttacks : public ProvingGround {
 protected:
  static bool IsIdle(const EnemyBaseEntity& enemy) {
    return enemy.States.CurrentName().find("BattleIdle") != std::string_view::npos;
  }

  struct Escape {
    bool Alive = true;
    bool Cast = false;
    int LostHp = 0;
    float Moved = 0;
  };

  // The caster stands between him and the open floor, casts once, and is gone once its cast is over, so that only
  // what it left behind can hold him.
  Escape TryOut(const Case& attack, const Spot& spot, int phase) {
    // A fresh game, for he may have died in the last.
    QuitGame();
    Game().ChangeScene(kSceneId);
    PlaceHero({spot.X, 1.01f});
    Hero().SetHpOffset(Hero().HpValue());
    Hero().RemoveAllDamageBuff();
    StepSeconds(0.3f);
    const int fullHp = Hero().CurrentHp();
    const float startX = Hero().Position().x;
    Escape escape;
    EnemyBaseEntity* caster = nullptr;
    if (attack.TypeId == 0) {
      LayFire(Hero().FootPoint());
      escape.Cast = true;
    } else {
      caster = &Spawn<EnemyBaseEntity>(attack.TypeId, {spot.Away * attack.Distance, 0});
      StepUntil([&] { return IsIdle(*caster); }, 200);
      caster->SetBodyDirection(caster->GetTargetHorizontalDirection(Hero().Position()));
      caster->States.SetFsm(attack.State);
      escape.Cast = caster->States.CurrentName() == attack.State;
    }
    const Key away = spot.Away > 0 ? Key::D : Key::A;
    // He stands until the first blow, and then makes for the open.
    std::optional<int> struck;
    for (int steps = 0; steps < kMostSteps && escape.Alive; ++steps) {
      if (caster && IsIdle(*caster)) std::exchange(caster, nullptr)->Object().SetActive(false);
      if (!struck && Hero().CurrentHp() < fullHp) struck = steps;
      Game().SetKey(away, struck.has_value());
      Game().SetKey(Key::Space, struck && steps >= *struck + phase && (steps - *struck - phase) % kPressSteps == 0);
      Step();
      escape.Alive = !Hero().IsDeath();
    }
    Release(away);
    Game().SetKey(Key::Space, false);
    if (caster) caster->Object().SetActive(false);
    escape.LostHp = fullHp - Hero().CurrentHp();
    escape.Moved = (Hero().Position().x - startX) * spot.Away;
    return escape;
  }
};

TEST_F(LastingAttacks, LeaveAHeroAtAWallAWayOut) {
  for (const Case& attack : kCases) {
    for (const Spot& spot : kSpots) {
      if (!attack.FitsInTheCorner && spot.Away > 0) continue;
      for (const int phase : kPhases) {
        const Escape escape = TryOut(attack, spot, phase);
        const std::string what = fmt::format("{} at the {}, jumping from step {}", attack.Name, spot.Name, phase);
        EXPECT_TRUE(escape.Cast) << what;
        EXPECT_GT(escape.LostHp, 0) << what << ": never struck";
        EXPECT_TRUE(escape.Alive) << what << ": dead after losing " << escape.LostHp;
        EXPECT_GT(escape.Moved, 3) << what << ": lost " << escape.LostHp;
        EXPECT_LT(escape.LostHp, Hero().HpValue() / 2) << what;
      }
    }
  }
}

}  // namespace
}  // namespace qv
