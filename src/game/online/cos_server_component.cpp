/*
 * Moves the save file between disk and cloud storage in response to events. ConnectStorage has to
 * run first, as it creates the MyCos that the three routines use. Check records in ExisMainArchive
 * whether the account has an archive, and a download is refused until that answer is yes. Upload
 * sends a copy of the save; Download overwrites the save and leads to a restart. Each routine has
 * its own flag against a second run, cleared before the result is announced, so a handler may
 * start the next one.
 */
#include "game/online/cos_server_component.h"

#include "engine/core/files.h"
#include "engine/net/url.h"
#include "game/events/online_events.h"
#include "game/events/progress_events.h"
#include "game/online/online_support.h"
#include "game/online/tap_sdk_component.h"
#include "game/savedata/default_setting_helper.h"
#include "game/savedata/save_file.h"
#include "game/services/utilities/stack_trace.h"
#include "game/shell/game_manager_component.h"
#include "game/ui/base/form_text.h"
#include "sdk/device/device.h"
#include "sdk/storage/folder_storage.h"
#include "sdk/storage/web_storage.h"

namespace qv {
namespace {

const std::string& ServiceUrl() { return Framework::Get().Options().ServiceUrl; }
bool IsLoginConfirmed() { return MyGameEntry::MyTap->IsLoginConfirmed(); }
int UploadArchiveCDTime() { return MyGameEntry::MyDataTable->GameConfig->UploadArchiveCDTime; }

// The arguments are numbered 0 to 3: publisher, channel, platform, file name. A pattern may use
// just some of them: "saves/{3}" with "Quorvane_42.dat" gives "saves/Quorvane_42.dat". A malformed
// pattern throws, as it is parsed only at run time.
std::string FillPattern(const std::string& pattern, const std::string& fileName) {
  const GameManagerComponent& game = *MyGameEntry::MyGameManager;
  return fmt::format(fmt::runtime(pattern), game.Publisher, game.PlatformChannel, game.CurrentSystemPlatForm, fileName);
}

HttpCredentials DeploymentCredentials(const DRServerConfig& server) {
  return {.Region = server.COSRegion,
          .KeyId = EnvironmentOr("QUORVANE_STORAGE_KEY_ID", server.COSScretId),
          .Secret = EnvironmentOr("QUORVANE_STORAGE_SECRET", server.COSSecretKey),
          .SessionToken = EnvironmentOr("QUORVANE_STORAGE_SESSION_TOKEN")};
}

void ReplaceSaveFile(std::string_view archive) {
  // Checked before anything is written, so a damaged download leaves the current save alone; the
  // throw ends up in Download as a failure.
  if (!IsSoundSaveFile(archive)) throw StorageError("the archive is no save file");
  WriteFile(CosServerComponent::MainArchiveFilePath(), archive, Durability::FlushedToDisk);
  // Until the restart, the game in memory is older than its file.
  DefaultSettingHelper::EnableSaveData = false;
}

}  // namespace

void CosServerComponent::Describe(Fields& fields) {
  fields("KeyDurationSecond", keyDurationSecond);
  fields("WhenCheckOssFailMaxRetryCount", WhenCheckOssFailMaxRetryCount);
}

void CosServerComponent::OnStarted() {
  Subscribe<StartInitGameDataEventArgs>(this, &CosServerComponent::ConnectStorage);
  Subscribe<RequestCheckArchiveEventArgs>(this, &CosServerComponent::CheckArchive);
  Subscribe<RequestUploadArchivesEventArgs>(this, &CosServerComponent::OnRequestUpload);
  Subscribe<RequestDownloadArchivesEventArgs>(this, &CosServerComponent::DownLoadMainArchive);
  Subscribe<TapLoginSuccessEventArgs>(this, [this] {
    Log::Debug("Tap登录成功事件");
    CheckArchive();
  });
  Subscribe<TapLoginFailEventArgs>(this, [] { Log::Debug("Tap登录失败事件"); });

  Subscribe<CheckCOSArchiveFinishedEventArgs>(this, [] { ShowTip(Localize("CheckArchiveFinished")); });
  Subscribe<CheckCOSArchiveFailEventArgs>(this, [] { ShowTip(Localize("CheckArchiveFail")); });
  Subscribe<UpLoadArchiveSuccessEventArgs>(this, &CosServerComponent::OnUploaded);
  Subscribe<UpLoadArchiveFailEventArgs>(this, [] { ShowTip(Localize("UploadArchiveFail")); });
  Subscribe<DownLoadArchiveSuccessEventArgs>(this, &CosServerComponent::OnDownLoadMainArchiveSuccessEvent);
  Subscribe<DownLoadArchiveFailEventArgs>(this, [] { ShowTip(Localize("DownLoadArchiveFail")); });
}

// The downloaded save has replaced the one on disk: the game starts again on it.
void CosServerComponent::OnDownLoadMainArchiveSuccessEvent() { Fire(RequestShutdownRestartEventArgs{}, this); }

void CosServerComponent::ConnectStorage() {
  const DRServerConfig& server = online::ServerConfig();
  MyConfig = {ServiceUrl(), DeploymentCredentials(server), keyDurationSecond};
  if (MyConfig.BucketAddress.empty()) {
    MyCos = std::make_unique<FolderStorage>(online::DataFolder() / server.COSBucket);
  } else {
    MyCos = std::make_unique<WebStorage>(MyConfig);
  }
}

std::filesystem::path CosServerComponent::MainArchiveFilePath() { return DefaultSettingHelper::FilePath(); }

std::filesystem::path CosServerComponent::MainArchiveFileCopyPath() {
  return online::DataFolder() / "ArchiveUploadBackUp.dat";
}

// The user id keeps accounts apart; changing this format would leave archives already uploaded
// under names that nothing here looks up.
std::string CosServerComponent::OSSPlayerMainArchiveFullName() {
  return fmt::format("Quorvane_{}.dat", MyGameEntry::MyTap->UserID());
}

std::string CosServerComponent::ArchiveBucketPath() {
  return FillPattern(online::ServerConfig().ArchiveBucketPath, OSSPlayerMainArchiveFullName());
}

std::string CosServerComponent::ArchiveDownLoadURL() {
  const DRServerConfig& server = online::ServerConfig();
  // The name is escaped here because it becomes part of a URL; the object key in ArchiveBucketPath
  // uses it raw.
  std::string address = FillPattern(server.ArchiveURL, EscapeUrlPart(OSSPlayerMainArchiveFullName()));
  // The service address takes the place of the table's.
  if (!ServiceUrl().empty() && address.starts_with(server.COSURL)) {
    // Trailing slashes are dropped from both bases, so the slash already in the address is the one
    // that stays: base "T/" replaced by "S//" turns "T/x.dat" into "S/x.dat". An empty base stays
    // empty, since npos + 1 wraps to 0.
    const auto withoutSlash = [](const std::string& base) { return base.substr(0, base.find_last_not_of('/') + 1); };
    address.replace(0, withoutSlash(server.COSURL).size(), withoutSlash(ServiceUrl()));
  }
  return address;
}

// An unset ExisMainArchive compares unequal to true, so not yet knowing counts as no archive.
bool CosServerComponent::HasArchive() const { return ExisMainArchive == true && IsLoginConfirmed(); }

void CosServerComponent::CheckArchive() {
  if (!IsCheckingMainArchive && IsLoginConfirmed()) CheckCOSArchiveThread.Start(*this, Check());
}

Routine CosServerComponent::Check() {
  IsCheckingMainArchive = true;
  std::optional<bool> exists;
  std::string failure;
  // The loop ends at the first answer, even a "no", as it tests whether exists holds a value and
  // not which. A setting of 0 or less still gives one attempt, and 3 gives up to three, with no
  // pause between.
  for (int attempt = 0; !exists && attempt < std::max(WhenCheckOssFailMaxRetryCount, 1); ++attempt) {
    try {
      const Pending<bool> answer = MyCos->Exists(ArchiveBucketPath());
      co_await answer.Arrival();
      exists = answer.Get();
    } catch (const std::exception& error) {
      failure = fmt::format("{}\n堆栈跟踪：\n{}", error.what(), StackTrace());
    }
  }
  IsCheckingMainArchive = false;
  CheckMainArchiveResult = exists.has_value();
  if (!exists) co_return Queue(CheckCOSArchiveFailEventArgs{.Error = failure}, this);
  // Not reached after a failed check, so an earlier answer stays in force.
  ExisMainArchive = exists;
  Queue(CheckCOSArchiveFinishedEventArgs{}, this);
}

// Last upload at 100 s, a cooldown of 60 and a clock at 130 leave 100 - 130 + 60 = 30 s; zero or
// less means the wait is over. The starting value of -60 lets a first upload through at time 0 if
// the cooldown is at most 60.
float CosServerComponent::UploadWaitSeconds() const {
  return m_cachedUploadArchiveTime - Clock::Time() + static_cast<float>(UploadArchiveCDTime());
}

bool CosServerComponent::AllowUploadArchive() const {
  return UploadWaitSeconds() <= 0 || MyGameEntry::MyGameManager->IsGM();
}

void CosServerComponent::OnRequestUpload() {
  // Asked for before the upload, which reads the save from disk; it happens even when the cooldown
  // then refuses.
  Fire(RequestSaveGameDataFileEventArgs{}, this);
  if (AllowUploadArchive()) return StartUploadMainArchiveAsync();
  ShowTip(Localize("UploadArchiveCDTime", UploadArchiveCDTime(), RoundToInt(UploadWaitSeconds())));
}

void CosServerComponent::StartUploadMainArchiveAsync() {
  if (IsUpLoadMainArchive) return;
  if (!IsLoginConfirmed()) return Fire(UpLoadArchiveFailEventArgs{}, this);
  if (!LookAt(MainArchiveFilePath()).IsFile()) return Log::Error("不存在路径：{}", MainArchiveFilePath().string());
  StartRoutine(Upload());
}

Routine CosServerComponent::Upload() {
  // Also protects the copy: a second upload would overwrite it while this one is still sending.
  IsUpLoadMainArchive = true;
  bool uploaded = false;
  try {
    online::QueueLogLine(
        fmt::format("开始上传存档：   {}   {}", online::ServerConfig().COSBucket, ArchiveBucketPath()));
    // A copy goes up, so that the game can save meanwhile.
    WriteFile(MainArchiveFileCopyPath(), ReadFile(MainArchiveFilePath()));
    const Pending<std::string> key = PutObject(MainArchiveFileCopyPath(), ArchiveBucketPath());
    co_await key.Arrival();
    uploaded = !key.Get().empty();
  } catch (const std::exception& error) {
    Log::Error("上传主存档异常：{}\n{}", error.what(), StackTrace());
  }
  IsUpLoadMainArchive = false;
  uploaded ? Fire(UpLoadArchiveSuccessEventArgs{}, this) : Fire(UpLoadArchiveFailEventArgs{}, this);
}

Pending<std::string> CosServerComponent::PutObject(const std::filesystem::path& localPath, const std::string& cosPath) {
  const auto logProgress = [](std::int64_t completed, std::int64_t total) {
    // A total of 0 would mean dividing by zero, so it logs nothing; 1 byte of 4 logs 25.00%.
    if (total > 0) Log::Debug("progress = {:.2f}%", 100.0 * completed / total);
  };
  return MyCos->Upload(cosPath, localPath, {this, logProgress});
}

void CosServerComponent::OnUploaded() {
  // Set only on success, so a failed upload does not restart the cooldown.
  m_cachedUploadArchiveTime = Clock::Time();
  ShowTip(Localize("UploadArchiveSuccess"));
}

void CosServerComponent::DownLoadMainArchive() {
  if (!IsDownLoadMainArchive && HasArchive()) StartRoutine(Download());
}

Routine CosServerComponent::Download() {
  IsDownLoadMainArchive = true;
  Fire(WillStartDownLoadArchivesEventArgs{}, this);
  bool replaced = false;
  try {
    const Pending<std::string> archive = MyCos->Download(ArchiveBucketPath(), ArchiveDownLoadURL());
    co_await archive.Arrival();
    ReplaceSaveFile(archive.Get());
    // Reached only once the save has been checked and written; anything thrown earlier gives the
    // fail event and no restart.
    replaced = true;
  } catch (const std::exception& error) {
    Log::Error("Downloading the archive: {}", error.what());
  }
  IsDownLoadMainArchive = false;
  replaced ? Fire(DownLoadArchiveSuccessEventArgs{}, this) : Fire(DownLoadArchiveFailEventArgs{}, this);
}

}  // namespace qv
