/*
 * Gives each request an id and an entry in m_pending, and hands back its outcome from Update.
 * Begin closes a request at once when its address is mounted or refused; the others go to the
 * network thread. Either way the outcome waits in the Transfer until Deliver finds it, so handlers
 * run on the thread that calls Update.
 */
#include "engine/net/http_client.h"

#include "engine/core/files.h"
#include "engine/net/transfer_thread.h"
#include "engine/net/url.h"

namespace qv {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;

std::optional<std::string> ReadBelow(const std::filesystem::path& folder, std::string_view urlPath) {
  // Query and fragment are cut off before unescaping, so an escaped %3F stays part of the file
  // name.
  const std::string name = UnescapeUrlPart(urlPath.substr(0, urlPath.find_first_of("?#")));
  const std::filesystem::path relative = std::filesystem::path(name).relative_path().lexically_normal();
  // Normalizing leaves ".." only at the front: a/../../b becomes ../b and is turned down, as is an
  // empty path.
  const bool leavesFolder = relative.empty() || *relative.begin() == "..";
  std::error_code error;
  if (leavesFolder || !std::filesystem::is_regular_file(folder / relative, error)) return std::nullopt;
  return ReadFile(folder / relative);
}

void AnswerFromFolder(Transfer& transfer, const std::filesystem::path& folder, std::string_view urlPath) {
  const HttpMethod method = transfer.Request.Method;
  if (method != HttpMethod::Get && method != HttpMethod::Head) return transfer.Finish({.Status = kMethodNotAllowed});
  std::optional<std::string> bytes = ReadBelow(folder, urlPath);
  if (!bytes) return transfer.Finish({.Status = kNotFound});

  HttpResponse response{.Status = kOk, .Headers = {{"content-length", std::to_string(bytes->size())}}};
  if (method == HttpMethod::Get) {
    // The limit applies to GET alone, since the answer to a HEAD carries no body.
    if (bytes->size() > transfer.Request.MaxResponseBytes) {
      return transfer.Fail(HttpFailure::TooLarge, "The file is too large");
    }
    transfer.SetProgress({.Received = std::ssize(*bytes), .ReceiveTotal = std::ssize(*bytes)});
    response.Body = std::move(*bytes);
  }
  transfer.Finish(std::move(response));
}

}  // namespace

// Defined here because TransferThread, which m_thread deletes, is incomplete in the header.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(HttpRequest request, DoneHandler onDone, ProgressHandler onProgress) {
  const auto transfer = std::make_shared<Transfer>(std::move(request), m_certificates);
  m_pending[++m_lastId] = {transfer, std::move(onDone), std::move(onProgress)};
  Begin(transfer);
  return m_lastId;
}

void HttpClient::Begin(const std::shared_ptr<Transfer>& transfer) {
  const std::string& url = transfer->Request.Url;
  for (const auto& [baseUrl, folder] : m_mounts) {
    if (url.starts_with(baseUrl)) return AnswerFromFolder(*transfer, folder, url.substr(baseUrl.size()));
  }
  const UrlKind kind = ClassifyUrl(url);
  if (kind == UrlKind::Other) return transfer->Fail(HttpFailure::Refused, "Not a web address");
  if (kind == UrlKind::RemoteHttp) return transfer->Fail(HttpFailure::Refused, "Plain HTTP goes to this machine only");
  if (!m_thread) m_thread = std::make_unique<TransferThread>();
  m_thread->Add(transfer);
}

void HttpClient::Cancel(RequestId id) {
  const auto pending = m_pending.extract(id);
  if (!pending) return;
  // Set before Wake, so that the network loop sees it when it comes round. The loop's own
  // reference keeps the Transfer alive until then.
  pending.mapped().Work->Cancelled = true;
  if (m_thread) m_thread->Wake();
}

void HttpClient::CancelAll() {
  while (!m_pending.empty()) Cancel(m_pending.begin()->first);
}

void HttpClient::Update() {
  // Handlers send and cancel, so walk by id, and leave what they send to the next frame.
  const RequestId last = m_lastId;
  for (auto next = m_pending.begin(); next != m_pending.end() && next->first <= last;) {
    const RequestId id = next->first;
    Deliver(id);
    // Looked up afresh, since handlers may have erased entries. With 3, 4 and 5 pending, if 3
    // cancels 4 and sends 6, the walk goes on to 5 and stops at 6.
    next = m_pending.upper_bound(id);
  }
}

void HttpClient::Deliver(RequestId id) {
  Pending& pending = m_pending.at(id);
  const std::shared_ptr<Transfer> transfer = pending.Work;
  // Read before the progress: the last progress is stored before the answer, so a finished request
  // reports its final progress ahead of OnDone.
  const HttpResponse* response = transfer->Response();
  const HttpProgress progress = transfer->Progress();
  if (pending.OnProgress && progress != pending.Reported) {
    pending.Reported = progress;
    const ProgressHandler onProgress = pending.OnProgress;  // outlives a Cancel made inside it
    onProgress(progress);
  }
  if (!response) return;
  // Taken out before the call, so that a handler may change m_pending freely. Nothing is found if
  // OnProgress cancelled the request.
  const auto finished = m_pending.extract(id);
  if (finished && finished.mapped().OnDone) finished.mapped().OnDone(*response);
}

void HttpClient::Mount(std::string_view baseUrl, std::filesystem::path folder) {
  m_mounts[std::string(baseUrl)] = std::move(folder);
}

void HttpClient::TrustOnly(std::filesystem::path certificates) { m_certificates = std::move(certificates); }

}  // namespace qv
