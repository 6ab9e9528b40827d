// The giant mosquito flies through platforms and bodies, but stops at the rock like everyone. It hovers where it was
// put until the hero comes near, closes in by way of a point above or below him, stings, or dashes straight at him
// along a warning line, and flies home when he is gone.
#include "game/enemies/roster2/check_player_fly_attack_point.h"
#include "game/enemies/roster2/roster2.h"
#include "game/enemies/standard/standard_enemy.h"
#include "game/items/effects/warning_items.h"

namespace qv {
namespace {

// A point counts as reached this near.
constexpr float kArrivalDistance = 0.3f;
// How quickly its course follows a new heading, and the dash dies away, per second.
constexpr float kMoveDamp = 3;
constexpr float kStopDamp = 20;
// The dash is this many times its battle move speed: 35 units a second at the usual 175.
constexpr float kDashFactor = 10;
constexpr float kLineSeconds = 0.6f;
constexpr float kLineLength = 10;

void Buzz(FsmEnemyLogicBase& state, std::string_view file) {
  state.AttackSoundID = Act::PlaySoundAt(state.Enemy(), file);
}

// Turns it the way it flies; a course straight up or down leaves it as it was.
void FlyAt(FsmEnemyLogicBase& state, Vec2 velocity) {
  state.SetVelocity(velocity);
  state.Enemy().SetBodyDirection(velocity.x);
}

// The local velocity that heads for a point at the given speed.
Vec2 Heading(const EnemyBaseEntity& body, Vec2 point, float speed, float step) {
  return body.ConverWorldDirectionToLocalDirection(Normalized(point - body.Position())) * speed * step;
}

bool IsInSight(const EnemyBaseEntity& body, const ObjectBaseEntity& hero) {
  return Distance(hero.Position(), body.Position()) <= body.Data().EnemyVisibleDistance;
}

// Whether the rock stops it short of the point, so that it can come no nearer along its course.
bool IsBlockedShortOf(const EnemyBaseEntity& body, Vec2 point) {
  return body.GroundAhead(Normalized(point - body.Position()), kArrivalDistance).has_value();
}

bool IsLevelWith(const EnemyBaseEntity& body, Vec2 point, const ObjectBaseEntity& hero) {
  return CharacterProbes::CheckHeight(point, hero.Position(), body.Data().HeightDistance);
}

class FsmGiantMosquitoPatrolIdle : public FsmEnemyPatrolIdleBase {
 public:
  using FsmEnemyPatrolIdleBase::FsmEnemyPatrolIdleBase;

 private:
  // It waits for the hero, however long that takes, but only once the camera has found it.
  void OnFixedUpdate(float step) override {
    if (!Enemy().MainCameraVisable) return;
    StandStill();
    const ObjectBaseEntity* hero = Target();
    if (!hero || !IsInSight(Enemy(), *hero)) return;
    EnterBattleIdle(false);
    Act::PlaySoundAt(Enemy(), "GiantMosquito/Battle.mp3");
  }
};

class FsmGiantMosquitoPatrolGoBack : public FsmEnemyPatrolRunBase {
 public:
  FsmGiantMosquitoPatrolGoBack(EnemyBaseEntity& enemy, Options options)
      : FsmEnemyPatrolRunBase(enemy, std::move(options)), m_cachedIdlePoint(enemy.Data().Position) {}

 private:
  void OnFixedUpdate(float step) override {
    // A hero that it senses but cannot see yet leaves it coasting.
    if (const ObjectBaseEntity* hero = Target()) {
      if (IsInSight(Enemy(), *hero)) EnterBattleIdle(false);
      return;
    }
    if (Distance(Enemy().Position(), m_cachedIdlePoint) < kArrivalDistance) {
      Enemy().Object().SetPosition(m_cachedIdlePoint);
      return EnterPatrolIdle();
    }
    // A wall on the way home: it hovers where it is.
    if (IsBlockedShortOf(Enemy(), m_cachedIdlePoint)) return EnterPatrolIdle();
    FlyAt(*this, Heading(Enemy(), m_cachedIdlePoint, Enemy().Data().RunSpeed, step));
  }

  Vec2 m_cachedIdlePoint;
};

// It hovers between its attacks, facing the hero, and attacks from above or below as well.
class FsmGiantMosquitoBattleIdle : public FsmEnemyBattleIdleBase {
 public:
  FsmGiantMosquitoBattleIdle(EnemyBaseEntity& enemy, Options options)
      : FsmEnemyBattleIdleBase(enemy, {.Animation = "BattleIdle", .Entry = EntryVelocity::StandStill}) {}

