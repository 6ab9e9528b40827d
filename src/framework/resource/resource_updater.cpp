#include "framework/resource/resource_updater.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/url.h"
#include "framework/framework.h"
#include "framework/net/download_component.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kTotalRetryCount = 3;

fs::path ListFile() { return Framework::Get().Options().DataFolder / VersionList::kFileName; }
fs::path DownloadFolder() { return Framework::Get().Options().DataFolder / "Resources"; }

std::string UriOf(std::string prefix, std::string_view name) {
  for (const std::string_view part : Split(name, '/')) prefix += "/" + EscapeUrlPart(part);
  return prefix;
}

// A file that cannot be read is fetched anew.
bool FileMatches(const std::optional<fs::path>& file, const VersionList::Resource& resource) {
  try {
    return file && LookAt(*file).IsFile() && resource.Matches(ReadFile(*file));
  } catch (const DataError&) {
    return false;
  }
}

// What cannot be removed stays, unused.
int RemoveDownloadsExcept(const std::set<fs::path>& kept) {
  int removed = 0;
  try {
    for (const fs::path& file : FilesBelow(DownloadFolder())) removed += !kept.contains(file) && RemoveFile(file);
  } catch (const DataError& error) {
    Log::Warning("Old downloads stay: {}", error.what());
  }
  return removed;
}

}  // namespace

bool ResourceUpdater::CheckVersionList(int latestInternalResourceVersion) {
  try {
    m_list = VersionList::Parse(ReadFile(ListFile()));
  } catch (const DataError&) {
    // An absent or damaged list is fetched anew.
    return false;
  }
  return m_list.InternalResourceVersion == latestInternalResourceVersion;
}

void ResourceUpdater::UpdateVersionList(int length, int hashCode, OnListUpdated onSuccess, OnListFailed onFailure) {
  m_onListUpdated = onSuccess;
  m_onListFailed = onFailure;
  const auto verify = [this, hashCode](std::string_view text) {
    if (VersionList::HashCodeOf(text) != hashCode) throw DataError("the hash is wrong");
    m_list = VersionList::Parse(text);
  };
  const auto done = [this](const std::string& uri, const std::string& error) {
    if (!error.empty()) return m_onListFailed(uri, error);
    m_onListUpdated(ListFile().string(), uri);
  };
  ComponentRegistry::Find<DownloadComponent>()->AddDownload({.Uri = UriOf(UpdatePrefixUri, VersionList::kFileName),
                                                             .File = ListFile(),
                                                             .Length = length,
                                                             .Verify = verify,
                                                             .OnDone = {this, done}});
}

void ResourceUpdater::CheckResources(Callback<void(const ResourceCheck&)> onComplete) {
  m_nextUpdate = [this, onComplete] { onComplete(Check()); };
}

ResourceCheck ResourceUpdater::Check() {
  Assets::Get().SetOverlay({});
  m_missing.clear();
  ResourceCheck check;
  std::set<fs::path> kept;
  for (const VersionList::Resource& resource : m_list.Resources) {
    const bool wanted = resource.Variant.empty() || resource.Variant == m_variant;
    if (!wanted || FileMatches(Assets::Get().Locate(resource.Name), resource)) continue;
    if (const fs::path file = DownloadFolder() / resource.Name; FileMatches(file, resource)) {
      kept.insert(file);
      continue;
    }
    m_missing.push_back(resource);
    ++check.UpdateCount;
    check.UpdateTotalLength += resource.Length;
  }
  check.RemovedCount = RemoveDownloadsExcept(kept);
  if (m_missing.empty()) UseDownloads();
  return check;
}

void ResourceUpdater::UpdateResources(Callback<void(bool)> onComplete) {
  m_onUpdateComplete = onComplete;
  m_retries = 0;
  m_nextUpdate = [this] { DownloadNext(); };
}

void ResourceUpdater::DownloadNext() {
  if (m_missing.empty()) {
    UseDownloads();
    return m_onUpdateComplete(true);
  }
  const VersionList::Resource& resource = m_missing.front();
  const auto verify = [resource](std::string_view bytes) {
    if (!resource.Matches(bytes)) throw DataError("the hash is wrong");
  };
  const auto progress = [this](std::int64_t received) {
    Fire(ResourceUpdateChangedEventArgs{.Name = m_missing.front().Name, .CurrentLength = received});
  };
  ComponentRegistry::Find<DownloadComponent>()->AddDownload({.Uri = UriOf(UpdatePrefixUri, resource.Name),
                                                             .File = DownloadFolder() / resource.Name,
                                                             .Length = resource.Length,
                                                             .Verify = verify,
                                                             .OnProgress = {this, progress},
                                                             .OnDone = {this, &ResourceUpdater::OnResourceDownloaded}});
  Fire(ResourceUpdateStartEventArgs{.Name = resource.Name});
}

void ResourceUpdater::OnResourceDownloaded(const std::string& uri, const std::string& error) {
  const VersionList::Resource resource = m_missing.front();
  if (error.empty()) {
    m_missing.pop_front();
    m_retries = 0;
    Fire(ResourceUpdateSuccessEventArgs{.Name = resource.Name, .Length = resource.Length});
  } else {
    Fire(ResourceUpdateFailureEventArgs{.Name = resource.Name,
                                        .DownloadUri = uri,
                                        .RetryCount = m_retries,
                                        .TotalRetryCount = kTotalRetryCount,
                                        .ErrorMessage = error});
    if (++m_retries > kTotalRetryCount) return m_onUpdateComplete(false);
  }
  DownloadNext();
}

void ResourceUpdater::UseDownloads() {
  Assets::Get().SetOverlay(DownloadFolder());
  Assets::Get().ReleaseUnused();
}

void ResourceUpdater::Update() {
  if (m_nextUpdate) std::exchange(m_nextUpdate, nullptr)();
}

}  // namespace qv
