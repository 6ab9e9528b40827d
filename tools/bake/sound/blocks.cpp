/*
 * Reads the block text format into heads and bodies and checks the options that callers ask for.
 * ReadBlocks copies the path and line number into each SourceLine, so that a later failure in any
 * accessor can point at the source. Option values stay text until Numbers or NumberOr converts
 * them and checks their bounds.
 */
#include "bake/sound/blocks.h"

#include "engine/core/text.h"

namespace qv::bake {

const std::string& SourceLine::Word(std::size_t index) const {
  if (index >= Words.size()) Fail("a name is missing");
  return Words[index];
}

void SourceLine::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const std::string& key : std::views::keys(Options)) {
    if (std::ranges::find(keys, key) == keys.end()) Fail(fmt::format("unknown option \"{}\"", key));
  }
}

std::vector<float> SourceLine::Numbers(std::string_view key, float lowest, float highest) const {
  const auto option = Options.find(key);
  if (option == Options.end()) return {};
  std::vector<float> numbers;
  for (const std::string_view text : Split(option->second, ',')) {
    const std::optional<float> number = ParseFloat(text);
    const bool fits = number && *number >= lowest && *number <= highest;
    if (!fits) Fail(fmt::format("{} takes numbers from {} to {}", key, lowest, highest));
    numbers.push_back(*number);
  }
  return numbers;
}

float SourceLine::NumberOr(std::string_view key, float fallback, float lowest, float highest) const {
  const std::vector<float> numbers = Numbers(key, lowest, highest);
  if (numbers.size() > 1) Fail(fmt::format("{} takes one number", key));
  return numbers.empty() ? fallback : numbers.front();
}

std::vector<Block> ReadBlocks(Job& job, const std::string& path) {
  std::vector<Block> blocks;
  int number = 0;
  for (const std::string_view text : Split(job.Read(path), '\n')) {
    const SourceLine blank{path, ++number};
    // Stays null until a word arrives, so blank and comment lines add nothing.
    SourceLine* line = nullptr;
    bool indented = text.starts_with(' ');
    for (const std::string_view word : Split(Trim(text), ' ')) {
      if (word.empty()) continue;
      if (word.starts_with('#')) break;
      // The next word starts a new body line: "a + b x=1 + c" gives the head "a" and the body
      // lines "b x=1" and "c", which share one line number.
      if (word == "+") {
        line = nullptr;
        indented = true;
        continue;
      }
      if (indented && blocks.empty()) blank.Fail("this line belongs to nothing");
      // The pointer leads into vectors that may move their elements, but nothing is appended to
      // them while it is in use.
      if (!line) line = indented ? &blocks.back().Body.emplace_back(blank) : &blocks.emplace_back(blank).Head;
      if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
        // Splits at the first '=', and a repeated key keeps its last value.
        line->Options[std::string(word.substr(0, equals))] = word.substr(equals + 1);
      } else {
        line->Words.emplace_back(word);
      }
    }
  }
  return blocks;
}

}  // namespace qv::bake
