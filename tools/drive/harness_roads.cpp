// The harness's ways from the launch into play.
#include "drive/harness.h"
#include "game/events/progress_events.h"
#include "game/events/scene_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/savedata/game_data_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/shell/game_manager_component.h"
#include "game/shell/my_game_entry.h"
#include "game/shell/procedures/procedure_menu.h"

namespace qv {
namespace {

constexpr std::string_view kEnterButton = "Enter";

// Standing means idle, with input enabled and the loading form gone. MyHero is used unchecked, so
// ask only once play has its components.
bool HeroStands() {
  const ArdunEntity* hero = MyGameEntry::MyHero->Hero;
  return hero && hero->CurrentStatus == ObjectMotionStatusType::Idle && MyGameEntry::MyInput->EnableOutput &&
         !MyGameEntry::MyGameManager->IsShowLoadSceneUIForm();
}

}  // namespace

void Harness::Await(std::string_view what, const std::function<bool()>& done) {
  // Waits for StepUntil's default limit, then names the current procedure to show where the game
  // got stuck.
  if (StepUntil(done)) return;
  throw std::runtime_error(fmt::format("{} did not come; the game is in {}", what, ProcedureName()));
}

void Harness::ReachMenu() {
  Await("the login form", [this] { return ProcedureName() == kMenuProcedure && CanTap(kEnterButton); });
}

void Harness::Enter() {
  ReachMenu();
  Tap(kEnterButton);
  // AwaitPlay takes the menu procedure for a failed load, so the menu must be left before it is
  // called.
  Await("the scene change", [this] { return ProcedureName() != kMenuProcedure; });
  // On a new save the guide talks first, and holds the input until she is done.
  AwaitPlay();
}

void Harness::ChangeScene(int sceneId) {
  if (ProcedureName() == kMainProcedure) {
    Fire(RequestChangeSceneEventArgs{.SceneIndex = sceneId});
  } else {
    Await("the menu", [this] { return ProcedureName() == kMenuProcedure; });
    // Progress 0 is raised to 1 before entering; a save that is further on keeps its value.
    if (MyGameEntry::MyGameData->GameGuideProgress() < 1) Fire(SetHeroGuideProgressEventArgs{.Progress = 1});
    Fire(ReadyEnterGameEventArgs{});
    Fire(RequestEnterTargetSceneIndexEventArgs{.TargetSceneIndex = sceneId,
                                               .NextProcedure = std::string(kMainProcedure)});
  }
  AwaitPlay();
}

void Harness::AwaitPlay() {
  // The menu ends this wait as well, so a load that falls back there is reported at once and not
  // after the full 3000 frames.
  Await("the scene", [this] { return ProcedureName() == kMainProcedure || ProcedureName() == kMenuProcedure; });
  if (ProcedureName() == kMenuProcedure) throw std::runtime_error("the scene did not load; the game is in the menu");
  Await("the hero", HeroStands);
}

}  // namespace qv
