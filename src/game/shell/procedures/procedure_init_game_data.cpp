/*
 * Runs the start-up handshake between the game and the hot-fix script, or plays the script's part
 * itself when hot fixes are off. The request is answered with "ready", the table rows are cached,
 * and once the rows and the assets are both there, initialisation starts and its end asks for the
 * game to start. Subscriptions must be in place before the first request is fired.
 */
#include "game/shell/procedures/procedure_init_game_data.h"

#include "game/events/startup_events.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/startup_boxes.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {

void ProcedureInitGameData::OnEnter() {
  Log::Info("进入ProcedureInitGameData流程");
  m_subscriptions.Add<ReadyInitGameDataEventArgs>(this, &ProcedureInitGameData::OnReadyInitGameDataEvent);
  m_subscriptions.Add<StartInitGameDataEventArgs>(this, &ProcedureInitGameData::OnStartInitGameDataEvent);
  m_subscriptions.Add<RequestStartGameEventArgs>(this, &ProcedureInitGameData::OnRequestStartGameEvent);
  m_subscriptions.Add<CachedDataRowFinishedEventArgs>(this, &ProcedureInitGameData::OnCachedDataRowFinishedEvent);
  m_subscriptions.Add<CacheDataRowFailureEventArgs>(
      this, [](const CacheDataRowFailureEventArgs& failure) { StartupBoxes::ShowLoadFailure(failure.DataTableName); });

  HotFixComponent& hotFix = *MyGameEntry::MyHotFix;
  // A script that has already been entered is not started a second time; it only gets the request
  // below.
  if (!hotFix.EnableHotFix) {
    StandInForScript();
  } else if (!hotFix.IsEnterHotFix) {
    hotFix.HotfixStart();
  }

  Fire(RequestInitGameDataEventArgs{}, this);
  // Relies on Fire running its handlers before it returns: an answer has set m_wasAnswered by now,
  // and none means that nobody is listening.
  if (m_wasAnswered) return;
  Log::Error("The hot-fix script did not answer the start-up handshake.");
  StartupBoxes::ShowUpdateFailure();
}

void ProcedureInitGameData::OnLeave(bool) { Log::Info("离开ProcedureInitGameData流程"); }

// The three answers of content/scripts/HotFix_Project.lua.
void ProcedureInitGameData::StandInForScript() {
  m_loadsAwaited = 2;
  // Both subscriptions get a copy of this lambda, but they share the member count. It goes 2, 1, 0
  // in whichever order the two events come, and only the step to 0 fires.
  const auto startInitAfterBoth = [this] {
    if (--m_loadsAwaited == 0) Fire(StartInitGameDataEventArgs{}, this);
  };
  m_subscriptions.Add<RequestInitGameDataEventArgs>(this, [this] { Fire(ReadyInitGameDataEventArgs{}, this); });
  m_subscriptions.Add<ReadyInitGameDataFinishedEventArgs>(this, startInitAfterBoth);
  m_subscriptions.Add<GameAssetsIsReadyEventArgs>(this, startInitAfterBoth);
  m_subscriptions.Add<InitGameDataFinishedEventArgs>(this, [this] { Fire(RequestStartGameEventArgs{}, this); });
}

void ProcedureInitGameData::OnReadyInitGameDataEvent() {
  m_wasAnswered = true;
  Log::Info("准备初始化游戏数据完成");
  // Rows that are already cached are not read again.
  if (!MyGameEntry::MyDataTable->IsCachedDataTableRow()) Fire(RequestStartCacheDataTableRowEventArgs{}, this);
}

void ProcedureInitGameData::OnCachedDataRowFinishedEvent() { Queue(ReadyInitGameDataFinishedEventArgs{}, this); }

// This handler subscribed last, so every service has read its data by now.
void ProcedureInitGameData::OnStartInitGameDataEvent() {
  Log::Info("初始化游戏数据已经完成");
  Queue(InitGameDataFinishedEventArgs{}, this);
}

}  // namespace qv
