// The one way in which characters come into the game.
#include "game/characters/character_kinds.h"
#include "game/services/entities/entity_extension.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {

// Finds the kind, makes and fills its data unless the caller brings some, and hands it to
// ShowEntity. Given `userData` is passed on untouched: position and rotation are then ignored and
// the serial id serves only to report a failure, so the caller must have filled them in.
void GameSceneSettingComponent::SpawnObjectEntity(int entityTypeID, int enitySerialId, Vec2 position, float rotation,
                                                  std::shared_ptr<EntityData> userData) {
  // Each way to fail goes through here, so that whoever waits for this serial id, such as the
  // hero's spawner, hears of it and can stop waiting.
  const auto fail = [&](std::string_view reason) {
    const std::string message = fmt::format("Cannot spawn a character of type {}: {}", entityTypeID, reason);
    Log::Write(LogLevel::Error, message);
    Queue(ShowEntityFailureEventArgs{.EntityId = enitySerialId, .ErrorMessage = message}, this);
  };

  const CharacterKind* kind = CharacterKinds::Find(entityTypeID);
  if (!kind) return fail("there is no such kind");
  if (!userData) {
    const std::shared_ptr<ObjectBaseEntityData> data = kind->MakeData();
    data->Id = enitySerialId;
    data->TypeId = entityTypeID;
    data->Position = position;
    data->Rotation = rotation;
    data->SpawnSceneID = CurrentSceneID;
    if (!data->FillForSpawn()) return fail("one of its table rows is missing");
    userData = data;
  }
  if (!EntityExtension::ShowEntity(kind->Logic, kind->Group, std::move(userData))) fail("it has no entity row");
}

void GameSceneSettingComponent::OnRequestSpawnRandomMapObjectEntityEvent(
    const RequestSpawnRandomMapObjectEntityEventArgs& request) {
  SpawnObjectEntity(request.EntityTypeID, request.EnitySerialId, request.Position, request.Rotation,
                    request.EntityData);
}

}  // namespace qv
