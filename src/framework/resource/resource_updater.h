// Brings the resources up to a version list: check or update the list, check the resources, update them. Downloads go
// to the data folder and are used only once every one of them matches the list. Nothing travels compressed.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "framework/event/event.h"
#include "framework/resource/version_list.h"

namespace qv {

struct ResourceUpdateStartEventArgs : Event<ResourceUpdateStartEventArgs> {
  std::string Name;
};

struct ResourceUpdateChangedEventArgs : Event<ResourceUpdateChangedEventArgs> {
  std::string Name;
  std::int64_t CurrentLength = 0;
};

struct ResourceUpdateSuccessEventArgs : Event<ResourceUpdateSuccessEventArgs> {
  std::string Name;
  std::int64_t Length = 0;
};

// The resource is tried again while RetryCount is below TotalRetryCount.
struct ResourceUpdateFailureEventArgs : Event<ResourceUpdateFailureEventArgs> {
  std::string Name;
  std::string DownloadUri;
  int RetryCount = 0;
  int TotalRetryCount = 0;
  std::string ErrorMessage;
};

struct ResourceCheck {
  int RemovedCount = 0;
  int UpdateCount = 0;
  std::int64_t UpdateTotalLength = 0;
};

// Every answer comes in a later update.
class ResourceUpdater : public Tracked {
 public:
  using OnListUpdated = Callback<void(const std::string& downloadPath, const std::string& downloadUri)>;
  using OnListFailed = Callback<void(const std::string& downloadUri, const std::string& errorMessage)>;

  explicit ResourceUpdater(const std::string& variant) : m_variant(variant) {}

  // The address of the folder that holds the version list and the resources, without a closing '/'.
  std::string UpdatePrefixUri;

  // Whether the stored list is of that version.
  bool CheckVersionList(int latestInternalResourceVersion);
  void UpdateVersionList(int length, int hashCode, OnListUpdated onSuccess, OnListFailed onFailure);
  // Deletes the downloads that the list does not ask for, and works out what is missing.
  void CheckResources(Callback<void(const ResourceCheck&)> onComplete);
  void UpdateResources(Callback<void(bool result)> onComplete);

  void Update();

 private:
  ResourceCheck Check();
  void DownloadNext();
  void OnResourceDownloaded(const std::string& uri, const std::string& error);
  void UseDownloads();

  const std::string& m_variant;
  VersionList m_list;
  std::deque<VersionList::Resource> m_missing;
  int m_retries = 0;
  OnListUpdated m_onListUpdated;
  OnListFailed m_onListFailed;
  Callback<void(bool)> m_onUpdateComplete;
  std::function<void()> m_nextUpdate;
};

}  // namespace qv
