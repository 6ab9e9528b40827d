// Flips a character's sprites on the fixed step. Its callbacks time every hit, shot and sound.
#pragma once

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/step_timer.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/animation/clip_set.h"

namespace qv {

// Takes a frame event's key and value.
using AnimationEventCallBack = Callback<void(std::string_view, float)>;

struct PlayOptions {
  bool Loop = false;
  float StartPercent = 0;
  AnimationEventCallBack OnEvent;
};

class SpriteAnimationController : public Component {
 public:
  // Each takes the names of the clip and the frame, and runs on every step, not only when the frame changes: before
  // anything else (also while the frame is held), after the sprite is set, and after the frame's events.
  CallbackList<std::string_view, std::string_view> AnimationWillStartUpdateEventCallBack;
  CallbackList<std::string_view, std::string_view> AnimationStartUpdateEventCallBack;
  CallbackList<std::string_view, std::string_view> AnimationEndUpdateEventCallBack;

  float PlaySpeed = 1;
  // Out of view: no frame is shown or calls back until it is cleared or another clip starts, but the clip keeps its
  // time, so that one which does not loop still ends when it would have.
  bool Pause = false;
  // Holds the frame for a while: hit-stop.
  StepCountdown PauseTime;

  void Describe(Fields& fields) override;

  // Whose clips and sprites are shown; a skin is another name.
  const std::string& ObjectName() const { return m_objectName; }
  // The main sprite renderer.
  const SpriteRenderer* Body() const { return m_sprMain.Get(); }
  void SetObjectName(std::string name);
  ClipSet& Clips();

  // The first frame shows at the next step. A clip that is missing is logged once, and has ended at once.
  void Play(std::string_view animation, const PlayOptions& options = {});
  // Shows the frame at that share of a clip, without starting or stopping anything.
  void ShowFrameAt(std::string_view animation, float percent);
  void StopPlay();
  // The clip plays on, but no longer calls that object.
  void ForgetCallBacksOf(const Tracked& listener);

  // Of the clip that plays or last played.
  const std::string& AnimationName() const { return m_animationName; }
  bool IsPlaying() const { return m_clip != nullptr; }
  bool IsPlaying(std::string_view animation) const { return IsPlaying() && m_animationName == animation; }
  bool IsPlayEnd(std::string_view animation) const { return !IsPlaying() && m_animationName == animation; }
  // Whether an event of the clip has fired in this pass over it. The clips are shared, so the marks are kept here.
  bool CallBacked(const SpriteAnimationEventData& event) const { return std::ranges::count(m_callBacked, &event) > 0; }
  bool IsLoop() const { return IsPlaying() && m_options.Loop; }
  // These are empty or 0 while nothing plays.
  std::string_view AnimationFragmentName() const;
  float GetCurrentAnimationProgressPercent() const;
  // Up to the end of the current frame.
  float CurrentAnimationTime() const { return SecondsOfFrames(m_index + 1); }
  float TotalAnimationTime() const { return SecondsOfFrames(FrameCount()); }

 private:
  int FrameCount() const { return m_clip ? static_cast<int>(m_clip->SADatas.size()) : 0; }
  float SecondsOfFrames(int count) const;
  const SpriteAnimationDataSet* GetAnimationData(std::string_view animation);
  void Halt();
  // Only a controller that plays takes part in the fixed step.
  void SubscribeUpdateAnimation();
  void UnsubscribeUpdateAnimation();
  void UpdateFixedEvent();
  // Answers whether the same play goes on.
  bool PresentFrame();
  void KeepTimeUnseen();
  bool IsHeld();
  void ShowSprite(const SpriteAnimationDataSet& clip, int index);

  std::string m_objectName;
  Ref<SpriteRenderer> m_sprMain;
  std::shared_ptr<ClipSet> m_clips;
  std::set<std::string, std::less<>> m_reportedMissing;

  std::string m_animationName;
  std::shared_ptr<const SpriteAnimationDataSet> m_clip;
  PlayOptions m_options;
  int m_playCount = 0;
  int m_index = 0;
  // Time that has passed but that no frame has used up yet.
  float m_delayTime = 0;
  std::vector<const SpriteAnimationEventData*> m_callBacked;
};

}  // namespace qv
