// A platform that slides between points with whoever stands on it, and the pressure plate that calls it.
#pragma once

#include <vector>

#include "game/services/collider_listener.h"
#include "game/world/interaction/inter_active.h"

namespace qv {

class MovePlatformController : public Component, public IInterActive {
 public:
  void Describe(Fields& fields) override;

  bool IsRuning() const { return m_corMove.IsRunning(); }
  void EnableInterActive(ObjectBaseEntity& user) override { AutoRun(); }
  // Goes to the other end, and the first time to StartPosition. It does nothing during a move.
  void AutoRun();
  // Replaces a running move.
  void Move(SceneObject& target);
  void DetacheAllChild();

 private:
  struct Rider {
    Ref<SceneObject> Body;
    Ref<SceneObject> FormerParent;
  };

  void OnCreated() override;
  void Board(Collider& other);
  void Alight(Collider& other);
  void PutBack(const Rider& rider);
  Routine SlideTo(Vec2 end);

  Ref<SceneObject> Platform;
  Ref<SceneObject> StartPosition;
  Ref<SceneObject> EndPosition;
  float Speed = 10;
  Ref<ColliderListener> m_clUp;
  std::vector<Rider> PlayerSet;
  Ref<SceneObject> cachedPosition;  // where it was last sent
  RoutineSlot m_corMove;
  Subscriptions m_subscriptions;
};

// Its object has the plate's trigger.
class MovePlatformSwitch : public Component, public IInterActive, public ContactListener {
 public:
  void Describe(Fields& fields) override;
  void EnableInterActive(ObjectBaseEntity& user) override;

 private:
  void OnStarted() override { m_tfSwitch->SetLocalPosition(m_OffPosition); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<SceneObject> m_tfSwitch;
  Vec2 m_OnPosition;
  Vec2 m_OffPosition;
  Ref<SceneObject> m_tfTargetPoint;
  Ref<MovePlatformController> m_movePlatform;
  Ref<SceneObject> m_goEffect;
};

}  // namespace qv
