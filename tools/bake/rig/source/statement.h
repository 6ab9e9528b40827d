// One line of a rig's source: a verb, plain words and name=value options. Numbers may be sums over variables.
#pragma once

#include "bake/rig/rig.h"

namespace qv::bake::rig {

using Variables = std::map<std::string, std::string, std::less<>>;

Names Split(std::string_view text, char separator);

class Statement {
 public:
  Statement(std::string place, std::string_view line, const Variables& variables);

  const std::string& Place() const { return m_place; }
  const std::string& Verb() const { return m_verb; }
  bool Indented() const { return m_indented; }
  [[noreturn]] void Fail(std::string_view reason) const;

  // Each of these takes what it reads out of the statement, so that Finish can refuse what nobody understood.
  bool HasMore() const { return !m_words.empty(); }
  std::string Next(std::string_view what);
  bool Flag(std::string_view name);
  std::optional<std::string> Option(std::string_view name);
  float NumberOption(std::string_view name, float otherwise);
  void Finish() const;

  float Number(std::string_view text) const;
  std::vector<float> Numbers(std::string_view text, size_t fewest, size_t most) const;
  Vec3 Point(std::string_view text) const;
  // A list of names; one that is a variable stands for that variable's list.
  Names List(std::string_view text) const;

  // The value that the table gives to `word`.
  template <typename T>
  const T& Choose(const std::map<std::string, T>& table, const std::string& word) const {
    if (const auto found = table.find(word); found != table.end()) return found->second;
    std::string known;
    for (const auto& entry : table) known += " " + entry.first;
    Fail(fmt::format("'{}' is not one of:{}", word, known));
  }

 private:
  std::string m_place;
  std::string m_verb;
  Names m_words;
  bool m_indented;
  const Variables& m_variables;
};

// Drops blank lines and # comments, and joins a line that ends in a backslash to the next.
std::vector<Statement> SplitStatements(std::string_view file, std::string_view text, const Variables& variables);

}  // namespace qv::bake::rig
