#include "game/shell/procedures/procedure_menu.h"

#include "game/events/camera_events.h"
#include "game/events/online_events.h"
#include "game/events/scene_events.h"
#include "game/online/tap_sdk_component.h"
#include "game/savedata/game_data_component.h"
#include "game/services/utilities/sound_extension.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/ui_extension.h"

namespace qv {

void ProcedureMenu::OnEnter() {
  m_subscriptions.Add(this, &ProcedureMenu::OnRequestEnterTargetSceneIndexEvent);
  m_subscriptions.Add<RequestEnterGameEventArgs>(this, &ProcedureMenu::OnRequestEnterGameEvent);
  m_subscriptions.Add<CheckTapLoginStatusFinishedEventArgs>(this, &ProcedureMenu::OnCheckTapLoginStatusFinishedEvent);

  if (MyGameEntry::MyTap->IsLogined.has_value()) {
    OpenLoginUIFormAndPlayMusic();
  } else {
    Fire(RequestCheckTapLoginStatusEventArgs{}, this);
  }
  Fire(RequestForceMoveCameraEventArgs{.Value = true, .TargetPosition = {0, 0}, .Time = 0}, this);
  Log::Info("进入流程:ProcedureMenu");
}

void ProcedureMenu::OnLeave(bool) { Log::Info("离开流程:ProcedureMenu"); }

void ProcedureMenu::OpenLoginUIFormAndPlayMusic() {
  UIExtension::OpenUIForm(UIFormId::LoginUIForm);
  SoundExtension::PlayMusic(NextSceneId());
  Fire(RequestCloseLoadSceneUIFormEventArgs{}, this);
  Fire(RequestCheckArchiveEventArgs{}, this);
}

// A status check tells of its end as it ends and again when its time-out settles it, and one that ends at once does
// both in one frame: the title, its music and the check of the cloud save come once, rather than a second "Cloud save
// checked." beside the first.
void ProcedureMenu::OnCheckTapLoginStatusFinishedEvent() {
  if (UIExtension::HasUIForm(UIFormId::LoginUIForm) || UIExtension::IsLoadingUIForm(UIFormId::LoginUIForm)) return;
  OpenLoginUIFormAndPlayMusic();
}

void ProcedureMenu::OnRequestEnterGame() {
  Fire(ReadyEnterGameEventArgs{}, this);
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  // A save from another version may name a scene that is no more.
  const DRScene* saved = tables.GetScene(MyGameEntry::MyGameData->CurrentHeroSceneID());
  ChangeScene((saved ? saved : tables.GetVillageScene())->Id(), kMainProcedure);
}

void ProcedureMenu::OnRequestEnterTargetSceneIndexEvent(const RequestEnterTargetSceneIndexEventArgs& request) {
  ChangeScene(request.TargetSceneIndex, request.NextProcedure);
}

}  // namespace qv
