// A huntress with a longbow. Each shot is timed by her clip: a glow gathers at the bow, an arrow is nocked and drawn,
// and it is loosed straight ahead. The far shot is a heavier arrow that flies faster and longer.
#include "game/combat/attack_items/arrows.h"
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

constexpr float kReboundForce = 30;
constexpr float kDropSeconds = 0.5f;

struct Bow {
  Vec2 Point;  // ahead and up of the body's centre
  float GlowSeconds;
  float ArrowScale;
  float FlySeconds;
  float Speed;
  std::string_view DrawSound;  // the event and the file below GirlArcher/, with its start
  std::string_view DrawFile;
  float DrawStart;
  std::string_view ShotFile;
  float ShotStart;
};

constexpr Bow kNear{{0.65f, 0},         0.5f,  1,          0.4f, 15, "StorageForceNearSound",
                    "StorageForceNear", 0.06f, "FireNear", 0.05f};
constexpr Bow kMiddle{{0.65f, 0.05f},     0.2f,  1,          0.4f, 15, "StorageForceNearSound",
                      "StorageForceNear", 0.06f, "FireNear", 0.05f};
constexpr Bow kFar{{1, 0.05f}, 0.6f, 1.4f, 0.5f, 20, "StorageForceFarSound", "StorageForceFar", 0.05f, "FireFar", 0.2f};

// She does not turn while she draws: the shot goes the way she faced when it was chosen.
class FsmGirlArcherBattleAttack : public FsmEnemyAttackBase {
 public:
  struct Options : FsmEnemyAttackBase::Options {
    Bow Shot;
  };

  FsmGirlArcherBattleAttack(EnemyBaseEntity& enemy, Options options)
      : FsmEnemyAttackBase(enemy, WithBowRules(options)), m_bow(options.Shot) {}

 private:
  static FsmEnemyAttackBase::Options WithBowRules(FsmEnemyAttackBase::Options options) {
    options.Entry = EntryVelocity::StandStill;
    options.AttackType = BattleAttackType::PropAttack;
    return options;
  }

  Vec2 BowPoint() const { return Enemy().ConverLocalPositionToWorldPosition(m_bow.Point); }

  void Move(float step) override {
    StandStill();
    if (m_arrowItem.IsSameUse()) m_arrowItem->Object().SetPosition(BowPoint());
    // The glow goes back to its pool by itself, and is forgotten then.
    if (m_storageForceItem.IsSameUse()) {
      m_storageForceItem->Object().SetPosition(BowPoint());
    } else {
      m_storageForceItem = nullptr;
    }
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmEnemyAttackBase::OnAnimationEventCallBack(key, value);
    if (key == "StorageForce") return Gather();
    if (key == "ReadyFire") return Nock();
    if (key == "Fire") return Loose();
    if (key == m_bow.DrawSound) AttackSoundID = Sound(m_bow.DrawFile, m_bow.DrawStart);
  }

  void Gather() {
    UnspawnIfHeld(m_storageForceItem);
    m_storageForceItem = MyGameEntry::MyItemObjectPool->CreateStorageForceItem(Enemy().FacingPose().At(BowPoint()));
    if (m_storageForceItem) m_storageForceItem->SetData(m_bow.GlowSeconds);
  }

  void Nock() {
    UnspawnIfHeld(m_arrowItem);
    m_arrowItem =
        CreateAttackItem(&ItemObjectPoolComponent::CreateGirlArcherArrowItem, Enemy().FacingPose().At(BowPoint()));
    if (m_arrowItem) m_arrowItem->Object().SetLocalScale({m_bow.ArrowScale, m_bow.ArrowScale});
  }

  // Without a nocked arrow, or values to arm it with, nothing flies; the leave returns what she holds.
  void Loose() {
    if (!m_arrowItem.IsSameUse()) return;
    const std::optional<BattleAttackData> attack = ItemAttack(*m_arrowItem);
    if (!attack) return;
    m_arrowItem->SetData(m_bow.FlySeconds, kDropSeconds, Enemy().Forward() * m_bow.Speed, kReboundForce, *attack);
    m_arrowItem = nullptr;
    AttackSoundID = Sound(m_bow.ShotFile, m_bow.ShotStart);
  }

  int Sound(std::string_view file, float start) const {
    return Act::PlaySoundAt(Enemy(), fmt::format("GirlArcher/{}.mp3", file), start);
  }

  void OnLeave(const FsmData& next) override {
    FsmEnemyAttackBase::OnLeave(next);
    UnspawnIfHeld(m_arrowItem);
    UnspawnIfHeld(m_storageForceItem);
  }

  Bow m_bow;
  Ref<GirlArcherArrowItem> m_arrowItem;
  Ref<StorageForceItem> m_storageForceItem;
};

struct GirlArcherEntityData : EnemyBaseEntityData {};

class GirlArcherEntity : public StandardEnemy {
  void AddStates(EnemyStates& states) override {
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 2, .Signed = true})};

    states.Add<FsmEnemyDropBase>("FsmGirlArcherDrop");
    states.Add<FsmEnemyPatrolIdleBase>("FsmGirlArcherPatrolIdle");
    states.Add<FsmEnemyPatrolIdleActionBase>("FsmGirlArcherPatrolIdleAction", {.Flinches = false});
    states.Add<FsmEnemyPatrolRunBase>("FsmGirlArcherPatrolRun", {.FidgetsAtEdge = true, .StartsAtFullSpeed = true});
    states.Add<FsmEnemyBattleIdleBase>("FsmGirlArcherBattleIdle", {.Entry = EntryVelocity::StandStill});
    states.Add<FsmEnemyTrackRunBase>("FsmGirlArcherTrackRun", {.Entry = EntryVelocity::StandStill});
    states.Add<FsmGirlArcherBattleAttack>("FsmGirlArcherBattleAttackNear",
                                          {{.Animation = "AttackNear", .Events = {step}}, kNear});
    states.Add<FsmGirlArcherBattleAttack>("FsmGirlArcherBattleAttackMiddle", {{.Animation = "AttackMiddle"}, kMiddle});
    states.Add<FsmGirlArcherBattleAttack>("FsmGirlArcherBattleAttackFar",
                                          {{.Animation = "AttackFar", .Events = {step}}, kFar});
    states.Add<FsmEnemyOnHitBase>("FsmGirlArcherOnHit", {.Entry = EntryVelocity::StandStill});
    states.Add<FsmEnemyVertigoBase>("FsmGirlArcherVertigo", {.Entry = EntryVelocity::StandStill});
    states.Add<FsmEnemyDeadBase>("FsmGirlArcherDead");
  }
};

}  // namespace

void RegisterGirlArcher() { AddEnemyKind<GirlArcherEntity, GirlArcherEntityData>(20008, "ShowGirlArcherEntity"); }

}  // namespace qv
