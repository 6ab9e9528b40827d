// Backdrops that repeat without end and move more slowly than the camera. Layers only ever shift by what is left after
// whole repeats, so their coordinates stay small however far the camera travels.
#pragma once

#include "game/world/scene_behaviour.h"

namespace qv {

// How a stepped layer treats height.
QV_ENUM(BackGroundLoopType, Null, FixedLocalY, FixedStartY, LoopY, ClampY);

// One layer below a StepLoopRollBackGroundController.
class StepLoopRollBackGround : public Component {
 public:
  void Describe(Fields& fields) override;
  // `viewScale`: the height of the screen's view, in that of the one that the layers are composed for.
  void SetStep(Vec2 position, float viewScale = 1);

 private:
  Ref<SceneObject> m_tfTarget;
  float m_maxDistance = 52.8f;  // the width and height of one repeat
  float m_maxDistanceY = 12;
  float m_ratio = 1;  // the share of the camera's speed at which the picture scrolls
  BackGroundLoopType m_loop = BackGroundLoopType::Null;
  float m_startY = 0;
  // ClampY: the layer's local height runs between the first two as the camera's runs between the second two.
  float m_heightY0 = 0;
  float m_heightY1 = 0;
  float m_targetFollowY0 = 0;
  float m_targetFollowY1 = 0;
};

// Stays with the camera and steps its layers.
class StepLoopRollBackGroundController : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override;
  void OnCameraUpdatePosition(Vec2 position);
  void SetStepValue(Vec2 position);

  bool Enable_X = false;
  bool Enable_Y = false;
  std::vector<Ref<StepLoopRollBackGround>> AllBackGround;

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override;
  void OnRequestEndSceneObjectBehaviourEvent() override;
};

// Rolls by itself, as clouds do.
class LoopRollBackGround : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateUpdate() override;

  float m_rollDirection = 0;
  float m_rollSpeed = 0;
  float m_maxDistance = 0;
  float m_originValue = 0;  // the distance rolled so far
  Ref<SceneObject> m_tfTarget;
};

// Follows another object sideways at a share of its speed, without repeating.
class ParallaxLayer : public Component {
 public:
  void Describe(Fields& fields) override;

  float ParallaxSpeed = 1;
  Ref<SceneObject> BaseObject;

 private:
  void OnCreated() override;
  void OnUpdate() override;

  float m_offset = 0;
  float m_height = 0;
};

// Stands where its scene put it, or as much nearer the middle as a narrow view needs, so that its origin is never
// nearer the view's left edge than `Margin`.
class StayInView : public Component {
 public:
  void Describe(Fields& fields) override;

  float Margin = 0;

 private:
  void OnCreated() override { m_home = Object().LocalPosition(); }
  void OnLateUpdate() override;

  Vec2 m_home;
};

// Marks a part of the world that repeats with its backdrop. It holds nothing and does nothing.
class LoopWorldMapItem : public Component {};

void RegisterBackgroundComponents();

}  // namespace qv
