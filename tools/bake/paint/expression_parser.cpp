/*
 * Turns the text of an expression into a tree by recursive descent. Each level reads its operands
 * from the next tighter one and returns a lone operand unwrapped, so a plain number comes back as
 * a bare literal. The levels share one read position, m_at, and a text with anything left over is
 * refused with a mistake that shows how far reading got.
 */
#include <charconv>

#include "bake/paint/expression.h"
#include "bake/paint/noise.h"

namespace qv::bake::art {
namespace {

using Kind = Expression::Kind;

bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

Rgba ParseHexColor(std::string_view digits) {
  uint32_t bits = 0;
  const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr;
  // Parsing stops at the first character that is no hex digit, so reaching the end proves them all
  // good.
  const bool wellFormed = end == digits.data() + digits.size() && (digits.size() == 6 || digits.size() == 8);
  if (!wellFormed) throw ArtMistake(fmt::format("#{} is not a colour of 6 or 8 hex digits", digits));
  // Six digits get an opaque alpha: ff8000 becomes ff8000ff.
  if (digits.size() == 6) bits = bits << 8 | 0xff;
  return Rgba(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

// From the loosest binding to the tightest: , > ~ then < then + - then * / % then a sign, then ^.
class Parser {
 public:
  Parser(std::string_view text, uint32_t salt) : m_text(text), m_salt(salt) {}

  Expression Whole() {
    Expression result = List();
    if (Peek() != '\0') Fail();
    return result;
  }

 private:
  using Level = Expression (Parser::*)();

  Expression List() { return Series(Kind::List, ',', &Parser::Keys); }
  Expression Keys() { return Series(Kind::Keys, '>', &Parser::Random); }
  Expression Random() { return Series(Kind::Random, '~', &Parser::Comparison); }
  Expression Comparison() { return Operators("<", &Parser::Sum); }
  Expression Sum() { return Operators("+-", &Parser::Product); }
  Expression Product() { return Operators("*/%", &Parser::Signed); }

  Expression Signed() {
    if (!Take('-')) return Operators("^", &Parser::Primary);
    // A sign is a subtraction from 0 and binds looser than ^, so -2^2 gives -4.
    return {.Type = Kind::Operator, .Text = "-", .Operands = {{.Literal = Value::Of(0.f)}, Signed()}};
  }

  Expression Primary() {
    if (Take('(')) return Closed(List());
    if (Take('#')) return {.Literal = Value::Of(ParseHexColor(Word()))};
    if (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.') return Number();
    const std::string name(Word());
    if (!Take('(')) return {.Type = Kind::Name, .Text = name};
    Expression call{.Type = Kind::Call, .Text = name};
    // Arguments start below the list level, so the comma separates them and a list needs its own
    // brackets. At least one argument is required.
    do call.Operands.push_back(Keys());
    while (Take(','));
    return Closed(std::move(call));
  }

  Expression Series(Kind kind, char separator, Level next) {
    Expression first = (this->*next)();
    if (Peek() != separator) return first;
    // The separator's position goes into the salt, so that two random choices in one text draw
    // separately. A series has two operands or more, which Along relies on.
    Expression series{.Type = kind, .Salt = MixSeed(m_salt, static_cast<uint32_t>(m_at)), .Operands = {first}};
    while (Take(separator)) series.Operands.push_back((this->*next)());
    return series;
  }

  Expression Operators(std::string_view symbols, Level next) {
    Expression left = (this->*next)();
    while (symbols.find(Peek()) != std::string_view::npos) {
      const std::string symbol(1, m_text[m_at++]);
      Expression right = (this->*next)();
      // Folds to the left: 8-3-2 is 3 and 2^3^2 is 64.
      left = {.Type = Kind::Operator, .Text = symbol, .Operands = {left, right}};
    }
    return left;
  }

  Expression Number() {
    float number = 0;
    const auto [end, error] = std::from_chars(m_text.data() + m_at, m_text.data() + m_text.size(), number);
    if (error != std::errc()) Fail();
    m_at = static_cast<size_t>(end - m_text.data());
    return {.Literal = Value::Of(number)};
  }

  // Skips no spaces itself, so a colour's digits must follow the # directly.
  std::string_view Word() {
    const size_t start = m_at;
    while (m_at < m_text.size() && IsNameLetter(m_text[m_at])) ++m_at;
    if (m_at == start) Fail();
    return m_text.substr(start, m_at - start);
  }

  Expression Closed(Expression inner) {
    if (!Take(')')) Fail();
    return inner;
  }

  // Moves past spaces for good, and gives a null character at the end of the text, which matches
  // no separator or operator.
  char Peek() {
    while (m_at < m_text.size() && m_text[m_at] == ' ') ++m_at;
    return m_at < m_text.size() ? m_text[m_at] : '\0';
  }

  bool Take(char symbol) {
    if (Peek() != symbol) return false;
    ++m_at;
    return true;
  }

  [[noreturn]] void Fail() const {
    throw ArtMistake(fmt::format("cannot read \"{}\" beyond \"{}\"", m_text, m_text.substr(0, m_at)));
  }

  std::string_view m_text;
  uint32_t m_salt;
  size_t m_at = 0;
};

}  // namespace

Expression Expression::Parse(std::string_view text, uint32_t salt) { return Parser(text, salt).Whole(); }

}  // namespace qv::bake::art
