// The walking dead: two kinds, each in five skins, and each attack one of their clips drawn at random.
#include "engine/core/random.h"
#include "game/enemies/roster3/roster3.h"
#include "game/enemies/standard/standard_enemy.h"

namespace qv {
namespace {

// What the spawner gives each kind.
struct ZombieLooks {
  int BaseAttackCount;
  int SkinMinRandomIndex;
  int SkinMaxRandomIndex;  // the first skin that it does not wear
};

// One name for each state that AddStates registers. The tables below fill it by position, so
// reordering these members would silently swap state names.
struct ZombieStateNames {
  std::string_view Drop, PatrolIdle, PatrolIdleAction, PatrolWalk, BattleIdle, TrackRun, BattleAttackBase, OnHit,
      Vertigo, Dead;
};

template <ZombieLooks kLooks>
struct ZombieEntityData : EnemyBaseEntityData {
  // The kind's looks are written before the base fills the rest, so every spawn overwrites
  // whatever this record held, including the defaults below. The base's answer is passed on.
  bool FillForSpawn() override {
    BaseAttackCount = kLooks.BaseAttackCount;
    SkinMinRandomIndex = kLooks.SkinMinRandomIndex;
    SkinMaxRandomIndex = kLooks.SkinMaxRandomIndex;
    return EnemyBaseEntityData::FillForSpawn();
  }

  // How many attack clips, "Attack_0" upward, it draws from.
  int BaseAttackCount = 1;
  // As the upper bound is not drawn, the defaults 0 and 1 leave skin 0 alone.
  int SkinMinRandomIndex = 0;
  int SkinMaxRandomIndex = 1;
};

using ZombieEntityAData = ZombieEntityData<ZombieLooks{3, 0, 5}>;
using ZombieEntityBData = ZombieEntityData<ZombieLooks{2, 5, 10}>;

template <class KindData, const ZombieStateNames& kNames>
class ZombieEntity : public StandardEnemy {
 public:
  // Copied from the spawn data by WearRandomSkin, then read by AddStates as the number of clips to
  // draw from.
  int BaseAttackCount = 1;

 private:
  // The controller's name has to be saved here, because WearRandomSkin later replaces it with that
  // of a skin.
  void OnInit(const UserData& userData) override {
    StandardEnemy::OnInit(userData);
    m_templateObjectName = AnimationController->ObjectName();
  }

  void AddStates(EnemyStates& states) override {
    // This has to come first: it sets BaseAttackCount, which the attack's RandomClips reads below.
    // For kind A the count is 3, so the clips are "Attack_0" to "Attack_2".
    WearRandomSkin();
    const EventRule step{"MoveForward_X", Act::Step({.Ground = 1, .Opponent = 1})};

    states.Add<FsmEnemyDropBase>(kNames.Drop);
    states.Add<FsmEnemyPatrolIdleBase>(kNames.PatrolIdle, {.Fidgets = true});
    states.Add<FsmEnemyPatrolIdleActionBase>(kNames.PatrolIdleAction);
    states.Add<FsmEnemyPatrolWalkBase>(kNames.PatrolWalk);
    states.Add<FsmEnemyBattleIdleBase>(kNames.BattleIdle);
    states.Add<FsmEnemyTrackRunBase>(kNames.TrackRun);
    // Below one clip it plays "Attack_0".
    states.Add<FsmEnemyAttackBase>(kNames.BattleAttackBase,
                                   {.Animation = "Attack_{0}",
                                    .RandomClips = std::max(BaseAttackCount, 1),
                                    .Events = {step,
                                               kAddAttackIndex,
                                               kResetAttackID,
                                               {"Cut_0Sound", Act::Sound("Zombie/Cut_0.mp3", 0.1f)},
                                               {"Cut_1Sound", Act::Sound("Zombie/Cut_1.mp3", 0.1f)},
                                               {"ClawSound", Act::Sound("Zombie/Claw.mp3", 0)},
                                               {"BiteSound", Act::Sound("Zombie/Bite.mp3", 0)}}});
    states.Add<FsmEnemyOnHitBase>(kNames.OnHit);
    states.Add<FsmEnemyVertigoBase>(kNames.Vertigo);
    states.Add<FsmEnemyDeadBase>(kNames.Dead, {.HideCDTime = 1});
  }

  // Every showing draws a skin anew. The smears stay those of the kind, whatever it wore before.
  void WearRandomSkin() {
    // Built from the saved name, not the current one, which may already be "Zombie_3" from an
    // earlier showing.
    EffectNameHead = m_templateObjectName + "_Effect";
    const auto* data = dynamic_cast<const KindData*>(&Data());
    // Data of another type leaves the skin and the clip count as they were; only the effect name
    // has been set.
    if (!data) return;
    // Kind A passes 0 and 5 and gets a skin from 0 to 4; kind B passes 5 and 10 and gets 5 to 9.
    const int skin = Random::Range(data->SkinMinRandomIndex, data->SkinMaxRandomIndex);
    AnimationController->SetObjectName(fmt::format("Zombie_{}", skin));
    BaseAttackCount = data->BaseAttackCount;
  }

  std::string m_templateObjectName;
};

// ZombieEntity takes this table by reference as a template argument, so it must have static
// storage and cannot become a local variable.
constexpr ZombieStateNames kZombieA{
    "FsmZombieADrop",       "FsmZombieAPatrolIdle", "FsmZombieAPatrolIdleAction", "FsmZombieAPatrolWalk",
    "FsmZombieABattleIdle", "FsmZombieATrackRun",   "FsmZombieABattleAttackBase", "FsmZombieAOnHit",
    "FsmZombieAVertigo",    "FsmZombieADead"};
constexpr ZombieStateNames kZombieB{
    "FsmZombieBDrop",       "FsmZombieBPatrolIdle", "FsmZombieBPatrolIdleAction", "FsmZombieBPatrolWalk",
    "FsmZombieBBattleIdle", "FsmZombieBTrackRun",   "FsmZombieBBattleAttackBase", "FsmZombieBOnHit",
    "FsmZombieBVertigo",    "FsmZombieBDead"};

class ZombieEntityA : public ZombieEntity<ZombieEntityAData, kZombieA> {};
class ZombieEntityB : public ZombieEntity<ZombieEntityBData, kZombieB> {};

}  // namespace

// Each entity must be paired with the data type it was instantiated with, or the cast in
// WearRandomSkin fails and no skin is drawn.
void RegisterZombies() {
  AddEnemyKind<ZombieEntityA, ZombieEntityAData>(30001, "ShowZombieAEntity");
  AddEnemyKind<ZombieEntityB, ZombieEntityBData>(30002, "ShowZombieBEntity");
}

}  // namespace qv
