// Areas that show or hide parts of a level, or announce the boss, when a body comes into them.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "game/world/scene_behaviour.h"

namespace qv {

// Switches its targets one way while a body of those layers and tags is inside, and the other way when it leaves.
class ActiveTrigger : public SceneBehaviour, public ContactListener {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  bool Notices(const Collider& other) const;
  void SetTargetsActive(bool active);

  std::vector<Ref<SceneObject>> m_targetSet;
  std::vector<std::string> m_tagSet{"Player"};
  LayerMask m_layer{"Player"};
  bool m_enable = true;
  bool m_triggerActive = true;
};

// The same for one target, by layer alone.
class TriggerControllActive : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter(Collider& other) override { Switch(other, m_triggerEnable); }
  void OnTriggerExit(Collider& other) override { Switch(other, !m_triggerEnable); }
  void Switch(const Collider& other, bool active);

  LayerMask m_layerMask{"Player"};
  Ref<SceneObject> m_goTarget;
  bool m_triggerEnable = false;
};

// Announces that the hero has reached the boss, and switches its own object off.
class TriggerPlayerListener : public Component, public ContactListener {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace qv
