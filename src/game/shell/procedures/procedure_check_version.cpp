/*
 * Asks the server for the version and decides whether the start-up goes on, offers a download or
 * stops. On the full road the reply is parsed into the static CurrentVersionInfo, ActOnVersion
 * turns its status into a box or a step onward, and UpdateVersion brings the version list up to
 * date. Only then is m_LatestVersionComplete set, and OnUpdate moves on to the resource update.
 * The package road reads a bare version text and goes straight on to the hot fix. Failed requests
 * and unreadable replies on both roads meet in FailCheck.
 */
#include "game/shell/procedures/procedure_check_version.h"

#include "engine/core/text.h"
#include "engine/input/desktop.h"
#include "framework/debugger/debugger_component.h"
#include "framework/resource/resource_component.h"
#include "game/services/utilities/constant.h"
#include "game/services/utilities/json_helpers.h"
#include "game/shell/builtin_data_component.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/panels/panel_events.h"
#include "game/shell/procedures/procedure_update_hot_fix.h"
#include "game/shell/procedures/procedure_update_resource.h"
#include "game/shell/service_address.h"
#include "game/shell/startup_boxes.h"

namespace qv {
namespace {

constexpr std::string_view kUnreadableReply = "Parse VersionInfo failure.";

void FailCheck() {
  StartupBoxes::ShowRequestFailure();
  Log::Warning("Check version failure.");
}

void FailCheck(std::string_view reason) {
  Log::Error("{}", reason);
  FailCheck();
}

// Captures nothing, so both procedures can subscribe the same handler.
constexpr auto OnWebRequestFailure = [](const WebRequestFailureEventArgs& failure) { FailCheck(failure.ErrorMessage); };

// Malformed text becomes an empty result that the caller must check. Only DataError is treated
// this way; other exceptions pass through.
std::optional<VersionInfo> ParseVersionInfo(std::string_view text) {
  try {
    return QuillonJsonHelper::ToObject<std::optional<VersionInfo>>(text);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

std::string UpdateAddressOf(const VersionInfo& version) {
  std::string_view base = version.GameResourcesUpdateUrl;
  // Takes off one slash, so that "base" and "base/" both give "base/version/platform" without a
  // doubled slash.
  if (base.ends_with('/')) base.remove_suffix(1);
  return fmt::format("{}/{}/{}", base, ExtendTool::GetResourceVersionName(version), ExtendTool::GetPlatform());
}

}  // namespace

void ProcedureCheckVersion::OnEnter() {
  m_subscriptions.Add(this, &ProcedureCheckVersion::OnWebRequestSuccess);
  m_subscriptions.Add<WebRequestFailureEventArgs>(this, OnWebRequestFailure);
  Queue(ShowOrHideCheckVersionEventArgs{.Visable = true}, this);
  RequestVersion();
}

void ProcedureCheckVersion::OnUpdate(float, float) {
  // The flag is polled here, so the state changes from an update and not from inside a box's
  // answer or an updater callback.
  if (m_LatestVersionComplete) ChangeState<ProcedureUpdateResource>();
}

void ProcedureCheckVersion::OnLeave(bool) { Queue(ShowOrHideCheckVersionEventArgs{.Visable = false}, this); }

// The two values are static and would otherwise outlive the procedure and still hold the last
// reply.
void ProcedureCheckVersion::OnDestroy() {
  CurrentVersionInfo.reset();
  CurrentApplicationVersionStatus = {};
}

// Without a usable address no request is sent, and so no reply would ever come; each early way out
// therefore shows its own box. An empty address is reported as a failed check, a cut-off one as a
// missing network.
void ProcedureCheckVersion::RequestVersion() {
  const std::string address = MyGameEntry::BuiltinData->CurrentPlatFormURL();
  if (address.empty()) return FailCheck("The build information names no platform address.");
  if (ServiceAddress::IsCutOff(address)) return StartupBoxes::ShowNoNetwork();
  MyGameEntry::WebRequest->AddWebRequest(address, this);
}

void ProcedureCheckVersion::OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply) {
  // Replies to other web requests arrive here as well. One from another address is logged and
  // leaves CurrentVersionInfo as it was.
  if (reply.WebRequestUri != MyGameEntry::BuiltinData->CurrentPlatFormURL()) return Log::Error("请求错误");
  CurrentVersionInfo = ParseVersionInfo(reply.Body);
  // From here on the other methods read CurrentVersionInfo without a check, so an empty one must
  // not get past this line.
  if (!CurrentVersionInfo) return FailCheck(kUnreadableReply);

  const VersionInfo& version = *CurrentVersionInfo;
  MyGameEntry::Debugger->SetActiveWindow(version.DebugMode);
  Log::Info("Latest game version is '{}', local game version is '{}'.", version.LatestGameVersion,
            Constant::ApplicationVersion);
  // Must be set before ActOnVersion, which can lead straight to the download of the version list.
  const std::string& prefix = MyGameEntry::Resource->Updater().UpdatePrefixUri = UpdateAddressOf(version);
  Log::Info("更新资源地址:{}", prefix);
  CurrentApplicationVersionStatus = ExtendTool::CheckApplicationVersion(version.LatestGameVersion);
  ActOnVersion();
}

// Chooses the next step from the stored reply alone, so it can run again after the browser was
// opened. In each box the first answer belongs to confirm and the second to cancel.
void ProcedureCheckVersion::ActOnVersion() {
  using StartupBoxes::Ask;
  using StartupBoxes::Quit;
  const StartupBoxes::Answer download(this, &ProcedureCheckVersion::OpenDownloadPage);
  const StartupBoxes::Answer goOn(this, &ProcedureCheckVersion::UpdateVersion);

  // Comes before the status check: a forced update offers only the download page or the way out,
  // even if the version status is up to date.
  if (CurrentVersionInfo->ForceGameUpdate) {
    return Ask("Force Update!", "Force Update! Tap confirm to continue or tap cancel to exit the app.", download,
               Quit());
  }
  Log::Info("当前应用版本状态:{0}", CurrentApplicationVersionStatus);
  switch (CurrentApplicationVersionStatus) {
    case ApplicationVersionStatusType::VersionIsUpdated: return UpdateVersion();
    case ApplicationVersionStatusType::Null:
      return Ask("Cannot recognize version status",
                 "Cannot recognize version status. Tap Confirm to continue or tap Cancel to exit", goOn, Quit());
    // The one download that can be declined: cancel goes on with the installed version.
    case ApplicationVersionStatusType::VersionNeedUpdate:
      return Ask("Need to update app",
                 "Outdated version, please download the latest app installation package to update", download, goOn);
    case ApplicationVersionStatusType::VersionOverStep:
      return Ask("Ahead of current version!",
                 "Ahead of current version! Tap Confirm to continue or tap Cancel to exit the app", goOn, Quit());
  }
}

// The box comes back, so that whoever returns from the browser still has a choice.
void ProcedureCheckVersion::OpenDownloadPage() {
  Desktop::Get().OpenAddress(CurrentVersionInfo->AppDownLoadUrl);
  ActOnVersion();
}

void ProcedureCheckVersion::UpdateVersion() {
  ResourceUpdater& updater = MyGameEntry::Resource->Updater();
  const VersionInfo& version = *CurrentVersionInfo;
  // True means that the local list already matches the internal version, so there is nothing to
  // fetch and the flag can be set at once. Otherwise the flag waits for the success callback, and
  // the procedure stays where it is until then.
  if (updater.CheckVersionList(version.InternalResourceVersion)) {
    Log::Info("内部版本无变化");
    m_LatestVersionComplete = true;
    return;
  }
  Log::Info("内部版本有变化");
  updater.UpdateVersionList(version.VersionListLength, version.VersionListHashCode,
                            {this, &ProcedureCheckVersion::OnUpdateVersionListSuccessCallback},
                            {this, &ProcedureCheckVersion::OnUpdateVersionListFailureCallback});
}

void ProcedureCheckVersion::OnUpdateVersionListSuccessCallback() {
  m_LatestVersionComplete = true;
  Log::Info("版本列表更新成功");
}

// The flag stays false, so OnUpdate never leads on from here; the box ends the game.
void ProcedureCheckVersion::OnUpdateVersionListFailureCallback(const std::string& downloadUri,
                                                               const std::string& errorMessage) {
  StartupBoxes::ShowAndQuit("Failed to update resource list",
                            "Failed to update resource list, please check your internet connection.");
  Log::Error("版本列表更新失败:{}:{}", downloadUri, errorMessage);
}

void ProcedureCheckVersionByPackage::OnEnter() {
  m_subscriptions.Add(this, &ProcedureCheckVersionByPackage::OnWebRequestSuccess);
  m_subscriptions.Add<WebRequestFailureEventArgs>(this, OnWebRequestFailure);
  MyGameEntry::WebRequest->AddWebRequest(ServiceAddress::Of(MyGameEntry::MyGameManager->CheckPackageVersionInfoURL),
                                         this);
}

void ProcedureCheckVersionByPackage::OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply) {
  // The reply is plain text, so spaces or a line break around the version must go before it is
  // checked and compared.
  const std::string_view version = Trim(reply.Body);
  if (version.empty()) return FailCheck(kUnreadableReply);
  const ApplicationVersionStatusType status = ExtendTool::CheckApplicationVersion(version);
  Log::Info("检查单机版本:{0}_{1}", version, status);
  // Only a version that cannot be recognised stops the game. An outdated or too new one is logged
  // and still goes on, unlike on the full road, where a box asks.
  if (status == ApplicationVersionStatusType::Null) return FailCheck();
  ChangeState<ProcedureUpdateHotFix>();
}

}  // namespace qv
