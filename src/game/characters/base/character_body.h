// The lowest layer of a character: its parts in the scene, its shape, its facing and its velocity.
#pragma once

#include <optional>

#include "engine/core/step_timer.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/characters/animation/sprite_animation_controller.h"
#include "game/characters/base/object_base_entity_data.h"
#include "game/services/pose.h"

namespace qv {

// A push that is added to the velocity at the end of each step while it lasts.
struct MovementOffsetData {
  int ID = 0;
  Vec2 OffsetValue;  // local units a second, at a curve value of 1
  float TotalTime = 0;
  std::string CurveName;  // one of the scene settings' curves
  StepTimer Time;
};

class CharacterBody : public Entity {
 public:
  // The parts that Templates/Character.prefab gives every character.
  Ref<SpriteAnimationController> AnimationController;
  Ref<RigidBody> Rd2D;
  Ref<CapsuleCollider> MainCollider;
  // Stands in for the main collider while the character passes through platforms.
  Ref<CapsuleCollider> IgnorePlatformCollider;
  Ref<CapsuleCollider> ShellCollider;
  Ref<SpriteRenderer> Body;
  Ref<SpriteRenderer> EffectBackGround;
  Ref<SpriteRenderer> EffectForeGround;
  Ref<Light2D> BodyPointLight;
  Ref<SceneObject> HpItemPointParent;
  Ref<SceneObject> DamageItemParent;
  Ref<SceneObject> EffectParent;
  Ref<SceneObject> BattleTipParent;
  Ref<SceneObject> OriginParent;
  // The character's dot on the maps.
  Ref<SceneObject> MiniObject;
  RigidBody& Rigidbody() const { return *Rd2D; }

  // The local velocity that the states work out each step.
  Vec2 MoveVelocity;
  // How far ahead of the origin the body sprite is drawn.
  float BodyXOffset = 0;
  // Jumps since the last ground contact.
  int CachedMultiJump = 0;

  // It stays readable after the character is hidden, as code may run on.
  ObjectBaseEntityData& Data() const { return *m_data; }

  // Shape. Above and below are measured along the character's own up axis.

  float Width() const { return MainCollider->Size().x; }
  float Height() const { return MainCollider->Size().y; }
  Vec2 Up() const { return Object().Up(); }
  Vec2 Right() const { return Object().Right(); }
  Vec2 BodyCenter() const { return MainCollider->Center(); }
  Vec2 FootPoint() const { return BodyCenter() - Up() * (Height() / 2); }
  Vec2 HeadTopPoint() const { return BodyCenter() + Up() * (Height() / 2); }
  // The centres of the capsule's two round ends.
  Vec2 FootCenter() const { return FootPoint() + Up() * (Width() / 2); }
  Vec2 HeadCenter() const { return HeadTopPoint() - Up() * (Width() / 2); }
  // Query shapes of the body's size, upright under the present gravity.
  Shape BodyCircle(Vec2 center) const { return Shape::Circle(center, Width() / 2); }
  Shape BodyCapsule(Vec2 center, float scale = 1) const;
  // The straight part of the capsule. A wall touches it, but a floor does not.
  Shape BodyBox(float extraHeight = 0) const;
  // Where a hit box of its clips lies now.
  Shape HitBoxShape(const BattleAttackColliderData& box) const;

  // Facing. Only the sprite flips; the object never turns.

  bool BodyDirectionValue() const { return Body->FlipX; }  // true faces left
  void SetBodyDirectionValue(bool facesLeft);
  float BodyDirection() const { return BodyDirectionValue() ? -1 : 1; }
  // 0 changes nothing.
  virtual void SetBodyDirection(float direction);
  Vec2 Facing() const { return Right() * BodyDirection(); }
  // For effects that look the way the character does.
  Pose FacingPose() const { return {Position(), Object().Rotation(), BodyDirectionValue()}; }
  // From a frame in which +x is ahead.
  Vec2 ConverLocalPositionToWorldPosition(Vec2 local) const;
  Vec2 ConverWorldDirectionToLocalDirection(Vec2 world) const { return Object().DirectionToLocal(world); }
  // The side on which a point lies: 1, -1 or 0.
  float GetTargetHorizontalDirection(Vec2 target) const;
  bool IsDirection(Vec2 direction) const { return Dot(direction, Facing()) > 0; }
  bool IsForwardDirction(Vec2 position) const { return IsDirection(position - Position()); }
  bool IsFaceToFace(const CharacterBody& other) const { return Dot(Facing(), other.Facing()) < 0; }

  // Motion

  // The rigid body's velocity, in the character's own frame: x along its right, y along its up.
  Vec2 MoveOffsetVelocity() const { return Object().DirectionToLocal(Rd2D->Velocity); }
  // The same, for the states that ask where the body is heading rather than what they told it.
  Vec2 LocalVelocity() const { return MoveOffsetVelocity(); }
  void SetMoveOffsetVelocity(Vec2 local) { Rd2D->Velocity = Object().DirectionToWorld(local); }
  void SetGravityScale(bool falls) { Rd2D->GravityScale = falls ? 1 : 0; }
  // Of the animation and the states; ice lowers it.
  float Speed() const { return AnimationController->PlaySpeed; }
  void SetSpeed(float speed) { AnimationController->PlaySpeed = speed; }

  // The pushes that last, in the order they came.
  std::vector<MovementOffsetData> MovementOffsetSet;
  // Answers the push's id.
  int AddMovementOffset(Vec2 offset, float totalTime, std::string curveName);
  bool RemoveMovementOffset(int id);
  MovementOffsetData* GetMovementOffsetData(int id);

  // Colliders

  // Switches the shell's object on or off.
  void EnabledShell(bool enabled) { ShellCollider->Object().SetActive(enabled); }
  void EnabledMainColliderCollision(bool solid) { MainCollider->SetTrigger(!solid); }
  void EnabledIgnorePlatformCollider(bool enabled) { IgnorePlatformCollider->SetEnabled(enabled); }
  // Swaps the solid collider for the one that only the ground stops, or back.
  void PassThroughPlatforms(bool pass);
  Collider* CurrentBodyCollider() const;
  // Whether its solid collider meets the ground, so that the physics stops it there.
  bool IsStoppedByGround() const;
  // The state bases call these on entry; kinds whose shape changes fill them.
  virtual void SetCapsuleOffset(std::optional<Vec2> offset = {}) {}
  virtual void ResetCollider() {}
  virtual void SetCollider(CapsuleDirection direction, Vec2 size) {}
  virtual void ResetAllCollider() {}

 protected:
  void OnInit(const UserData& userData) override;
  void OnShow(const UserData& userData) override;
  // Runs at every show and hide.
  virtual void ResetData();

  void ResetBodyDepth();
  void UpdateBodyPointLight();
  void ApplyMovementOffsets(float step);

 private:
  std::shared_ptr<ObjectBaseEntityData> m_data;
  Vec2 m_originBodyPosition;
};

}  // namespace qv
