/*
 * Makes the framework's component classes known to ComponentTypes, each under its class name as
 * text. The calls pass a type and a name but no instance.
 */
#include "engine/scene/component_types.h"
#include "framework/base/base_component.h"
#include "framework/base/idle_components.h"
#include "framework/config/config_component.h"
#include "framework/debugger/debugger_component.h"
#include "framework/debugger/debugger_window.h"
#include "framework/entity/entity_component.h"
#include "framework/event/event_component.h"
#include "framework/framework.h"
#include "framework/localization/localization_component.h"
#include "framework/net/download_component.h"
#include "framework/net/web_request_component.h"
#include "framework/pool/object_pool_component.h"
#include "framework/procedure/procedure_component.h"
#include "framework/resource/resource_component.h"
#include "framework/scene/scene_component.h"
#include "framework/setting/setting_component.h"
#include "framework/sound/sound_component.h"
#include "framework/table/data_table_component.h"
#include "framework/ui/ui_component.h"

namespace qv {

// The names are plain strings, so renaming a class does not change the name it is registered
// under; the two have to be kept in step by hand. The entries are in alphabetical order, not in
// order of dependency.
void RegisterFrameworkComponents() {
  ComponentTypes::Add<BaseComponent>("BaseComponent");
  ComponentTypes::Add<ConfigComponent>("ConfigComponent");
  ComponentTypes::Add<DataNodeComponent>("DataNodeComponent");
  ComponentTypes::Add<DataTableComponent>("DataTableComponent");
  ComponentTypes::Add<DebuggerComponent>("DebuggerComponent");
  ComponentTypes::Add<DebuggerWindow>("DebuggerWindow");
  ComponentTypes::Add<DownloadComponent>("DownloadComponent");
  ComponentTypes::Add<EntityComponent>("EntityComponent");
  ComponentTypes::Add<EventComponent>("EventComponent");
  ComponentTypes::Add<FileSystemComponent>("FileSystemComponent");
  ComponentTypes::Add<FsmComponent>("FsmComponent");
  ComponentTypes::Add<LocalizationComponent>("LocalizationComponent");
  ComponentTypes::Add<NetworkComponent>("NetworkComponent");
  // InstancePool looks this component up in its constructor and uses it straight away, so it has
  // to exist before the first InstancePool is made.
  ComponentTypes::Add<ObjectPoolComponent>("ObjectPoolComponent");
  // Only the machine is added here. The procedures come in through RegisterProcedure, and must do
  // so before the first update.
  ComponentTypes::Add<ProcedureComponent>("ProcedureComponent");
  // LocalizationComponent::ReadData needs this one to be present when it is called.
  ComponentTypes::Add<ResourceComponent>("ResourceComponent");
  ComponentTypes::Add<SceneComponent>("SceneComponent");
  ComponentTypes::Add<SettingComponent>("SettingComponent");
  ComponentTypes::Add<SoundComponent>("SoundComponent");
  ComponentTypes::Add<UIComponent>("UIComponent");
  ComponentTypes::Add<WebRequestComponent>("WebRequestComponent");
}

}  // namespace qv
