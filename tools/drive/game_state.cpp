#include "drive/game_state.h"

#include "framework/entity/entity_component.h"
#include "game/shell/my_game_entry.h"

namespace qv {
namespace {

Json DescribeScene() {
  // TODO(GameSceneSettingComponent): answer CurrentSceneID.
  return {};
}

Json DescribeHero() {
  // TODO(HeroComponent): x, y, status, animation, hp and weapon of Hero, when there is one.
  return {};
}

Json DescribeCharacter(const EntityLogic& entity) {
  // TODO(ObjectBaseEntity): add state, animation and hp.
  return Json::Object{{"id", entity.Id()},
                      {"type", std::filesystem::path(entity.AssetName()).stem().string()},
                      {"x", entity.Position().x},
                      {"y", entity.Position().y}};
}

Json DescribeCharacters() {
  Json characters = Json::Array{};
  if (!MyGameEntry::Entity) return characters;
  for (const Ref<EntityLogic>& entity : MyGameEntry::Entity->GetAllLoadedEntities()) {
    characters.Push(DescribeCharacter(*entity));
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
