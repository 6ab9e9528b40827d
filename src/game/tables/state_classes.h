// The enemy states that table cells may name. Tables load before any enemy exists, so the names are listed here.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qv {

// A cell writes this before the class name.
inline constexpr std::string_view kStateClassNamespace = "GameCore.";

std::span<const std::string_view> AttackStateClasses();

// The class name without its namespace. A name of no class is logged and gives an empty text, and enemies skip it.
std::string ResolveStateClass(std::string_view fullName, std::string_view table, int rowId);

}  // namespace qv
