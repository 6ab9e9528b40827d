// What gives a place its air: the flicker of a torch, a spot that sounds, and the splashes of water.
#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "framework/event/event.h"
#include "framework/sound/sound_component.h"

namespace qv {

class TorchItem : public Component {
 public:
  void Describe(Fields& fields) override;
  // How far from its rest the flame's light may wander.
  float ShakeReach() const { return m_enableShake ? m_shakeOffset : 0; }

 private:
  void OnStarted() override;
  void OnUpdate() override;

  Ref<SceneObject> m_tfLight;
  bool m_enableShake = false;
  float m_shakeOffset = 1;   // the radius of the jitter
  float m_shakeDamp = 0.1f;  // the share of the way to a new point that a frame covers
  RandomStream m_random{0};
};

// A generated level is ready to be heard.
struct RequestPlaySoundItemEventArgs : Event<RequestPlaySoundItemEventArgs> {};

// It plays when it is enabled or, without AutoPlay, at each request.
class PlaySoundItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void PlaySound();
  void StopSound();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool AutoPlay = false;
  std::string SoundPath;
  std::string m_soundGroup = "Sound";
  PlaySoundParams m_params{.Priority = 100, .SpatialBlend = 1, .MaxDistance = 20};
  int SoundID = 0;
  Subscriptions m_subscriptions;
};

// What water keeps for its sound: when a body began to stay in it and where, when the sound last played, and for how
// long it plays. A plain record that nothing reads.
class WaterSoundData : public Component {
 public:
  void Describe(Fields& fields) override;

  float StayTimePoint = 0;
  Vec2 CachedPosition;
  float SoundPlayTimePoint = 0;
  float SoundTime = 0;
};

// It sits beside the water's box trigger.
class WaterEffectController : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;
  // The ripple around a body that wades.
  void ShowWave(Vec2 body) const;

 private:
  void OnTriggerEnter(Collider& other) override { Splash(other); }
  void OnTriggerExit(Collider& other) override;
  void Splash(const Collider& other) const;
  Vec2 SurfaceAt(Vec2 point) const;

  int m_styleIndex = 0;  // clear, murky, icy or molten
  LayerMask m_layers{"Player", "Enemy"};
  std::vector<std::string> TagNames{"Player", "Enemy", "Partner"};
};

}  // namespace qv
