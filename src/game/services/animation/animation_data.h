// The records that UIAnimationComponent plays: what moves, through which keys, how it repeats and whom it tells.
#pragma once

#include <cstdint>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/event/event.h"

namespace qv {

// PintPangByCount counts one-way runs.
enum class UIAnimationMode { Onece, Loop, PingPang, LoopByCount, PintPangByCount };
enum class UIAnimationType {
  Null = 0,
  Position = 2,
  Rotation = 4,
  Scale = 8,
  Fade = 16,
  UISprite = 32,
  SpriteRenderer = 64
};

struct UIAnimationProgress {
  enum Flag : unsigned { Idle = 0, Start = 2, Playing = 4, Pause = 8, Resume = 16, Stop = 32, End = 64 };
};

class AnimationBase {
 public:
  using Handler = Callback<void(AnimationBase&)>;

  // With `resumeDataByStop`, a stop puts the target back as it is now.
  AnimationBase(std::uint64_t id, SceneObject* target, UIAnimationMode mode, bool resumeDataByStop);
  virtual ~AnimationBase() = default;

  bool IsOver() const { return Has(UIAnimationProgress::Start) && IsNotStartOrEnd(); }
  bool IsRuning() const { return !IsNotStartOrEnd(); }
  bool IsStartAndNotOver() const { return IsRuning(); }
  bool IsNotStartOrEnd() const;
  bool Has(unsigned flags) const { return (Status & flags) != 0; }
  void ResumeTransformData();

  Ref<SceneObject> Target;
  std::uint64_t ID;
  UIAnimationMode Mode;
  bool ResumeDataByStop;
  // Only PlayUITransformAnimation reads it.
  UIAnimationType Type = UIAnimationType::Null;
  unsigned Count = 0;  // passes, in the counted modes
  float TimerScale = 1;
  bool Pause = false;
  Handler DOnStart, DOnPlaying, DOnEnd, DOnPause, DOnResume, DOnStop;

  unsigned Status = UIAnimationProgress::Idle;
  float Percent = 0;
  RoutineHandle MyCoroutine;

  // The target's local pose when the record was made.
  Vec2 CachePosition{0, 0};
  float CacheRotation = 0;
  Vec2 CacheScale{1, 1};
};

class KeyframeAnimationData : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;

  virtual int KeyCount() const = 0;
  virtual bool HasTarget() const { return static_cast<bool>(Target); }
  // Shows the value that lies `share` of the way between two keys.
  virtual void Apply(int from, int to, float share) = 0;

  std::vector<float> TimeList;  // seconds to each step; the last serves all further steps
};

template <class T>
class UIAnimationDataBase : public KeyframeAnimationData {
 public:
  UIAnimationDataBase(std::uint64_t id, SceneObject* target, UIAnimationMode mode, bool resumeDataByStop,
                      std::vector<T> keys, std::vector<float> times)
      : KeyframeAnimationData(id, target, mode, resumeDataByStop), TList(std::move(keys)) {
    TimeList = std::move(times);
  }

  int KeyCount() const override { return static_cast<int>(TList.size()); }

  std::vector<T> TList;
};

// These three drive the target's local pose. Each record also knows its keys by what they are.
class PositionAnimationData : public UIAnimationDataBase<Vec2> {
 public:
  using UIAnimationDataBase::UIAnimationDataBase;
  std::vector<Vec2>& PositionList() { return TList; }
  void Apply(int from, int to, float share) override {
    Target->SetLocalPosition(Lerp(PositionList()[from], PositionList()[to], share));
  }
};

// In degrees, each step the shorter way round.
class RotationAnimationData : public UIAnimationDataBase<float> {
 public:
  using UIAnimationDataBase::UIAnimationDataBase;
  std::vector<float>& RotationList() { return TList; }
  void Apply(int from, int to, float share) override;
};

class ScaleAnimationData : public UIAnimationDataBase<Vec2> {
 public:
  using UIAnimationDataBase::UIAnimationDataBase;
  std::vector<Vec2>& ScaleList() { return TList; }
  void Apply(int from, int to, float share) override {
    Target->SetLocalScale(Lerp(ScaleList()[from], ScaleList()[to], share));
  }
};

class FadeAnimationData : public UIAnimationDataBase<float> {
 public:
  FadeAnimationData(std::uint64_t id, SceneObject* target, CanvasGroup* group, UIAnimationMode mode,
                    bool resumeDataByStop, std::vector<float> alphas, std::vector<float> times)
      : UIAnimationDataBase(id, target, mode, resumeDataByStop, std::move(alphas), std::move(times)),
        MyCanvasGroup(group) {}

  std::vector<float>& FadeList() { return TList; }
  bool HasTarget() const override { return static_cast<bool>(MyCanvasGroup); }
  void Apply(int from, int to, float share) override {
    MyCanvasGroup->Alpha = Lerp(FadeList()[from], FadeList()[to], share);
  }

  Ref<CanvasGroup> MyCanvasGroup;
};

// Steps an image or a sprite renderer, whichever is set, through a list of sprites.
class UISpriteAnimationData : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;

  bool HasTarget() const { return MyImage || MySpriteRenderer; }
  void Show(int index);

  std::vector<SpritePtr> SpriteList;
  float Speed = 0.05f;  // seconds to a sprite
  bool SetNativeSize = true;
  Ref<Image> MyImage;
  Ref<SpriteRenderer> MySpriteRenderer;
};

// Follows each callback of a sprite animation.
struct SpriteAnimationEventArgs : Event<SpriteAnimationEventArgs> {
  UISpriteAnimationData* Data = nullptr;
};

struct AnimationCurveData {
  std::uint64_t ID = 0;
  Ref<SceneObject> Target;
  UIAnimationType AnimationType = UIAnimationType::Null;
  UIAnimationMode AnimationMode = UIAnimationMode::Onece;
  qv::Curve Curve;
};

struct FadeMode {
  enum Flag : unsigned { Null = 0, Loop = 2, PingPang = 4, Count = 8 };
};

// A value that runs between 0 and 1 for its owner to read.
struct FadeData {
  FadeData& Reset() { return *this = {.ID = ID, .MyCoroutine = MyCoroutine}; }

  std::uint64_t ID = 0;
  RoutineHandle MyCoroutine;
  float FadeValue = 0;
  float Speed = 1;  // a second
  unsigned Mode = FadeMode::PingPang;
  int Count = 0;  // ends left to reach, with FadeMode::Count
  bool Run = true;
  bool Pause = false;
};

}  // namespace qv
