/*
 * Lets CLI11 write the arguments straight into the caller's options, so that an option not given
 * keeps the value it had. ParseSize converts and checks one value; RefuseUnsafeUrl checks another.
 * The driver takes a seed and a locale besides.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/core/text.h"
#include "engine/net/url.h"

namespace qv {
namespace {

IVec2 ParseSize(const std::string& text) {
  constexpr int kSmallest = 64;
  constexpr int kLargest = 8192;
  const std::vector<std::string_view> sides = Split(text, 'x');
  // A side that does not parse becomes 0, which the range test below refuses. The count needs its
  // own test: with a single piece, front and back are the same, and 800 would pass for 800 by 800.
  const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
    throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallest, kLargest));
  }
  return size;
}

// CLI11 takes an empty answer as acceptance, and other text as the reason for refusing.
std::string RefuseUnsafeUrl(const std::string& url) {
  const UrlKind kind = ClassifyUrl(url);
  return kind == UrlKind::Https || kind == UrlKind::LoopbackHttp ? "" : "expected https, or http to this machine";
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Program program, GameOptions& options) {
  CLI::App parser(program == Program::Game ? "Quorvane" : "Plays Quorvane by commands, one a line on standard input");
  parser.add_option("--data-dir", options.Engine.DataFolder, "Where the save file goes")->type_name("DIR");
  const auto setSize = [&options](const std::string& text) { options.Engine.WindowSize = ParseSize(text); };
  parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
  parser.add_option("--service-url", options.Framework.ServiceUrl, "The host of notices, mail and cloud archives")
      ->type_name("URL")
      ->check(RefuseUnsafeUrl);
  parser.add_flag("--dev", options.Framework.Development, "Switch the developer tools on");
  if (program == Program::Driver) {
    parser.add_option("--seed", options.Seed, "The seed of the run's random numbers")->type_name("N");
    parser.add_option("--locale", options.Framework.Locale, "The system's language, such as zh_CN")->type_name("NAME");
  }

  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError; exit prints the text and gives 0 for it.
    return parser.exit(error);
  }
  return std::nullopt;
}

}  // namespace qv
