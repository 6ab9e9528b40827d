// The rows that map an id to an asset: characters, music, sounds and forms.
#pragma once

#include <string>

#include "game/tables/game_enums.h"
#include "game/tables/table_row.h"

namespace qv {

// The id is the entity type id.
struct DREntity : TableRow {
  std::string AssetName;  // also the text key of the display name
  CampType Camp{};

  void Read(Columns& columns) override;
};

// A scene plays the music that has its id.
struct DRMusic : TableRow {
  std::string AssetName;

  void Read(Columns& columns) override;
};

struct DRSound : TableRow {
  std::string AssetName;
  int Priority = 0;
  bool Loop = false;
  float Volume = 0;
  float SpatialBlend = 0;  // 0 is flat, 1 positional
  float MaxDistance = 0;

  void Read(Columns& columns) override;
};

// The id is a UIFormId.
struct DRUIForm : TableRow {
  std::string AssetName;
  std::string UIGroupName;
  bool AllowMultiInstance = false;
  bool PauseCoveredUIForm = false;

  void Read(Columns& columns) override;
};

// The id is a UISoundID.
struct DRUISound : TableRow {
  std::string AssetName;
  int Priority = 0;
  float Volume = 0;

  void Read(Columns& columns) override;
};

}  // namespace qv
