// Web requests that never block a frame. Certificates are always checked, and plain HTTP goes to this machine only,
// and redirects lead to HTTPS only. A mounted folder answers like a static host, so the same code runs with no network
// at all.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/service.h"
#include "engine/net/http.h"

namespace qv {

// The base address of the notices, mail and gifts that ship with the game (content/service).
inline constexpr std::string_view kBundledServiceUrl = "bundled://service/";

class Transfer;
class TransferThread;

class HttpClient : public Service<HttpClient> {
 public:
  using RequestId = int;  // never 0
  using DoneHandler = std::function<void(const HttpResponse&)>;
  using ProgressHandler = std::function<void(const HttpProgress&)>;

  HttpClient();
  ~HttpClient() override;

  // The handlers run inside a later Update, never inside this call; `onDone` exactly once unless cancelled.
  // They may send and cancel. An owner that goes away first must cancel.
  RequestId Send(HttpRequest request, DoneHandler onDone, ProgressHandler onProgress = {});
  // Harmless for 0 and for a finished request.
  void Cancel(RequestId id);
  void CancelAll();
  std::size_t PendingCount() const { return m_pending.size(); }

  // Once a frame.
  void Update();

  // GET and HEAD of `baseUrl` + path now read `folder`/path, with status 200 or 404. `baseUrl` ends in '/'.
  void Mount(std::string_view baseUrl, std::filesystem::path folder);
  // Trusts this PEM file in place of the system's authorities.
  void TrustOnly(std::filesystem::path certificates);

 private:
  struct Pending {
    std::shared_ptr<Transfer> Work;
    DoneHandler OnDone;
    ProgressHandler OnProgress;
    HttpProgress Reported;
  };

  void Begin(const std::shared_ptr<Transfer>& transfer);
  void Deliver(RequestId id);

  RequestId m_lastId = 0;
  std::map<RequestId, Pending> m_pending;
  std::map<std::string, std::filesystem::path> m_mounts;
  std::filesystem::path m_certificates;
  std::unique_ptr<TransferThread> m_thread;  // started by the first request that needs the network
};

}  // namespace qv
