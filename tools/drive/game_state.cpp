/*
 * Takes a JSON snapshot of the running game, partly from the harness and partly from the
 * components behind MyGameEntry. Each component is checked before it is read, so the snapshot also
 * works before play has begun. No frame runs meanwhile, so the parts belong to the same point
 * between two frames.
 */
#include "drive/game_state.h"

#include "framework/entity/entity_component.h"
#include "game/characters/states/fsm_logic_base.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/shell/my_game_entry.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

Json DescribeScene() {
  return MyGameEntry::MyGameSceneSetting ? Json(MyGameEntry::MyGameSceneSetting->CurrentSceneID) : Json();
}

Json DescribeHero() {
  // The component can exist while its hero does not; both cases lead to null.
  const ArdunEntity* hero = MyGameEntry::MyHero ? MyGameEntry::MyHero->Hero.Get() : nullptr;
  if (!hero) return {};
  return Json::Object{{"x", hero->Position().x},
                      {"y", hero->Position().y},
                      {"status", std::string(EnumName(hero->CurrentStatus))},
                      {"animation", hero->AnimationController->AnimationName()},
                      {"hp", hero->CurrentHp()},
                      {"weapon", std::string(EnumName(hero->CurrentWeapon()))}};
}

Json DescribeCharacter(const ObjectBaseEntity& character) {
  // The type is the asset's file name without folder and extension, so "a/Bat.x" gives "Bat". A
  // character that holds no state gets an empty string, not null.
  return Json::Object{{"id", character.Id()},
                      {"type", std::filesystem::path(character.AssetName()).stem().string()},
                      {"state", character.CurrentHoldFsm ? character.CurrentHoldFsm->Name() : ""},
                      {"animation", character.AnimationController->AnimationName()},
                      {"x", character.Position().x},
                      {"y", character.Position().y},
                      {"hp", character.CurrentHp()}};
}

Json DescribeCharacters() {
  // Starts as an array, so that having no characters, or no entity component yet, answers [] and
  // not null.
  Json characters = Json::Array{};
  if (!MyGameEntry::Entity) return characters;
  for (const Ref<EntityLogic>& entity : MyGameEntry::Entity->GetAllLoadedEntities()) {
    // Loaded entities of other classes fail the cast and are left out.
    if (const auto* character = entity.As<ObjectBaseEntity>()) characters.Push(DescribeCharacter(*character));
  }
  return characters;
}

}  // namespace

Json DescribeGame(const Harness& game) {
  return Json::Object{
      {"procedure", game.ProcedureName()}, {"scene", DescribeScene()}, {"forms", ToJson(game.FormNames())},
      {"errors", game.ErrorCount()},       {"hero", DescribeHero()},   {"characters", DescribeCharacters()}};
}

}  // namespace qv
