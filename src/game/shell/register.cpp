/*
 * Ties the shell's classes to the text names by which they can be asked for at run time.
 * RegisterShellClasses does so in two groups, the components through ComponentTypes::Add and the
 * procedures through RegisterProcedure, whose names carry the prefix "GameMain.". The compiler
 * checks the type in each line but not the string beside it, so the two have to be kept in step by
 * hand.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "framework/procedure/procedure_component.h"
#include "game/shell/assets_conponent.h"
#include "game/shell/builtin_data_component.h"
#include "game/shell/framix_group_helper.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/hot_fix/hot_fix_adaptors.h"
#include "game/shell/hot_fix/hot_fix_component.h"
#include "game/shell/hot_fix/hot_fix_logic.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/panels/startup_panels.h"
#include "game/shell/procedures/procedure_change_scene.h"
#include "game/shell/procedures/procedure_check_version.h"
#include "game/shell/procedures/procedure_init_game_data.h"
#include "game/shell/procedures/procedure_launch.h"
#include "game/shell/procedures/procedure_main.h"
#include "game/shell/procedures/procedure_menu.h"
#include "game/shell/procedures/procedure_preload.h"
#include "game/shell/procedures/procedure_update_hot_fix.h"
#include "game/shell/procedures/procedure_update_resource.h"

namespace qv {

void RegisterShellClasses() {
  ComponentTypes::Add<FramixGroupHelper>("FramixGroupHelper");
  ComponentTypes::Add<MyGameEntry>("MyGameEntry");
  ComponentTypes::Add<BuiltinDataComponent>("BuiltinDataComponent");
  ComponentTypes::Add<HotFixComponent>("HotFixComponent");
  ComponentTypes::Add<HotFixInstanceSets>("HotFixInstanceSets");
  ComponentTypes::Add<HotFixCommonButton>("HotFixCommonButton");
  ComponentTypes::Add<HotFixEntityMouseEvent>("HotFixEntityMouseEvent");
  ComponentTypes::Add<HotFixUIPhysic>("HotFixUIPhysic");
  ComponentTypes::Add<HotFixUIEventTools>("HotFixUIEventTools");
  ComponentTypes::Add<HotFixUIEvent>("HotFixUIEvent");
  ComponentTypes::Add<HotFixSliderEvent>("HotFixSliderEvent");
  ComponentTypes::Add<HotFixToggleEvent>("HotFixToggleEvent");
  ComponentTypes::Add<HotFixFramixForm>("HotFixFramixForm");
  ComponentTypes::Add<HotFixEntity>("HotFixEntity");
  ComponentTypes::Add<HotFixUIToolBox>("HotFixUIToolBox");
  // The string repeats the spelling of the class to the letter, so a change to one of them needs
  // the same change in the other.
  ComponentTypes::Add<AssetsConponent>("AssetsConponent");
  ComponentTypes::Add<GameManagerComponent>("GameManagerComponent");
  ComponentTypes::Add<CheckVersionUIForm>("CheckVersionUIForm");
  ComponentTypes::Add<UpdateResourcesUIForm>("UpdateResourcesUIForm");
  ComponentTypes::Add<PreloadResourcesUIForm>("PreloadResourcesUIForm");
  ComponentTypes::Add<InitiaAssetsUIForm>("InitiaAssetsUIForm");

  // A procedure needs a name besides its type because the next one may be chosen by text:
  // ProcedureMenu passes the NextProcedure string of a request on to ChangeScene. The lines here
  // settle no succession, as the procedures pick their own successors.
  RegisterProcedure<ProcedureLaunch>("GameMain.ProcedureLaunch");
  RegisterProcedure<ProcedureSplash>("GameMain.ProcedureSplash");
  // ProcedureSplash takes this check when the resource mode is not Package, and the one below in
  // Package mode with CheckPackageVersionInfo set.
  RegisterProcedure<ProcedureCheckVersion>("GameMain.ProcedureCheckVersion");
  RegisterProcedure<ProcedureCheckVersionByPackage>("GameMain.ProcedureCheckVersionByPackage");
  RegisterProcedure<ProcedureUpdateResource>("GameMain.ProcedureUpdateResource");
  RegisterProcedure<ProcedureUpdateHotFix>("GameMain.ProcedureUpdateHotFix");
  // Stays registered for the sake of scripts, though the game's own start-up does not pass through
  // it.
  RegisterProcedure<ProcedureHotFixLocal>("GameMain.ProcedureHotFixLocal");
  RegisterProcedure<ProcedurePreload>("GameMain.ProcedurePreload");
  RegisterProcedure<ProcedureInitGameData>("GameMain.ProcedureInitGameData");
  RegisterProcedure<ProcedureMenu>("GameMain.ProcedureMenu");
  RegisterProcedure<ProcedureChangeScene>("GameMain.ProcedureChangeScene");
  RegisterProcedure<ProcedureMain>("GameMain.ProcedureMain");
}

}  // namespace qv
