#include "game/world/scene_behaviour.h"

#include "game/events/scene_events.h"

namespace qv {

void SceneBehaviour::OnCreated() {
  m_sceneEvents.Add<RequestWillStartSceneObjectBehaviourEventArgs>(this, &SceneBehaviour::OnSceneWillStart);
  m_sceneEvents.Add<RequestStartSceneObjectBehaviourEventArgs>(this, &SceneBehaviour::OnSceneStart);
  m_sceneEvents.Add<RequestEndSceneObjectBehaviourEventArgs>(this, [this] {
    m_subscriptions.Clear();
    OnSceneEnd();
  });
}

}  // namespace qv
