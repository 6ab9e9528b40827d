/*
 * Passes one request's progress and answer between threads: progress under a mutex, the answer
 * behind an atomic flag.
 */
#include "engine/net/transfer.h"

namespace qv {

void Transfer::SetProgress(const HttpProgress& progress) {
  const std::scoped_lock lock(m_progressMutex);
  m_progress = progress;
}

HttpProgress Transfer::Progress() const {
  const std::scoped_lock lock(m_progressMutex);
  return m_progress;
}

void Transfer::Finish(HttpResponse response) {
  m_response = std::move(response);
  if (!m_response.Ok() && m_response.Error.empty()) m_response.Error = fmt::format("HTTP status {}", m_response.Status);
  // Set last: from here on Response() hands out m_response without a lock, so it must not change
  // again.
  m_finished = true;
}

void Transfer::Fail(HttpFailure failure, std::string error) { Finish({.Failure = failure, .Error = std::move(error)}); }

}  // namespace qv
