/*
 * Checks the game's life from outside: its services across a restart and a quit, and the text
 * commands that drive it. The command cases run in order against one game, so a key pressed by an
 * early line is still down after the later ones.
 */
#include "drive/commands.h"
#include "framework/base/base_component.h"
#include "game/game_fixture.h"

namespace qv {
namespace {

using Entry = GameTest;
using Driver = GameTest;

TEST_F(Entry, OffersTheServicesOfTheStartSceneAndNewOnesAfterARestart) {
  Step(10);
  // Held as a Ref because the component dies in the restart: the Ref then tests false, where a
  // plain pointer would dangle.
  const Ref<BaseComponent> first = MyGameEntry::Base.Get();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->FrameRate(), 60);

  Framework::Shutdown(ShutdownType::Restart);
  Step(10);
  EXPECT_FALSE(first);
  EXPECT_TRUE(MyGameEntry::Base && MyGameEntry::Event && MyGameEntry::UI && MyGameEntry::WebRequest);

  Game().Quit();
  EXPECT_FALSE(MyGameEntry::Base);
}

TEST_F(Driver, RunsGoodCommandsAndExplainsBadOnes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  step   3 ", ""},
      {"key Space down", ""},
      {"touch 0 down 10 20.5", ""},
      {"step", "expected 'step N'"},
      {"step many", "'many' is not a whole number"},
      {"key Space sideways", "expected 'key NAME down|up'"},
      {"key Spice down", "'Spice' is not a key"},
      {"tap Nothing", "no widget 'Nothing' is shown"},
      {"dance", "there is no command 'dance'"},
  };
  // An empty second column stands for success: "ok" must be true and the answer's error, if
  // absent, reads as "".
  for (const auto& [line, error] : cases) {
    const Json answer = RunCommand(Game(), line);
    EXPECT_EQ(answer["ok"].AsBool(), error.empty()) << line;
    EXPECT_EQ(answer.StringOr("error", ""), error);
  }
  EXPECT_EQ(MyGameEntry::Base->FixedUpdateFrameCounter(), 4);
  Step();
  // The refused "key Space sideways" must not have let go of the key that "key Space down"
  // pressed.
  EXPECT_TRUE(Input::Get().IsHeld(Key::Space));
  EXPECT_EQ(RunCommand(Game(), "state")["errors"].AsInt(), 0);
}

}  // namespace
}  // namespace qv
