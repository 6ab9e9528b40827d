// Widgets that move by themselves: a button that swells under the finger, and a looping picture.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace qv {

class ButtonScaleAnimation : public Component, public PressHandler {
 public:
  // Toward the pressed scale, or back.
  void Play(bool value);
  void ResetData();

  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent&) override { Play(true); }
  void OnPointerUp(const PointerEvent&) override { Play(false); }

 private:
  void OnDisabled() override { Target().SetLocalScale(m_idleScale); }
  SceneObject& Target() const { return m_tfTarget ? *m_tfTarget : Object(); }
  Routine ScaleTo(Vec2 target);

  Ref<SceneObject> m_tfTarget;  // its own object unless set
  Vec2 m_animationScale{1.2f, 1.2f};
  Vec2 m_idleScale{1, 1};
  float m_animationTime = 0.1f;  // for the whole way
  RoutineSlot m_scaling;
};

class ImageAnimationTool : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;

  Ref<Image> m_img;
  std::vector<SpritePtr> m_sprites;
  float m_updateTime = 0.1f;  // seconds to a sprite
  bool m_resetNativeSize = false;
  float m_currentTime = 0;
  std::size_t m_index = 0;
};

}  // namespace qv
