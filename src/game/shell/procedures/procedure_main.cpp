/*
 * Runs play in one scene, from its loading bar to the way out. Spawners ask for leave, which is
 * given, and announce the entities they will bring; each entity shown or failed then moves the
 * progress, until the finished event goes out at 1. Apart from that, the hero's status form and
 * the input controls open once the guide has begun. Portals lead back into this procedure with
 * another scene, while going back to the menu asks for a save first.
 */
#include "game/shell/procedures/procedure_main.h"

#include "framework/entity/entity_component.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/events/online_events.h"
#include "game/events/ui_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/savedata/game_data_component.h"
#include "game/services/utilities/sound_extension.h"
#include "game/shell/my_game_entry.h"
#include "game/ui/status/hero_status_main_ui_form.h"

namespace qv {

void ProcedureMain::OnEnter() {
  Log::Info("进入ProcedureMain流程");
  m_subscriptions.Add<GetHeroInstanceSuccessEventArgs>(this, &ProcedureMain::OnGetHeroInstanceSuccessEvent);
  m_subscriptions.Add(this, &ProcedureMain::OnReadyStartSpawnSceneObjectEntityEvent);
  m_subscriptions.Add<ShowObjectBaseEntitySuccessEventArgs>(this, &ProcedureMain::OnShowObjectBaseEntitySuccessEvent);
  // A character that cannot be shown must not hold up the bar.
  m_subscriptions.Add<ShowEntityFailureEventArgs>(this, &ProcedureMain::OnShowObjectBaseEntitySuccessEvent);
  m_subscriptions.Add(this, &ProcedureMain::OnRequestChangeSceneEvent);
  m_subscriptions.Add(this, &ProcedureMain::OnRequestSpawnerSceneObjectEntityEvent);
  m_subscriptions.Add<RequestBackMainEventArgs>(this, &ProcedureMain::OnRequestBackMainEvent);
  m_subscriptions.Add(this, &ProcedureMain::OnHeroGuideProgressChangedEvent);
  // A portal enters this procedure anew, so the form and the counts of the scene before must not
  // carry over: a kept form id would stop the status form from opening again.
  m_heroStatusMainUIForm.reset();
  m_awaitedCount = m_shownCount = 0;

  SoundExtension::PlayMusic(NextSceneId());
  Fire(IsEnterGameEventArgs{}, this);
  GameDataComponent& data = *MyGameEntry::MyGameData;
  Fire(RequestCollectEventEventArgs{.EventKey = "EnterGame", .EventValue = std::to_string(data.StartGameCount())},
       this);
  data.IsEnterGame = true;
}

void ProcedureMain::OnLeave(bool) {
  Log::Info("离开ProcedureMain流程");
  MyGameEntry::MyGameData->IsEnterGame = false;
}

// Grants every request, naming the asking object as the target of the answer.
void ProcedureMain::OnRequestSpawnerSceneObjectEntityEvent(const RequestSpawnerSceneObjectEntityEventArgs& request) {
  Fire(AllowSpawnerSceneObjectEntityEventArgs{.Target = request.Sender.Get()}, this);
}

void ProcedureMain::OnReadyStartSpawnSceneObjectEntityEvent(const ReadyStartSpawnSceneObjectEntityEventArgs& ready) {
  m_awaitedCount = static_cast<int>(ready.ObjectEntityIDSet.size());
}

// Counts failures as well as successes. With 4 entities awaited, the first gives 0.25 and the
// fourth gives 1. Before a count is announced the division would yield infinity, which
// UpdateProgress would take for finished, hence the early return.
void ProcedureMain::OnShowObjectBaseEntitySuccessEvent() {
  if (m_awaitedCount == 0) return;
  ++m_shownCount;
  UpdateProgress(static_cast<float>(m_shownCount) / m_awaitedCount);
}

// An entity shown after the last awaited one, say the fifth of 4 at 1.25, fires both events again,
// so listeners must bear repeats.
void ProcedureMain::UpdateProgress(float percent) {
  Fire(UpdateChangeSceneSpawnObjectBaseEntityProgressEventArgs{.ProgressPercent = percent}, this);
  if (percent >= 1) Fire(SceneObjectEntitySpawnerFinishedEventArgs{}, this);
}

void ProcedureMain::OnGetHeroInstanceSuccessEvent() {
  if (MyGameEntry::MyGameData->GameGuideProgress() > 0) UpdateHeroGuideProgressStatus();
}

// Acts only on the step out of zero: 0 to 1 opens the form, 1 to 2 does not. A guide begun in an
// earlier run is caught by OnGetHeroInstanceSuccessEvent instead.
void ProcedureMain::OnHeroGuideProgressChangedEvent(const HeroGuideProgressChangedEventArgs& change) {
  const bool guideHasJustStarted = change.OldValue < 1 && change.NewValue > 0;
  if (guideHasJustStarted) UpdateHeroGuideProgressStatus();
}

void ProcedureMain::UpdateHeroGuideProgressStatus() {
  if (m_heroStatusMainUIForm) return;
  const HeroStatusMainUIFormData status{.Hero = MyGameEntry::MyHero->Hero.Get()};
  m_heroStatusMainUIForm = UIExtension::OpenUIForm(UIFormId::HeroStatusMainUIForm, status);
  Fire(RequestShowPlayerInputMainUIFormEventArgs{}, this);
}

void ProcedureMain::OnRequestChangeSceneEvent(const RequestChangeSceneEventArgs& request) {
  ChangeScene(request.SceneIndex, kMainProcedure);
}

void ProcedureMain::OnRequestBackMainEvent() {
  Fire(RequestSaveGameDataFileEventArgs{}, this);
  ChangeScene(kMenuSceneId, kMenuProcedure);
}

}  // namespace qv
