// What the hero works in a magic-square room: the lever that turns the room, the lever that turns its core, and the
// switch of its door. Each asks the hero, and acts when he answers in its name; he answers only while he stands still.
// Also the marks where a room's exit meets a channel, and the area at a room's entrance.
#pragma once

#include "engine/physics/physics.h"
#include "game/events/level_events.h"
#include "game/world/interaction/inter_active.h"

namespace qv {

class MagicSquareMapItem;

// One implementation for the three, which differ in their two events and in what they do.
template <class Request, class Consent>
class MagicSquareSwitch : public Component, public IInterActive {
 public:
  void Describe(Fields& fields) override;

  // A disabled switch shows so, and offers nothing.
  void SetIsEnabled(bool value);
  void EnableInterActive(ObjectBaseEntity& user) override;

 protected:
  virtual void OnAllowed() = 0;

  Ref<MagicSquareMapItem> m_mapItem;

 private:
  void OnEnabled() override;
  void OnDisabled() override { m_subscriptions.Clear(); }

  Ref<SceneObject> m_goDisable;
  Subscriptions m_subscriptions;
};

class MagicSquareInRotateItem
    : public MagicSquareSwitch<RequestEnableMagicSquareInRotateEventArgs, AllowEnableMagicSquareInRotateEventArgs> {
 public:
  void Describe(Fields& fields) override;
  int Index = 0;  // which direction it belongs to; the turn does not depend on it

 private:
  void OnAllowed() override;
};

class MagicSquareOutRotateItem
    : public MagicSquareSwitch<RequestEnableMagicSquareOutRotateEventArgs, AllowEnableMagicSquareOutRotateEventArgs> {
 public:
  void Describe(Fields& fields) override;
  int Index = 0;

 private:
  void OnAllowed() override;
};

class MagicSquareMapDoorItem
    : public MagicSquareSwitch<ReuqestSwitchMagicSquareDoorEventArgs, AllowSwitchMagicSquareDoorEventArgs> {
 public:
  void Describe(Fields& fields) override;

  // Shows the look of the state; a change restarts the effect and clicks.
  void SetStatus(bool value);
  bool Status() const;

 private:
  void OnAllowed() override;

  Ref<SceneObject> m_goOn;
  Ref<SceneObject> m_goOff;
  Ref<SceneObject> m_goEffect;
};

// Where a room's exit lines up with a channel to the next room.
class MagicSquareMapPoint : public Component {};

// The entrance of a room: it closes the room behind the hero, once, and gives the world the room's gravity.
class TriggerPlayerSetGravity : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<MagicSquareMapItem> m_mapItem;
  Vec2 GravityDirection{0, -9.81f};
};

}  // namespace qv
