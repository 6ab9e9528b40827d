// What the two kinds of portal share: their looks, the offer to the hero, and the change of scene once he is inside.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/ui/text/text.h"
#include "game/events/level_events.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/scene_setting_events.h"

namespace qv {

// Its object stands where the centre of an arriving hero does: one unit above the floor.
class Portal : public IInterActive {
 public:
  int TargetSceneIndex = 0;
  int StyleIndex = 0;
  // Passing through it completes the present map.
  bool FromMapEndPoint = false;

  Collider* PortalCollider() const { return m_portalCollider.Get(); }
  void EnableInterActive(ObjectBaseEntity& user) override;
  // Lets that style's effect run out, and leaves the title.
  void ClosePortal(int index);

 protected:
  virtual Component& Self() = 0;
  virtual int Number() const = 0;

  void DescribePortal(Fields& fields);
  // False, after a logged error, for a scene that the table lacks. The portal is then of no use.
  bool ShowTarget(int sceneIndex, int styleIndex);
  void ResetEffects();
  PortalData Record();
  void OnRequestEnterPortalEvent(const RequestEnterPortalEventArgs& request);

  Ref<SceneObject> m_goTitle;
  Ref<SceneObject> m_preview;  // its children are named after scene assets

 private:
  Ref<TextMesh> m_txtMesh;
  Ref<Collider> m_portalCollider;
  std::vector<Ref<SceneObject>> AllEffects;  // one per style
};

}  // namespace qv
