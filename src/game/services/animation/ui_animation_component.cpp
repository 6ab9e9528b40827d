/*
 * Runs animation records as coroutines that go from key to key and report through the record's
 * callbacks. A play registers the record under its id and starts the routine that fits its class,
 * where a Walk picks the two places of each step. Status is shared by the routine and its callers:
 * a run goes on while Start is set without Stop or End, and Finish or StopUIAnimation ends it and
 * frees the id. Window fades and FadeData values run beside this without being registered.
 */
#include "game/services/animation/ui_animation_component.h"

#include "game/services/tween.h"

namespace qv {
namespace {

using Flags = UIAnimationProgress;

bool GoesBackAndForth(UIAnimationMode mode) {
  return mode == UIAnimationMode::PingPang || mode == UIAnimationMode::PintPangByCount;
}

// Walks from place 0 to a last place, and on as the record's mode says.
class Walk {
 public:
  // False when the animation is over.
  bool Step(const AnimationBase& data, int last) {
    // To still holds the place where the step before arrived. With a last place of 2, PingPang
    // gives 0-1, 1-2, 2-1, 1-0, 0-1, and Loop gives 0-1, 1-2, 0-1.
    if (To >= last) {
      if (data.Mode == UIAnimationMode::Onece) return false;
      ++m_passes;
      if (GoesBackAndForth(data.Mode)) {
        m_direction = -1;
      } else {
        To = 0;
      }
    } else if (To == 0 && m_direction < 0) {
      ++m_passes;
      m_direction = 1;
    }
    const bool isCounted = data.Mode == UIAnimationMode::LoopByCount || data.Mode == UIAnimationMode::PintPangByCount;
    // A pass counts once its end is reached: with a Count of 2, LoopByCount makes two full runs
    // and PintPangByCount goes there and back. A Count of 0 ends before the first step.
    if (isCounted && m_passes >= data.Count) return false;
    From = std::min(To, last);
    To = Clamp(From + m_direction, 0, last);
    return true;
  }

  int From = 0;
  int To = 0;

