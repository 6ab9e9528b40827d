/*
 * Parses text into a tree of statements in one pass. Block collects statements up to its closing
 * brace or the end of the text, and ReadStatement calls Block again for children. Interpret sorts
 * a statement's words into verb, name, settings and arguments; their expressions are parsed here,
 * but evaluated when Options looks them up in a scope. Mistakes in words get their place from
 * Blame, while brace mistakes are thrown with it already.
 */
#include "bake/paint/statement.h"

#include "bake/paint/noise.h"

namespace qv::bake::art {
namespace {

constexpr std::string_view kNamingVerbs = "atlas sprite anim def use";
// A bare word missing from this list is parsed as an argument, so a new flag has to be added here.
constexpr std::string_view kFlags =
    "outline flip add cut inside behind flat round bevel radial inward curve taper sharp aim smooth loop tilex tiley "
    "corners wrap trim";

class Reader {
 public:
  Reader(std::string_view text, const std::string& fileName) : m_text(text), m_fileName(fileName) {}

  // A null opener means the top level, where the text may end but a closing brace is a mistake.
  std::vector<Statement> Block(const Statement* opener) {
    std::vector<Statement> block;
    while (true) {
      SkipBlanks();
      if (AtEnd() && opener) throw PlacedArtMistake(opener->Place + ": this { is never closed");
      if (AtEnd()) return block;
      if (Take('}')) {
        if (!opener) throw PlacedArtMistake(Place() + ": this } closes nothing");
        return block;
      }
      if (Take('\n')) {
        ++m_line;
      } else if (!Take(';')) {
        block.push_back(ReadStatement());
      }
    }
  }

 private:
  Statement ReadStatement() {
    Statement statement;
    // Taken before the words are read, because a continued line moves the line count on.
    statement.Place = Place();
    std::vector<std::string_view> words;
    for (std::string_view word = Word(); !word.empty(); word = Word()) {
      words.push_back(word);
      statement.Salt = MixSeed(statement.Salt, SeedOfText(word));
    }
    statement.Blame([&] { Interpret(words, statement); });
    // The brace must stand on the statement's last line. On a line of its own it would start a
    // statement without words, which Interpret rejects.
    if (Take('{')) statement.Children = Block(&statement);
    return statement;
  }

  static void Interpret(std::span<const std::string_view> words, Statement& statement) {
    if (words.empty()) throw ArtMistake("a { belongs at the end of a statement");
    statement.Verb = words[0];
    size_t next = 1;
    if (IsAmong(statement.Verb, kNamingVerbs)) {
      if (words.size() < 2) throw ArtMistake(statement.Verb + " needs a name");
      statement.Name = words[next++];
    }
    // The word's index is mixed in so that equal words in one statement do not simply share a
    // salt.
    for (; next < words.size(); ++next) AddWord(words[next], MixSeed(statement.Salt, next), statement);
  }

  static void AddWord(std::string_view word, uint32_t salt, Statement& statement) {
    // With "round=2" the setting holds the parsed 2, with a bare "round" it holds 1, and "2" alone
    // becomes an argument.
    const size_t equals = word.find('=');
    if (equals != std::string_view::npos) {
      statement.Settings.push_back(
          {std::string(word.substr(0, equals)), Expression::Parse(word.substr(equals + 1), salt)});
    } else if (IsAmong(word, kFlags)) {
      statement.Settings.push_back({std::string(word), {.Literal = Value::Of(1.f)}});
    } else {
      statement.Arguments.push_back(Expression::Parse(word, salt));
    }
  }

  // A word ends at a blank outside parentheses; there is none at the end of a statement.
  std::string_view Word() {
    SkipBlanks();
    const size_t start = m_at;
    for (int depth = 0; !AtEnd(); ++m_at) {
      const char letter = m_text[m_at];
      // These end a word at any depth, so an unclosed parenthesis cannot swallow the following
      // lines.
      const bool endsStatement = std::string_view("\r\n;{}").find(letter) != std::string_view::npos;
      if (endsStatement || (depth == 0 && letter == ' ')) break;
      depth += (letter == '(') - (letter == ')');
    }
    return m_text.substr(start, m_at - start);
  }

  // Comments count as blanks, and so does a line break after a backslash.
  void SkipBlanks() {
    while (!AtEnd()) {
      const std::string_view rest = m_text.substr(m_at);
      if (rest.starts_with("//")) {
        // Stops before the line break, so that Block still sees and counts it; without one, the
        // minimum stops at the end of the text.
        m_at += std::min(rest.find('\n'), rest.size());
      } else if (rest.starts_with("\\\n")) {
        m_at += 2;
        // Block never sees this line break, so it is counted here.
        ++m_line;
      } else if (!Take(' ') && !Take('\t') && !Take('\r')) {
        return;
      }
    }
  }

  bool Take(char letter) {
    if (AtEnd() || m_text[m_at] != letter) return false;
    ++m_at;
    return true;
  }

  bool AtEnd() const { return m_at >= m_text.size(); }
  std::string Place() const { return fmt::format("{}:{}", m_fileName, m_line); }

  std::string_view m_text;
  const std::string& m_fileName;
  size_t m_at = 0;
  int m_line = 1;
};

}  // namespace

bool IsAmong(std::string_view word, std::string_view words) {
  // Whole words are compared, so "in" does not match "inside".
  for (const auto candidate : std::views::split(words, ' ')) {
    if (std::ranges::equal(candidate, word)) return true;
  }
  return false;
}

const Expression* Statement::Find(std::string_view option) const {
  // When an option is repeated, the first one wins. The pointer leads into Settings and is valid
  // as long as that is unchanged.
  const auto found = std::ranges::find(Settings, option, &Option::Name);
  return found == Settings.end() ? nullptr : &found->Value;
}

std::vector<Statement> ReadStatements(std::string_view text, const std::string& fileName) {
  return Reader(text, fileName).Block(nullptr);
}

std::optional<Value> Options::Get(std::string_view name) const {
  const Expression* expression = m_statement.Find(name);
  if (!expression) return std::nullopt;
  // Nothing is cached: each call evaluates the expression again.
  return expression->Evaluate(m_scope);
}

float Options::Number(std::string_view name, float fallback) const {
  const auto value = Get(name);
  return value ? value->Number() : fallback;
}

Vec2 Options::Pair(std::string_view name, Vec2 fallback) const {
  const auto value = Get(name);
  return value ? value->Pair() : fallback;
}

}  // namespace qv::bake::art
