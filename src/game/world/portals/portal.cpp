/*
 * Handles a portal's passage in two steps. The hero's use of it only announces that he is ready;
 * the scene changes when a request to enter comes back with this portal's collider. ShowTarget
 * sets the goal, the looks and whether the portal can be used, ClosePortal winds it down, and
 * ResetEffects makes it ready for another showing.
 */
#include "game/world/portals/portal.h"

#include "engine/render/effects/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/sprite_loop.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/scene_events.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {
namespace {

// Ending the loop lets particles and swirls play out instead of vanishing; the lights go out at
// once.
void SetRunning(const SceneObject& effect, bool running) {
  for (ParticleSystem* particles : effect.FindAllInChildren<ParticleSystem>()) particles->Loop = running;
  for (SpriteLoop* swirl : effect.FindAllInChildren<SpriteLoop>()) swirl->Loop = running;
  for (Light2D* light : effect.FindAllInChildren<Light2D>()) light->SetEnabled(running);
}

}  // namespace

void Portal::DescribePortal(Fields& fields) {
  fields("TargetSceneIndex", TargetSceneIndex);
  fields("StyleIndex", StyleIndex);
  fields("FromMapEndPoint", FromMapEndPoint);
  fields("TitleText", m_txtMesh);
  fields("PortalCollider", m_portalCollider);
  fields("AllEffects", AllEffects);
  fields("TipTrigger", InterActiveTip);
  fields("Title", m_goTitle);
  fields("Preview", m_preview);
}

bool Portal::ShowTarget(int sceneIndex, int styleIndex) {
  TargetSceneIndex = sceneIndex;
  StyleIndex = styleIndex;
  const DRScene* scene = MyGameEntry::MyDataTable->GetScene(sceneIndex);
  // The new target is stored even if the table lacks it, but the title and effects then keep their
  // old state and the portal refuses use.
  IsUsable = scene != nullptr;
  if (!scene) {
    Log::Error("The portal {} leads to scene {}, which is not in the table", Self().Object().Path(), sceneIndex);
    return false;
  }
  m_txtMesh->Value = Localize(scene->LanguageKey);
  // One effect at most stays on; a style outside the list turns them all off.
  for (int i = 0; i < std::ssize(AllEffects); ++i) AllEffects[i]->SetActive(i == styleIndex);
  if (m_preview) {
    // The picture named after the scene's asset is shown. If none bears that name, all are hidden.
    for (SceneObject* picture : m_preview->Children()) picture->SetActive(picture->Name == scene->AssetName);
  }
  return true;
}

void Portal::ClosePortal(int index) {
  IsUsable = false;
  // A style outside the list has no effect to wind down, yet the portal is closed all the same.
  if (index >= 0 && index < std::ssize(AllEffects)) SetRunning(*AllEffects[index], false);
  m_goTitle->SetActive(true);
}

void Portal::ResetEffects() {
  IsUsable = true;
  for (const auto& effect : AllEffects) {
    if (!effect) continue;
    effect->SetActive(false);
    // ClosePortal may have ended this effect's loop, so it is restored while hidden; ShowTarget
    // later shows the chosen one.
    SetRunning(*effect, true);
  }
}

PortalData Portal::Record() {
  return {.SceneID = MyGameEntry::MyDataTable->CurrentSceneID(),
          .LinkTargetSceneID = TargetSceneIndex,
          .Position = Self().Position(),
          .Number = Number()};
}

void Portal::EnableInterActive(ObjectBaseEntity& user) {
  if (!IsUsable) return;
  Fire(ReadyEnterPortalEventArgs{.Target = &user,
                                 .Portal = PortalCollider(),
                                 .FromSceneID = MyGameEntry::MyDataTable->CurrentSceneID(),
                                 .FromMapEndPoint = FromMapEndPoint},
       &Self());
  ShowOrHideInterActiveTip(false);
}

void Portal::OnRequestEnterPortalEvent(const RequestEnterPortalEventArgs& request) {
  // The request reaches all subscribed portals, and the collider picks out the one meant.
  if (request.PortalCollider != PortalCollider()) return;
  // The record goes out before the change of scene, because it takes the current scene and this
  // portal's position as the place of departure.
  Fire(RequestCachedLastEnterPortalDataEventArgs{.Data = Record()}, &Self());
  Fire(RequestChangeSceneEventArgs{.SceneIndex = TargetSceneIndex}, &Self());
}

}  // namespace qv
