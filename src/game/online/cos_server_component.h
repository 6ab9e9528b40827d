// Keeps a copy of the save file in the cloud, under the player's account: MyGameEntry::MyCos. Downloading it replaces
// the save file and restarts the game. Without a service address, the cloud is a folder among the player's files.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/framework_component.h"
#include "framework/event/event.h"
#include "sdk/storage/object_storage.h"
#include "sdk/storage/web_storage.h"

namespace qv {

struct CheckCOSArchiveFinishedEventArgs : Event<CheckCOSArchiveFinishedEventArgs> {};
struct CheckCOSArchiveFailEventArgs : Event<CheckCOSArchiveFailEventArgs> {
  std::string Error;
};
struct RequestDownloadArchivesEventArgs : Event<RequestDownloadArchivesEventArgs> {};
struct WillStartDownLoadArchivesEventArgs : Event<WillStartDownLoadArchivesEventArgs> {};
// The save file has been replaced, and the restart follows.
struct DownLoadArchiveSuccessEventArgs : Event<DownLoadArchiveSuccessEventArgs> {};
struct DownLoadArchiveFailEventArgs : Event<DownLoadArchiveFailEventArgs> {};
struct UpLoadArchiveSuccessEventArgs : Event<UpLoadArchiveSuccessEventArgs> {};
struct UpLoadArchiveFailEventArgs : Event<UpLoadArchiveFailEventArgs> {};

class CosServerComponent : public FrameworkComponent {
 public:
  float keyDurationSecond = 600;
  // Attempts in all.
  int WhenCheckOssFailMaxRetryCount = 1;

  // How the client reaches the service; it has no address when the cloud is a local folder.
  WebStorageConfig MyConfig;
  std::unique_ptr<ObjectStorage> MyCos;
  // The last answer that a check got.
  std::optional<bool> ExisMainArchive;
  // Whether the last check got one.
  std::optional<bool> CheckMainArchiveResult;
  bool IsCheckingMainArchive = false;
  bool IsUpLoadMainArchive = false;
  bool IsDownLoadMainArchive = false;

  bool HasArchive() const;
  bool AllowUploadArchive() const;

  static std::filesystem::path MainArchiveFilePath();
  static std::filesystem::path MainArchiveFileCopyPath();
  static std::string OSSPlayerMainArchiveFullName();
  // The object's key.
  static std::string ArchiveBucketPath();
  static std::string ArchiveDownLoadURL();

  void CheckArchive();
  void StartUploadMainArchiveAsync();
  void DownLoadMainArchive();
  // Uploads any file, logging the progress. Answers `cosPath`.
  Pending<std::string> PutObject(const std::filesystem::path& localPath, const std::string& cosPath);

  void Describe(Fields& fields) override;

 private:
  void OnStarted() override;
  void ConnectStorage();
  Routine Check();
  void OnRequestUpload();
  void OnUploaded();
  void OnDownLoadMainArchiveSuccessEvent();
  float UploadWaitSeconds() const;
  Routine Upload();
  Routine Download();

  // Game time of the last upload that succeeded.
  float m_cachedUploadArchiveTime = -60;
  // The last existence check: a routine of the frame that waits for the storage's answer.
  RoutineSlot CheckCOSArchiveThread;
};

}  // namespace qv
