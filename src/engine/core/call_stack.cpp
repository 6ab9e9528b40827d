/*
 * Takes the return addresses with backtrace, has backtrace_symbols turn them into text, and
 * demangles the name in each line. A line whose name can't be demangled is kept as it came.
 */
#include "engine/core/call_stack.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace qv {
namespace {

constexpr int kMostCalls = 64;

// "file(name+0x1f) [0x...]" with the name as the source spells it.
std::string Readable(std::string_view line) {
  const std::size_t open = line.find('(');
  const std::size_t plus = line.find('+', open);
  // A local function reads "file(+0x1f)": the plus follows the bracket at once, so there is no
  // name to demangle.
  if (open == line.npos || plus == line.npos || plus == open + 1) return std::string(line);
  const std::string mangled(line.substr(open + 1, plus - open - 1));
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || !name) return std::string(line);
  return fmt::format("{}{}{}", line.substr(0, open + 1), name.get(), line.substr(plus));
}

}  // namespace

std::string CallStack() {
  std::array<void*, kMostCalls> calls{};
  const int count = backtrace(calls.data(), kMostCalls);
  // One malloc block holds the pointers and their texts, so one free releases all. It is null when
  // memory runs out.
  const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(calls.data(), count), &std::free);
  std::string stack;
  // The first call is this function's own.
  for (int i = 1; i < count; ++i) {
    if (i > 1) stack += '\n';
    stack += lines ? Readable(lines.get()[i]) : fmt::format("{}", calls[i]);
  }
  return stack;
}

}  // namespace qv
