// Reports of what went wrong, each with the details of the device. Every call is accepted, in any order.
#pragma once

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "sdk/reports/record_file.h"

namespace qv {

class CrashReporter {
 public:
  struct Defaults {
    std::string Channel;
    std::string Version;
    std::string UserID;
    // Log lines from this level up are reported by themselves.
    LogLevel AutoReportLevel = LogLevel::Error;
    // Answers an object of texts for each report.
    Callback<Json()> Extras;
  };

  virtual ~CrashReporter() = default;

  // From now on an exception that nobody catches is reported. A report never quits the game.
  virtual void Init(const std::string& appID, int sceneID) = 0;
  virtual void Configure(const Defaults& defaults) = 0;
  // The reporter's own log, whose last lines go with each report.
  virtual void PrintLog(std::string line) = 0;
};

// Keeps the reports in a file on this machine. A report that repeats the one before it is left out.
class FileCrashReporter : public CrashReporter {
 public:
  explicit FileCrashReporter(std::filesystem::path file) : m_file(std::move(file)) {}
  ~FileCrashReporter() override;

  void Init(const std::string& appID, int sceneID) override;
  void Configure(const Defaults& defaults) override;
  void PrintLog(std::string line) override;

 private:
  [[noreturn]] static void OnTerminate();
  void Report(std::string_view message);

  static inline FileCrashReporter* s_handling = nullptr;

  RecordFile m_file;
  std::terminate_handler m_previousHandler = nullptr;
  const std::thread::id m_mainThread = std::this_thread::get_id();

  std::recursive_mutex m_mutex;  // any thread may log an error
  int m_sceneID = 0;
  Defaults m_defaults;
  Json m_extras;
  std::deque<Json> m_lastLines;
  std::string m_lastMessage;

  std::optional<LogListener> m_listener;
};

}  // namespace qv
