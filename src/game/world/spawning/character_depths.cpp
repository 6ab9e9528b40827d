#include "game/world/spawning/character_depths.h"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

// Three sprites a character, each its own z, and a gap to the next character.
constexpr float kCharacterStep = 3 * CharacterDepths::kSpriteGap;
// Room for this many characters of a kind; more of them share z with the next kind's, which only mixes the two.
constexpr int kCharactersPerKind = 64;

}  // namespace

float CharacterDepths::AddOrGet(int entityId, int kindRank) {
  auto [entry, added] = m_slots.try_emplace(entityId, Slot{kindRank, 0});
  Slot& slot = entry->second;
  if (added) {
    std::vector<bool> taken;
    for (const auto& [id, other] : m_slots) {
      if (id == entityId || other.KindRank != kindRank) continue;
      if (other.Index >= static_cast<int>(taken.size())) taken.resize(other.Index + 1);
      taken[other.Index] = true;
    }
    slot.Index = static_cast<int>(std::ranges::find(taken, false) - taken.begin());
  }
  return static_cast<float>(slot.KindRank * kCharactersPerKind + slot.Index) * kCharacterStep;
}

}  // namespace qv
