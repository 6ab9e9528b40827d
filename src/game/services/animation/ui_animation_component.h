// Plays animations of widgets and scene objects under numbered ids, and fades windows in and out.
#pragma once

#include <map>
#include <memory>

#include "framework/base/framework_component.h"
#include "game/services/animation/animation_data.h"

namespace qv {

class UIAnimationComponent : public FrameworkComponent {
 public:
  template <class Data>
  using Ptr = std::shared_ptr<Data>;

  // One that no running animation has.
  std::uint64_t GenericAnimationID();
  Ptr<AnimationBase> GetUIAnimationData(std::uint64_t id) const;
  // Answers whether it was running.
  bool StopUIAnimation(std::uint64_t id);

  // Plays the record as its Type says. One without a type is only registered, and the answer is false.
  bool PlayUITransformAnimation(const Ptr<AnimationBase>& data);
  // These answer the record's id.
  std::uint64_t PlayUIPositionAnimation(const Ptr<PositionAnimationData>& data, bool stopOld) {
    return Play(data, stopOld);
  }
  std::uint64_t PlayUIRotationAnimation(const Ptr<RotationAnimationData>& data, bool stopOld) {
    return Play(data, stopOld);
  }
  std::uint64_t PlayUIScaleAnimation(const Ptr<ScaleAnimationData>& data, bool stopOld) { return Play(data, stopOld); }
  std::uint64_t PlayUIFadeAnimation(const Ptr<FadeAnimationData>& data, bool stopOld) { return Play(data, stopOld); }
  std::uint64_t PlayUISpriteAnimation(const Ptr<UISpriteAnimationData>& data, bool stopOld) {
    return Play(data, stopOld);
  }
  // An earlier run of the record ends without its callbacks.
  std::uint64_t PlaySpriteRendererAnimation(const Ptr<UISpriteAnimationData>& data);
  // A curve is not played.
  std::uint64_t PlayUIFadeAnimation(const AnimationCurveData& data, bool) { return data.ID; }

  // Both masks are on while it fades; a window that has opened loses the bottom one.
  RoutineHandle StartExcuteOpenOrCloseWhindowFade(CanvasGroup& window, bool show, SceneObject& topMask,
                                                  SceneObject& bottomMask, Callback<void()> done, float seconds);
  void StartFade(const Ptr<FadeData>& data);

 private:
  std::uint64_t Play(const Ptr<AnimationBase>& data, bool stopOld);
  Routine PlayKeys(Ptr<KeyframeAnimationData> data);
  Routine PlaySprites(Ptr<UISpriteAnimationData> data);
  Routine HoldWhilePaused(AnimationBase& data);
  void Finish(AnimationBase& data, bool hasTarget);
  void Tell(AnimationBase& data, const AnimationBase::Handler& handler);

  std::uint64_t m_animationID = 0;
  std::map<std::uint64_t, Ptr<AnimationBase>> AnimationCoroutineDict;
};

}  // namespace qv
