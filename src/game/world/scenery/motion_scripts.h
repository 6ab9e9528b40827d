// Small movers that bring a backdrop to life: swings, orbits, shakes and turns, a waving water surface, and the
// keyboard scrollers with which a scene is tried out.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace qv {

// Swings its target between two local points, and eases in again when set running.
class LoopMove : public Component {
 public:
  void Describe(Fields& fields) override;

  float SpeedPower = 0;  // the swing's share of its full reach
  float Damp = 5;
  bool Run = true;

 private:
  void OnCreated() override;
  void OnLateUpdate() override;

  Ref<SceneObject> m_tfTarget;
  Vec2 m_startPosition;
  Vec2 m_endPosition;
  float m_speed = 10;
  float m_randomValue = 0;  // its phase
};

// A ball that orbits its pivot in depth, fastest when in front.
class BallRotate : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdateRotate();

 private:
  void OnCreated() override;

  Ref<SceneObject> m_tfSelf;
  Ref<SceneObject> m_tfBall;
  Vec3 m_rotateDirection{0, 0, 1};  // degrees about x, y and z, weighted
  float m_speed = 10;
  float m_minDistance = -6;
  float m_maxDistance = 6;
  float m_minSpeedPower = 0.333f;
  float m_maxSpeedPower = 1;
  glm::quat m_turn{1, 0, 0, 0};
  Vec3 m_rest{0, 0, 0};  // the ball's place before any turn
};

class BallRotateController : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;

  std::vector<Ref<BallRotate>> m_ballRotateSet;
};

// Grows what comes nearer.
class BallScaleController : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> m_tfCheck;
  Ref<SceneObject> m_tfTarget;
  float m_minZ = -6;
  float m_maxZ = 6;
  float m_minSize = 1;
  float m_maxSize = 1;
};

class Shake : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStarted() override;
  void OnUpdate() override;

  Ref<SceneObject> m_tfTarget;
  Vec2 m_originPosition;
  float m_offsetPower = 0.05f;
};

// Turns about its upright axis, so that its picture narrows and mirrors as a coin does.
class RotateObject : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnStarted() override { rotate = true; }
  void OnUpdate() override;

  bool rotate = true;
  float m_angle = 0;
  float m_width = 1;
};

class Galaxy_Rotation_01 : public Component {
 private:
  void OnCreated() override;
  void OnUpdate() override;

  float m_angle = 0;
  float m_width = 1;
};

// Scrolls the view with the arrow keys.
class CameraMovements : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec3 NewPosition{0, 0, 0};
  Vec3 FinalPosition{0, 0, 0};
  float LerpSpeed = 1;

 private:
  void OnCreated() override;
  void OnLateUpdate() override;
};

// A strip that scrolls toward smaller x and starts over.
class Move : public Component {
 public:
  void Describe(Fields& fields) override;

  float Speed = 0;
  float x = 0;
  float Destination = 0;
  float StartPoint = 0;

 private:
  void OnCreated() override { x = Position().x; }
  void OnUpdate() override;
};

// The panel of a weather demonstration: rain or snow, and H to show its settings.
class UIController : public Component {
 public:
  void Describe(Fields& fields) override;
  void ChangeType(int t);

  int type = 0;

 private:
  void OnStarted() override { ChangeType(0); }
  void OnUpdate() override;

  Ref<SceneObject> settingsBar;
  Ref<SceneObject> rainObject;
  Ref<SceneObject> snowObject;
  Ref<SceneObject> rainSliders;
  Ref<SceneObject> snowSliders;
};

// Waves the sheet of the MeshRenderer on its object. Meant for small surfaces: every vertex moves every frame.
class WaveGen : public Component {
 public:
  void Describe(Fields& fields) override;

  float scaleX = 0;
  float scaleZ = 0.1f;
  float speed = 10;

 private:
  void OnCreated() override;
  void OnUpdate() override;

  std::vector<Vec3> baseHeight;
};

}  // namespace qv