 private:
  int m_direction = 1;
  unsigned m_passes = 0;
};

// The routine holds its own Refs and callback, as it outlives the call that starts it. `done` runs
// even if the window has gone meanwhile.
Routine FadeWindow(Ref<CanvasGroup> window, bool show, Ref<SceneObject> bottomMask, Callback<void()> done,
                   float seconds) {
  co_await RealTween(seconds, [&](float share) {
    if (window) window->Alpha = show ? share : 1 - share;
  });
  if (show && bottomMask) bottomMask->SetActive(false);
  done();
}

Routine Oscillate(std::shared_ptr<FadeData> fade) {
  const bool loops = fade->Mode & FadeMode::Loop;
  if (!loops && !(fade->Mode & FadeMode::PingPang)) co_return;
  float direction = 1;
  for (bool isFirst = true; fade->Run; isFirst = false) {
    while (fade->Pause) co_await NextFrame();
    const bool atTop = fade->FadeValue >= 1;
    if (atTop || (!loops && fade->FadeValue <= 0)) {
      fade->FadeValue = Clamp01(fade->FadeValue);
      // In PingPang the starting place is not an end reached: from 0 with a Count of 2 it rises to
      // 1, falls to 0 and stops there. In Loop each arrival at the top counts.
      const bool counts = (fade->Mode & FadeMode::Count) && (loops || !isFirst);
      if (counts && --fade->Count < 1) co_return;
      co_await NextFrame();
      if (loops) {
        fade->FadeValue = 0;
        co_await NextFrame();
        continue;
      }
      direction = atTop ? -1 : 1;
    }
    fade->FadeValue += direction * fade->Speed * Clock::Delta();
    co_await NextFrame();
  }
}

}  // namespace

std::uint64_t UIAnimationComponent::GenericAnimationID() {
  do {
    // Counting up before the test moves past the id given last, even if that one was never
    // registered.
    ++m_animationID;
  } while (AnimationCoroutineDict.contains(m_animationID));
  return m_animationID;
}

std::shared_ptr<AnimationBase> UIAnimationComponent::GetUIAnimationData(std::uint64_t id) const {
  const auto found = AnimationCoroutineDict.find(id);
  return found == AnimationCoroutineDict.end() ? nullptr : found->second;
}

bool UIAnimationComponent::StopUIAnimation(std::uint64_t id) {
  const Ptr<AnimationBase> data = GetUIAnimationData(id);
  if (!data || !data->IsRuning()) return false;
  // The local pointer keeps the record alive past the erase, and the id is free before DOnStop
  // runs, so the callback can play it again.
  std::exchange(data->MyCoroutine, {}).Stop();
  AnimationCoroutineDict.erase(id);
  data->Percent = 0;
  data->Status = (data->Status & ~Flags::Playing) | Flags::Stop | Flags::End;
  if (data->ResumeDataByStop) data->ResumeTransformData();
  data->DOnStop(*data);
  return true;
}

bool UIAnimationComponent::PlayUITransformAnimation(const Ptr<AnimationBase>& data) {
  AnimationCoroutineDict.emplace(data->ID, data);
  // Type is only compared with Null here; Play chooses the routine by the record's class. A record
  // left registered stays Idle, so StopUIAnimation refuses it.
  if (data->Type == UIAnimationType::Null) return false;
  Play(data, false);
  return true;
}

std::uint64_t UIAnimationComponent::PlaySpriteRendererAnimation(const Ptr<UISpriteAnimationData>& data) {
  data->MyCoroutine.Stop();
  return Play(data, false);
}

std::uint64_t UIAnimationComponent::Play(const Ptr<AnimationBase>& data, bool stopOld) {
  if (stopOld) StopUIAnimation(data->ID);
  // Registered before the routine starts, because the routine itself takes the id out when it
  // ends. An id already present keeps its entry.
  AnimationCoroutineDict.emplace(data->ID, data);
  if (const auto keys = std::dynamic_pointer_cast<KeyframeAnimationData>(data)) {
    data->MyCoroutine = StartRoutine(PlayKeys(keys));
  } else if (const auto sprites = std::dynamic_pointer_cast<UISpriteAnimationData>(data)) {
    data->MyCoroutine = StartRoutine(PlaySprites(sprites));
  }
  return data->ID;
}

Routine UIAnimationComponent::PlayKeys(Ptr<KeyframeAnimationData> data) {
  // Assigning, not adding, clears the Stop and End of an earlier run; otherwise a replayed record
  // would count as over at once.
  data->Status = Flags::Start;
  Tell(*data, data->DOnStart);
  const auto canGoOn = [&] { return data->IsRuning() && data->HasTarget(); };
  for (Walk walk; canGoOn() && data->KeyCount() > 1 && !data->TimeList.empty();) {
    if (!walk.Step(*data, data->KeyCount() - 1)) break;
    // The time belongs to the key arrived at: with times 0.2 and 0.5, going to key 1 takes 0.2
    // seconds from either side, and going to key 2 or beyond takes 0.5.
    const float seconds = data->TimeList[Clamp(walk.To - 1, 0, static_cast<int>(data->TimeList.size()) - 1)];
    data->Percent = 0;
    // The test comes after the frame is shown, so a step ends on a share past 1: at 0.04 seconds a
    // frame, a step of 0.1 shows 0, 0.4, 0.8 and 1.2.
    for (float elapsed = 0; data->Percent <= 1; elapsed += Clock::Delta()) {
      co_await HoldWhilePaused(*data);
      // The target may have gone during a pause, and Apply would use it without a test.
      if (!canGoOn()) break;
      const float scaled = elapsed * std::max(data->TimerScale, 0.f);
      // The lower bound keeps a step of zero seconds from dividing by zero.
      data->Percent = scaled / std::max(seconds, std::numeric_limits<float>::epsilon());
      data->Apply(walk.From, walk.To, data->Percent);
      Tell(*data, data->DOnPlaying);
      co_await NextFrame();
    }
    co_await NextFrame();
  }
  if (data->IsRuning()) Finish(*data, data->HasTarget());
}

Routine UIAnimationComponent::PlaySprites(Ptr<UISpriteAnimationData> data) {
  const int count = static_cast<int>(data->SpriteList.size());
  if (count == 0) {
    AnimationCoroutineDict.erase(data->ID);
    co_return;
  }
  data->Status = Flags::Start;
  Tell(*data, data->DOnStart);
  // Each step shows the sprite that it leaves, so a one-way run needs a place beyond the last.
  const int last = GoesBackAndForth(data->Mode) ? count - 1 : count;
  // Three sprites played once give the steps 0-1, 1-2 and 2-3, which show 0, 1 and 2.
  for (Walk walk; data->IsRuning() && data->HasTarget() && walk.Step(*data, last);) {
    data->Percent = 0;
    co_await HoldWhilePaused(*data);
    // The wait comes before the sprite, so even the first one appears only after Speed seconds.
    for (float waited = 0; waited < data->Speed; waited += Clock::Delta()) co_await NextFrame();
    data->Show(walk.From);
    data->Percent = count > 1 ? static_cast<float>(walk.To) / (count - 1) : 1;
    Tell(*data, data->DOnPlaying);
    co_await NextFrame();
  }
  if (data->IsRuning()) Finish(*data, data->HasTarget());
}

Routine UIAnimationComponent::HoldWhilePaused(AnimationBase& data) {
  if (!data.Pause) co_return;
  data.Status = (data.Status & ~(Flags::Playing | Flags::Resume)) | Flags::Pause;
  Tell(data, data.DOnPause);
  while (data.Pause) co_await NextFrame();
  data.Status = (data.Status & ~Flags::Pause) | Flags::Playing | Flags::Resume;
  Tell(data, data.DOnResume);
}

// The id is free before the callbacks run, so that they can play the record again.
void UIAnimationComponent::Finish(AnimationBase& data, bool hasTarget) {
  // The calling routine's own pointer keeps the record alive after this.
  AnimationCoroutineDict.erase(data.ID);
  data.Status &= ~(Flags::Playing | Flags::Pause | Flags::Resume);
  // A run that lost its target tells DOnStop first and then DOnEnd as well.
  if (!hasTarget) {
    data.Status |= Flags::Stop;
    Tell(data, data.DOnStop);
  }
  data.Status |= Flags::End;
  Tell(data, data.DOnEnd);
}

void UIAnimationComponent::Tell(AnimationBase& data, const AnimationBase::Handler& handler) {
  handler(data);
  if (auto* sprites = dynamic_cast<UISpriteAnimationData*>(&data))
    Fire(SpriteAnimationEventArgs{.Data = sprites}, this);
}

RoutineHandle UIAnimationComponent::StartExcuteOpenOrCloseWhindowFade(CanvasGroup& window, bool show,
                                                                      SceneObject& topMask, SceneObject& bottomMask,
                                                                      Callback<void()> done, float seconds) {
  // When inactive, the masks stay as they are and `done` is not called.
  if (!IsActive()) return {};
  topMask.SetActive(true);
  bottomMask.SetActive(true);
  return StartRoutine(FadeWindow(&window, show, &bottomMask, done, seconds));
}

void UIAnimationComponent::StartFade(const Ptr<FadeData>& data) {
  // Two routines on one record would both move its FadeValue.
  data->MyCoroutine.Stop();
  data->MyCoroutine = StartRoutine(Oscillate(data));
}

}  // namespace qv
