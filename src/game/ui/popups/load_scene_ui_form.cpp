/*
 * Draws a loading bar from two separate sources, the scene's own loading and the spawning of its
 * characters, and keeps both values so that an event from either one redraws their sum. A running
 * figure advances with each update, whatever the progress.
 */
#include "game/ui/popups/load_scene_ui_form.h"

#include "framework/scene/scene_component.h"
#include "game/events/scene_events.h"

namespace qv {
namespace {

// What spawning the new scene's characters adds to the bar.
constexpr float kSpawnShare = 0.11f;

}  // namespace

void LoadSceneUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("Run", m_run);
}

void LoadSceneUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen(&LoadSceneUIForm::OnLoadSceneUpdate);
  Listen(&LoadSceneUIForm::OnSpawnProgress);
  Listen<RequestCloseLoadSceneUIFormEventArgs>([this] { Close(true); });
  m_localSceneProgress = 0;
  m_loadSceneObjectBaseEntityProgress = 0;
  m_runIndex = 0;
  ShowProgress();
  ShowRunner();
  Queue(OpenLoadSceneUIFormSuccessEventArgs{.TargetUIForm = this}, this);
}

void LoadSceneUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  if (!isShutdown) Fire(CloseLoadSceneUIFormSuccessEventArgs{.TargetUIForm = this}, this);
}

void LoadSceneUIForm::OnUpdate(float, float) {
  // Counts from 1 to 29 and round again: 0 gives 1, and 29 % 29 + 1 gives 1. The 0 set on opening
  // shows the same picture as 1.
  m_runIndex = m_runIndex % m_maxRunIndex + 1;
  ShowRunner();
}

void LoadSceneUIForm::OnLoadSceneUpdate(const LoadSceneUpdateEventArgs& update) {
  m_localSceneProgress = update.Progress;
  ShowProgress();
}

void LoadSceneUIForm::OnSpawnProgress(const UpdateChangeSceneSpawnObjectBaseEntityProgressEventArgs& update) {
  m_loadSceneObjectBaseEntityProgress = Lerp(0.f, kSpawnShare, update.ProgressPercent);
  ShowProgress();
}

void LoadSceneUIForm::ShowProgress() {
  // A sum over 1 is cut, so 0.95 with the full 0.11 reads 100%, not 106%.
  const float progress = Clamp01(m_localSceneProgress + m_loadSceneObjectBaseEntityProgress);
  m_sliderProgress->SetValue(progress);
  m_txtProgress->Value = fmt::format("{}%", static_cast<int>(progress * 100));
}

void LoadSceneUIForm::ShowRunner() {
  // However many pictures the run has, they are spread over the stride.
  const std::size_t picture = std::max(m_runIndex - 1, 0) * m_run->Sprites.size() / m_maxRunIndex;
  // With 10 pictures, step 29 gives 28 * 10 / 29 = 9, the last index.
  m_imgRun->ShowAtPivot(m_run->Sprites.at(picture));
}

}  // namespace qv
