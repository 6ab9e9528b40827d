// A bucket of an S3-compatible store: HEAD, PUT and GET, signed with Signature V4 when there is a credential.
#pragma once

#include <vector>

#include "engine/net/http_client.h"
#include "sdk/storage/object_storage.h"

namespace qv {

struct WebStorageConfig {
  // An object lies at this address followed by its key.
  std::string BucketAddress;
  // Without a key id nothing is signed.
  HttpCredentials Credentials;
  // No request outlives the key that signed it.
  float KeyDurationSeconds = 600;
};

class WebStorage : public ObjectStorage {
 public:
  explicit WebStorage(WebStorageConfig config) : m_config(std::move(config)) {}
  // Cancels what is still under way.
  ~WebStorage() override;

  Pending<bool> Exists(const std::string& key) override;
  Pending<std::string> Upload(const std::string& key, const std::filesystem::path& file, Progress progress) override;
  Pending<std::string> Download(const std::string& key, const std::string& address) override;

 private:
  std::string AddressOf(const std::string& key) const;
  // `read` makes the answer of a response, or nothing when that is a failure.
  template <class T, class Read>
  Pending<T> Ask(HttpRequest request, Read read, HttpClient::ProgressHandler onProgress = {});

  WebStorageConfig m_config;
  std::vector<HttpClient::RequestId> m_requests;
};

}  // namespace qv
