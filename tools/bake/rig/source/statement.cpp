/*
 * Cuts source text into statements and lets a caller take each one apart word by word.
 * SplitStatements strips comments, joins continued lines and builds a Statement per remaining
 * line, labelled with the file and the number of its first line. The caller then takes flags,
 * options and plain words out of the shrinking word list and ends with Finish, which rejects
 * leftovers. Number text goes through Calculator, a recursive descent parser that looks names up
 * in the Variables. Statements keep a reference to that map, so it must outlive them.
 */
#include "bake/rig/source/statement.h"

#include <charconv>

#include "bake/driver/bake_error.h"

namespace qv::bake::rig {
namespace {

// Works out + - * / and brackets over numbers and variables.
class Calculator {
 public:
  Calculator(std::string_view text, const Statement& statement, const Variables& variables)
      : m_text(text), m_rest(text), m_statement(statement), m_variables(variables) {}

  // Leftover text means that parsing stopped early, as in "2)". The finite check catches division
  // by zero, which yields infinity or NaN rather than an error.
  float Result() {
    const float result = Sum();
    if (!m_rest.empty() || !std::isfinite(result)) Refuse();
    return result;
  }

 private:
  [[noreturn]] void Refuse() const { m_statement.Fail(fmt::format("'{}' is not a number", m_text)); }

  bool Take(char symbol) {
    if (!m_rest.starts_with(symbol)) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  // The sign stays in the text for Factor to take, so subtraction adds a negated product: "7-2*3"
  // becomes 7 + (-2 * 3) = 1.
  float Sum() {
    float sum = Product();
    while (m_rest.starts_with('+') || m_rest.starts_with('-')) sum += Product();
    return sum;
  }

  float Product() {
    float product = Factor();
    while (true) {
      if (Take('*')) {
        product *= Factor();
      } else if (Take('/')) {
        product /= Factor();
      } else {
        return product;
      }
    }
  }

  float Factor() {
    if (Take('-')) return -Factor();
    if (Take('+')) return Factor();
    if (!Take('(')) return Atom();
    const float sum = Sum();
    if (!Take(')')) Refuse();
    return sum;
  }

  // A variable's value must be a plain number, because it is not parsed as a sum. Words end at any
  // operator, so "1e-5" is refused: "1e" does not convert in full. An empty word, as after the
  // plus in "2+", fails too.
  float Atom() {
    std::string_view word = m_rest.substr(0, m_rest.find_first_of("+-*/()"));
    m_rest.remove_prefix(word.size());
    if (const auto variable = m_variables.find(word); variable != m_variables.end()) word = variable->second;
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) Refuse();
    return value;
  }

  std::string_view m_text;
  std::string_view m_rest;
  const Statement& m_statement;
  const Variables& m_variables;
};

}  // namespace

Names Split(std::string_view text, char separator) {
  Names pieces;
  for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

Statement::Statement(std::string place, std::string_view line, const Variables& variables)
    : m_place(std::move(place)), m_words(Split(line, ' ')), m_indented(line.starts_with(' ')), m_variables(variables) {
  // Runs of spaces and the indent leave empty pieces, which must go before the verb is taken.
  std::erase(m_words, "");
  m_verb = Next("a verb");
}

void Statement::Fail(std::string_view reason) const { throw BakeError(m_place, reason); }

// Takes the first word left, even if it is an option or a flag, so take out those that may stand
// earlier first.
std::string Statement::Next(std::string_view what) {
  if (m_words.empty()) Fail(fmt::format("'{}' needs {}", m_verb, what));
  std::string word = std::move(m_words.front());
  m_words.erase(m_words.begin());
  return word;
}

bool Statement::Flag(std::string_view name) { return std::erase(m_words, name) > 0; }

// Takes only the first match. In "x=1 x=2" the second stays behind for Finish to refuse, whereas
// Flag removes every repeat.
std::optional<std::string> Statement::Option(std::string_view name) {
  const std::string prefix = fmt::format("{}=", name);
  const auto word = std::ranges::find_if(m_words, [&](const std::string& each) { return each.starts_with(prefix); });
  if (word == m_words.end()) return std::nullopt;
  std::string value = word->substr(prefix.size());
  m_words.erase(word);
  return value;
}

float Statement::NumberOption(std::string_view name, float otherwise) {
  const auto text = Option(name);
  return text ? Number(*text) : otherwise;
}

void Statement::Finish() const {
  if (HasMore()) Fail(fmt::format("'{}' does not take '{}'", m_verb, m_words.front()));
}

float Statement::Number(std::string_view text) const { return Calculator(text, *this, m_variables).Result(); }

std::vector<float> Statement::Numbers(std::string_view text, size_t fewest, size_t most) const {
  std::vector<float> numbers;
  for (const std::string& piece : Split(text, ',')) numbers.push_back(Number(piece));
  if (numbers.size() < fewest || numbers.size() > most) {
    Fail(fmt::format("'{}' should be {} to {} numbers", text, fewest, most));
  }
  return numbers;
}

// Two numbers leave z at 0: "3,4" gives (3, 4, 0).
Vec3 Statement::Point(std::string_view text) const {
  std::vector<float> numbers = Numbers(text, 2, 3);
  numbers.resize(3);
  return {numbers[0], numbers[1], numbers[2]};
}

Names Statement::List(std::string_view text) const {
  const auto variable = m_variables.find(text);
  return Split(variable == m_variables.end() ? text : variable->second, ',');
}

std::vector<Statement> SplitStatements(std::string_view file, std::string_view text, const Variables& variables) {
  std::vector<Statement> statements;
  std::string joined;
  int number = 0;
  int firstNumber = 0;
  for (std::string line : Split(text, '\n')) {
    ++number;
    if (joined.empty()) firstNumber = number;
    // A '#' cuts the line even inside a word. Trimming comes afterwards, so a backslash followed
    // by a comment still continues the line. On a blank line find_last_not_of returns npos, and
    // npos + 1 is 0, which erases everything.
    line = line.substr(0, line.find('#'));
    line.erase(line.find_last_not_of(" \r") + 1);
    joined += line;
    if (joined.ends_with('\\')) {
      // The space keeps the last word apart from the first word of the next line.
      joined.back() = ' ';
    } else if (!joined.empty()) {
      statements.emplace_back(fmt::format("{}:{}", file, firstNumber), std::exchange(joined, {}), variables);
    }
  }
  return statements;
}

}  // namespace qv::bake::rig
