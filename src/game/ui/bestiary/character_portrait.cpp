/*
 * Tries a character's clips in a fixed order and returns the frame "1" of the first clip that has
 * one, else null.
 */
#include "game/ui/bestiary/character_portrait.h"

#include "game/shell/assets_conponent.h"
#include "game/shell/my_game_entry.h"

namespace qv {

SpritePtr CharacterPortrait(std::string_view assetName) {
  // Fliers have no standing clip.
  for (const std::string_view clip : {"Idle", "BattleIdle", "Fly", "Walk"}) {
    if (SpritePtr first = MyGameEntry::MyAssets->GetObjectSpriteAsset(assetName, clip, "1")) return first;
  }
  return nullptr;
}

}  // namespace qv
