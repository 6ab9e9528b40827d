// The names under which content can ask for components. Each folder adds its own in one register function.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace qv {

class ComponentTypes {
 public:
  // The names last as long as the process. Adding one again replaces it.
  template <class T>
  static void Add(std::string_view name) {
    Add(name, &MakeComponent<T>);
  }
  static void Add(std::string_view name, ComponentFactory factory);
  // Null for an unknown name.
  static ComponentFactory Find(std::string_view name);
};

}  // namespace qv
