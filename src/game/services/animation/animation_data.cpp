/*
 * Keeps a target's pose for a later stop, judges from the Status flags whether a record is
 * running, and shows rotation and sprite keys on their targets.
 */
#include "game/services/animation/animation_data.h"

namespace qv {

AnimationBase::AnimationBase(std::uint64_t id, SceneObject* target, UIAnimationMode mode, bool resumeDataByStop)
    : Target(target), ID(id), Mode(mode), ResumeDataByStop(resumeDataByStop) {
  // Without the flag the cache keeps its defaults, which ResumeTransformData would apply as a real
  // pose.
  if (!resumeDataByStop || !target) return;
  CachePosition = target->LocalPosition();
  CacheRotation = target->LocalRotation();
  CacheScale = target->LocalScale();
}

bool AnimationBase::IsNotStartOrEnd() const {
  return !Has(UIAnimationProgress::Start) || Has(UIAnimationProgress::Stop | UIAnimationProgress::End);
}

void AnimationBase::ResumeTransformData() {
  if (!Target) return;
  Target->SetLocalPosition(CachePosition);
  Target->SetLocalRotation(CacheRotation);
  Target->SetLocalScale(CacheScale);
}

void RotationAnimationData::Apply(int from, int to, float share) {
  const std::vector<float>& angles = RotationList();
  // From 350 to 10 degrees the turn is +20, not -340; the clamp holds a share past 1 at the end
  // key.
  Target->SetLocalRotation(angles[from] + DeltaAngle(angles[from], angles[to]) * Clamp01(share));
}

void UISpriteAnimationData::Show(int index) {
  if (MySpriteRenderer) MySpriteRenderer->Sprite = SpriteList.at(index);
  if (!MyImage) return;
  MyImage->Sprite = SpriteList.at(index);
  if (SetNativeSize) MyImage->SetNativeSize();
}

}  // namespace qv
