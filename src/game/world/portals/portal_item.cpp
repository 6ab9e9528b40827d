/*
 * Lets one portal live in two ways. A pooled one is driven by OnSpawn, SetData and OnUnspawn; one
 * placed in a scene and set to fill itself in goes through the same steps on the scene's start and
 * end events. A separate trigger closes a portal when something that passes its filter comes into
 * its area.
 */
#include "game/world/portals/portal_item.h"

#include "game/events/scene_events.h"
#include "game/hero/hero_component.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {
namespace {

// A saved target that the table lacks gives way to the first battle scene, so the main portal does
// not show an unknown one.
int MainBattleTarget() {
  const int target = MyGameEntry::MyGameData->MainPortalTargetSceneID();
  return MyGameEntry::MyDataTable->GetScene(target) ? target : MyGameEntry::MyDataTable->GetFirstBattleSceneID();
}

}  // namespace

void PortalItem::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  DescribePortal(fields);
  fields("LinkBattleMapSceneID", LinkBattleMapSceneID);
  fields("Number", m_number);
  fields("CachedPortalData", m_cachedPortalData);
  fields("AutoFillData", m_autoFillData);
}

void PortalItem::OnCreated() {
  if (!m_autoFillData) return;
  // These are kept apart from m_subscriptions, which OnUnspawn clears; the portal must go on
  // hearing of scene starts and ends.
  m_sceneEvents.Add<RequestStartSceneObjectBehaviourEventArgs>(this, &PortalItem::FillIn);
  m_sceneEvents.Add<RequestEndSceneObjectBehaviourEventArgs>(this, &PortalItem::OnUnspawn);
}

// A portal that was inactive when its scene started has not heard of it.
void PortalItem::OnStarted() {
  if (m_autoFillData && !m_isFilledIn && MyGameEntry::MyHero->Hero) FillIn();
}

void PortalItem::FillIn() {
  // The exchange yields the old flag, so OnSpawn runs on the first filling only. A second run
  // would subscribe twice, and one entry would then request two changes of scene. The target is
  // set every time.
  if (!std::exchange(m_isFilledIn, true)) OnSpawn();
  SetData(LinkBattleMapSceneID ? MainBattleTarget() : TargetSceneIndex, StyleIndex);
}

void PortalItem::OnSpawn() {
  m_subscriptions.Add<RequestEnterPortalEventArgs>(this,
                                                   [this](const auto& request) { OnRequestEnterPortalEvent(request); });
  InterActiveTip->Enabled = true;
}

void PortalItem::OnUnspawn() {
  m_subscriptions.Clear();
  ResetData();
}

void PortalItem::SetData(int sceneIndex, int styleIndex, Callback<void(ItemBase&)> onUnspawn) {
  DOnUnspawnCallBack = onUnspawn;
  // A target missing from the table is not recorded. ShowTarget comes first because Record reads
  // the index that it stores.
  if (ShowTarget(sceneIndex, styleIndex) && m_cachedPortalData) {
    MyGameEntry::MyGameSceneSetting->AddPortalDataCached(Record());
  }
}

// Brings back what ClosePortal hid, except the tip, which OnSpawn enables.
void PortalItem::ResetData() {
  ResetEffects();
  m_goTitle->SetActive(true);
  if (m_preview) m_preview->SetActive(true);
}

void PortalItem::ClosePortal() {
  ClosePortal(StyleIndex);
  // The base call turns the title on, so it is hidden only afterwards.
  m_goTitle->SetActive(false);
  InterActiveTip->Hide();
  InterActiveTip->Enabled = false;
  if (m_preview) m_preview->SetActive(false);
}

void ClosePortalTrigger::Describe(Fields& fields) {
  fields("Portal", m_portal);
  fields("Filter", m_cf2D);
}

void ClosePortalTrigger::OnTriggerEnter(Collider& other) {
  // The newcomer itself is not examined: whatever enters prompts a look at all that overlaps and
  // passes the filter. Closing clears IsUsable, so further entries do not close the portal again.
  if (m_portal->IsUsable && !Object().Get<Collider>().Overlapping(m_cf2D).empty()) m_portal->ClosePortal();
}

}  // namespace qv
