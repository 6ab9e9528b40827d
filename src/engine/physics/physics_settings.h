// The authored side of physics: gravity, and which layers meet which.
#pragma once

#include <array>

#include "engine/scene/layer.h"

namespace qv {

// Until it is loaded, every layer collides with every other.
class PhysicsSettings {
 public:
  static constexpr std::string_view kAssetPath = "Settings/physics.json";

  PhysicsSettings();
  // See content/settings/physics.json. A layer that it does not name meets nothing, but queries still find it.
  explicit PhysicsSettings(const Json& json);

  Vec2 Gravity() const { return m_gravity; }
  bool Collide(LayerId a, LayerId b) const { return Collide(a.Index(), b.Index()); }
  // The same, by the layers' indices.
  bool Collide(int a, int b) const { return m_collides[a].Bits >> b & 1; }
  bool IsOneWay(LayerId layer) const { return m_oneWay.Contains(layer); }
  // The layers that a trigger on this layer notices, and those whose triggers notice this one.
  LayerMask SensedFrom(LayerId layer) const { return m_sensedFrom[layer.Index()]; }
  LayerMask Sensing(LayerId layer) const { return m_sensing[layer.Index()]; }

 private:
  using Matrix = std::array<LayerMask, LayerId::kCount>;

  void LetCollide(LayerId a, LayerId b);
  void LetSense(LayerId trigger, LayerId sensed);

  Vec2 m_gravity{0, -9.81f};
  LayerMask m_oneWay;
  Matrix m_collides;
  Matrix m_sensedFrom;
  Matrix m_sensing;
};

}  // namespace qv
