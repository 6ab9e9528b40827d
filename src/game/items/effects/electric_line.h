// A jagged, flickering line between two moving objects.
#pragma once

#include "engine/core/random.h"
#include "engine/render/effects/ribbons.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

struct ElectricArc {
  float DistancePerSegment = 0.5f;
  float MinNoiseDistance = 0.1f;
  float MaxNoiseDistance = 0.25f;

  void Describe(Fields& fields);
  // Equal steps from one end to the other, with every inner point pushed aside by `random`.
  void Lay(std::vector<Vec2>& points, Vec2 start, Vec2 end, RandomStream& random) const;
  Vec2 Noise(RandomStream& random) const;
};

// For scenes. It joins the local positions of two objects.
class ElectricLine : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetData(SceneObject& startPoint, SceneObject& endPoint);

 private:
  void OnStarted() override;
  void OnUpdate() override;

  Ref<LineRenderer> m_LineRenderer;
  Ref<SceneObject> m_tfStartPoint;
  Ref<SceneObject> m_tfEndPoint;
  ElectricArc m_arc;
  RandomStream m_random{0};  // a scene's line only decorates, so it leaves the game's generator alone
};

class ElectricLineItem : public ItemBase {
 public:
  ElectricArc Arc;

  void Describe(Fields& fields) override;
  // Line 0 is a shock and line 1 a banner's blessing. An end whose object is gone stays where it last was.
  void SetData(float delayTime, SceneObject& startPoint, SceneObject& endPoint, int lineIndex);

 private:
  struct End {
    Ref<SceneObject> Object;
    Vec2 LastSeen;

    Vec2 Follow() { return LastSeen = Object ? Object->DrawPosition() : LastSeen; }
  };

  void OnUnspawn() override;
  Routine Flicker(float delayTime, End start, End end, Ref<LineRenderer> line);

  std::vector<Ref<LineRenderer>> m_LineRendererSet;
};

}  // namespace qv
