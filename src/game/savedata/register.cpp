/*
 * Enters the save data components in ComponentTypes, each under a string that matches its class
 * name; renaming a class leaves that string as it was.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/savedata/archives_component.h"
#include "game/savedata/date_data_component.h"
#include "game/savedata/default_setting_helper.h"
#include "game/savedata/game_data_component.h"

namespace qv {

void RegisterSavedataClasses() {
  ComponentTypes::Add<ArchivesComponent>("ArchivesComponent");
  ComponentTypes::Add<DateDataComponent>("DateDataComponent");
  ComponentTypes::Add<DefaultSettingHelper>("DefaultSettingHelper");
  ComponentTypes::Add<GameDataComponent>("GameDataComponent");
}

}  // namespace qv
