// Effects that throw real bodies, which bounce, come to rest and fade. Their pieces are the rigid bodies of their
// templates, each with a sprite.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/effects/timed_effect_item.h"

namespace qv {

// The remains of an enemy. Each piece fades in its own time.
class RemainsItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;

 protected:
  struct Piece {
    Ref<RigidBody> Body;
    Ref<SpriteRenderer> Sprite;
    float HideTime = 0;  // at which it starts to fade
    float FadeTime = 0;
  };

  void OnCreated() override;
  // Makes every piece whole and still, draws its times, and starts the item's lifetime.
  void Renew();
  void Throw(const Piece& piece, Vec2 direction) const;

  std::vector<Piece> AllBloods;  // every body of the effect, with its sprite
  Ref<SceneObject> m_tfPowerPoint;

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> m_goEffect;
  // Each is the least and the greatest.
  Vec2 m_power;
  Vec2 m_hideTime;
  Vec2 m_fadeTime;
  float m_gravity = 1;
  float m_darg = 0;
  Color m_colorDefault;
  float m_age = 0;
  RoutineSlot m_delayUnspawn;
};

// Gobbets that fan out from behind the item, along its right axis.
class BloodBlockJetItem : public RemainsItem {
 public:
  void Describe(Fields& fields) override;
  void SetData();

 private:
  float m_minY = -0.5f;
  float m_maxY = 0.5f;
};

// Bones and scraps from all over a body.
class DebrisItem : public RemainsItem {
 public:
  void Describe(Fields& fields) override;
  void SetData(Vec2 bodySize, Vec2 direction);

 private:
  // This first push, toward the power point, adds to that of the killing blow.
  void OnEnabled() override;

  float m_minAngle = -300;
  float m_maxAngle = 300;
};

// Chips that a heavy blow throws up from the ground.
class StoneFragmentItem : public ItemBase {
 public:
  void Describe(Fields& fields) override;
  // They lie for `delayTime`, and fade for as long again. The radiation is the blast of a hard landing.
  void SetData(float delayTime, bool showRadiation);

 private:
  void OnCreated() override;
  void OnUnspawn() override { m_goEffectFog->SetActive(false); }
  void ExcuteRandomForce();
  Routine ExcuteDelayUnspawn(float delayTime);
  Routine ExcuteHideRadiation();

  std::vector<Ref<RigidBody>> m_allRd2Ds;
  Color m_colorRandomStart;
  Color m_colorRandomEnd;
  float m_minX = 0;
  float m_maxX = 0;
  Ref<SceneObject> m_tfAddForcePoint;
  float m_forcePower = 0;
  float m_minRandomValue = 1;
  float m_maxRandomValue = 1;
  Ref<SceneObject> m_goEffectFog;
  // The radiation, which hangs below the fog.
  std::vector<Ref<SpriteRenderer>> m_sprs;
  Color m_colorRadiation;
  float m_hideRadiationTime = 1;
};

}  // namespace qv
