// The one place through which the game reaches its services: MyGameEntry::MyHero->Hero(). Include the header of the
// service you use; here they are only named. The entry comes first in the start scene, so every property is filled
// before any service starts, and again after a restart.
#pragma once

#include "framework/base/framework_component.h"

namespace qv {

// The slots belong to the class and not to an object, so code reaches them without holding an
// entry. Writing `class` inside each slot's type also declares that service in this namespace,
// which spares this header their includes. A new service takes two edits: a slot here, and a Fill
// line in the Init function of its group.
class MyGameEntry : public Component {
 public:
  // From here to WebRequest are the slots that InitBuiltinComponents fills. Scripts use names such
  // as MyGameEntry.Scene.LoadScene, but those are separate texts given to the script domain:
  // renaming a slot does not rename them.
  static inline ComponentSlot<class BaseComponent> Base;
  static inline ComponentSlot<class ConfigComponent> Config;
  static inline ComponentSlot<class DataNodeComponent> DataNode;
  // Read by row class and id, as in GetDataRow<DRScene>(sceneId), which gives null for an unknown
  // id. MyDataTable below is a different service.
  static inline ComponentSlot<class DataTableComponent> DataTable;
  static inline ComponentSlot<class DebuggerComponent> Debugger;
  static inline ComponentSlot<class DownloadComponent> Download;
  static inline ComponentSlot<class EntityComponent> Entity;
  // The script operations under MyGameEntry.Event do not pass through this slot: they subscribe
  // with events::Subscribe and fire through the event's own entry.
  static inline ComponentSlot<class EventComponent> Event;
  static inline ComponentSlot<class FileSystemComponent> FileSystem;
  static inline ComponentSlot<class FsmComponent> Fsm;
  static inline ComponentSlot<class LocalizationComponent> Localization;
  static inline ComponentSlot<class NetworkComponent> Network;
  static inline ComponentSlot<class ObjectPoolComponent> ObjectPool;
  static inline ComponentSlot<class ProcedureComponent> Procedure;
  static inline ComponentSlot<class ResourceComponent> Resource;
  static inline ComponentSlot<class SceneComponent> Scene;
  static inline ComponentSlot<class SettingComponent> Setting;
  static inline ComponentSlot<class SoundComponent> Sound;
  static inline ComponentSlot<class UIComponent> UI;
  static inline ComponentSlot<class WebRequestComponent> WebRequest;

  // The slots from here on are filled by InitCustomComponents. This one belongs to that group
  // although its name lacks the My of the others.
  static inline ComponentSlot<class BuiltinDataComponent> BuiltinData;
  // The script operations under MyGameEntry.MyHotFix are registered by OfferRoutinesToScript and
  // work on the host it is given, without reading this slot.
  static inline ComponentSlot<class HotFixComponent> MyHotFix;
  static inline ComponentSlot<class HotFixInstanceSets> MyHotFixInstanceSets;
  static inline ComponentSlot<class TimerComponent> MyTimer;
  static inline ComponentSlot<class UIAnimationComponent> MyUIAnimation;
  static inline ComponentSlot<class DateDataComponent> MyDateData;
  static inline ComponentSlot<class AssetsConponent> MyAssets;
  static inline ComponentSlot<class MessageComponent> MyMessage;
  static inline ComponentSlot<class DataTableCacheComponent> MyDataTable;
  static inline ComponentSlot<class CosServerComponent> MyCos;
  static inline ComponentSlot<class TapSDKComponent> MyTap;
  static inline ComponentSlot<class ItemObjectPoolComponent> MyItemObjectPool;
  static inline ComponentSlot<class GameManagerComponent> MyGameManager;
  static inline ComponentSlot<class GameDataComponent> MyGameData;
  static inline ComponentSlot<class UIAutoFillAdaptationComponent> MyUIFill;
  // Read each time a script shows one of the game's own characters, so it must be filled by the
  // time of that call, though not yet when the operation is offered.
  static inline ComponentSlot<class GameSceneSettingComponent> MyGameSceneSetting;
  static inline ComponentSlot<class InputControllerComponent> MyInput;
  static inline ComponentSlot<class HeroComponent> MyHero;
  static inline ComponentSlot<class PartnerComponent> MyPartner;
  static inline ComponentSlot<class ObjectFsmComponent> MyObjectFsm;
  static inline ComponentSlot<class CameraComponent> MyCamera;
  static inline ComponentSlot<class MapComponent> MyMap;
  static inline ComponentSlot<class ScreenEffectComponent> MyScreenEffect;
  static inline ComponentSlot<class BattleComponent> MyBattle;
  static inline ComponentSlot<class EnemyComponent> MyEnemy;
  static inline ComponentSlot<class DeviceIDComponent> MyDeviceID;
  static inline ComponentSlot<class RandomMapComponent> MyRandomMap;
  static inline ComponentSlot<class TapDBComponent> MyTapDB;
  static inline ComponentSlot<class TapAntiAddictionComponent> MyTaa;
  static inline ComponentSlot<class TopOnComponent> MyTopOn;
  static inline ComponentSlot<class ReelcastAdsComponent> MyReelcastAds;
  static inline ComponentSlot<class AdvertComponent> MyAd;
  static inline ComponentSlot<class MailBoxComponent> MyMailBox;
  static inline ComponentSlot<class BuglyComponent> MyBugly;

  // A service that is not in the scene leaves its property empty.
  static void InitBuiltinComponents();
  // Touches only the second group of slots, as InitBuiltinComponents touches only the first.
  // OnStarted runs both, and code that calls just one leaves the other group as it was.
  static void InitCustomComponents();

 private:
  // Private here, yet still reached through Component, whose virtual method it overrides.
  void OnStarted() override;
};

}  // namespace qv
