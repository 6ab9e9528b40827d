// A line of an .art file, "verb arguments option=value flag { children }", and the reader that makes them.
#pragma once

#include <optional>
#include <span>

#include "bake/paint/expression.h"

namespace qv::bake::art {

// A mistake that already names its file and line.
struct PlacedArtMistake : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Statement {
  struct Option {
    std::string Name;
    Expression Value;  // a bare flag has the value 1
  };

  const Expression* Find(std::string_view option) const;

  // Runs `work`, adding this statement's place to a mistake that has none yet.
  template <typename Work>
  void Blame(Work work) const {
    try {
      work();
    } catch (const ArtMistake& mistake) {
      throw PlacedArtMistake(Place + ": " + mistake.what());
    }
  }

  std::string Verb;
  std::string Name;   // of an atlas, sprite, definition or used file
  std::string Place;  // "file:line"
  uint32_t Salt = 0;  // from the text, so that editing one line leaves the random numbers of all others alone
  std::vector<Expression> Arguments;
  std::vector<Option> Settings;
  std::vector<Statement> Children;
};

std::vector<Statement> ReadStatements(std::string_view text, const std::string& fileName);

// The options of a statement as they stand in one scope.
class Options {
 public:
  Options(const Statement& statement, const Scope& scope) : m_statement(statement), m_scope(scope) {}

  std::optional<Value> Get(std::string_view name) const;
  float Number(std::string_view name, float fallback) const;
  Vec2 Pair(std::string_view name, Vec2 fallback) const;
  bool Flag(std::string_view name) const { return Number(name, 0) != 0; }

 private:
  const Statement& m_statement;
  const Scope& m_scope;
};

// Whether `word` is one of the space-separated `words`.
bool IsAmong(std::string_view word, std::string_view words);

}  // namespace qv::bake::art
