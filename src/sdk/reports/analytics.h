// Named events that tell how the game is played. Every call is accepted, in any order.
#pragma once

#include <string>

#include "sdk/reports/record_file.h"

namespace qv {

class Analytics {
 public:
  struct Setup {
    std::string ClientID;
    std::string Channel;
    std::string GameVersion;
    bool IsDomestic = false;
    bool CollectAdvertiserId = false;
  };

  virtual ~Analytics() = default;

  virtual void Init(const Setup& setup) = 0;
  virtual void SetUser(const std::string& userID, const std::string& name) = 0;
  virtual void TrackEvent(const std::string& name, const std::string& value) = 0;
};

// Keeps the events in a file on this machine.
class FileAnalytics : public Analytics {
 public:
  explicit FileAnalytics(std::filesystem::path file) : m_file(std::move(file)) {}

  void Init(const Setup& setup) override;
  void SetUser(const std::string& userID, const std::string& name) override;
  void TrackEvent(const std::string& name, const std::string& value) override;

 private:
  RecordFile m_file;
  Json m_common;  // what every record says
};

}  // namespace qv
