// Adds objects to the proving ground as if they had been loaded with it.
#pragma once

#include "engine/scene/object_tree.h"
#include "game/proving_ground.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {

class Level : public ProvingGround {
 protected:
  static SceneObject& Add(std::string_view tree) { return Template(Json::Parse(tree)).Instantiate(); }
  static GameSceneSettingComponent& Setting() { return *MyGameEntry::MyGameSceneSetting; }
};

}  // namespace qv
