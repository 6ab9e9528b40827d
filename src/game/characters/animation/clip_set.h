// A character's baked clips: frames with their times and events, and the boxes in which its attacks hit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/physics/collider.h"

namespace qv {

struct SpriteAnimationEventData {
  std::string EventKey;
  float EventValue = 0;
  bool OnceCallBack = true;  // otherwise it fires on every step that shows the frame

  void Describe(Fields& fields);
};

// One frame.
struct SpriteAnimationData {
  std::string AssetName;  // "1" upward
  float DelayTime = 0;    // seconds at play speed 1
  std::vector<SpriteAnimationEventData> EventDatas;

  void Describe(Fields& fields);
};

// One clip.
struct SpriteAnimationDataSet {
  std::string AnimationName;
  std::vector<SpriteAnimationData> SADatas;

  void Describe(Fields& fields);
};

// A hit box, in units from the centre of a body that faces right.
struct BattleAttackColliderData {
  std::string AnimationName;  // of the frame
  Vec2 Offset;
  Vec2 Size;
  // The box as a collider, for the hero's boxes only: made, inactive, by the item that carries them.
  Ref<Collider> BattleCollider;

  void Describe(Fields& fields);
};

// The hit boxes of one clip.
struct BattleAttackColliderDataSet {
  std::string AnimationType;
  std::vector<BattleAttackColliderData> AllDatas;

  void Describe(Fields& fields);
};

struct ClipSet {
  static std::shared_ptr<ClipSet> Of(std::string_view objectName);
  // For Assets::Load.
  static std::shared_ptr<ClipSet> Load(const std::string& path);

  // Null for an unknown clip, and for one without frames.
  const SpriteAnimationDataSet* Find(std::string_view animation) const;
  // Null when there is none. The hero's boxes are in its HeroBattleColliderItem instead.
  const BattleAttackColliderData* FindHitBox(std::string_view animation, std::string_view frame) const;

  void Describe(Fields& fields);

  std::string ObjectName;
  Vec2 BodySize;
  std::vector<SpriteAnimationDataSet> SADS;
  std::vector<BattleAttackColliderDataSet> HitBoxes;
};

}  // namespace qv
