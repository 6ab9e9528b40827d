#include "game/companions/partner/snow_man_states.h"

#include "game/combat/battle_component.h"
#include "game/companions/partner/partner_component.h"
#include "game/hero/entity/hero_base_entity.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/services/world_gravity.h"
#include "game/tables/rows/character_rows.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr float kLeapSpeed = 40;    // units a second
constexpr float kLeapLift = 4;      // units at a curve value of 1
constexpr float kFlashWait = 0.2f;  // seconds to stand after a blink
constexpr float kClimbGroundDepth = 4;
// A place beside the hero nearer than this is where he already stands.
constexpr float kSettled = 0.1f;

// Leaps to the point; one who `fights` goes on with his fight where he lands.
void Leap(PartnerBaseEntity& partner, Vec2 point, bool fights) {
  auto leap = std::make_shared<FsmSnowManFollowJumpData>();
  leap->StartPosition = partner.Position();
  leap->EndPosition = point;
  leap->Curve = MyGameEntry::MyGameSceneSetting->GetCurve("SnowManFollowJump");
  leap->Fights = fights;
  partner.SetOperateAndFsm<FsmSnowManFollowJump>(leap);
}

// Leaps when the hero is near enough, else blinks; either to the place beside him.
void CatchUp(PartnerBaseEntity& partner, Vec2 followPoint) {
  if (partner.GetMasterDistance() < partner.Data().FlashDistance) return Leap(partner, followPoint, false);
  auto flash = std::make_shared<FsmSnowManFollowFlashData>();
  flash->StartPosition = partner.Position();
  flash->EndPosition = followPoint;
  partner.SetOperateAndFsm<FsmSnowManFollowFlash>(flash);
}

// Only the hero swims: one whose feet are in water leaps out onto the nearer bank.
bool LeaveWater(PartnerBaseEntity& partner) {
  if (!partner.FeetInWater()) return false;
  const std::optional<Vec2> bank = partner.WaterBank();
  if (!bank) return false;
  CatchUp(partner, *bank);
  return true;
}

// Whether that body stands on his way along the floor to the place.
bool StandsBetween(const PartnerBaseEntity& partner, Vec2 place, const ObjectBaseEntity& body) {
  const Vec2 across = WorldGravity::Across();
  const float to = Dot(place - partner.Position(), across);
  const float at = Dot(body.Position() - partner.Position(), across);
  return at * to > 0 && std::abs(at) < std::abs(to);
}

}  // namespace

// The figure for hire

void FsmSnowManAwaitOrders::OnEnter() { EnterStanding(); }

void FsmSnowManAwaitOrders::OnFixedUpdate(float step) {
  if (!PressToGround()) return SwitchTo<FsmSnowManDrop>();
  StandStill();
}

void FsmSnowManDrop::OnEnter() {
  SetVelocity({0, FixedDeltaTime * Data().GravityPower});
  PlayAnimation(true);
}

void FsmSnowManDrop::OnFixedUpdate(float step) {
  PartnerBaseEntity& self = Partner();
  if (self.OnAllGround()) {
    if (Data().NPC) return SwitchTo<FsmSnowManAwaitOrders>();
    return SwitchTo<FsmSnowManIdle>();
  }
  Fall();
  HeroBaseEntity* master = Master();
  if (!master || Data().NPC || !HasReached(Data().SelfDropWaitMasterTime) || !master->OnAllGround()) return;
  const Vec2 followPoint = master->GetFollowPoint(self.Object());
  if (Distance(followPoint, self.Position()) > Data().MinJumpDistance) CatchUp(self, followPoint);
}

// Following

void FsmSnowManIdle::OnEnter() { EnterStanding(); }

void FsmSnowManIdle::OnFixedUpdate(float step) {
  if (!PressToGround()) return SwitchTo<FsmSnowManDrop>();
  if (LeaveWater(Partner())) return;
  StandStill();
  HeroBaseEntity* master = Master();
  if (!master) return;
  if (MakeRoom(*master)) return;
  PlayLooped(AnimationName);
  const bool far = MasterDistance() >= Data().EnableFollowDistanceThreshold;
  if (far && HorizontalDistanceTo(master->Position()) >= Data().EnableHorizontalFolowMinDistance) {
    FaceTowards(master->Position());
  }
  if (far) return SwitchTo<FsmSnowManFollowRun>();
  TryBattle<FsmSnowManBattleIdle>();
}

