/*
 * Prints a line to standard error if its level is high enough, then calls the registered handlers
 * in order, all under one mutex that also guards the level and the handler list.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace qv {
namespace {

// Recursive, since a handler that logs comes back here on the same thread.
std::recursive_mutex g_mutex;
std::vector<const LogListener::Handler*> g_handlers;
LogLevel g_printedLevel = LogLevel::Info;

constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(g_mutex);
  if (level >= g_printedLevel) {
    std::fputs(fmt::format("[{}] {}\n", kLevelNames[static_cast<int>(level)], message).c_str(), stderr);
  }
  // Goes by index because a handler may add a listener, and the growing vector would invalidate
  // iterators.
  for (std::size_t i = 0; i < g_handlers.size(); ++i) (*g_handlers[i])(level, message);
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

void Log::SetPrintedLevel(LogLevel level) {
  const std::scoped_lock lock(g_mutex);
  g_printedLevel = level;
}

LogListener::LogListener(Handler handler) : m_handler(std::move(handler)) {
  const std::scoped_lock lock(g_mutex);
  g_handlers.push_back(&m_handler);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(g_mutex);
  std::erase(g_handlers, &m_handler);
}

}  // namespace qv
