// The weather of each scene, and the blur behind menus.
#include "game/events/camera_events.h"
#include "game/events/ui_events.h"
#include "game/game_fixture.h"
#include "game/savedata/game_data_component.h"
#include "game/services/screen_effect_component.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/base/ui_extension.h"

namespace qv {
namespace {

// Every test starts inside the entered game and drives the effects by firing events, then reads
// the component's state back. The apertures the checks rely on are 2 for a full blur and 14.5 for
// none.
class ScreenEffects : public GameTest {
 protected:
  void SetUp() override { Game().Enter(); }
  ScreenEffectComponent& Effects() { return *MyGameEntry::MyScreenEffect; }
  // Stands in for the player's depth setting. The blur tests set it first, because a request for
  // blur has no effect while it is off.
  void SetBlurAllowed(bool allowed) {
    Fire(RequestSetDepthEffectStatusEventArgs{.Status = allowed});
    Step();
  }
};

TEST_F(ScreenEffects, EachSceneShowsItsOwnWeather) {
  struct Expected {
    int Scene;
    bool Flare, Fog, Falling, Rain, Snow;
  };
  // From the village, through the tomb's storm and the snowfield, and home again.
  const Expected trip[] = {{2, true, false, true, false, false},
                           {5, false, true, false, true, false},
                           {6, false, false, false, false, true},
                           {2, true, false, true, false, false}};
  for (const Expected& scene : trip) {
    // Entering the game already leaves it in the first row's scene. The rows are compared by
    // address, not by scene number, because the last row is scene 2 as well and must really be
    // travelled to: it shows that the fog, rain and snow of the journey are gone again.
    if (&scene != &trip[0]) Game().ChangeScene(scene.Scene);
    SCOPED_TRACE(scene.Scene);
    EXPECT_EQ(Effects().EnabledFlare(), scene.Flare);
    EXPECT_EQ(Effects().EnabledFog(), scene.Fog);
    EXPECT_EQ(Effects().EnableFalling(), scene.Falling);
    EXPECT_EQ(Effects().EnabledRain(), scene.Rain);
    EXPECT_EQ(Effects().EnableSnow(), scene.Snow);
  }
}

TEST_F(ScreenEffects, TheVillageEasesIntoItsBlurAndEveryPlaceEasesOut) {
  SetBlurAllowed(true);
  Fire(RequestEnableDepthOfFieldEffectEventArgs{});
  Step();
  EXPECT_TRUE(Effects().EnableDepth());
  EXPECT_GT(Effects().Aperture(), 2) << "it eases in at 40 apertures a second";
  // From 14.5 down to 2 is 12.5, which at 40 a second takes about 0.31 s. Thirty frames cover that
  // as long as a frame lasts a little over a hundredth of a second.
  Step(30);
  EXPECT_FLOAT_EQ(Effects().Aperture(), 2);

  Fire(RequestDisableDepthOfFieldEffectEventArgs{});
  Step(30);
  EXPECT_FLOAT_EQ(Effects().Aperture(), 14.5f);

  Game().ChangeScene(3);
  // No frame is stepped between this event and the check, so the aperture must already be 2 when
  // Fire returns.
  Fire(RequestEnableDepthOfFieldEffectEventArgs{});
  EXPECT_FLOAT_EQ(Effects().Aperture(), 2) << "a fight blurs at once";
}

// One menu closes and the next opens while the blur still eases away: the next is blurred in full for as long as it
// is open, in the village, which eases, and in a fight, which pauses.
TEST_F(ScreenEffects, AMenuOpenedAsAnotherClosesIsBlurredInFull) {
  SetBlurAllowed(true);
  for (const int scene : {2, 3}) {
    SCOPED_TRACE(scene);
    Game().ChangeScene(scene);
    // The first round opens the same form again, the second a different one, so the blur must
    // survive both a reopening and a change of menu.
    for (const UIFormId next : {UIFormId::SettingUIForm, UIFormId::MapUIForm}) {
      SCOPED_TRACE(EnumName(next));
      UIExtension::OpenUIForm(UIFormId::SettingUIForm);
      ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::SettingUIForm); }, 100));
      Step(30);
      UIExtension::GetUIForm(UIFormId::SettingUIForm)->Close(true);
      Step(5);
      // Guards the case itself: if the blur were not on its way out here, the next menu would not
      // meet an unfinished ease.
      ASSERT_GT(Effects().Aperture(), 2) << "It eases out.";
      UIExtension::OpenUIForm(next);
      ASSERT_TRUE(StepUntil([next] { return UIExtension::HasUIForm(next); }, 100));
      // Long enough for the old ease to have run its course, so one that went on beside the new
      // blur would have pulled the aperture away from 2 by now.
      Step(60);
      EXPECT_TRUE(Effects().EnableDepth());
      EXPECT_FLOAT_EQ(Effects().Aperture(), 2);
      UIExtension::GetUIForm(next)->Close(true);
      Step(60);
      EXPECT_FLOAT_EQ(Effects().Aperture(), 14.5f);
    }
  }
}

TEST_F(ScreenEffects, NoBlurWhileThePlayerHasSwitchedItOff) {
  SetBlurAllowed(false);
  Fire(RequestEnableDepthOfFieldEffectEventArgs{});
  Step(30);
  EXPECT_FALSE(Effects().EnableDepth());
  // The disable follows an enable that was refused, as when a menu closes. It must not switch the
  // effect on or move the aperture from its rest.
  Fire(RequestDisableDepthOfFieldEffectEventArgs{});
  Step(30);
  EXPECT_FALSE(Effects().EnableDepth());
  EXPECT_FLOAT_EQ(Effects().Aperture(), 14.5f);
}

TEST_F(ScreenEffects, AColourFringeThatDoesNotStayEndsOff) {
  // Value is the state that remains once Time is up. With false the fringe shows for 0.2 s and
  // goes off; with true, below, it is still on after the same twenty frames.
  Fire(RequestExcuteChromaticEffectEventArgs{.Enable = true, .Value = false, .Time = 0.2f, .StartValue = 1});
  Step();
  EXPECT_TRUE(Effects().EnableChromatic());
  Step(20);
  EXPECT_FALSE(Effects().EnableChromatic());

  Fire(RequestExcuteChromaticEffectEventArgs{.Enable = true, .Value = true, .Time = 0.2f, .StartValue = 1});
  Step(20);
  EXPECT_TRUE(Effects().EnableChromatic());
}

}  // namespace
}  // namespace qv
