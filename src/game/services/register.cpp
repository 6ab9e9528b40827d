/*
 * Ties the component classes of the services to text names in ComponentTypes, one Add for each
 * class, and keeps no state of its own.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/services/animation/fades.h"
#include "game/services/animation/ui_animation_component.h"
#include "game/services/camera/camera_component.h"
#include "game/services/collider_listener.h"
#include "game/services/input/input_controller_component.h"
#include "game/services/message/message_component.h"
#include "game/services/screen_effect_component.h"
#include "game/services/timer_component.h"

namespace qv {

// These entries exist only once this has run. The strings repeat the class names by hand, so
// renaming a class in code leaves its string as it was.
void RegisterServicesClasses() {
  ComponentTypes::Add<UIAnimationComponent>("UIAnimationComponent");
  ComponentTypes::Add<Fade>("Fade");
  ComponentTypes::Add<ColorFade>("ColorFade");
  ComponentTypes::Add<SpriteFade>("SpriteFade");
  ComponentTypes::Add<PositionFade>("PositionFade");
  ComponentTypes::Add<ScaleAnimation>("ScaleAnimation");
  ComponentTypes::Add<LightFade>("LightFade");
  ComponentTypes::Add<Light2DFade>("Light2DFade");
  ComponentTypes::Add<CameraComponent>("CameraComponent");
  ComponentTypes::Add<ColliderListener>("ColliderListener");
  // Its second base, IInputDataBase, gets no entry here, since it does not derive from a component
  // itself.
  ComponentTypes::Add<InputControllerComponent>("InputControllerComponent");
  ComponentTypes::Add<MessageComponent>("MessageComponent");
  ComponentTypes::Add<ScreenEffectComponent>("ScreenEffectComponent");
  ComponentTypes::Add<TimerComponent>("TimerComponent");
}

}  // namespace qv
