// Dates as text, in the device's time zone and in one form on every device: "2026/3/7 18:05:00".
#pragma once

#include <string>

#include "engine/core/clock.h"

namespace qv {

class DateTool {
 public:
  // "2026/3/7"
  static std::string ShortDateText(Clock::WallTime date);
  // "2026/3/7 0:00:00"
  static std::string MidnightText(Clock::WallTime date) { return ShortDateText(date) + " 0:00:00"; }

  static std::string GetYear(Clock::WallTime date);
  static std::string GetMonth(Clock::WallTime date);
  static std::string GetDay(Clock::WallTime date);

  static std::string GetTodayYearMonthDay() { return ShortDateText(Clock::Now()); }
  static std::string GetTodyYear() { return GetYear(Clock::Now()); }
  static std::string GetTodyMonth() { return GetMonth(Clock::Now()); }
  static std::string GetTodyDay() { return GetDay(Clock::Now()); }
};

}  // namespace qv
