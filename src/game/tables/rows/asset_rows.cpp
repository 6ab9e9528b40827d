/*
 * Lists each row's fields in the order of its table's columns. Swapping two fields of one type,
 * such as Volume and SpatialBlend, would compile and still fill both wrongly.
 */
#include "game/tables/rows/asset_rows.h"

#include "game/tables/columns.h"

namespace qv {

void DREntity::Read(Columns& columns) { columns(kNote, AssetName, Camp); }

void DRMusic::Read(Columns& columns) { columns(kNote, AssetName); }

void DRSound::Read(Columns& columns) { columns(kNote, AssetName, Priority, Loop, Volume, SpatialBlend, MaxDistance); }

void DRUIForm::Read(Columns& columns) {
  columns(kNote, AssetName, UIGroupName, AllowMultiInstance, PauseCoveredUIForm);
}

void DRUISound::Read(Columns& columns) { columns(kNote, AssetName, Priority, Volume); }

}  // namespace qv
