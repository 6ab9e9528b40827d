/*
 * Resolves widget paths one name at a time and plays button sounds with an offset chosen per
 * sound.
 */
#include "game/ui/base/child.h"

#include "engine/core/text.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

float LeadInSeconds(UISoundID sound) {
  switch (sound) {
    case UISoundID::Click: return 0.1f;
    case UISoundID::Close: return 0.12f;
    case UISoundID::Select: return 0.08f;
    case UISoundID::Disable: return 0.05f;
    default: return 0;
  }
}

}  // namespace

SceneObject& FindNamed(const SceneObject& root, std::string_view path) {
  SceneObject* found = nullptr;
  for (const std::string_view name : Split(path, '/')) {
    const SceneObject& above = found ? *found : root;
    found = above.Find(name);
    // The deeper search runs only when Find yields nothing. A chosen match is final: for
    // "Buy/Label", if the first "Buy" holds no "Label", this throws without trying another "Buy".
    if (!found) found = above.FindDescendant(name);
    if (!found) throw DataError(fmt::format("{} has no widget '{}'", root.Path(), path));
  }
  return *found;
}

void PlayButtonSound(UISoundID sound) {
  if (sound != UISoundID::Null) SoundExtension::PlayUISound(sound, LeadInSeconds(sound));
}

}  // namespace qv