 protected:
  bool CanFight(const ObjectBaseEntity* hero) const override {
    return Enemy().AttackableTarget(hero, /*ignoreHorizontal=*/true);
  }

  bool TryAttack(ObjectBaseEntity& hero, const TargetSurvey& survey) override {
    FaceTarget();
    FsmEnemyLogicBase* attack = Enemy().GetFsmBattleAttack(survey, hero.Position());
    if (attack) Enemy().States.ChangeFsm(*attack);
    return attack != nullptr;
  }

  bool TryChase(ObjectBaseEntity& hero, const TargetSurvey& survey) override {
    const bool isNear = survey.Distance < Enemy().Data().TrackEnableDistance;
    if (isNear && IsLevelWith(Enemy(), Enemy().Position(), hero)) return false;
    Enemy().States.SetFsm<TrackMove>();
    return true;
  }

  // It stays while it senses a hero that it cannot fight.
  void WaitForTarget(float step) override {
    if (!Target()) FsmEnemyBattleIdleBase::WaitForTarget(step);
  }

  void GiveUp() override { Enemy().States.SetFsm<FsmGiantMosquitoPatrolGoBack>(); }
};

class FsmGiantMosquitoTrackRun : public FsmEnemyTrackRunBase {
 public:
  FsmGiantMosquitoTrackRun(EnemyBaseEntity& enemy, Options options)
      : FsmEnemyTrackRunBase(enemy, std::move(options)),
        m_CheckFlyAttackPoint(enemy.Object().At("CheckPlayerFlyAttackPoint").Get<CheckPlayerFlyAttackPoint>()) {}

 private:
  void OnEnter() override {
    HorizontalValue = 0;
    PlayAnimation(true);
    ExcuteAttackPoint();
  }

  void OnFixedUpdate(float step) override {
    ObjectBaseEntity* hero = Target();
    if (!hero) return Enemy().States.SetFsm<FsmGiantMosquitoPatrolGoBack>();

    HorizontalValue = Enemy().GetTargetHorizontalDirection(hero->Position());
    Enemy().SetBodyDirection(HorizontalValue);
    const TargetSurvey survey = Enemy().Survey(*hero);
    if (Enemy().GetFsmBattleAttack(survey, hero->Position())) return EnterBattleIdle(false);
    const bool isNear = survey.Distance < Enemy().Data().TrackStopDistance;
    if (isNear && IsLevelWith(Enemy(), Enemy().Position(), *hero)) return EnterBattleIdle(false);
    Steer(*hero, step);
  }

  void Steer(const ObjectBaseEntity& hero, float step) {
    EnemyBaseEntity& body = Enemy();
    if (!m_attackPoint) {
      // The spot in front of the hero where a chase on foot would stop.
      const Vec2 stop =
          hero.Position() - Normalized(body.EnemyHorizontalDirection(hero)) * body.Data().TrackStopDistance;
      return SetVelocity(Heading(body, stop, body.Data().RunSpeed, step));
    }

    const Vec2 target = m_transitPoint.value_or(*m_attackPoint);
    const Vec2 wanted = Heading(body, target, body.Data().RunSpeed, step);
    const Vec2 velocity = body.MoveVelocity + (wanted - body.MoveVelocity) * Clamp01(step * kMoveDamp);
    FlyAt(*this, velocity);
    // A point in or behind the rock counts as reached where the rock stops it.
    if (Distance(body.Position(), target) >= kArrivalDistance && !IsBlockedShortOf(body, target)) return;

    // The hero may have climbed or dropped since the search: a point at the wrong height is sought again.
    const bool isLevel = IsLevelWith(body, *m_attackPoint, hero);
    if (m_transitPoint) {
      m_transitPoint.reset();
      if (!isLevel) ExcuteAttackPoint();
    } else if (isLevel) {
      m_attackPoint.reset();
      StandStill();
    } else {
      ExcuteAttackPoint();
    }
  }

  void ExcuteAttackPoint() {
    const ObjectBaseEntity* hero = Target();
    const auto points =
        hero ? m_CheckFlyAttackPoint.TryGetFlyAttackPoint(Enemy().Position(), hero->Position()) : std::nullopt;
    m_transitPoint = points ? std::optional(points->Transit) : std::nullopt;
    m_attackPoint = points ? std::optional(points->Attack) : std::nullopt;
  }

  CheckPlayerFlyAttackPoint& m_CheckFlyAttackPoint;
  std::optional<Vec2> m_transitPoint;
  std::optional<Vec2> m_attackPoint;
};

// A straight dash along the line it shows, with the heading fixed as the line appears.
class FsmGiantMosquitoBattleAttackBaseFar : public FsmEnemyAttackBase {
 public:
  using FsmEnemyAttackBase::FsmEnemyAttackBase;

