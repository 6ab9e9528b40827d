// One request on its way, shared between the main thread and the network thread.
#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>

#include "engine/net/http.h"

namespace qv {

class Transfer {
 public:
  Transfer(HttpRequest request, std::filesystem::path certificates)
      : Request(std::move(request)), Certificates(std::move(certificates)) {}

  void SetProgress(const HttpProgress& progress);
  HttpProgress Progress() const;

  void Finish(HttpResponse response);
  void Fail(HttpFailure failure, std::string error);
  // Null until finished.
  const HttpResponse* Response() const { return m_finished ? &m_response : nullptr; }

  const HttpRequest Request;
  const std::filesystem::path Certificates;  // empty for the system's
  std::atomic<bool> Cancelled = false;

 private:
  mutable std::mutex m_progressMutex;
  HttpProgress m_progress;
  HttpResponse m_response;
  std::atomic<bool> m_finished = false;
};

}  // namespace qv
