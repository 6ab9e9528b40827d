// The fire bird and the ice bird: hazards that cross the screen in a straight line, and burn or freeze what they touch.
#include "game/enemies/roster1/roster1.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/services/camera/camera_component.h"

namespace qv {
namespace {

// How often a bird looks whether it has left the view behind it.
constexpr int kStepsPerLook = 6;
constexpr float kCrySeconds = 5;

// A bird's only state. Its flight is one attack, taken on entry: it burns whom it passes through once, however
// long its body and his stay in touch.
class FlyState : public FsmEnemyAttackBase {
 public:
  struct Options {
    DamageBuffType Buff;
    std::string_view Cry;
    EventTable Events;
  };

  FlyState(EnemyBaseEntity& bird, Options options)
      : FsmEnemyAttackBase(bird, {.Animation = "Fly",
                                  .LoopSeconds = kUnlimited,
                                  .Entry = EntryVelocity::StandStill,
                                  .Buff = options.Buff,
                                  .Events = std::move(options.Events)}),
        m_cry(options.Cry) {}

 private:
  void OnEnter() override {
    FsmEnemyAttackBase::OnEnter();
    const ObjectBaseEntity* hero = MyGameEntry::MyHero->Hero;
    m_flyDirection = hero ? Enemy().GetTargetHorizontalDirection(hero->Position()) : 1;
    Enemy().SetBodyDirection(m_flyDirection);
    m_index = 0;
    StartOrStopLoopSound(true);
  }

  void Move(float step) override {
    if (++m_index == kStepsPerLook) {
      m_index = 0;
      if (HasPassedOutOfView()) return Enemy().HideSelf();
    }
    SetVelocity({m_flyDirection * Enemy().Data().RunSpeed * step, 0});
  }

  void OnLeave(const FsmData& next) override {
    FsmEnemyAttackBase::OnLeave(next);
    StartOrStopLoopSound(false);
  }

  bool HasPassedOutOfView() const {
    return !Enemy().MainCameraVisable && !Enemy().IsForwardDirction(MyGameEntry::MyCamera->HolderPosition());
  }

  void StartOrStopLoopSound(bool value) { m_corLoopSound.StartOrStop(Enemy(), value, ExcuteLoopSound()); }

  Routine ExcuteLoopSound() {
    while (true) {
      AttackSoundID = Act::PlaySoundAt(Enemy(), m_cry);
      co_await Seconds(kCrySeconds);
    }
  }

  std::string_view m_cry;
  float m_flyDirection = 0;
  int m_index = 0;
  RoutineSlot m_corLoopSound;
};

class Bird : public SightOnlyEnemy {
  bool Flies() const override { return true; }
  // It crosses the whole screen, walls and all, from a marker out of sight to the far side, and is gone: it never stops
  // where a blow could not reach it.
  bool StaysOutOfGround() const override { return false; }
};

struct FengHuangFireEntityData : EnemyBaseEntityData {};

class FengHuangFireEntity : public Bird {
  void AddStates(EnemyStates& states) override {
    states.Add<FlyState>("FsmFengHuangFireBattleAttackBaseFly",
                         {.Buff = DamageBuffType::Fire, .Cry = "FengHuangFire/Cry.mp3"});
  }
};

struct FengHuangIceEntityData : EnemyBaseEntityData {};

class FengHuangIceEntity : public Bird {
  void AddStates(EnemyStates& states) override {
    states.Add<FlyState>("FsmFengHuangIceBattleAttackBaseFly",
                         {.Buff = DamageBuffType::Ice,
                          .Cry = "FengHuangIce/Cry.mp3",
                          .Events = {{"AttackBaseNearSound", Act::Sound("Death/AttackBaseNear.mp3")}}});
  }
};

}  // namespace

void RegisterFengHuang() {
  AddEnemyKind<FengHuangFireEntity, FengHuangFireEntityData>(20029, "ShowFengHuangFireEntity");
  AddEnemyKind<FengHuangIceEntity, FengHuangIceEntityData>(20030, "ShowFengHuangIceEntity");
}

}  // namespace qv
