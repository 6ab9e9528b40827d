// Collects the errors that are logged while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace qv {

struct LoggedErrors {
  std::vector<std::string> Lines;
  LogListener Listener{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) Lines.emplace_back(line);
  }};
};

}  // namespace qv
