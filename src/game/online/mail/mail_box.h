// The mailbox in the village. From afar it shows whether unread mail waits; used, it opens the mailbox form.
#pragma once

#include "game/world/interaction/inter_active.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/scene_behaviour.h"

namespace qv {

class MailBox : public SceneBehaviour, public IInterActive {
 public:
  void Describe(Fields& fields) override;

  void EnableInterActive(ObjectBaseEntity& user) override;
  void UpdateMailBoxTipStatus();

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;

  Ref<SceneObject> m_goNo;   // nothing unread
  Ref<SceneObject> m_goHas;  // a letter sticks out
};

}  // namespace qv
