// The log, and the guard that turns an exception into a logged error. Any thread may log.
#pragma once

#include <fmt/core.h>
#include <exception>
#include <functional>
#include <string_view>

namespace qv {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view message);

  // Lines below this level stay off standard error (Info at first). Listeners get every line.
  static void SetPrintedLevel(LogLevel level);

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Hears every line for as long as it lives, on the thread that logs it.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Handler m_handler;
};

// Runs `work`. If it throws, logs that under `what` and answers false.
template <class Work>
bool Guarded(std::string_view what, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", what, error.what());
    return false;
  }
}

}  // namespace qv
