/*
 * A pedestal shows a statue of the chosen enemy, spawns that enemy when enabled, and returns to
 * the statue when it is gone. The serial id links the steps: it is set at the spawn, matched
 * against the show, hide and failure events, and cleared at the end. The choice comes from a form
 * and returns as an event aimed at one pedestal. A separate switch enables all its pedestals at
 * once and stays unusable while one of them is fighting.
 */
#include "game/world/village/practice_enemy_item.h"

#include <algorithm>

#include "game/characters/base/object_base_entity.h"
#include "game/events/combat_events.h"
#include "game/events/ui_events.h"
#include "game/services/entities/entity_extension.h"
#include "game/services/sound_cue.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/bestiary/character_portrait.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr SoundCue kSwitchSound{.Path = "Sounds/Common/Switch.mp3", .StartTime = 0.05f, .SpatialBlend = 1};
// Below the origin, where a statue's feet rest.
constexpr float kPedestalTop = -1.25f;

}  // namespace

void PracticeEnemyItem::Describe(Fields& fields) {
  fields("TipTrigger", InterActiveTip);
  fields("Null", m_goNull);
  fields("EnemySets", m_enemySets);
  fields("Preview", m_preview);
  fields("EnemyID", m_cachedEnemyID);
}

void PracticeEnemyItem::OnEnabled() {
  m_subscriptions.Add<SetPracticeEnemyIDEventArgs>(this, [this](const auto& choice) {
    if (choice.Target == this) SetData(choice.EntityID);
  });
  m_subscriptions.Add<ShowObjectBaseEntitySuccessEventArgs>(this, [this](const auto& shown) {
    // With no enemy awaited the serial id is empty and equals no character's id.
    if (shown.Target->Id() == m_entitySerialId) SetFighting(true);
  });
  m_subscriptions.Add<HideObjectBaseEntitySuccessEventArgs>(
      this, [this](const auto& hidden) { OnEnemyGone(hidden.Target->Id()); });
  // A failed spawn is treated like an enemy that has gone. Otherwise the id would stay set and
  // Enable would refuse from then on.
  m_subscriptions.Add<ShowEntityFailureEventArgs>(this, [this](const auto& failed) { OnEnemyGone(failed.EntityId); });
  SetFighting(false);
}

void PracticeEnemyItem::SetData(int entityID) {
  m_cachedEnemyID = entityID;
  ReSetData();
}

void PracticeEnemyItem::ReSetData() {
  const DREntity* kind = MyGameEntry::MyDataTable->GetEntity(m_cachedEnemyID);
  kind ? ShowPreview(kind->AssetName, false) : ShowPreview({}, true);
}

// Looks first for a preview object named like the asset, then for a portrait, and falls back on
// the Null object if there is neither. An empty name with `isUnknown` false brings up neither
// portrait nor Null object, which leaves the pedestal bare.
void PracticeEnemyItem::ShowPreview(std::string_view assetName, bool isUnknown) {
  bool hasOwn = false;
  for (SceneObject* preview : m_enemySets) {
    preview->SetActive(preview->Name == assetName);
    hasOwn |= preview->Name == assetName;
  }
  SpritePtr statue = hasOwn || assetName.empty() ? nullptr : CharacterPortrait(assetName);
  if (m_preview) {
    m_preview->Object().SetActive(statue != nullptr);
    m_preview->Sprite = statue;
    const DREnemyBaseProperty* body = MyGameEntry::MyDataTable->GetEnemyBaseProperty(m_cachedEnemyID);
    // Raised by half the body's height: a body 2 high is placed at -1.25 + 1 = -0.25, and one
    // without a property row at -1.25.
    m_preview->Object().SetLocalPosition({0, kPedestalTop + (body ? body->BodyHeight / 2 : 0)});
  }
  if (m_goNull) m_goNull->SetActive(isUnknown || (!assetName.empty() && !hasOwn && !statue));
}

void PracticeEnemyItem::Enable() {
  // The pedestal stays usable until the enemy is shown, so the serial id is tested as well.
  // Without that, a second call in between would spawn another enemy and lose track of the first.
  if (!IsUsable || m_cachedEnemyID < 1 || m_entitySerialId) return;
  // Stored before the spawn, so that an event raised during the call would already match.
  m_entitySerialId = EntityExtension::GenerateSerialId();
  MyGameEntry::MyGameSceneSetting->SpawnObjectEntity(m_cachedEnemyID, *m_entitySerialId, Position(),
                                                     Object().Rotation());
  kSwitchSound.Play(Position());
}

void PracticeEnemyItem::EnableInterActive(ObjectBaseEntity& user) {
  UIExtension::OpenUIForm(UIFormId::SelectEnemyUIForm,
                          SelectEnemyUIFormData{.Target = this, .EntityID = m_cachedEnemyID});
}

void PracticeEnemyItem::SetFighting(bool isFighting) {
  IsUsable = !isFighting;
  if (InterActiveTip) InterActiveTip->Enabled = !isFighting;
  isFighting ? Hide() : ReSetData();
}

void PracticeEnemyItem::OnEnemyGone(int serialId) {
  // Hide and failure events of other characters arrive here too and must not end this fight.
  if (serialId != m_entitySerialId) return;
  m_entitySerialId.reset();
  SetFighting(false);
}

void PracticeEnemySwitchItem::Describe(Fields& fields) {
  fields("TipTrigger", InterActiveTip);
  fields("PracticeEnemyItems", m_practiceEnemyItems);
}

void PracticeEnemySwitchItem::EnableInterActive(ObjectBaseEntity& user) {
  for (PracticeEnemyItem* pedestal : m_practiceEnemyItems) pedestal->Enable();
  // If no pedestal took up a fight, the switch stays usable and can be tried again.
  if (!IsPracticing()) return;
  IsUsable = false;
  if (InterActiveTip) InterActiveTip->Hide();
}

void PracticeEnemySwitchItem::OnFixedStep() {
  // The switch comes back once no pedestal is fighting any more, and the tip is then asked for
  // once, as IsUsable stops the next steps here.
  if (IsUsable || IsPracticing()) return;
  IsUsable = true;
  Fire(RequestShowCurrentInterActiveTipEventArgs{}, this);
}

bool PracticeEnemySwitchItem::IsPracticing() const {
  return std::ranges::any_of(m_practiceEnemyItems,
                             [](const Ref<PracticeEnemyItem>& pedestal) { return pedestal && pedestal->IsFighting(); });
}

}  // namespace qv
