/*
 * Drives the start-up panels from events: each panel subscribes in OnStarted, and its handlers
 * switch the mask, run the waiting dots and fill the bar and labels. Progress passes through
 * ShowShare, which sets the slider and the percent text together, either straight from byte sizes
 * or by way of ShowCount. The dots are an endless routine held in a slot, so they run until the
 * slot is stopped or started again.
 */
#include "game/shell/panels/startup_panels.h"

#include "framework/localization/localization_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

constexpr float kSecondsPerDot = 0.2f;

}  // namespace

void StartupPanel::Describe(Fields& fields) {
  fields("Mask", m_goMask);
  fields("WaitTip", m_txtWaitTip);
}

// Runs without end; whoever starts it must stop it through its slot. The text is looked up again
// at each step. With m_maxDots at 3 the row goes 1, 2, 3 and back to 1, because 3 % 3 + 1 is 1, so
// it is never empty of dots.
Routine StartupPanel::ExcuteWaitAnimation() {
  for (int dots = 1;; dots = dots % m_maxDots + 1) {
    m_txtWaitTip->Value = MyGameEntry::Localization->GetString(m_textKey) + std::string(dots, '.');
    co_await Seconds(kSecondsPerDot);
  }
}

void ProgressPanel::Describe(Fields& fields) {
  StartupPanel::Describe(fields);
  fields("Progress", m_goProgress);
  fields("Slider", m_sliderProgress);
  fields("Count", m_txtProgress);
  fields("Percent", m_txtPercent);
}

void ProgressPanel::ShowOrHideUpdateProgress(bool visible) {
  m_goMask->SetActive(visible);
  StartOrStopPlayerAnimation(visible);
}

void ProgressPanel::StartOrStopPlayerAnimation(bool value) {
  m_waiting.StartOrStop(*this, value, ShowGeneratingAnimation());
}

void ProgressPanel::ShowShare(std::int64_t current, std::int64_t total) {
  // A total of zero shows an empty bar instead of dividing by zero. The cast keeps the fraction
  // that integer division would drop: 1 of 4 gives 0.25 and the text "25.0 %". Nothing clamps the
  // share, so current must stay within total.
  Percent = total > 0 ? static_cast<float>(current) / total : 0;
  m_sliderProgress->SetValue(Percent);
  m_txtPercent->Value = fmt::format("{:.1f} %", Percent * 100);
}

void ProgressPanel::ShowCount(int current, int total) {
  ShowShare(current, total);
  m_txtProgress->Value = fmt::format("{0} / {1}", current, total);
}

void CheckVersionUIForm::OnStarted() { Subscribe(this, &CheckVersionUIForm::OnShowOrHideCheckResourcesUIForm); }

void CheckVersionUIForm::OnShowOrHideCheckResourcesUIForm(const ShowOrHideCheckVersionEventArgs& request) {
  Log::Info("检查版本界面:{0}", request.Visable);
  ShowOrHideCheckResources(request.Visable);
}

// Stops the dots in both cases, so that a second show begins again at one dot and a hide leaves no
// routine running.
void CheckVersionUIForm::ShowOrHideCheckResources(bool visible) {
  m_goMask->SetActive(visible);
  StopPlayCheckVersionTipAnimation();
  if (visible) StartPlayCheckVersionTipAnimation();
}

void CheckVersionUIForm::StartPlayCheckVersionTipAnimation() {
  m_waiting.Stop();
  m_waiting.Start(*this, ExcuteWaitAnimation());
}

// Each limit belongs to the larger unit: 1024 gives "1.00 KB" and 1048576 gives "1.00 MB". The
// unit is chosen before rounding, so 1048575 still reads "1024.00 KB". The constants are doubles,
// which keeps the fraction in the division.
std::string UpdateResourcesUIForm::ReducedUnit(std::int64_t size) {
  constexpr double kKilo = 1024;
  constexpr double kMega = kKilo * kKilo;
  constexpr double kGiga = kMega * kKilo;
  if (size < kKilo) return fmt::format("{} Bytes", size);
  if (size < kMega) return fmt::format("{:.2f} KB", size / kKilo);
  if (size < kGiga) return fmt::format("{:.2f} MB", size / kMega);
  return fmt::format("{:.2f} GB", size / kGiga);
}

