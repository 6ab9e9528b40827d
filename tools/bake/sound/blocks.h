// The text form of recipes, sound lists and scores: a line of words at the margin opens a block, indented lines
// belong to it, "key=value" words are options, and '#' at the start of a word begins a comment.
#pragma once

#include "bake/driver/job.h"

namespace qv::bake {

struct SourceLine {
  std::string Path;
  int Number = 0;
  std::vector<std::string> Words;
  std::map<std::string, std::string, std::less<>> Options;

  [[noreturn]] void Fail(std::string_view reason) const { throw BakeError(Path, Number, reason); }
  // Fails when the line has no such word.
  const std::string& Word(std::size_t index) const;
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  // The option's comma-separated numbers, each within the bounds; none when it is absent.
  std::vector<float> Numbers(std::string_view key, float lowest, float highest) const;
  float NumberOr(std::string_view key, float fallback, float lowest, float highest) const;
};

struct Block {
  SourceLine Head;
  std::vector<SourceLine> Body;
};

// The word "+" acts as a line break and an indent.
std::vector<Block> ReadBlocks(Job& job, const std::string& path);

}  // namespace qv::bake
