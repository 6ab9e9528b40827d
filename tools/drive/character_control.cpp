/*
 * Resolves a number or an asset name to a type id, and puts an entity of that type into the
 * running scene near the hero. Spawning takes frames: the request goes out under a fresh serial
 * id, the game steps until that id is no longer loading, and then the entity is fetched by it.
 */
#include "drive/character_control.h"

#include "drive/hero_control.h"
#include "engine/core/text.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/services/entities/entity_extension.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {

int CharacterTypeId(std::string_view numberOrName) {
  // A number is returned without a look at the table.
  if (const std::optional<int> number = ParseInt(numberOrName)) return *number;
  for (const auto& [typeId, row] : MyGameEntry::MyDataTable->AllEntitys) {
    if (row->AssetName == numberOrName) return typeId;
  }
  throw std::runtime_error(fmt::format("there is no character '{}'", numberOrName));
}

ObjectBaseEntity& SpawnBesideHero(Harness& game, int typeId, Vec2 offset) {
  const ArdunEntity& hero = ShownHero();
  const DREnemyBaseProperty* enemy = MyGameEntry::MyDataTable->GetEnemyBaseProperty(typeId);
  const float height = enemy ? enemy->BodyHeight : hero.Data().BodyStandHeight;
  // The spawn point is the body's centre, hence half the height along the hero's up. With height
  // 2, up (0, 1) and offset (3, 0) it lies at foot point + (3, 1).
  const Vec2 center = hero.FootPoint() + offset + hero.Up() * (height / 2);

  const int serialId = EntityExtension::GenerateSerialId();
  MyGameEntry::MyGameSceneSetting->SpawnObjectEntity(typeId, serialId, center, hero.Object().Rotation());
  game.StepUntil([serialId] { return !MyGameEntry::Entity->IsLoadingEntity(serialId); });
  // A null entity and one of another class both give null here, and so end in the throw.
  auto* character = dynamic_cast<ObjectBaseEntity*>(MyGameEntry::Entity->GetEntity(serialId));
  if (!character) throw std::runtime_error(fmt::format("a character of type {} could not be shown", typeId));
  return *character;
}

}  // namespace qv
