// What is known about the scene that is loaded, and the small services that all scenes share.
#pragma once

#include <map>

#include "framework/base/framework_component.h"

namespace qv {

class GameSceneSettingComponent : public FrameworkComponent {
 public:
  static constexpr float PlatformThickness = 0.2f;

  // Rows of the Scene table.
  int CurrentSceneID = 0;
  int CachedPreviousSceneID = 0;

  void Describe(Fields& fields) override;

  // Null for an unknown name.
  const Curve* GetCurve(std::string_view curveName) const { return m_curveSet.Find(curveName); }
  bool HasCurve(std::string_view curveName) const { return GetCurve(curveName) != nullptr; }
  // 1 for an unknown name.
  float GetCurveValue(std::string_view curveName, float time) const;

  // A z for a character's sprites, so that characters that overlap keep their order.
  float AddOrGetObjectDepth(int entityID);
  void RemoveObjectDepth(int entityID) { m_objectDepth.erase(entityID); }

 private:
  void OnStarted() override;

  OrderedMap<std::string, Curve> m_curveSet;
  std::map<int, float> m_objectDepth;
};

}  // namespace qv
