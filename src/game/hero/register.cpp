/*
 * Enters the hero's classes under the fixed strings by which they are looked up: the entity in
 * CharacterKinds, together with its data type and type id, and the components in ComponentTypes.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/characters/character_kinds.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/entity/check_space_collider_controller.h"
#include "game/hero/entity/hero_shell.h"
#include "game/hero/hero_component.h"

namespace qv {

void RegisterHeroClasses() {
  CharacterKinds::Add<ArdunEntity, ArdunEntityData>(ArdunEntityData::kTypeId, "Player", "ShowPlayerEntity");
  ComponentTypes::Add<CheckSpaceColliderController>("CheckSpaceColliderController");
  ComponentTypes::Add<HeroComponent>("HeroComponent");
  ComponentTypes::Add<HeroShell>("HeroShell");
}

}  // namespace qv
