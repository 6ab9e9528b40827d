/*
 * Registers the render components with ComponentTypes, each under a text name.
 */
#include "engine/render/camera.h"
#include "engine/render/effects/mesh_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/ribbons.h"
#include "engine/render/light.h"
#include "engine/render/post_effects.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_loop.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/component_types.h"

namespace qv {

// A new component class needs its header above and an entry here. The strings do not follow the
// class names: renaming a class in the code leaves its registered name as it was, and changing a
// string changes the name under which the component is known.
void RegisterRenderComponents() {
  ComponentTypes::Add<Camera>("Camera");
  ComponentTypes::Add<Light2D>("Light2D");
  ComponentTypes::Add<LineRenderer>("LineRenderer");
  ComponentTypes::Add<MeshRenderer>("MeshRenderer");
  ComponentTypes::Add<ParticleSystem>("ParticleSystem");
  ComponentTypes::Add<PostEffects>("PostEffects");
  ComponentTypes::Add<ShadowCaster2D>("ShadowCaster2D");
  ComponentTypes::Add<SpriteLoop>("SpriteLoop");
  ComponentTypes::Add<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Add<TileMap>("TileMap");
  ComponentTypes::Add<TrailRenderer>("TrailRenderer");
}

}  // namespace qv
