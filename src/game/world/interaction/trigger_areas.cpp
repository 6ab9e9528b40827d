/*
 * Switches scene objects on and off, or announces the boss, as bodies cross trigger areas.
 * ActiveTrigger filters by layer and tag and also obeys an event, TriggerControllActive filters by
 * layer, and TriggerPlayerListener reacts to the player.
 */
#include "game/world/interaction/trigger_areas.h"

#include <algorithm>

#include "game/events/level_events.h"
#include "game/events/talk_events.h"

namespace qv {

void ActiveTrigger::Describe(Fields& fields) {
  fields("TargetSet", m_targetSet);
  fields("TagSet", m_tagSet);
  fields("Layer", m_layer);
  fields("Enable", m_enable);
  fields("TriggerActive", m_triggerActive);
}

void ActiveTrigger::OnRequestStartSceneObjectBehaviourEvent() {
  // The command goes straight to the targets, past Notices, so it works even while m_enable is
  // false.
  m_subscriptions.Add<SetActiveTriggerObjectStatusEventArgs>(
      this, [this](const auto& command) { SetTargetsActive(command.Status); });
}

void ActiveTrigger::OnTriggerEnter(Collider& other) {
  if (Notices(other)) SetTargetsActive(m_triggerActive);
}

void ActiveTrigger::OnTriggerExit(Collider& other) {
  if (Notices(other)) SetTargetsActive(!m_triggerActive);
}

bool ActiveTrigger::Notices(const Collider& other) const {
  // The tag must equal one in the set, so an empty set notices nobody.
  return m_enable && m_layer.Contains(other.Layer()) && std::ranges::count(m_tagSet, other.Object().Tag) > 0;
}

void ActiveTrigger::SetTargetsActive(bool active) {
  for (SceneObject* target : m_targetSet) {
    if (target) target->SetActive(active);
  }
}

void TriggerControllActive::Describe(Fields& fields) {
  fields("LayerMask", m_layerMask);
  fields("Target", m_goTarget);
  fields("TriggerEnable", m_triggerEnable);
}

void TriggerControllActive::Switch(const Collider& other, bool active) {
  if (m_goTarget && m_layerMask.Contains(other.Layer())) m_goTarget->SetActive(active);
}

void TriggerPlayerListener::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag != "Player" || other.Layer() != "Player") return;
  // The area is already off when the handlers of the event run.
  Object().SetActive(false);
  Fire(EnterBossMapEventArgs{}, this);
}

}  // namespace qv
