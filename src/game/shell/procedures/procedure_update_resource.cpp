/*
 * Finds out which resources need an update, downloads them, and goes on to the hot fix or, with
 * that off, to the preload. The callback of the check stores the totals and either raises
 * m_UpdateAllComplete or starts the update. The updater's events then fill a map of bytes by
 * resource name, which ReportProgress sums for the panel. OnUpdate changes state only once the
 * flag is up, so a cut-off service or a failed update keeps the game here behind a box.
 */
#include "game/shell/procedures/procedure_update_resource.h"

#include "framework/resource/resource_component.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/panels/panel_events.h"
#include "game/shell/procedures/procedure_preload.h"
#include "game/shell/procedures/procedure_update_hot_fix.h"
#include "game/shell/service_address.h"
#include "game/shell/startup_boxes.h"

namespace qv {

void ProcedureUpdateResource::OnEnter() {
  // The flag is lowered and the handlers are in place before the check starts, so that nothing
  // which comes back at once is lost.
  m_UpdateAllComplete = false;
  m_subscriptions.Add(this, &ProcedureUpdateResource::OnResourceUpdateStart);
  m_subscriptions.Add(this, &ProcedureUpdateResource::OnResourceUpdateChanged);
  m_subscriptions.Add(this, &ProcedureUpdateResource::OnResourceUpdateSuccess);
  m_subscriptions.Add(this, &ProcedureUpdateResource::OnResourceUpdateFailure);
  MyGameEntry::Resource->Updater().CheckResources({this, &ProcedureUpdateResource::OnCheckResourcesCompleteCallBack});
}

void ProcedureUpdateResource::OnUpdate(float, float) {
  if (!m_UpdateAllComplete) return;
  if (MyGameEntry::MyHotFix->EnableHotFix) return ChangeState<ProcedureUpdateHotFix>();
  ChangeState<ProcedurePreload>();
}

// Also runs when nothing needed an update, so the panel may be told to hide without having been
// shown.
void ProcedureUpdateResource::OnLeave(bool) { Queue(ShowOrHideUpdateResourcesUIFormEventArgs{.Visable = false}, this); }

void ProcedureUpdateResource::OnCheckResourcesCompleteCallBack(const ResourceCheck& check) {
  m_needUpdateTotalResourcesSize = check.UpdateTotalLength;
  m_needUpdateTotalResourcesCount = check.UpdateCount;
  m_currentUpdatedTotalResourcesCount = 0;
  Log::Info("是否需要更新？，移除旧资源数量:{0}，需要更新资源数量:{1},需要更新资源大小:{2},需要更新资源压缩包大小:{3}",
            check.RemovedCount, check.UpdateCount, check.UpdateTotalLength, m_needUpdateTotalResourcesSize);
  // A check that only removed old resources, say 5 removed and 0 to update, is complete here and
  // starts no download.
  if (check.UpdateCount < 1) {
    m_UpdateAllComplete = true;
    return;
  }
  OnResourceCheckComplete();
  // Gives the panel its totals without waiting for the first download event.
  ReportProgress();
}

void ProcedureUpdateResource::OnResourceCheckComplete() {
  if (ServiceAddress::IsCutOff(MyGameEntry::Resource->Updater().UpdatePrefixUri)) return StartupBoxes::ShowNoNetwork();
  StartUpdateResources();
}

void ProcedureUpdateResource::StartUpdateResources() {
  MyGameEntry::Resource->Updater().UpdateResources({this, &ProcedureUpdateResource::ProcessUpdateAllComplete});
  Log::Info("Start update resources...");
  Queue(ShowOrHideUpdateResourcesUIFormEventArgs{.Visable = true}, this);
}

// A resource whose retries are used up ends the whole update, so its box is shown here.
void ProcedureUpdateResource::ProcessUpdateAllComplete(bool result) {
  m_UpdateAllComplete = result;
  if (!result) StartupBoxes::ShowUpdateFailure();
  Log::Info("更新资源是否完成: {0}", result);
}

void ProcedureUpdateResource::OnResourceUpdateStart(const ResourceUpdateStartEventArgs& start) {
  // A name that starts again keeps the bytes it already has, until its next change event replaces
  // them.
  m_cachedUpdatedResourcesCount.try_emplace(start.Name, 0);
}

void ProcedureUpdateResource::OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& change) {
  // CurrentLength is a running length, so it is assigned and not added: 100 followed by 250 leaves
  // 250.
  m_cachedUpdatedResourcesCount[change.Name] = change.CurrentLength;
  ReportProgress();
}

void ProcedureUpdateResource::OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& success) {
  // Settles the entry at the full length, whatever the last change event said. The count of
  // finished resources grows only here.
  m_cachedUpdatedResourcesCount[success.Name] = success.Length;
  ++m_currentUpdatedTotalResourcesCount;
  ReportProgress();
  Log::Info("更新资源成功：{}", success.Name);
}

void ProcedureUpdateResource::OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& failure) {
  // With 3 retries in all, a failure at retry 2 is logged as information and one at retry 3 as an
  // error. No box opens here, because ProcessUpdateAllComplete shows it.
  const bool willRetry = failure.RetryCount < failure.TotalRetryCount;
  Log::Write(willRetry ? LogLevel::Info : LogLevel::Error,
             fmt::format("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.",
                         failure.Name, failure.DownloadUri, failure.ErrorMessage, failure.RetryCount));
}

void ProcedureUpdateResource::ReportProgress() {
  Queue(UpdateResourcesProcessEventArgs{.NeedUpdateResourcesTotalCount = m_needUpdateTotalResourcesCount,
                                        .CurrentUpdatedResourcesTotalCount = m_currentUpdatedTotalResourcesCount,
                                        .NeedUpdateResourcesTotalSize = m_needUpdateTotalResourcesSize,
                                        .CurrentUpdatedResourcesTotalSize = GetCurrentUpdatedResoucesSize()});
}

// Resources still under way count with the bytes they have: one finished at 300 and one at 120 so
// far make 420. The size therefore moves while the count of finished resources stands still.
std::int64_t ProcedureUpdateResource::GetCurrentUpdatedResoucesSize() const {
  std::int64_t total = 0;
  for (const auto& [name, bytes] : m_cachedUpdatedResourcesCount) total += bytes;
  return total;
}

}  // namespace qv