// A hero who stops on him, or a villager who comes to stand where he is, he walks out from under, or leaps out where
// the floor ends; a wall or a door that comes between him and the hero he leaps over or through.
bool FsmSnowManIdle::MakeRoom(HeroBaseEntity& master) {
  PartnerBaseEntity& self = Partner();
  if (!master.OnAllGround()) return false;
  const bool walledOff = self.IsWalledOffFrom(master);
  if (!walledOff && self.HasRoomAt(self.Position())) return false;
  const Vec2 followPoint = master.GetFollowPoint(self.Object());
  if (walledOff && Distance(followPoint, self.Position()) <= Data().MinJumpDistance) return false;
  if (HorizontalDistanceTo(followPoint) < kSettled) return false;
  if (!walledOff) {
    FaceTowards(followPoint);
    if (GroundAhead()) {
      RunStep(false);
      PlayLooped("Run");
      return true;
    }
  }
  CatchUp(self, followPoint);
  return true;
}

void FsmSnowManFollowRun::OnEnter() {
  RunStep(false);
  PlayAnimation("Run", true);
}

void FsmSnowManFollowRun::OnFixedUpdate(float step) {
  if (!PressToGround()) return SwitchTo<FsmSnowManDrop>();
  if (LeaveWater(Partner())) return;
  HeroBaseEntity* master = Master();
  if (!master) return SwitchTo<FsmSnowManIdle>();
  PartnerBaseEntity& self = Partner();
  const PartnerBaseEntityData& data = Data();
  FaceTowards(master->Position());
  const float distance = MasterDistance();
  const float across = HorizontalDistanceTo(master->Position());
  if (distance < data.StopFollowMasterDistance) return SwitchTo<FsmSnowManIdle>();

  if (distance <= data.FollowRunDistance && self.IsForwardHorizontalDirection(master->Object()) && GroundAhead() &&
      across >= data.EnableHorizontalFolowMinDistance) {
    return RunStep();
  }

  // However near he is, a wall or a door between them is leapt.
  const bool heroStands = master->OnAllGround();
  if (heroStands && (distance >= data.EnableJumpMinDistance || self.IsWalledOffFrom(*master))) {
    const Vec2 followPoint = master->GetFollowPoint(self.Object());
    if (Distance(followPoint, self.Position()) > data.MinJumpDistance) {
      return CatchUp(self, followPoint);
    }
  }

  m_point0.reset();
  const bool climbs = master->CurrentStatus == ObjectMotionStatusType::SpeelHorizontal;
  if (!heroStands && distance >= data.FollowRunDistance && climbs) {
    m_point0 = master->CheckTopGroundSpace();
    const bool groundBelowHero = master->CheckDownGround(kClimbGroundDepth);
    if (m_point0 || groundBelowHero) {
      const bool heroNotAbove = Dot(master->Position() - self.Position(), WorldGravity::Down()) >= 0;
      const Vec2 target = m_point0 && (heroNotAbove || !groundBelowHero) ? *m_point0 : master->Position();
      auto flash = std::make_shared<FsmSnowManFollowFlashData>();
      flash->StartPosition = self.Position();
      flash->EndPosition = target;
      SwitchTo<FsmSnowManFollowFlash>(flash);
      // The blink has happened; an enemy in reach may still call it into battle at once.
      TryBattle<FsmSnowManBattleIdle>();
      return;
    }
  }

  const bool moving = self.MoveVelocity.x != 0;
  const float threshold = moving ? data.StopFollowMasterDistance : data.EnableHorizontalFolowMinDistance;
  if (!heroStands && GroundAhead() && across >= threshold) {
    RunStep();
  } else {
    StandStill();
    PlayLooped("Idle");
    // Standing, he makes room for whoever stands on him.
    if (!self.HasRoomAt(self.Position())) return SwitchTo<FsmSnowManIdle>();
  }
  TryBattle<FsmSnowManBattleIdle>();
}

