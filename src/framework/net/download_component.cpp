/*
 * Sends a download as an HTTP request and passes the body through Store, whose text becomes the
 * error given to OnDone.
 */
#include "framework/net/download_component.h"

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/net/http_client.h"

namespace qv {
namespace {

constexpr float kTimeoutSeconds = 120;

// Answers the error, if there is one.
std::string Store(const Download& download, const HttpResponse& response) {
  // The checks run before the write, so a failed, short or refused answer never touches the file.
  if (!response.Ok()) return response.Error;
  if (std::ssize(response.Body) != download.Length) return "the length is wrong";
  try {
    download.Verify(response.Body);
    WriteFile(download.File, response.Body);
  } catch (const DataError& error) {
    return error.what();
  }
  return {};
}

}  // namespace

void DownloadComponent::AddDownload(const Download& download) {
  HttpRequest request{.Url = download.Uri, .TimeoutSeconds = kTimeoutSeconds};
  // Raises the limit to fit the file but never lowers it: a limit of 10 with a Length of 25
  // becomes 25, with a Length of 5 it stays 10.
  request.MaxResponseBytes = std::max<std::int64_t>(request.MaxResponseBytes, download.Length);
  HttpClient::Get().Send(
      std::move(request),
      [download](const HttpResponse& response) { download.OnDone(download.Uri, Store(download, response)); },
      [report = download.OnProgress](const HttpProgress& progress) { report(progress.Received); });
}

}  // namespace qv
