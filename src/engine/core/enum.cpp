/*
 * Rebuilds an enumeration's names and values from the text of its declaration, then answers
 * lookups by linear search. Names are views into that text, which must outlive the table.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/text.h"

namespace qv {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string_view member : Split(declaration, ',')) {
    const auto sides = Split(member, '=');
    if (sides.size() > 1) next = ParseInt(sides[1]).value();
    // After "Rain = 4" the count stands at 5, which a plain "Snow" then takes.
    if (const std::string_view name = Trim(sides[0]); !name.empty()) m_members.push_back({name, next++});
  }
}

std::string_view EnumTable::NameOf(int value) const {
  const auto member = std::ranges::find(m_members, value, &Member::Value);
  return member == m_members.end() ? std::string_view{} : member->Name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto member = std::ranges::find(m_members, name, &Member::Name);
  return member == m_members.end() ? std::nullopt : std::optional(member->Value);
}

}  // namespace qv
