// A goblin shaman with a skull staff who fights from afar. He draws the line of his shot through the hero before he
// casts, and blinks away to stand behind a hero who comes near.
#include "game/combat/attack_items/magic_balls.h"
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/items/effects/warning_items.h"
#include "game/services/world_gravity.h"

namespace qv {
namespace {

constexpr std::string_view kMage = "GoblinMage/";
// Ahead and above the body's centre: the head of the staff.
constexpr Vec2 kFirePoint{1, 0.25f};
constexpr float kAimLineSeconds = 1;
// How far beyond the hero the line runs, as a share of the distance to him.
constexpr float kAimLineOvershoot = 0.3f;
constexpr float kBallSeconds = 1;
constexpr float kFlashSeconds = 1;

struct FsmGoblinMageBattleFlashData : FsmDataBase {
  explicit FsmGoblinMageBattleFlashData(Vec2 point) : FlashPoint(point) {}

  Vec2 FlashPoint;
};

// A hero who stands level with him and this near makes him blink to a spot so far from the hero, behind it if he can.
class FsmGoblinMageBattleIdle : public FsmEnemyBattleIdleBase {
 public:
  using FsmEnemyBattleIdleBase::FsmEnemyBattleIdleBase;

  int FlashMinDistance = 5;
  int FlashMaxDistance = 10;

 private:
  bool TryAttack(ObjectBaseEntity& hero, const TargetSurvey& survey) override {
    return TryFlash(hero, survey) || FsmEnemyBattleIdleBase::TryAttack(hero, survey);
  }

  bool TryFlash(const ObjectBaseEntity& hero, const TargetSurvey& survey) {
    if (survey.Distance > static_cast<float>(FlashMinDistance) || !survey.HorizontalVisible) return false;
    EnemyBaseEntity& mage = Enemy();
    // The hero's place along the ground, at the mage's own height.
    const Vec2 origin = hero.Position() + WorldGravity::VerticalPart(mage.Position() - hero.Position());
    const Vec2 directions[] = {-hero.Forward(), hero.Forward()};
    const std::optional<Vec2> point = mage.TryGetFlashPoint(origin, FlashMinDistance, FlashMaxDistance, directions);
    if (!point) return false;
    mage.States.SetFsm("FsmGoblinMageBattleFlash", std::make_shared<FsmGoblinMageBattleFlashData>(*point));
    return true;
  }
};

// The blink. Entered without a point, it plays in place.
class FsmGoblinMageBattleFlash : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmEnemyAttackBase::OnAnimationEventCallBack(key, value);
    const auto* data = FindEntryData<FsmGoblinMageBattleFlashData>();
    if (key != "Flash" || !data) return;
    EnemyBaseEntity& mage = Enemy();
    mage.Object().SetPosition(data->FlashPoint);
    FaceTarget();
    ShowEffect(&ItemObjectPoolComponent::CreateFlashItem, mage.FacingPose().At(mage.FootPoint()), kFlashSeconds);
    AttackSoundID = Act::PlaySoundAt(mage, fmt::format("{}Flash.mp3", kMage), 0.05f);
  }
};

// A magic ball shot along a line drawn through the hero. The free shot aims again as it leaves the staff; the
// horizontal one keeps its first aim, rise or fall included.
class FsmGoblinMageBattleAttack : public FsmEnemyAttackBase {
 public:
  struct Options : FsmEnemyAttackBase::Options {
    bool AimsAgain = false;
  };

  FsmGoblinMageBattleAttack(EnemyBaseEntity& enemy, Options options)
      : FsmEnemyAttackBase(enemy, AsSpell(options)), m_aimsAgain(options.AimsAgain) {}

 private:
  static FsmEnemyAttackBase::Options AsSpell(FsmEnemyAttackBase::Options options) {
    options.AttackType = BattleAttackType::PropAttack;
    options.AttackProperty = AttackPropertyType::IgnoreVisableAttack;
    return options;
  }

  Vec2 FirePoint() const { return Enemy().ConverLocalPositionToWorldPosition(kFirePoint); }

  void OnEnter() override {
    FsmEnemyAttackBase::OnEnter();
    const ObjectBaseEntity* hero = Target();
    if (!hero) {
      m_direction = Enemy().Forward();
      return;
    }
    m_direction = hero->Position() - FirePoint();
    const Vec2 end = hero->Position() + m_direction * kAimLineOvershoot;
    ShowEffect(&ItemObjectPoolComponent::CreateAttackDirectionLineItem, Enemy().FacingPose(), kAimLineSeconds,
               FirePoint(), end);
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmEnemyAttackBase::OnAnimationEventCallBack(key, value);
    if (key == "Fire") return Cast();
    if (key == "FireSound") AttackSoundID = Act::PlaySoundAt(Enemy(), fmt::format("{}Fire.mp3", kMage), 0);
  }

  void Cast() {
    ObjectBaseEntity* hero = Target();
    if (!Enemy().IsEnemy(hero)) return;
    if (m_aimsAgain) m_direction = hero->Position() - FirePoint();
    auto* ball =
        CreateAttackItem(&ItemObjectPoolComponent::CreateGoblinMageBallItem, Pose::Along(FirePoint(), m_direction));
    if (!ball) return;
    const std::optional<BattleAttackData> attack = ItemAttack(*ball);
    if (!attack) return ball->Unspawn();
    ball->SetData(*attack, m_direction, kBallSeconds);
  }

  bool m_aimsAgain;
  Vec2 m_direction;
};

struct GoblinMageEntityData : EnemyBaseEntityData {};

class GoblinMageEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    states.Add<FsmEnemyDropBase>("FsmGoblinMageDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmGoblinMagePatrolIdle", {.Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmGoblinMagePatrolIdleAction");
    states.Add<FsmEnemyPatrolWalkBase>("FsmGoblinMagePatrolWalk");
    states.Add<FsmEnemyPatrolRunBase>("FsmGoblinMagePatrolRun", {.Flinches = false});
    states.Add<FsmGoblinMageBattleIdle>("FsmGoblinMageBattleIdle");
    states.Add<FsmEnemyTrackRunBase>("FsmGoblinMageTrackRun", {.LosesByDistanceAlone = true});
    states.Add<FsmGoblinMageBattleAttack>("FsmGoblinMageBattleAttackFree",
                                          {{.Animation = "AttackFree"}, /*AimsAgain=*/true});
    states.Add<FsmGoblinMageBattleAttack>("FsmGoblinMageBattleAttackHorizontal",
                                          {{.Animation = "AttackHorizontal", .Snaps = false}});
    states.Add<FsmGoblinMageBattleFlash>(
        "FsmGoblinMageBattleFlash", {.Animation = "Flash", .Snaps = false, .TakesAttackID = false, .Pauses = false});
    states.Add<FsmEnemyOnHitBase>("FsmGoblinMageOnHit");
    states.Add<FsmEnemyVertigoBase>("FsmGoblinMageVertigo");
    states.Add<FsmEnemyDeadBase>("FsmGoblinMageDead");
  }
};

}  // namespace

void RegisterGoblinMage() { AddEnemyKind<GoblinMageEntity, GoblinMageEntityData>(20006, "ShowGoblinMageEntity"); }

}  // namespace qv
