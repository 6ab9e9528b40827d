/*
 * Enters the companions' character kinds and their scene components in two registries, each class
 * under the id or the name given beside it.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/characters/character_kinds.h"
#include "game/companions/npcs/npc_entities.h"
#include "game/companions/npcs/npc_items.h"
#include "game/companions/partner/partner_component.h"
#include "game/companions/partner/snow_man_entity.h"

namespace qv {

void RegisterCompanionsClasses() {
  CharacterKinds::Add<ForeKnowEntity, ForeKnowEntityData>(101, "NPC", "ShowNPCForeKnowEntity");
  CharacterKinds::Add<FlamenEntity, FlamenEntityData>(102, "NPC", "ShowNPCFlamenEntity");
  CharacterKinds::Add<RobotEntity, RobotEntityData>(103, "NPC", "ShowNPCRobotEntity");
  // The id is taken from the class, so this entry follows a change of kEntityTypeID; the three
  // above have theirs written out here.
  CharacterKinds::Add<SnowManEntity, SnowManEntityData>(SnowManEntity::kEntityTypeID, "Player",
                                                        "ShowPartnerSnowManEntity");

  ComponentTypes::Add<PartnerComponent>("PartnerComponent");

  // The name is a plain string: renaming the class does not change it.
  ComponentTypes::Add<NPCBaseItem>("NPCBaseItem");
  ComponentTypes::Add<NPCBlacksMith>("NPCBlacksMith");
  ComponentTypes::Add<NPCChandlery>("NPCChandlery");
  ComponentTypes::Add<NPCRechargeBloodVial>("NPCRechargeBloodVial");
  ComponentTypes::Add<NPCDemos>("NPCDemos");
}

}  // namespace qv
