// Asks the server whether this build may run: in full where resources are updatable, and by one line of text where
// they are packed with the game.
#pragma once

#include <optional>

#include "framework/net/web_request_component.h"
#include "game/services/utilities/extend_tool.h"
#include "game/shell/procedures/procedure_base.h"
#include "game/shell/version_info.h"

namespace qv {

class ProcedureCheckVersion : public ProcedureBase {
 public:
  // Empty until a reply has been read, and so on the package road for the whole run.
  static inline std::optional<VersionInfo> CurrentVersionInfo;
  static inline ApplicationVersionStatusType CurrentApplicationVersionStatus{};

 private:
  void OnEnter() override;
  void OnUpdate(float, float) override;
  void OnLeave(bool isShutdown) override;
  void OnDestroy() override;

  void RequestVersion();
  void OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply);
  void ActOnVersion();
  void OpenDownloadPage();
  void UpdateVersion();
  void OnUpdateVersionListSuccessCallback();
  void OnUpdateVersionListFailureCallback(const std::string& downloadUri, const std::string& errorMessage);

  bool m_LatestVersionComplete = false;
};

// Any readable version lets the game go on.
class ProcedureCheckVersionByPackage : public ProcedureBase {
 private:
  void OnEnter() override;
  void OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply);
};

}  // namespace qv
