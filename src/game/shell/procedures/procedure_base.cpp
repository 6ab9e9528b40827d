/*
 * Hands a scene change over to ProcedureChangeScene by way of the data kept with the procedures'
 * owner.
 */
#include "game/shell/procedures/procedure_base.h"

#include "framework/procedure/procedure_component.h"
#include "game/services/utilities/constant.h"
#include "game/shell/procedures/procedure_change_scene.h"

namespace qv {

void ProcedureBase::ChangeScene(int sceneId, std::string_view nextProcedure) {
  // Both values must be stored before the state changes, because ProcedureChangeScene reads the
  // scene id as soon as it is entered.
  Owner().SetData(Constant::ProcedureData::NextSceneId, sceneId);
  Owner().SetData(Constant::ProcedureData::NextProcedure, nextProcedure);
  ChangeState<ProcedureChangeScene>();
}

int ProcedureBase::NextSceneId() const { return Owner().GetData(Constant::ProcedureData::NextSceneId).AsInt(); }

}  // namespace qv
