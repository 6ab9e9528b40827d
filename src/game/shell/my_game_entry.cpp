/*
 * Fills the static slots of MyGameEntry when the entry starts, first those of the framework and
 * then those of the game. Each slot is given the name of its component's class as text, which the
 * compiler does not check against the slot's type, so a renamed class must be changed here as well
 * as in the header.
 */
#include "game/shell/my_game_entry.h"

namespace qv {

// Both groups are filled within this one call. The slots are static and outlive the entry object,
// so an entry that starts later fills the same slots again.
void MyGameEntry::OnStarted() {
  InitBuiltinComponents();
  InitCustomComponents();
}

// The slot's own name plays no part in the text: UI is filled with "UIComponent".
void MyGameEntry::InitBuiltinComponents() {
  Base.Fill("BaseComponent");
  Config.Fill("ConfigComponent");
  DataNode.Fill("DataNodeComponent");
  DataTable.Fill("DataTableComponent");
  Debugger.Fill("DebuggerComponent");
  Download.Fill("DownloadComponent");
  Entity.Fill("EntityComponent");
  Event.Fill("EventComponent");
  FileSystem.Fill("FileSystemComponent");
  Fsm.Fill("FsmComponent");
  Localization.Fill("LocalizationComponent");
  Network.Fill("NetworkComponent");
  ObjectPool.Fill("ObjectPoolComponent");
  Procedure.Fill("ProcedureComponent");
  Resource.Fill("ResourceComponent");
  Scene.Fill("SceneComponent");
  Setting.Fill("SettingComponent");
  Sound.Fill("SoundComponent");
  UI.Fill("UIComponent");
  WebRequest.Fill("WebRequestComponent");
}

// Here slot and class names differ more, and the text follows the class: MyTaa is filled with
// "TapAntiAddictionComponent".
void MyGameEntry::InitCustomComponents() {
  BuiltinData.Fill("BuiltinDataComponent");
  MyHotFix.Fill("HotFixComponent");
  MyHotFixInstanceSets.Fill("HotFixInstanceSets");
  MyTimer.Fill("TimerComponent");
  MyUIAnimation.Fill("UIAnimationComponent");
  MyDateData.Fill("DateDataComponent");
  // The text has the same spelling as the class name in the header, and the two have to change
  // together.
  MyAssets.Fill("AssetsConponent");
  MyMessage.Fill("MessageComponent");
  MyDataTable.Fill("DataTableCacheComponent");
  MyCos.Fill("CosServerComponent");
  MyTap.Fill("TapSDKComponent");
  MyItemObjectPool.Fill("ItemObjectPoolComponent");
  MyGameManager.Fill("GameManagerComponent");
  MyGameData.Fill("GameDataComponent");
  MyUIFill.Fill("UIAutoFillAdaptationComponent");
  MyGameSceneSetting.Fill("GameSceneSettingComponent");
  MyInput.Fill("InputControllerComponent");
  MyHero.Fill("HeroComponent");
  MyPartner.Fill("PartnerComponent");
  MyObjectFsm.Fill("ObjectFsmComponent");
  MyCamera.Fill("CameraComponent");
  MyMap.Fill("MapComponent");
  MyScreenEffect.Fill("ScreenEffectComponent");
  MyBattle.Fill("BattleComponent");
  MyEnemy.Fill("EnemyComponent");
  MyDeviceID.Fill("DeviceIDComponent");
  MyRandomMap.Fill("RandomMapComponent");
  MyTapDB.Fill("TapDBComponent");
  MyTaa.Fill("TapAntiAddictionComponent");
  MyTopOn.Fill("TopOnComponent");
  MyReelcastAds.Fill("ReelcastAdsComponent");
  MyAd.Fill("AdvertComponent");
  MyMailBox.Fill("MailBoxComponent");
  MyBugly.Fill("BuglyComponent");
}

}  // namespace qv
