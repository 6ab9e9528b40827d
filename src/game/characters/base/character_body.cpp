/*
 * Gathers a character's parts in OnInit and gives the layers above it shape, facing and pushes.
 * The other methods use those parts without checking them, so OnInit must have run, and those that
 * read the character's data need OnShow too. Facing exists only as the sprite's flip, and local
 * points are mirrored by it on their way to the world. Pushes wait in MovementOffsetSet, and
 * ApplyMovementOffsets adds them to the rigid body's velocity until their time is up.
 */
#include "game/characters/base/character_body.h"

#include <algorithm>

#include "game/savedata/game_data_component.h"
#include "game/services/utilities/extend_tool.h"
#include "game/services/world_gravity.h"
#include "game/shell/my_game_entry.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/map/map_markers.h"

namespace qv {
void CharacterBody::OnInit(const UserData& userData) {
  Entity::OnInit(userData);
  const SceneObject& self = Object();
  AnimationController = &self.Get<SpriteAnimationController>();
  Rd2D = &self.Get<RigidBody>();
  MainCollider = &self.Get<CapsuleCollider>();
  IgnorePlatformCollider = &self.At("IgnorePlatformCollider").Get<CapsuleCollider>();
  ShellCollider = &self.At("Shell").Get<CapsuleCollider>();
  Body = self.At("Body").FindInChildren<SpriteRenderer>();
  EffectBackGround = &self.At("EffectBackGround").Get<SpriteRenderer>();
  EffectForeGround = &self.At("EffectForeGround").Get<SpriteRenderer>();
  BodyPointLight = &self.At("Point Light").Get<Light2D>();
  HpItemPointParent = &self.At("HpItemPoint");
  DamageItemParent = &self.At("DamageItemParent");
  EffectParent = &self.At("EffectParent");
  BattleTipParent = &self.At("BattleTipParent");
  OriginParent = self.Parent();
  m_originBodyPosition = Body->Object().LocalPosition();
  // Last, since a character without a marker still plays: it is only missing from the maps.
  MiniMapObject* marker = self.FindInChildren<MiniMapObject>();
  if (!marker) return Log::Error("{} has no mini-map marker", self.Name);
  MiniObject = &marker->Object();
  marker->Reveal();
}

void CharacterBody::OnShow(const UserData& userData) {
  Entity::OnShow(userData);
  m_data = std::dynamic_pointer_cast<ObjectBaseEntityData>(ShownData());
  if (!m_data) throw std::logic_error("a character was shown without character data");
  Body->Color = m_data->OriginColor;
}

// The order counts: the sprite first returns to its original place, then the base SetBodyDirection
// sets x to BodyXOffset and keeps that y. A hit-stop has to be ended here, because starting
// another clip does not clear it.
void CharacterBody::ResetData() {
  Body->Object().SetLocalPosition(m_originBodyPosition);
  SetBodyDirection(1);
  EnabledShell(true);
  MainCollider->SetEnabled(true);
  PassThroughPlatforms(false);
  AnimationController->PauseTime.Stop();
  SetSpeed(1);
  MovementOffsetSet.clear();
}

void CharacterBody::ResetBodyDepth() {
  const float depth = MyGameEntry::MyGameSceneSetting->AddOrGetObjectDepth(Id(), m_data->TypeId);
  EffectBackGround->Object().SetLocalZ(depth + CharacterDepths::kSpriteGap);
  Body->Object().SetLocalZ(depth);
  EffectForeGround->Object().SetLocalZ(depth - CharacterDepths::kSpriteGap);
}

void CharacterBody::UpdateBodyPointLight() {
  BodyPointLight->Object().SetActive(Data().EnablePointLight && MyGameEntry::MyGameData->EnableLightAndShadowEffect());
  BodyPointLight->Intensity = Data().PointLightIntensity;
}

Shape CharacterBody::BodyCapsule(Vec2 center, float scale) const {
  return Shape::Capsule(center, MainCollider->Size() * scale, MainCollider->Direction(), WorldGravity::Angle());
}

// A body 1 wide and 3 high gives a box of 1 by 2, which leaves half a width free at either end.
// Extra height is shared by both ends: 0.4 adds 0.2 above and 0.2 below.
Shape CharacterBody::BodyBox(float extraHeight) const {
  return Shape::Box(BodyCenter(), {Width(), Height() - Width() + extraHeight}, WorldGravity::Angle());
}

Shape CharacterBody::HitBoxShape(const BattleAttackColliderData& box) const {
  return Shape::Box(ConverLocalPositionToWorldPosition(box.Offset), box.Size, Object().Rotation());
}

// A BodyXOffset of 0.2 puts the sprite at x = 0.2 facing right and at -0.2 facing left, so it
// stays ahead of the origin.
void CharacterBody::SetBodyDirectionValue(bool facesLeft) {
  SceneObject& sprite = Body->Object();
  sprite.SetLocalPosition({facesLeft ? -BodyXOffset : BodyXOffset, sprite.LocalPosition().y});
  Body->FlipX = facesLeft;
}

void CharacterBody::SetBodyDirection(float direction) {
  if (direction != 0) SetBodyDirectionValue(direction < 0);
}

Vec2 CharacterBody::ConverLocalPositionToWorldPosition(Vec2 local) const {
  return Object().PointToWorld({local.x * BodyDirection(), local.y});
}

float CharacterBody::GetTargetHorizontalDirection(Vec2 target) const {
  return ExtendTool::GetNormalFloat(Dot(WorldGravity::HorizontalPart(target - Position()), Right()));
}

int CharacterBody::AddMovementOffset(Vec2 offset, float totalTime, std::string curveName) {
  const int id = MyGameEntry::MyGameData->MovementOffsetID();
  MovementOffsetSet.push_back({id, offset, totalTime, std::move(curveName)});
  return id;
}

bool CharacterBody::RemoveMovementOffset(int id) {
  return std::erase_if(MovementOffsetSet, [id](const MovementOffsetData& push) { return push.ID == id; }) > 0;
}

// Points into the vector, so the result must not be kept past the next change to the set.
MovementOffsetData* CharacterBody::GetMovementOffsetData(int id) {
  const auto push = std::ranges::find(MovementOffsetSet, id, &MovementOffsetData::ID);
  return push == MovementOffsetSet.end() ? nullptr : &*push;
}

// With a total of 0.4 s, a push 0.1 s old has progress 0.25; if the curve gives 0.5 there, an
// offset of (4, 0) adds (2, 0). A push that reaches its total still acts once, at progress 1, and
// is dropped after the loop.
void CharacterBody::ApplyMovementOffsets(float step) {
  for (MovementOffsetData& push : MovementOffsetSet) {
    push.Time.Tick();
    const float progress = push.Time.HasReached(push.TotalTime) ? 1 : push.Time.Seconds() / push.TotalTime;
    const float share = MyGameEntry::MyGameSceneSetting->GetCurveValue(push.CurveName, progress);
    SetMoveOffsetVelocity(MoveOffsetVelocity() + push.OffsetValue * share);
  }
  std::erase_if(MovementOffsetSet, [](const MovementOffsetData& push) { return push.Time.HasReached(push.TotalTime); });
}

// The main collider becomes a trigger instead of being switched off, so it can still report
// overlaps while the other one does the stopping.
void CharacterBody::PassThroughPlatforms(bool pass) {
  EnabledMainColliderCollision(!pass);
  EnabledIgnorePlatformCollider(pass);
}

Collider* CharacterBody::CurrentBodyCollider() const {
  if (MainCollider->IsActive()) return MainCollider;
  return IgnorePlatformCollider->IsActive() ? IgnorePlatformCollider.Get() : nullptr;
}

// A trigger stops nothing, so a main collider that is letting platforms pass does not count, even
// while active.
bool CharacterBody::IsStoppedByGround() const {
  const auto solid = [](const CapsuleCollider& collider) { return collider.IsActive() && !collider.IsTrigger(); };
  return solid(*MainCollider) || solid(*IgnorePlatformCollider);
}

}  // namespace qv
