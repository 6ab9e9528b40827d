// A prompt says what the function button would do there, so it goes as soon as its talk or use begins: no "Talk" under
// the speaker's bubble, no "Rest" over the seated hero, no prompt under a menu and no "begin" over a practice begun.
#include <fmt/ranges.h>

#include "drive/hero_control.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/characters/base/object_base_entity.h"
#include "game/events/hero_events.h"
#include "game/game_fixture.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/inter_active_tip.h"

namespace qv {
namespace {

constexpr int kVillage = 2;
constexpr int kTrainingRoom = 11;

class Prompts : public GameTest {
 protected:
  static std::vector<InterActiveTipTrigger*> Triggers() {
    std::vector<InterActiveTipTrigger*> triggers = World::Get().Root().FindAllInChildren<InterActiveTipTrigger>();
    std::erase_if(triggers, [](const InterActiveTipTrigger* trigger) { return !trigger->IsActive(); });
    return triggers;
  }
  static int CharactersShown() {
    int shown = 0;
    for (const ObjectBaseEntity* character : World::Get().Root().FindAllInChildren<ObjectBaseEntity>()) {
      shown += character->Object().IsActiveInHierarchy();
    }
    return shown;
  }
  // The hero's feet on the floor under the target.
  static std::optional<Vec2> StandingPlace(Vec2 target) {
    const LayerMask ground = MyGameEntry::MyGameSceneSetting->AllGroundLayerMask;
    const std::optional<CastHit> floor = Physics::Get().Raycast(target + kUp * 1.5f, kDown, 4, ground);
    if (!floor) return std::nullopt;
    return floor->Point + kUp * 1.01f;
  }
};

TEST_F(Prompts, EveryPromptGoesWhenItsUseBegins) {
  std::vector<std::string> staying;
  int used = 0;
  for (const int scene : {kVillage, kTrainingRoom}) {
    Game().Enter();
    if (scene != kVillage) Game().ChangeScene(scene);
    const std::size_t targets = Triggers().size();
    QuitGame();
    for (std::size_t index = 0; index < targets; ++index) {
      Game().Enter();
      if (scene != kVillage) Game().ChangeScene(scene);
      const Ref<InterActiveTipTrigger> trigger = Triggers().at(index);
      const std::string name = trigger->Object().Path();
      const std::optional<Vec2> place = StandingPlace(trigger->Position());
      if (place) PlaceHero(*place);
      if (!place || !StepUntil([&] { return trigger && trigger->IsTip(); }, 50)) {
        QuitGame();
        continue;
      }
      // A tip answers a use that began nothing, such as taking up the weapon already held.
      const auto menus = [this] {
        std::vector<std::string> names = Game().FormNames();
        std::erase(names, "TipUIForm");
        return names;
      };
      const std::vector<std::string> forms = menus();
      const int characters = CharactersShown();
      Fire(TryEnableFunctionObjectEventArgs{});
      Step(40);
      const bool hasBegun = menus() != forms || CharactersShown() > characters ||
                            ShownHero().CurrentStatus != ObjectMotionStatusType::Idle;
      used += hasBegun;
      if (hasBegun && trigger && trigger->IsTip()) {
        staying.push_back(fmt::format("{}: {} and the hero {}", name, fmt::join(Game().FormNames(), ", "),
                                      EnumName(ShownHero().CurrentStatus)));
      }
      QuitGame();
    }
  }
  EXPECT_GT(used, 10);
  EXPECT_THAT(staying, testing::IsEmpty());
}

}  // namespace
}  // namespace qv
