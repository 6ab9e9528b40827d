// What an error line gives after its heading "堆栈跟踪": the function that caught the exception, and the line.
// Our exceptions carry no trace of their own, and the catching place is what a reader needs to find the fault.
#pragma once

#include <fmt/core.h>
#include <source_location>
#include <string>

namespace qv {

inline std::string StackTrace(std::source_location where = std::source_location::current()) {
  return fmt::format("{} (line {})", where.function_name(), where.line());
}

}  // namespace qv
