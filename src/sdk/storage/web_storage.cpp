/*
 * Turns storage calls into HTTP requests and their responses into answers. Exists, Upload and
 * Download each give Ask a request and a reader, and Ask adds the credentials, sends it and notes
 * its id. The destructor cancels by those ids.
 */
#include "sdk/storage/web_storage.h"

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/net/url.h"

namespace qv {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;

}  // namespace

WebStorage::~WebStorage() {
  HttpClient* http = HttpClient::Find();
  // The client may be gone before this storage is, and then there is nothing to cancel.
  if (!http) return;
  for (const HttpClient::RequestId request : m_requests) http->Cancel(request);
}

std::string WebStorage::AddressOf(const std::string& key) const {
  std::string address = m_config.BucketAddress;
  if (address.ends_with('/')) address.pop_back();
  // Names are escaped one by one, so the slashes between them stay separators.
  for (const std::string_view name : Split(key, '/')) address += "/" + EscapeUrlPart(name);
  return address;
}

template <class T, class Read>
Pending<T> WebStorage::Ask(HttpRequest request, Read read, HttpClient::ProgressHandler onProgress) {
  if (!m_config.Credentials.KeyId.empty()) request.Credentials = m_config.Credentials;
  request.TimeoutSeconds = std::min(request.TimeoutSeconds, m_config.KeyDurationSeconds);
  Pending<T> answer;
  // Holds copies and not `this`; the copied answer settles the one returned below.
  const auto onDone = [answer, read](const HttpResponse& response) {
    if (std::optional<T> value = read(response)) return answer.Resolve(std::move(*value));
    answer.Reject(StorageError(response.Ok() ? fmt::format("unexpected status {}", response.Status) : response.Error));
  };
  m_requests.push_back(HttpClient::Get().Send(std::move(request), onDone, std::move(onProgress)));
  return answer;
}

Pending<bool> WebStorage::Exists(const std::string& key) {
  return Ask<bool>({.Url = AddressOf(key), .Method = HttpMethod::Head}, [](const HttpResponse& response) {
    // A 404 is a good answer, namely false; any other failure leaves the question open and
    // rejects.
    const bool answered = response.Ok() || response.Status == kNotFound;
    return answered ? std::optional(response.Ok()) : std::nullopt;
  });
}

Pending<std::string> WebStorage::Upload(const std::string& key, const std::filesystem::path& file, Progress progress) {
  return Ask<std::string>(
      {.Url = AddressOf(key), .Method = HttpMethod::Put, .Body = ReadFile(file)},
      [key](const HttpResponse& response) { return response.Ok() ? std::optional(key) : std::nullopt; },
      [progress](const HttpProgress& now) { progress(now.Sent, now.SendTotal); });
}

Pending<std::string> WebStorage::Download(const std::string&, const std::string& address) {
  return Ask<std::string>({.Url = address}, [](const HttpResponse& response) {
    // Only a 200 counts here: another status that is Ok is rejected as "unexpected status".
    return response.Status == kOk ? std::optional(response.Body) : std::nullopt;
  });
}

}  // namespace qv
