/*
 * Subscribes a level object to the will-start, start and end events of its scene, which call its
 * virtual hooks, and pairs switching the player's input off with giving it back.
 */
#include "game/world/scene_behaviour.h"

#include "game/events/scene_events.h"
#include "game/events/ui_events.h"

namespace qv {

void SceneBehaviour::OnCreated() {
  m_sceneEvents.Add<RequestWillStartSceneObjectBehaviourEventArgs>(
      this, &SceneBehaviour::OnRequestWillStartSceneObjectBehaviourEvent);
  m_sceneEvents.Add<RequestStartSceneObjectBehaviourEventArgs>(
      this, &SceneBehaviour::OnRequestStartSceneObjectBehaviourEvent);
  m_sceneEvents.Add<RequestEndSceneObjectBehaviourEventArgs>(this, [this] {
    // Cleared before the hook runs, so the hook hears none of these events. Input is released
    // after it, so even a hold taken inside the hook ends.
    m_subscriptions.Clear();
    OnRequestEndSceneObjectBehaviourEvent();
    if (m_holdsPlayerInput) ReleasePlayerInput();
  });
}

void SceneBehaviour::HoldPlayerInput() {
  m_holdsPlayerInput = true;
  Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = false, .GuardsHero = true}, this);
}

void SceneBehaviour::ReleasePlayerInput() {
  m_holdsPlayerInput = false;
  Fire(RequestSetPlayerInputStatusEventArgs{.IsEnabled = true}, this);
}

}  // namespace qv
