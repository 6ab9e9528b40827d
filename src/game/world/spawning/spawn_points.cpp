/*
 * A spawn point's kind comes from its first usable marker, taken from its own list or, if that is
 * empty, from the markers found below. The answer is worked out anew at each call, so it changes
 * once a marker has been switched off.
 */
#include "game/world/spawning/spawn_points.h"

namespace qv {
namespace {

SceneObjectEntityID* FirstSwitchedOn(const auto& markers) {
  for (SceneObjectEntityID* marker : markers) {
    // Only the object's own switch is tested, so a parent that is off doesn't rule a marker out.
    if (marker && marker->IsEnabled() && marker->Object().IsActiveSelf()) return marker;
  }
  return nullptr;
}

}  // namespace

SceneObjectEntityID* SceneObjectEntityLabel::FirstMarker() const {
  if (AllObjectEntityIDSet.empty()) return FirstSwitchedOn(Object().FindAllInChildren<SceneObjectEntityID>());
  return FirstSwitchedOn(AllObjectEntityIDSet);
}

int SceneObjectEntityLabel::GetEntityID() const {
  const SceneObjectEntityID* marker = FirstMarker();
  return marker ? marker->SceneEntityID : 0;
}

void SceneObjectEntityLabelDataSet::Describe(Fields& fields) {
  fields("EnableGameDifficultyLevel", EnableGameDifficultyLevel);
  fields("GameDifficultyLevel", GameDifficultyLevel);
  fields("ProbabilityWeight", ProbabilityWeight);
}

void SceneObjectEntityLabelDataSet::OnCreated() { m_objectLabels = SwitchedOnBelow<SceneObjectEntityLabel>(Object()); }

}  // namespace qv
