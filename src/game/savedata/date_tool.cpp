/*
 * Splits a time into local calendar fields and gives them as text without leading zeros.
 */
#include "game/savedata/date_tool.h"

#include <ctime>

namespace qv {
namespace {

// tm_year counts from 1900, so 126 stands for 2026.
constexpr int kFirstCalendarYear = 1900;

std::tm LocalCalendar(Clock::WallTime date) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
  std::tm calendar{};
  localtime_r(&seconds, &calendar);
  return calendar;
}

}  // namespace

std::string DateTool::ShortDateText(Clock::WallTime date) {
  return fmt::format("{}/{}/{}", GetYear(date), GetMonth(date), GetDay(date));
}

std::string DateTool::GetYear(Clock::WallTime date) {
  return std::to_string(LocalCalendar(date).tm_year + kFirstCalendarYear);
}

// tm_mon counts from 0, so March is 2 and gives "3"; tm_mday already starts at 1.
std::string DateTool::GetMonth(Clock::WallTime date) { return std::to_string(LocalCalendar(date).tm_mon + 1); }

std::string DateTool::GetDay(Clock::WallTime date) { return std::to_string(LocalCalendar(date).tm_mday); }

}  // namespace qv
