/*
 * Plays one clip at a time on the fixed step. Play looks the clip up, ends the previous one and
 * subscribes UpdateFixedEvent, which adds the step's time and lets PresentFrame show frames and
 * run callbacks. A callback may itself call Play or StopPlay, so m_playCount goes up whenever a
 * clip ends, and PresentFrame compares it before it goes on. Halt is the common end: it drops the
 * clip, the leftover time and the subscription.
 */
#include "game/characters/animation/sprite_animation_controller.h"

#include <algorithm>

#include "framework/base/base_component.h"
#include "game/shell/assets_conponent.h"
#include "game/shell/my_game_entry.h"

namespace qv {

void SpriteAnimationController::Describe(Fields& fields) {
  fields("ObjectName", m_objectName);
  fields("Body", m_sprMain);
  fields("PlaySpeed", PlaySpeed);
}

void SpriteAnimationController::SetObjectName(std::string name) {
  m_objectName = std::move(name);
  m_clips = nullptr;
}

ClipSet& SpriteAnimationController::Clips() {
  if (!m_clips) m_clips = ClipSet::Of(m_objectName);
  return *m_clips;
}

const SpriteAnimationDataSet* SpriteAnimationController::GetAnimationData(std::string_view animation) {
  const SpriteAnimationDataSet* clip = Clips().Find(animation);
  if (!clip && m_reportedMissing.emplace(animation).second) {
    Log::Error("找不到名称为：{} 的动画 ({})", animation, m_objectName);
  }
  return clip;
}

void SpriteAnimationController::Play(std::string_view animation, const PlayOptions& options) {
  const SpriteAnimationDataSet* clip = GetAnimationData(animation);
  // The name is taken even when the clip is missing, so that IsPlayEnd answers true for it and
  // code that waits for its end goes on.
  m_animationName = animation;
  Halt();
  if (!clip) return;

  // Shares ownership of the whole set but points at the clip, so the frames outlive a change of
  // m_clips. FrameCount reads m_clip, so this must come before the index is worked out.
  m_clip = {m_clips, clip};
  m_options = options;
  // With 8 frames, 0.5 starts at index 4, and 1 gives 8, which is clamped to 7.
  m_index = Clamp(TruncateToInt(FrameCount() * options.StartPercent), 0, FrameCount() - 1);
  m_callBacked.clear();
  Pause = false;
  SubscribeUpdateAnimation();
}

void SpriteAnimationController::ShowFrameAt(std::string_view animation, float percent) {
  const SpriteAnimationDataSet* clip = GetAnimationData(animation);
  if (!clip) return;
  m_animationName = animation;
  const int count = static_cast<int>(clip->SADatas.size());
  // Counts frames from 1, unlike Play: with 8 frames, 0.5 shows index 3, 1 shows index 7, and 0 is
  // raised to the first frame.
  ShowSprite(*clip, Clamp(TruncateToInt(count * percent), 1, count) - 1);
}

void SpriteAnimationController::StopPlay() {
  // Without the name, IsPlayEnd does not take the stopped clip for one that ran to its end.
  m_animationName.clear();
  Halt();
}

void SpriteAnimationController::ForgetCallBacksOf(const Tracked& listener) {
  if (m_options.OnEvent.BelongsTo(LifeWatch(&listener))) m_options.OnEvent = {};
  AnimationWillStartUpdateEventCallBack.RemoveAll(&listener);
  AnimationStartUpdateEventCallBack.RemoveAll(&listener);
  AnimationEndUpdateEventCallBack.RemoveAll(&listener);
}

void SpriteAnimationController::Halt() {
  if (!m_clip) return;
  ++m_playCount;
  m_clip = nullptr;
  m_delayTime = 0;
  UnsubscribeUpdateAnimation();
}

void SpriteAnimationController::SubscribeUpdateAnimation() {
  MyGameEntry::Base->AddFixedUpdateAnimationEvent({this, &SpriteAnimationController::UpdateFixedEvent});
}

void SpriteAnimationController::UnsubscribeUpdateAnimation() {
  MyGameEntry::Base->RemoveFixedUpdateAnimationEvent({this, &SpriteAnimationController::UpdateFixedEvent});
}

std::string_view SpriteAnimationController::AnimationFragmentName() const {
  return m_clip ? m_clip->SADatas[m_index].AssetName : std::string_view();
}

float SpriteAnimationController::GetCurrentAnimationProgressPercent() const {
  return FrameCount() > 1 ? static_cast<float>(m_index) / (FrameCount() - 1) : 0;
}

float SpriteAnimationController::SecondsOfFrames(int count) const {
  float seconds = 0;
  for (int i = 0; i < std::min(count, FrameCount()); ++i) seconds += m_clip->SADatas[i].DelayTime;
  return seconds;
}

// At a high speed one step covers several frames, and each of them gets its callbacks.
void SpriteAnimationController::UpdateFixedEvent() {
  if (Pause) return KeepTimeUnseen();
  if (!PauseTime.IsRunning()) m_delayTime += Clock::FixedStep() * PlaySpeed;
  const auto frameIsOver = [this] { return m_delayTime >= m_clip->SADatas[m_index].DelayTime; };
  // With frames of 0.1 s and 0.25 s gathered, this presents frames 0 and 1, keeps 0.05 s and
  // leaves frame 2 to the next step. PresentFrame must be asked first, since a callback may have
  // ended the clip and left m_clip null.
  while (PresentFrame() && frameIsOver()) {
    m_delayTime -= m_clip->SADatas[m_index].DelayTime;
    if (++m_index == FrameCount()) {
      m_index = 0;
      m_callBacked.clear();
      if (!m_options.Loop) Halt();
      return;
    }
    if (!frameIsOver()) return;
  }
}

// No frame is shown and none calls back, but the clip keeps its time as if it were seen: hit-stop runs down, and a clip
// that does not loop ends when it would have, for whatever waits for its end. Like a seen clip, one step goes round a
// looped clip at most once.
void SpriteAnimationController::KeepTimeUnseen() {
  if (PauseTime.IsRunning()) {
    PauseTime.Tick();
    return;
  }
  m_delayTime += Clock::FixedStep() * PlaySpeed;
  while (m_delayTime >= m_clip->SADatas[m_index].DelayTime) {
    m_delayTime -= m_clip->SADatas[m_index].DelayTime;
    if (++m_index < FrameCount()) continue;
    m_index = 0;
    m_callBacked.clear();
    if (!m_options.Loop) Halt();
    return;
  }
}

bool SpriteAnimationController::PresentFrame() {
  // Keeps the frame and its events alive while callbacks stop or replace the clip.
  const auto clip = m_clip;
  const SpriteAnimationData& frame = clip->SADatas[m_index];
  // A count, not the clip pointer, tells plays apart, since a callback may start the same clip
  // again.
  const auto goesOn = [this, play = m_playCount] { return m_playCount == play; };

  AnimationWillStartUpdateEventCallBack(clip->AnimationName, frame.AssetName);
  if (!goesOn() || IsHeld()) return false;
  ShowSprite(*clip, m_index);
  AnimationStartUpdateEventCallBack(clip->AnimationName, frame.AssetName);
  for (const SpriteAnimationEventData& event : frame.EventDatas) {
    if (!goesOn() || CallBacked(event)) continue;
    // Marked before the call: if the event starts another play, Play clears the marks, and a later
    // mark would land in the new pass.
    if (event.OnceCallBack) m_callBacked.push_back(&event);
    m_options.OnEvent(event.EventKey, event.EventValue);
  }
  if (goesOn()) AnimationEndUpdateEventCallBack(clip->AnimationName, frame.AssetName);
  return goesOn();
}

// Hit-stop does not run down while the frame is held anyway.
bool SpriteAnimationController::IsHeld() {
  if (Pause) return true;
  if (!PauseTime.IsRunning()) return false;
  PauseTime.Tick();
  return true;
}

void SpriteAnimationController::ShowSprite(const SpriteAnimationDataSet& clip, int index) {
  m_sprMain->Sprite =
      MyGameEntry::MyAssets->GetObjectSpriteAsset(m_objectName, clip.AnimationName, clip.SADatas[index].AssetName);
}

}  // namespace qv
