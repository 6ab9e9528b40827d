// Crackling current drawn through a chain of points: open, or closed into a ring. They only draw; what hurts is
// the trap beside them.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/effects/ribbons.h"
#include "engine/scene/component.h"

namespace qv {

class ElectricChain : public Component {
 public:
  void Describe(Fields& fields) override;
  // One jitter pass.
  void SetData();

 protected:
  ElectricChain(float noiseDistance, bool closed) : m_NoiseDistance(noiseDistance), m_closed(closed) {}
  void Fit();

 private:
  Ref<LineRenderer> m_LineRenderer;
  std::vector<Ref<SceneObject>> m_tfPoints;
  std::vector<Vec2> m_NoiseLinePositions;
  float m_NoiseDistance;
  // A ring ends where it began, and the last point object only marks its length.
  bool m_closed;
  RandomStream m_random{0};  // seeded when it is fitted
};

// Jitters on the physics step.
class MoveElectric : public ElectricChain {
 public:
  MoveElectric() : ElectricChain(0.3f, false) {}

 private:
  void OnStarted() override { Fit(); }
  void OnFixedStep() override { SetData(); }
};

// Jitters every frame.
class RingElectric : public ElectricChain {
 public:
  RingElectric() : ElectricChain(1, true) {}

 private:
  void OnEnabled() override { Fit(); }
  void OnUpdate() override { SetData(); }
};

}  // namespace qv