 private:
  void OnEnter() override {
    FsmEnemyAttackBase::OnEnter();
    Enemy().EnabledShell(false);
    m_startMove = false;
    const ObjectBaseEntity* hero = Target();
    m_enemyDirection = hero ? std::optional(hero->Position() - Enemy().Position()) : std::nullopt;
    if (!m_enemyDirection) return;

    const Vec2 start = Enemy().Position();
    if (auto* line = MyGameEntry::MyItemObjectPool->CreateAttackDirectionLineItem(Enemy().FacingPose())) {
      line->SetData(kLineSeconds, start, start + Normalized(*m_enemyDirection) * kLineLength);
    }
    Buzz(*this, "GiantMosquito/AttackTip.mp3");
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmEnemyAttackBase::OnAnimationEventCallBack(key, value);
    if (key == "StartMove") m_startMove = true;
    if (key == "EndMove") m_startMove = false;
    if (key == "FastMove_Sound") Buzz(*this, "GiantMosquito/FastMove.mp3");
  }

  // Off camera its clip calls nothing back, so the "EndMove" that ends the dash would never come: it breaks off there
  // instead.
  bool IsOver() const override {
    return !m_enemyDirection || IsAnimationEnd() || (m_startMove && !Enemy().MainCameraVisable);
  }

  void Move(float step) override {
    EnemyBaseEntity& body = Enemy();
    if (!m_startMove) return SetVelocity(body.MoveVelocity - body.MoveVelocity * Clamp01(step * kStopDamp));
    const Vec2 way = body.ConverWorldDirectionToLocalDirection(Normalized(*m_enemyDirection));
    SetVelocity(way * step * body.Data().BattleMoveSpeed * kDashFactor);
  }

  void OnLeave(const FsmData& next) override {
    FsmEnemyAttackBase::OnLeave(next);
    Enemy().EnabledShell(true);
  }

  std::optional<Vec2> m_enemyDirection;
  bool m_startMove = false;
};

struct GiantMosquitoEntityData : EnemyBaseEntityData {};

class GiantMosquitoEntity : public StandardEnemy {
 public:
  bool Flies() const override { return true; }

  // It needs no sight of the attacker.
  bool RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) override {
    if (IsUnhurtable()) return false;
    if (BattleProperty == BattlePropertyType::Idle) return true;
    return property == AttackPropertyType::IgnoreDodgeAttack ||
           property == AttackPropertyType::IgnoreVisableWithDodgeAttack;
  }

 private:
  void AddStates(EnemyStates& states) override {
    const EntryVelocity hovers = EntryVelocity::StandStill;
    states.Add<FsmGiantMosquitoPatrolIdle>("FsmGiantMosquitoPatrolIdle");
    states.Add<FsmGiantMosquitoPatrolGoBack>("FsmGiantMosquitoPatrolGoBack");
    states.Add<FsmGiantMosquitoBattleIdle>("FsmGiantMosquitoBattleIdle");
    states.Add<FsmGiantMosquitoTrackRun>("FsmGiantMosquitoTrackRun");
    states.Add<FsmEnemyAttackBase>(
        "FsmGiantMosquitoBattleAttackBaseNear",
        {.Animation = "AttackBaseNear",
         .Entry = hovers,
         .AttackProperty = AttackPropertyType::IgnoreVisableAttack,
         .AtEntry = {[](FsmEnemyLogicBase& state, float) { Buzz(state, "GiantMosquito/AttackTip.mp3"); }}});
    states.Add<FsmGiantMosquitoBattleAttackBaseFar>(
        "FsmGiantMosquitoBattleAttackBaseFar",
        {.Animation = "AttackBaseFar", .Entry = hovers, .AttackProperty = AttackPropertyType::IgnoreVisableAttack});
    states.Add<FsmEnemyOnHitBase>("FsmGiantMosquitoOnHit", {.Entry = hovers});
    states.Add<FsmEnemyVertigoBase>("FsmGiantMosquitoVertigo", {.Entry = hovers});
    states.Add<FsmEnemyDeadBase>("FsmGiantMosquitoDead");
  }
};

}  // namespace

void RegisterGiantMosquito() {
  AddEnemyKind<GiantMosquitoEntity, GiantMosquitoEntityData>(20012, "ShowGiantMosquitoEntity");
  ComponentTypes::Add<CheckPlayerFlyAttackPoint>("CheckPlayerFlyAttackPoint");
}

}  // namespace qv
