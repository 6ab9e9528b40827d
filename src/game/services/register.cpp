#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/services/camera/camera_component.h"
#include "game/services/collider_listener.h"
#include "game/services/input/input_controller_component.h"

namespace qv {

void RegisterServicesClasses() {
  ComponentTypes::Add<CameraComponent>("CameraComponent");
  ComponentTypes::Add<ColliderListener>("ColliderListener");
  ComponentTypes::Add<InputControllerComponent>("InputControllerComponent");
}

}  // namespace qv
