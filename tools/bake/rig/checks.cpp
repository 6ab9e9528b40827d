/*
 * Stops the bake when a rig's clips or its height do not fit what the game expects. CheckClips
 * first looks for the clips and events that the rig requires, then tests every clip as a possible
 * attack. CheckHeight compares the body with the enemy table. Both stop at the first fault, with
 * the place in the rig's source.
 */
#include "bake/rig/checks.h"

#include "bake/driver/bake_error.h"
#include "bake/rig/source/statement.h"
#include "engine/core/json.h"

namespace qv::bake::rig {
namespace {

// Keys of zero frames do not count, here or in the search for hits.
bool HasEvent(const Clip& clip, const std::string& name) {
  return std::ranges::any_of(clip.Keys, [&](const Key& key) {
    return key.Frames > 0 && std::ranges::count(key.Events, name, &FrameEvent::Name) > 0;
  });
}

void RequireEvent(const Clip& clip, const std::string& name) {
  if (!HasEvent(clip, name)) throw BakeError(clip.Place, fmt::format("'{}' lacks the event '{}'", clip.Name, name));
}

// A clip is an attack by its name alone: `Attack` anywhere in it, or `CounterFire` at its end. A
// named projectile needs an event of the same name, whatever the clip is called.
void CheckAttack(const Rig& rig, const Clip& clip) {
  const bool isAttack = clip.Name.find("Attack") != std::string::npos || clip.Name.ends_with("CounterFire");
  const bool hits = std::ranges::any_of(
      clip.Keys, [](const Key& key) { return key.Frames > 0 && (key.Blow.Box || !key.Blow.Hits.empty()); });
  if (!clip.Projectile.empty()) RequireEvent(clip, clip.Projectile);
  if (isAttack && !hits && clip.Projectile.empty() && !clip.Harmless) {
    throw BakeError(clip.Place, fmt::format("the attack '{}' has neither a hit box nor a projectile", clip.Name));
  }
  // The hero's boxes are filed by weapon in WriteHeroBattleColliderItem, so without one they would
  // be dropped silently.
  if (hits && rig.Cast == Role::Hero && clip.Weapons.empty()) {
    throw BakeError(clip.Place, fmt::format("'{}' hits, so it needs weapon=", clip.Name));
  }
}

}  // namespace

void CheckClips(const Rig& rig) {
  for (const RequiredClip& required : rig.Required) {
    const auto clip = std::ranges::find(rig.Clips, required.Clip, &Clip::Name);
    if (clip == rig.Clips.end()) {
      throw BakeError(required.Place, fmt::format("{} lacks the clip '{}'", rig.Name, required.Clip));
    }
    for (const std::string& event : required.Events) RequireEvent(*clip, event);
  }
  for (const Clip& clip : rig.Clips) CheckAttack(rig, clip);
}

void CheckHeight(const Rig& rig, std::string_view enemyTable) {
  constexpr size_t kNameColumn = 3;
  constexpr size_t kHeightColumn = 5;
  for (const std::string& row : Split(enemyTable, '\n')) {
    const Names cells = Split(row, '\t');
    // Rows too short to have a height are passed over, and a rig that the table does not name
    // passes the check.
    if (cells.size() <= kHeightColumn || cells[kNameColumn] != rig.Name) continue;
    // The first row with the rig's name decides, and its height must be exactly equal.
    if (Json::Parse(cells[kHeightColumn]).AsFloat() == rig.BodySize.y) return;
    throw BakeError(rig.Place, fmt::format("{} is {} high in {}", rig.Name, cells[kHeightColumn], kEnemyTable));
  }
}

}  // namespace qv::bake::rig
