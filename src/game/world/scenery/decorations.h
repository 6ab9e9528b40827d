// Small things that dress a level and that no rule depends on: splinters, flip-books, a prop that comes in several
// looks, and plants that sway only while the camera is near.
#pragma once

#include <vector>

#include "engine/core/step_timer.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace qv {

// Debris that flies apart when something breaks, and is swept away after a while.
class FragmentSplash : public Component {
 public:
  void Describe(Fields& fields) override;
  // Away to the object's right when `direction` is 0 or more, else to its left. A new burst starts the wait anew.
  void ExcuteSplash(float direction);
  void Hide() { m_tfParent->SetActive(false); }

 private:
  Routine HideLater();

  std::vector<Ref<RigidBody>> m_rd2D;
  Ref<SceneObject> m_tfParent;
  float m_minForce = 150;  // a force lasts one physics step
  float m_maxForce = 300;
  float m_minHeight = 0.5f;  // how much of the throw goes upward
  float m_maxHeight = 1.5f;
  RoutineSlot m_corHide;
};

// A looping flip-book that runs on physics time. It is switched by enabling or disabling it.
class SpriteAnimationTool : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnFixedStep() override;

  Ref<SpriteRenderer> m_sr;
  std::vector<SpritePtr> m_sprites;
  float m_updateTime = 0.1f;    // seconds per frame
  StepCountdown m_currentTime;  // left on the present frame
  bool m_reversPlay = false;
  int m_index = 0;  // the next frame
};

// Lets a sprite take the light and the shadows of the lights around it, and throw a shadow of its own as its mode
// says. Its own object's sprite, unless it names another.
class SpriteReceiveShadows : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnStarted() override;

  Ref<SpriteRenderer> m_sr;
  ShadowCastingMode m_shadowMode = ShadowCastingMode::Off;
};

// Shows one of its looks, chosen as the scene starts.
class RandomObjectItem : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<Ref<SceneObject>> RandomSet;

 private:
  void OnStarted() override;
};

// The flip-books below it, which a piece runs only while the camera overlaps it.
class RandomPlantAnimation : public Component {
 public:
  bool Enabled();
  void SetEnabled(bool value);

 private:
  void OnCreated() override { Tools(); }
  const std::vector<Ref<SpriteAnimationTool>>& Tools();

  std::vector<Ref<SpriteAnimationTool>> m_sats;
  bool m_isGathered = false;
};

// Gives each sprite below its parents a box the size of its picture, so that a backdrop can be stood on.
class AuToSetSpriteCollider : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStarted() override;

  std::vector<Ref<SceneObject>> m_allGroundParent;
};

}  // namespace qv
