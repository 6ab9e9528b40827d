/*
 * Describes the layout of a character's clip data and looks things up in it by name. Of turns an
 * object name into a path and asks Assets for the set, and Load reads the JSON at a path into a
 * new ClipSet. The lookups return pointers into the set's own vectors, so a result lasts only
 * while the set lives and those vectors stay unchanged.
 */
#include "game/characters/animation/clip_set.h"

#include <algorithm>

namespace qv {

void SpriteAnimationEventData::Describe(Fields& fields) {
  fields("EventKey", EventKey);
  fields("EventValue", EventValue);
  fields("OnceCallBack", OnceCallBack);
}

void SpriteAnimationData::Describe(Fields& fields) {
  fields("AssetName", AssetName);
  fields("DelayTime", DelayTime);
  fields("EventDatas", EventDatas);
}

void SpriteAnimationDataSet::Describe(Fields& fields) {
  fields("AnimationName", AnimationName);
  fields("SADatas", SADatas);
}

void BattleAttackColliderData::Describe(Fields& fields) {
  fields("AnimationName", AnimationName);
  fields("Offset", Offset);
  fields("Size", Size);
}

void BattleAttackColliderDataSet::Describe(Fields& fields) {
  fields("AnimationType", AnimationType);
  fields("AllDatas", AllDatas);
}

void ClipSet::Describe(Fields& fields) {
  fields("ObjectName", ObjectName);
  fields("BodySize", BodySize);
  fields("SADS", SADS);
  fields("HitBoxes", HitBoxes);
}

std::shared_ptr<ClipSet> ClipSet::Of(std::string_view objectName) {
  return Assets::Get().Load<ClipSet>(fmt::format("AnimationSprites/Clips/{}.clips", objectName));
}

std::shared_ptr<ClipSet> ClipSet::Load(const std::string& path) {
  return std::make_shared<ClipSet>(ReadContent<ClipSet>(Assets::Get().ReadJson(path)));
}

// A clip without frames counts as missing, so a caller that gets a clip may index frame 0 and
// clamp to the last one.
const SpriteAnimationDataSet* ClipSet::Find(std::string_view animation) const {
  const auto clip = std::ranges::find(SADS, animation, &SpriteAnimationDataSet::AnimationName);
  return clip == SADS.end() || clip->SADatas.empty() ? nullptr : &*clip;
}

// A clip that is listed more than once is searched entry by entry until one has the frame.
const BattleAttackColliderData* ClipSet::FindHitBox(std::string_view animation, std::string_view frame) const {
  for (const BattleAttackColliderDataSet& boxes : HitBoxes) {
    if (boxes.AnimationType != animation) continue;
    const auto box = std::ranges::find(boxes.AllDatas, frame, &BattleAttackColliderData::AnimationName);
    if (box != boxes.AllDatas.end()) return &*box;
  }
  return nullptr;
}

}  // namespace qv
