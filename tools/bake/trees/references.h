// Finds the assets that a JSON source names, so that the bake fails on a missing one.
#pragma once

#include "bake/driver/job.h"

namespace qv::bake {

// Any text in `json` that ends in an asset's extension, or has the form "Folder/Name.atlas#sprite", counts.
void RequireNamedAssets(Job& job, const Json& json, const std::string& sourcePath);

// A form's texts are keys of the dictionaries; the widgets it is made of may carry plain text.
void RequireTextKeys(Job& job, const Json& json);

// A whole number under "SceneEntityID" or "EnemyID" must be an id of the Entity table.
void RequireNamedRows(Job& job, const Json& json, const std::string& sourcePath);

}  // namespace qv::bake
