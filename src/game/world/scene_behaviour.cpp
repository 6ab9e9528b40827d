#include "game/world/scene_behaviour.h"

#include "game/events/scene_events.h"

namespace qv {

void SceneBehaviour::OnCreated() {
  m_sceneEvents.Add<RequestWillStartSceneObjectBehaviourEventArgs>(
      this, &SceneBehaviour::OnRequestWillStartSceneObjectBehaviourEvent);
  m_sceneEvents.Add<RequestStartSceneObjectBehaviourEventArgs>(
      this, &SceneBehaviour::OnRequestStartSceneObjectBehaviourEvent);
  m_sceneEvents.Add<RequestEndSceneObjectBehaviourEventArgs>(this, [this] {
    m_subscriptions.Clear();
    OnRequestEndSceneObjectBehaviourEvent();
  });
}

}  // namespace qv
