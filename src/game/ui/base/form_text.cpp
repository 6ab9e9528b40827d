#include "game/ui/base/form_text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "game/events/ui_events.h"

namespace qv {

std::string PlainNumber(float value) { return fmt::format("{}", value); }

std::string PercentNumber(float share) {
  // The share's shortest digits in scientific form, such as "6e-01", are read back with the exponent two up.
  std::array<char, 32> text{};
  const char* begin = text.data();
  const char* end = std::to_chars(text.data(), text.data() + text.size(), share, std::chars_format::scientific).ptr;
  const char* e = std::find(begin, end, 'e');
  int exponent = 0;
  float percent = share * 100;
  if (e != end && std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent).ec == std::errc{}) {
    const std::string moved = fmt::format("{}e{}", std::string_view(begin, e), exponent + 2);
    std::from_chars(moved.data(), moved.data() + moved.size(), percent);
  }
  return PlainNumber(percent);
}

void ShowTip(std::string text) { Fire(RequestShowTipEventArgs{.TipContent = std::move(text)}); }

}  // namespace qv
