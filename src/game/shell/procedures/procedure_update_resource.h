// Downloads the resources that differ from the version list, and reports the progress to the update panel.
#pragma once

#include <map>

#include "framework/resource/resource_updater.h"
#include "game/shell/procedures/procedure_base.h"

namespace qv {

class ProcedureUpdateResource : public ProcedureBase {
 private:
  void OnEnter() override;
  void OnUpdate(float, float) override;
  void OnLeave(bool isShutdown) override;

  void OnCheckResourcesCompleteCallBack(const ResourceCheck& check);
  void OnResourceCheckComplete();
  void StartUpdateResources();
  void ProcessUpdateAllComplete(bool result);
  void OnResourceUpdateStart(const ResourceUpdateStartEventArgs& start);
  void OnResourceUpdateChanged(const ResourceUpdateChangedEventArgs& change);
  void OnResourceUpdateSuccess(const ResourceUpdateSuccessEventArgs& success);
  void OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& failure);
  void ReportProgress();
  std::int64_t GetCurrentUpdatedResoucesSize() const;

  bool m_UpdateAllComplete = false;
  std::int64_t m_needUpdateTotalResourcesSize = 0;
  int m_needUpdateTotalResourcesCount = 0;
  int m_currentUpdatedTotalResourcesCount = 0;
  std::map<std::string, std::int64_t> m_cachedUpdatedResourcesCount;  // bytes so far, by resource
};

}  // namespace qv
