// Writes a stretch of time as a clock would.
#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/math.h"

namespace qv {

class TimerComponent {
 public:
  // 3725 gives "1:02:05".
  static std::string GetTimeFormat(float second) {
    const int whole = TruncateToInt(second);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
  }
};

}  // namespace qv
