/*
 * Keeps one table from names to factories for the whole process.
 */
#include "engine/scene/component_types.h"

namespace qv {
namespace {

TextMap<ComponentFactory>& Factories() {
  // Built at first use, so registration does not depend on the order of static initialisation.
  static TextMap<ComponentFactory> factories;
  return factories;
}

}  // namespace

void ComponentTypes::Add(std::string_view name, ComponentFactory factory) { Factories()[std::string(name)] = factory; }

ComponentFactory ComponentTypes::Find(std::string_view name) {
  const auto entry = Factories().find(name);
  return entry == Factories().end() ? nullptr : entry->second;
}

}  // namespace qv