void UpdateResourcesUIForm::Describe(Fields& fields) {
  ProgressPanel::Describe(fields);
  fields("Size", m_txtNeedUpdateSize);
}

void UpdateResourcesUIForm::OnStarted() {
  // The bar stays hidden until the first progress report, since the show event brings no totals.
  m_goProgress->SetActive(false);
  Subscribe(this, &UpdateResourcesUIForm::OnShowOrHideUpdateResourcesUIForm);
  Subscribe(this, &UpdateResourcesUIForm::OnUpdateResourcesProcess);
}

void UpdateResourcesUIForm::OnShowOrHideUpdateResourcesUIForm(const ShowOrHideUpdateResourcesUIFormEventArgs& request) {
  ShowOrHideUpDateResources(request.Visable);
}

void UpdateResourcesUIForm::OnUpdateResourcesProcess(const UpdateResourcesProcessEventArgs& progress) {
  const std::int64_t received = progress.CurrentUpdatedResourcesTotalSize;
  const std::int64_t total = progress.NeedUpdateResourcesTotalSize;
  m_goProgress->SetActive(true);
  m_txtProgress->Value =
      fmt::format("{}/{}", progress.CurrentUpdatedResourcesTotalCount, progress.NeedUpdateResourcesTotalCount);
  m_txtNeedUpdateSize->Value = ReducedUnit(received) + "/" + ReducedUnit(total);
  // The share is taken from bytes, while the label above counts files, so the two need not move in
  // step.
  ShowShare(received, total);
}

void PreloadResourcesUIForm::OnStarted() {
  m_goProgress->SetActive(false);
  Subscribe(this, &PreloadResourcesUIForm::OnShowOrHidePreloadResourcesUIForm);
  Subscribe(this, &PreloadResourcesUIForm::OnPreloadResourcesProcess);
}

void PreloadResourcesUIForm::OnShowOrHidePreloadResourcesUIForm(
    const ShowOrHidePreloadResourcesUIFormEventArgs& request) {
  m_goProgress->SetActive(request.Visable);
  // Wipes what an earlier run left, so that no old numbers show before the first progress report.
  m_sliderProgress->SetValue(0);
  m_txtPercent->Value.clear();
  m_txtProgress->Value.clear();
  ShowOrHideUpdateProgress(request.Visable);
}

void PreloadResourcesUIForm::OnPreloadResourcesProcess(const PreloadResourcesProcessEventArgs& progress) {
  ShowCount(progress.CurrentUpdatedResourcesTotalCount, progress.NeedUpdateResourcesTotalCount);
}

void InitiaAssetsUIForm::OnStarted() {
  Subscribe(this, &InitiaAssetsUIForm::OnShowOrHideInitiaAssetsUIFormEvent);
  Subscribe(this, &InitiaAssetsUIForm::OnUpdateInitiaAssetsStatusEvent);
}

void InitiaAssetsUIForm::OnShowOrHideInitiaAssetsUIFormEvent(const ShowOrHideInitiaAssetsUIFormEventArgs& request) {
  // Set before the panel shows, so it opens at "0 / n" and not with old numbers. An AssetsCount of
  // 0 gives "0 / 0" and an empty bar.
  ShowCount(0, request.AssetsCount);
  ShowOrHideUpdateProgress(request.Value);
}

void InitiaAssetsUIForm::OnUpdateInitiaAssetsStatusEvent(const UpdateInitiaAssetsStatusEventArgs& status) {
  ShowCount(status.CurrentCount, status.NeedCount);
}

}  // namespace qv
