#include "game/world/game_scene_setting_component.h"

#include "game/characters/base/object_base_entity.h"
#include "game/events/combat_events.h"
#include "game/events/scene_events.h"

namespace qv {
namespace {

constexpr float kDepthStep = 0.001f;

}  // namespace

void GameSceneSettingComponent::Describe(Fields& fields) { fields("CurveSet", m_curveSet); }

void GameSceneSettingComponent::OnStarted() {
  Subscribe<HideObjectBaseEntitySuccessEventArgs>(this,
                                                  [this](const auto& hide) { RemoveObjectDepth(hide.Target->Id()); });
  Subscribe<ReadyLoadSceneEventArgs>(this, [this](const auto& load) { CachedPreviousSceneID = load.CurrentSceneID; });
}

float GameSceneSettingComponent::GetCurveValue(std::string_view curveName, float time) const {
  const Curve* curve = GetCurve(curveName);
  return curve ? curve->Evaluate(time) : 1;
}

float GameSceneSettingComponent::AddOrGetObjectDepth(int entityID) {
  return m_objectDepth.try_emplace(entityID, m_objectDepth.size() * kDepthStep).first->second;
}

}  // namespace qv
