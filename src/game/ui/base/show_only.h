// For a stack of icons or marks of which one at most is seen.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace qv {

// An index outside the list hides them all.
inline void ShowOnly(const std::vector<Ref<SceneObject>>& icons, int index) {
  for (int i = 0; i < std::ssize(icons); ++i) {
    if (icons[i]) icons[i]->SetActive(i == index);
  }
}

}  // namespace qv