void FsmSnowManFollowJump::OnEnter() {
  PartnerBaseEntity& self = Partner();
  Data = EntryData<FsmSnowManFollowJumpData>();
  Time = Distance(Data.StartPosition, Data.EndPosition) / kLeapSpeed;
  CurrentTime.Reset();
  Percent = 0;
  StandStill();
  PlayAnimation(true);
  self.EnabledMainColliderCollision(false);
  if (TrailLine.IsSameUse()) TrailLine->Hide();
  TrailLine = self.AttachItem(MyGameEntry::MyItemObjectPool->CreateTrailLineItem());
  if (TrailLine) {
    TrailLine->SetData(StartTrailColor, EndTrailColor, 0.5f, 0.3f);
    TrailLine->DOnUnspawnCallBack = {this, &FsmSnowManFollowJump::OnUnSpawnTrail};
  }
  self.Body->SortingLayer = "ForeGround";
  PlaySound("Jump");
}

void FsmSnowManFollowJump::OnFixedUpdate(float step) {
  PartnerBaseEntity& self = Partner();
  if (Percent >= 1) {
    AppressGround(0.5f);
    if (Data.Fights) return SwitchTo<FsmSnowManBattleIdle>();
    return SwitchTo<FsmSnowManIdle>();
  }
  StandStill();
  CurrentTime.Tick();
  // A leap that goes nowhere is over at once.
  Percent = CurrentTime.HasReached(Time) ? 1 : CurrentTime.Seconds() / Time;
  Value = Data.Curve ? Data.Curve->Evaluate(Percent) : 0;
  OffsetDirection = -WorldGravity::Down() * Value * kLeapLift;
  self.Object().SetPosition(Lerp(Data.StartPosition, Data.EndPosition, Clamp01(Percent)) + OffsetDirection);
}

void FsmSnowManFollowJump::OnLeave(const FsmData& next) {
  PartnerBaseEntity& self = Partner();
  self.EnabledMainColliderCollision(true);
  if (TrailLine.IsSameUse()) TrailLine->DelayHide(0.2f);
  TrailLine = nullptr;
  self.Body->SortingLayer = "Default";
}

void FsmSnowManFollowJump::OnUnSpawnTrail(ItemBase& trail) {
  Partner().OnUnspawnItemCallBack(trail);
  if (TrailLine == &trail) TrailLine = nullptr;
}

void FsmSnowManFollowFlash::OnEnter() {
  PartnerBaseEntity& self = Partner();
  const auto data = EntryData<FsmSnowManFollowFlashData>();
  WaitCDTime.Start(kFlashWait);
  StandStill();
  PlayAnimation(true);
  self.Object().SetPosition(data.EndPosition);
  PlaySound("Flash");
  ShowEffect(&ItemObjectPoolComponent::CreateFlashItem,
             {self.Position() - self.Up() * (self.Height() / 2), self.Object().Rotation()}, 1.f);
}

void FsmSnowManFollowFlash::OnFixedUpdate(float step) {
  PressToGround();
  StandStill();
  if (WaitCDTime.Tick()) SwitchTo<FsmSnowManIdle>();
}

// Fighting

void FsmSnowManBattleIdle::OnEnter() { EnterStanding(); }

void FsmSnowManBattleIdle::OnFixedUpdate(float step) {
  PartnerBaseEntity& self = Partner();
  if (!PressToGround()) return SwitchTo<FsmSnowManDrop>();
  if (LeaveWater(self)) return;
  StandStill();
  if (MasterDistance() >= Data().BattleStatusMaxMasterDistance) return SwitchTo<FsmSnowManFollowRun>();
  ObjectBaseEntity* enemy = self.CurrentEnemy();
  if (!enemy || !MayFight()) return SwitchTo<FsmSnowManIdle>();
  EnemyHorizontalDirection = WorldGravity::HorizontalPart(enemy->Position() - self.Position());
  FaceTowards(enemy->Position());
  const float reach = Length(EnemyHorizontalDirection);
  const bool reachable =
      self.IsVisibleTargetToSelf(enemy->Object()) && self.IsForwardHorizontalDirection(enemy->Object()) &&
      self.CheckTargetDirectionGround(self.Position(), EnemyHorizontalDirection, enemy->Object(), reach);
  if (!reachable) {
    self.StandBefore(*enemy, step);
    return SwitchTo<FsmSnowManIdle>();
  }
  // He punches from where he stands only clear of the hero; else he goes to a place beside them both.
  if (reach <= Data().MinAttackDistance && self.HasRoomAt(self.Position())) return SwitchTo<FsmSnowManBattleAttack>();
  SwitchTo<FsmSnowManBattleTrackRun>();
}

void FsmSnowManBattleTrackRun::OnEnter() { EnterStanding(); }

