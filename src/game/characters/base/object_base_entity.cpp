// A character's life cycle, its step and its combat values.
#include "game/characters/base/object_base_entity.h"

#include <algorithm>

#include "framework/base/base_component.h"
#include "game/events/combat_events.h"
#include "game/events/ui_events.h"
#include "game/services/entities/entity_extension.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// How far short of the ground a body that passes through it is stopped: where a solid one rests.
constexpr float kGroundSkin = 0.005f;

bool IsCameraArea(const Collider& collider) { return collider.Object().Tag == "MainCamera"; }

}  // namespace

void ObjectBaseEntity::OnShow(const UserData& userData) {
  CharacterBody::OnShow(userData);
  SetDefaultBodyMat();
  WatchAttackers();
  m_subscriptions.Add<RequestUpdateLightShadowEffectEventArgs>(this, [this] { UpdateBodyPointLight(); });
  MyGameEntry::Base->AddFixedUpdateEndEvent({this, &ObjectBaseEntity::OnFixedUpdateEndEvent});
  ResetData();
  Fire(ShowObjectBaseEntitySuccessEventArgs{.Target = this}, this);
  ResetBodyDepth();
  AnimationController->AnimationWillStartUpdateEventCallBack.Add(this, &ObjectBaseEntity::ClearEffectSprites);
}

void ObjectBaseEntity::OnHide(bool isShutdown, const UserData& userData) {
  if (isShutdown) return;
  Object().SetParent(OriginParent);
  UnspawnAllItem();
  ResetItemsParent();
  CharacterBody::OnHide(isShutdown, userData);
  MyGameEntry::Base->RemoveFixedUpdateEndEvent({this, &ObjectBaseEntity::OnFixedUpdateEndEvent});
  AnimationController->StopPlay();
  AnimationController->ForgetCallBacksOf(*this);
  ClearEffectSprites();
  ResetData();
  ClearBuffData();
  // Its next showing may be anywhere, and no exit notice reaches a hidden object.
  MainCameraVisable = false;
  Fire(HideObjectBaseEntitySuccessEventArgs{.Target = this}, this);
}

void ObjectBaseEntity::ResetData() {
  CharacterBody::ResetData();
  CachedOnHitBattleAttackLevel = 0;
  FreezeTime.Stop();
  m_cachedFixedUpdateTime = 0;
  for (RoutineSlot* effect : {&m_flash, &m_dissolve, &m_shake}) effect->Stop();
  for (HitLedger& ledger : m_ledgers) ledger.Clear();
  AttackerStatusSet.clear();
  CachedWillStartAttacker.clear();
  AllItemSet.clear();
  DamageBuffSet.clear();
  for (const DamageBuffType kind : EnumValues<DamageBuffType>()) {
    if (kind != DamageBuffType::Null) DamageBuffSet[kind];
  }
  CachedBuffSet.clear();
  RemoveAllCachedBleedData();
}

void ObjectBaseEntity::HideSelf() { EntityExtension::HideEntity(*this); }

void ObjectBaseEntity::OnTriggerEnter(Collider& other) {
  if (!IsCameraArea(other)) return;
  MainCameraVisable = true;
  AnimationController->Pause = false;
}

// One of its colliders may leave, or be switched off, while the body is still in view.
void ObjectBaseEntity::OnTriggerExit(Collider& other) {
  if (!IsCameraArea(other)) return;
  if (IsActive() && other.IsActive() && other.Bounds().Overlaps(MainCollider->Bounds())) return;
  MainCameraVisable = false;
  AnimationController->Pause = true;
}

// At most one step is kept in hand, or a spell of speed would cancel a later slowing.
bool ObjectBaseEntity::TakeLogicStep(float step) {
  if (Speed() == 1) return true;
  m_cachedFixedUpdateTime += Speed() * step;
  if (m_cachedFixedUpdateTime < Clock::FixedStep()) return false;
  m_cachedFixedUpdateTime = std::min(m_cachedFixedUpdateTime - Clock::FixedStep(), Clock::FixedStep());
  return true;
}

void ObjectBaseEntity::OnFixedUpdateEndEvent(float step, float realStep) {
  if (AnimationController->PauseTime.IsRunning()) {
    MoveVelocity.x = 0;
    SetMoveOffsetVelocity(MoveVelocity);
  }
  if (!IsDeath()) ApplyMovementOffsets(step);
  KeepOutOfGround();
}

// Whatever a state did with the body, it never ends inside the rock, where no blow could reach it. Box2D stops a solid
// body; one that passes through the ground (a flier, a leap, a teleport) is stopped here, and one that was put inside
// is moved to the nearest free place, on the side that it came from if there is room. A hero deeper in the rock than
// that is put back on safe ground.
void ObjectBaseEntity::KeepOutOfGround() {
  if (!StaysOutOfGround()) return;
  if (IsInsideGround()) {
    if (const std::optional<Vec2> place = NearestFreePlace(-Rd2D->Velocity)) {
      Object().SetPosition(*place);
    } else if (Camp() == CampType::Hero && MyGameEntry::MyGameSceneSetting) {
      MyGameEntry::MyGameSceneSetting->RescueHero(*this);
    }
    return;
  }
  if (IsStoppedByGround()) return;
  const Vec2 velocity = Rd2D->Velocity;
  const float length = Length(velocity) * Clock::FixedStep();
  if (length <= 0) return;
  const Vec2 way = velocity / Length(velocity);
  const std::optional<float> ahead = GroundAhead(way, length);
  if (!ahead) return;
  Rd2D->Velocity = way * (std::max(0.f, *ahead - kGroundSkin) / Clock::FixedStep());
}

void ObjectBaseEntity::SetHpOffset(int offset) {
  if (!IsDeath()) ChangeHp(offset);
}

void ObjectBaseEntity::AddHPPercentBuff(float share) { ChangeHp(RoundToInt(HpValue() * share)); }

void ObjectBaseEntity::ChangeHp(std::int64_t offset) {
  const int oldHp = CurrentHp();
  SetCurrentHp(static_cast<int>(Clamp(oldHp + offset, 0, HpValue())));
  OnHpValueChanged(oldHp, CurrentHp(), HpValue());
}

BuffData ObjectBaseEntity::Buffs() const {
  BuffData sum;
  for (const BuffData& buff : AllBuffData) sum += buff;
  return sum;
}

void ObjectBaseEntity::AddBuffData(const BuffData& buff) {
  const auto twin = std::ranges::find(AllBuffData, buff.ID, &BuffData::ID);
  if (twin == AllBuffData.end()) {
    AllBuffData.push_back(buff);
  } else if (*twin != buff) {
    Log::Error("添加了相同了BuffID：{0}", buff.ID);
  }
}

void ObjectBaseEntity::RemoveBuffData(int buffID) {
  std::erase_if(AllBuffData, [buffID](const BuffData& buff) { return buff.ID == buffID; });
}

}  // namespace qv
