/*
 * Ties world classes to the names under which content and tables ask for them.
 * RegisterWorldClasses is the way in: it calls the local groups and the registration functions of
 * other modules, and has to run before anything is created by name. The groups only sort the
 * source, since their entries go into two shared registries, ComponentTypes for most and ItemKinds
 * for three item classes. A new class needs its header included and one line in a group; a new
 * group also needs a call in RegisterWorldClasses.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/world/boss_maps/register.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/chair_item.h"
#include "game/world/interaction/drop_trigger_listener.h"
#include "game/world/interaction/function_collider.h"
#include "game/world/interaction/gravity_controller_item.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/interaction/random_talk.h"
#include "game/world/interaction/spring_controller.h"
#include "game/world/interaction/trigger_areas.h"
#include "game/world/map/map_component.h"
#include "game/world/map/map_markers.h"
#include "game/world/map/random_map_mask.h"
#include "game/world/mechanisms/breakable_door.h"
#include "game/world/mechanisms/electric_lines.h"
#include "game/world/mechanisms/laser_trap.h"
#include "game/world/mechanisms/move_platform.h"
#include "game/world/mechanisms/room_door_item.h"
#include "game/world/mechanisms/saws.h"
#include "game/world/mechanisms/traps.h"
#include "game/world/mine/mining_machine_item.h"
#include "game/world/portals/register.h"
#include "game/world/random_map/random_map_piece_controller.h"
#include "game/world/random_map/random_map_sky_collider.h"
#include "game/world/scenery/ambience.h"
#include "game/world/scenery/backgrounds.h"
#include "game/world/scenery/decorations.h"
#include "game/world/scenery/motion_scripts.h"
#include "game/world/scenery/sky_effects.h"
#include "game/world/spawning/random_map_object_entity_spawner.h"
#include "game/world/spawning/scene_object_entity.h"
#include "game/world/spawning/scene_spawners.h"

namespace qv {
namespace {

void RegisterSpawning() {
  // The compiler checks the class but not the string: a misspelt string still builds and shows
  // only when a lookup by the right name finds nothing. If a class is renamed in code, its string
  // can stay, and content that uses it keeps working.
  ComponentTypes::Add<RandomMapObjectEntitySpawner>("RandomMapObjectEntitySpawner");
  ComponentTypes::Add<SceneObjectEntity>("SceneObjectEntity");
  ComponentTypes::Add<SceneObjectEntityID>("SceneObjectEntityID");
  ComponentTypes::Add<SceneObjectEntityLabel>("SceneObjectEntityLabel");
  ComponentTypes::Add<SceneObjectEntityLabelDataSet>("SceneObjectEntityLabelDataSet");
  ComponentTypes::Add<SceneObjectEntitySpawner>("SceneObjectEntitySpawner");
  ComponentTypes::Add<ScenePartnerSpawner>("ScenePartnerSpawner");
  ComponentTypes::Add<VillageHeroSpawner>("VillageHeroSpawner");
}

void RegisterMaps() {
  ComponentTypes::Add<MapBackGroundAutoFill>("MapBackGroundAutoFill");
  ComponentTypes::Add<MapBoundsController>("MapBoundsController");
  ComponentTypes::Add<MapCameraMoveRange>("MapCameraMoveRange");
  ComponentTypes::Add<SceneMapFog>("SceneMapFog");
  ComponentTypes::Add<CameraViewRange>("CameraViewRange");
  ComponentTypes::Add<MapComponent>("MapComponent");
  ComponentTypes::Add<MiniMapObject>("MiniMapObject");
  ComponentTypes::Add<MiniObjectFade>("MiniObjectFade");
  // The key begins with Min, not Mini as in the two lines above, and content has to spell it the
  // same way.
  ComponentTypes::Add<MinObjectScaleAnimation>("MinObjectScaleAnimation");
  ComponentTypes::Add<RandomMapChannelFsmBase>("RandomMapChannelFsmBase");
  // The class has no members of its own, yet its name must still resolve when content uses it.
  ComponentTypes::Add<RandomMapComponent>("RandomMapComponent");
  ComponentTypes::Add<RandomMapMask>("RandomMapMask");
  ComponentTypes::Add<RandomMapPieceController>("RandomMapPieceController");
  // The controller finds its templates by searching its children for this class, so the pieces of
  // a level have to be created as it. With none found, no start piece is placed.
  ComponentTypes::Add<RandomMapPieceFsmBase>("RandomMapPieceFsmBase");
  ComponentTypes::Add<RandomMapSkyCollider>("RandomMapSkyCollider");
}

void RegisterInteraction() {
  ComponentTypes::Add<ActiveTrigger>("ActiveTrigger");
  ComponentTypes::Add<ChairItem>("ChairItem");
  ComponentTypes::Add<DropTriggerListener>("DropTriggerListener");
  ComponentTypes::Add<FunctionColliderBase>("FunctionColliderBase");
  ComponentTypes::Add<GravityControllerItem>("GravityControllerItem");
  ComponentTypes::Add<GroundBase>("GroundBase");
  ComponentTypes::Add<InterActiveTipTrigger>("InterActiveTipTrigger");
  // The doubled l is part of the key; changing the string means changing the content that names
  // it.
  ComponentTypes::Add<TriggerControllActive>("TriggerControllActive");
  ComponentTypes::Add<TriggerPlayerListener>("TriggerPlayerListener");
  // This line and the next go into ItemKinds, a registry apart from ComponentTypes. Moving them to
  // the other would hide the classes from whoever looks them up as item kinds.
  ItemKinds::Add<FullDamageEffectItem>("FullDamageEffectItem");
  ItemKinds::Add<InterActiveTipItem>("InterActiveTipItem");
}

void RegisterFixtures() {
  ComponentTypes::Add<DescriptionTipItem>("DescriptionTipItem");
  // Like TorchItem and the two water classes below, it also names its fields in Describe, and
  // those names have to match the content just as this one does.
  ComponentTypes::Add<PlaySoundItem>("PlaySoundItem");
  ComponentTypes::Add<StoneTabletItem>("StoneTabletItem");
  ComponentTypes::Add<TorchItem>("TorchItem");
  ComponentTypes::Add<ThunderSkyEffect>("ThunderSkyEffect");
  ComponentTypes::Add<LaserTrap>("LaserTrap");
  ComponentTypes::Add<MoveElectric>("MoveElectric");
  ComponentTypes::Add<RingElectric>("RingElectric");
  ComponentTypes::Add<LightningArc>("LightningArc");
  ComponentTypes::Add<GroundFogEnvironment>("GroundFogEnvironment");
  ComponentTypes::Add<FixPerspectiveScale>("FixPerspectiveScale");
  ComponentTypes::Add<WaterEffectController>("WaterEffectController");
  ComponentTypes::Add<WaterSoundData>("WaterSoundData");
}

void RegisterMechanisms() {
  ComponentTypes::Add<FlySawItem>("FlySawItem");
  ComponentTypes::Add<MoveSawItem>("MoveSawItem");
  ComponentTypes::Add<MovePlatformController>("MovePlatformController");
  ComponentTypes::Add<MovePlatformSwitch>("MovePlatformSwitch");
  ComponentTypes::Add<PitfallSpineFunction>("PitfallSpineFunction");
  ComponentTypes::Add<PoleItem>("PoleItem");
  ComponentTypes::Add<RoomDoorItem>("RoomDoorItem");
  ComponentTypes::Add<DoorAnimation>("DoorAnimation");
  ComponentTypes::Add<DoorController>("DoorController");
  ComponentTypes::Add<DoorInterActive>("DoorInterActive");
  // The one entry of this group that is an item kind and not a component.
  ItemKinds::Add<MiningMachineItem>("MiningMachineItem");
}

void RegisterDecorations() {
  ComponentTypes::Add<AuToSetSpriteCollider>("AuToSetSpriteCollider");
  ComponentTypes::Add<FragmentSplash>("FragmentSplash");
  ComponentTypes::Add<RandomObjectItem>("RandomObjectItem");
  ComponentTypes::Add<RandomPlantAnimation>("RandomPlantAnimation");
  ComponentTypes::Add<SpriteAnimationTool>("SpriteAnimationTool");
  ComponentTypes::Add<SpriteReceiveShadows>("SpriteReceiveShadows");
  ComponentTypes::Add<BallRotate>("BallRotate");
  ComponentTypes::Add<BallRotateController>("BallRotateController");
  ComponentTypes::Add<BallScaleController>("BallScaleController");
  ComponentTypes::Add<CameraMovements>("CameraMovements");
  ComponentTypes::Add<Galaxy_Rotation_01>("Galaxy_Rotation_01");
  ComponentTypes::Add<LoopMove>("LoopMove");
  // Short names such as Move and Shake are taken for the whole registry, not just for this group,
  // so a class elsewhere needs a different key.
  ComponentTypes::Add<Move>("Move");
  ComponentTypes::Add<RotateObject>("RotateObject");
  ComponentTypes::Add<Shake>("Shake");
  ComponentTypes::Add<UIController>("UIController");
  ComponentTypes::Add<WaveGen>("WaveGen");
}

}  // namespace

void RegisterWorldClasses() {
  ComponentTypes::Add<GameSceneSettingComponent>("GameSceneSettingComponent");
  RegisterSpawning();
  RegisterMaps();
  // Portals, like the boss maps below, have a registration function of their own; their classes
  // belong there and not in the local groups.
  RegisterPortals();
  RegisterInteraction();
  RegisterMechanisms();
  RegisterFixtures();
  RegisterDecorations();
  RegisterBossMaps();
  // One line per class that content or a table names.
  RegisterBackgroundComponents();
  // Registered here although its header lies with the interaction classes; a line in
  // RegisterInteraction as well would add the same name twice.
  ComponentTypes::Add<SpringController>("SpringController");
}

}  // namespace qv