void FsmSnowManBattleTrackRun::OnFixedUpdate(float step) {
  PartnerBaseEntity& self = Partner();
  if (!PressToGround()) return SwitchTo<FsmSnowManDrop>();
  if (LeaveWater(self)) return;
  ObjectBaseEntity* enemy = self.CurrentEnemy();
  if (!enemy) return SwitchTo<FsmSnowManIdle>();
  FaceTowards(enemy->Position());
  EnemyHorizontalDirection = WorldGravity::HorizontalPart(enemy->Position() - self.Position());
  if (MasterDistance() > Data().ExitBattleDistanceThreshold || !self.IsVisibleTargetToSelf(enemy->Object())) {
    return SwitchTo<FsmSnowManIdle>();
  }
  if (!self.IsForwardHorizontalDirection(enemy->Object())) return SwitchTo<FsmSnowManIdle>();
  const bool clear = self.HasRoomAt(self.Position());
  if (Length(EnemyHorizontalDirection) <= Data().MinAttackDistance && clear) return SwitchTo<FsmSnowManBattleIdle>();
  // He runs to a place to punch a level foe from where nobody stands on the way, and leaps there over the hero or
  // the foe.
  HeroBaseEntity* master = Master();
  const std::optional<Vec2> place = master && self.IsHorizontalDirection(enemy->Object())
                                        ? self.GetPlaceToStrike(*enemy, *master, Data().MinAttackDistance)
                                        : std::nullopt;
  if (place) {
    if (!StandsBetween(self, *place, *master) && !StandsBetween(self, *place, *enemy)) {
      FaceTowards(*place);
      if (GroundAhead()) return RunStep();
    }
    if (Distance(*place, self.Position()) > Data().MinJumpDistance) return Leap(self, *place, true);
  }
  // Idle steps out of the hero.
  if (!clear) return SwitchTo<FsmSnowManIdle>();
  // Where the floor ends short of it, he stands, and gives it up after a while.
  FaceTowards(enemy->Position());
  PlayLooped("Idle");
  StandStill();
  self.StandBefore(*enemy, step);
}

void FsmSnowManBattleAttack::OnEnter() {
  FsmPartnerBattleAttackBase::OnEnter();
  AttackID = MyGameEntry::MyBattle->AttackID();
  m_attackIndex = 0;
  LoadPunch();
  StandStill();
  PlayAnimation(false);
}

void FsmSnowManBattleAttack::LoadPunch() {
  const DRPartnerBaseAttack* row = MyGameEntry::MyPartner->GetPartnerBaseAttackDR(PartnerType::SnowMan);
  if (!row || row->SeriesPunchProperty.empty()) return;
  const int last = static_cast<int>(row->SeriesPunchProperty.size()) - 1;
  FsmPartnerBattleAttackBase::LoadPunch(row->SeriesPunchProperty[std::min(m_attackIndex, last)]);
}

void FsmSnowManBattleAttack::OnAnimationEventCallBack(std::string_view key, float value) {
  if (key == "ResetAttackID") {
    AttackID = MyGameEntry::MyBattle->AttackID();
    const DRPartnerBaseAttack* row = MyGameEntry::MyPartner->GetPartnerBaseAttackDR(PartnerType::SnowMan);
    const int last = row ? static_cast<int>(row->SeriesPunchProperty.size()) - 1 : 0;
    m_attackIndex = std::min(m_attackIndex + 1, std::max(last, 0));
    LoadPunch();
  } else if (key == "Attack_0_Sound") {
    AttackSoundID = PlaySound("Attack_0");
  } else if (key == "Attack_1_Sound") {
    AttackSoundID = PlaySound("Attack_1");
  }
}

void FsmSnowManBattleAttack::OnFixedUpdate(float step) {
  if (!PressToGround()) return SwitchTo<FsmSnowManDrop>();
  PartnerBaseEntity& self = Partner();
  self.MoveOn();
  StandStill();
  if (IsAnimationEnd() && MayFight()) return SwitchTo<FsmSnowManBattleIdle>();
  // A hero who comes to stand on him cuts the series short, and he punches on from beside him.
  if (MayFight() && !self.HasRoomAt(self.Position())) return SwitchTo<FsmSnowManBattleIdle>();
  if (!MayFight()) SwitchTo<FsmSnowManIdle>();
}

}  // namespace qv
