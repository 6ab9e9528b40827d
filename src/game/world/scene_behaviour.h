// The base of the level objects that act between the start of their scene and its end.
#pragma once

#include "engine/scene/component.h"
#include "framework/event/event.h"

namespace qv {

// It hears only what comes after its creation. A subclass that overrides OnCreated calls it too.
class SceneBehaviour : public Component {
 public:
  // For one that was made after its scene had begun to start.
  void JoinStartedScene() { OnRequestStartSceneObjectBehaviourEvent(); }

 protected:
  void OnCreated() override;

  // Every object of a scene that has loaded gets the first before any gets the second.
  virtual void OnRequestWillStartSceneObjectBehaviourEvent() {}
  virtual void OnRequestStartSceneObjectBehaviourEvent() {}
  virtual void OnRequestEndSceneObjectBehaviourEvent() {}

  // These end with the scene.
  Subscriptions m_subscriptions;

  // Switches the player's input off until it is given back, which the end of the scene does at the latest. Nothing
  // hurts the hero meanwhile.
  void HoldPlayerInput();
  void ReleasePlayerInput();

 private:
  Subscriptions m_sceneEvents;
  bool m_holdsPlayerInput = false;
};

}  // namespace qv
