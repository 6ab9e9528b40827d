// Enumerations that know the names of their members.
//
//   QV_ENUM(Weather, Clear, Rain = 4, Snow);
//   EnumName(Weather::Snow) == "Snow";  ParseEnum<Weather>("Rain") == Weather::Rain;  fmt::format("{}", weather)
#pragma once

#include <fmt/core.h>
#include <optional>
#include <string_view>
#include <vector>

// Use it at namespace scope. Explicit values must be decimal literals.
#define QV_ENUM(Name, ...)                                                                   \
  enum class Name { __VA_ARGS__ };                                                           \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace qv {

template <class E>
concept NamedEnum = requires(E value) {
  EnumDeclaration(value);
};

// The members of one enumeration, in the order of their declaration.
class EnumTable {
 public:
  struct Member {
    std::string_view Name;
    int Value;
  };

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  const std::vector<Member>& Members() const { return m_members; }
  std::string_view NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  explicit EnumTable(std::string_view declaration);

  std::vector<Member> m_members;
};

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.Value));
  return values;
}

}  // namespace qv

template <qv::NamedEnum E>
struct fmt::formatter<E> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(E value, format_context& context) const {
    const std::string_view name = qv::EnumName(value);
    if (name.empty()) return fmt::format_to(context.out(), "{}", static_cast<int>(value));
    return fmt::format_to(context.out(), "{}", name);
  }
};
