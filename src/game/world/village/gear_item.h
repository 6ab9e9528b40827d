// A gear wheel that turns the rest of its train, and may keep a rod pointed at something.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace qv {

class GearItem : public Component {
 public:
  float Radius = 1;
  Ref<GearItem> NextGear;     // meshes with this one
  Ref<GearItem> SynchroGear;  // shares its axle
  Ref<SceneObject> LinkRod;
  Ref<SceneObject> TargetLinkRod;

  void Describe(Fields& fields) override {
    fields("Radius", Radius);
    fields("NextGear", NextGear);
    fields("SynchroGear", SynchroGear);
    fields("LinkRod", LinkRod);
    fields("TargetLinkRod", TargetLinkRod);
  }

  // A length of pi times the radius is one whole turn.
  void SetRotate(float length) {
    Object().SetLocalRotation(length / Radius / kPi * 360);
    if (NextGear) NextGear->SetRotate(-length);
    if (SynchroGear) SynchroGear->SetRotate(length);
    if (LinkRod && TargetLinkRod) LinkRod->SetRotation(AngleOf(TargetLinkRod->Position() - LinkRod->Position()) - 90);
  }
};

}  // namespace qv
