// What stands for characters and places on the maps.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "framework/event/event.h"

namespace qv {

// Keeps its size on the screen while the world map zooms.
class MiniMapObject : public Component {
 public:
  void Describe(Fields& fields) override { fields("Parent", m_tfParent); }

  void SetScale(float scale) { m_tfParent->SetLocalScale(Vec2(scale)); }
  // Switches the marker and its holder on.
  void Reveal();

 private:
  void OnEnabled() override;
  void OnDisabled() override { m_subscriptions.Clear(); }
  void FollowZoom();

  Ref<SceneObject> m_tfParent;
  Subscriptions m_subscriptions;
};

// A value that swings between two ends, by one step a frame.
struct MarkerPulse {
  float MinValue = 0.4f;
  float MaxValue = 1;
  float Speed = 4;
  float Time = 0;

  void Describe(Fields& fields);
  float Advance();
};

class MiniObjectFade : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override { m_spr->Color.a = m_pulse.Advance(); }

  Ref<SpriteRenderer> m_spr;
  MarkerPulse m_pulse;
};

class MinObjectScaleAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateUpdate() override { m_tfTarget->SetLocalScale(Vec2(m_pulse.Advance())); }

  Ref<SceneObject> m_tfTarget;
  MarkerPulse m_pulse;
};

}  // namespace qv
