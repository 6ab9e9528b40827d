/*
 * Files a report when the program terminates or a log message reaches the configured level,
 * together with the latest log lines. The mutex guards those lines, the last message and the
 * appending, as logging may happen on several threads. The terminate hook is a static function and
 * finds its reporter through s_handling.
 */
#include "sdk/reports/crash_reporter.h"

#include <cstdlib>

namespace qv {
namespace {

constexpr std::size_t kLinesKept = 16;

// A terminate without an exception leaves `current` null, so nothing is thrown and the last line
// answers, as it does for a thrown value that is no std::exception.
std::string DescribeCurrentException() {
  try {
    if (const std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
  }
  return "an unknown failure";
}

}  // namespace

FileCrashReporter::~FileCrashReporter() {
  if (s_handling != this) return;
  std::set_terminate(m_previousHandler);
  s_handling = nullptr;
}

void FileCrashReporter::Init(const std::string&, int sceneID) {
  m_sceneID = sceneID;
  // A second installation would save OnTerminate as its own previous handler, which would then
  // call itself without end.
  if (s_handling) return;
  s_handling = this;
  m_previousHandler = std::set_terminate(&OnTerminate);
}

void FileCrashReporter::OnTerminate() {
  s_handling->Report("Terminated by " + DescribeCurrentException());
  if (s_handling->m_previousHandler) s_handling->m_previousHandler();
  // Reached when there is no previous handler or when it returns, since a terminate handler must
  // not return.
  std::abort();
}

void FileCrashReporter::Configure(const Defaults& defaults) {
  // The old listener reads m_defaults, so it goes before they are replaced.
  m_listener.reset();
  m_defaults = defaults;
  m_listener.emplace([this](LogLevel level, std::string_view message) {
    if (level >= m_defaults.AutoReportLevel) Report(message);
  });
}

void FileCrashReporter::PrintLog(std::string line) {
  const std::lock_guard lock(m_mutex);
  m_lastLines.emplace_back(std::move(line));
  if (m_lastLines.size() > kLinesKept) m_lastLines.pop_front();
}

void FileCrashReporter::Report(std::string_view message) {
  const std::lock_guard lock(m_mutex);
  // Drops only direct repeats, so a message that fails in a loop does not fill the file: A, A, B,
  // A leaves three reports.
  if (std::exchange(m_lastMessage, message) == message) return;
  // The game may only be asked on its own thread; other threads get the last answer.
  if (std::this_thread::get_id() == m_mainThread) m_extras = m_defaults.Extras();
  m_file.Append(Json::Object{{"message", message},
                             {"scene", m_sceneID},
                             {"channel", m_defaults.Channel},
                             {"version", m_defaults.Version},
                             {"user", m_defaults.UserID},
                             {"extras", m_extras},
                             {"log", Json::Array(m_lastLines.begin(), m_lastLines.end())}});
}

}  // namespace qv
