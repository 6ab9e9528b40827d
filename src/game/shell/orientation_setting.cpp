/*
 * Keeps the player's landscape side in the settings and puts it on the screen. Flip and
 * KeepLandscape start from the stored value, not the live one, and both go through Apply, so each
 * turn is also saved.
 */
#include "game/shell/orientation_setting.h"

#include "framework/setting/setting_component.h"
#include "game/shell/my_game_entry.h"

namespace qv::OrientationSetting {
namespace {

using enum ScreenOrientation;

constexpr std::string_view kKey = "CurrentScreenOrientation";

}  // namespace

ScreenOrientation Stored() {
  const auto stored =
      static_cast<ScreenOrientation>(MyGameEntry::Setting->GetInt(kKey, static_cast<int>(LandscapeLeft)));
  return stored == LandscapeRight ? LandscapeRight : LandscapeLeft;
}

void Apply(ScreenOrientation orientation) {
  Screen::Get().Orientation = orientation;
  MyGameEntry::Setting->SetInt(kKey, static_cast<int>(orientation));
  MyGameEntry::Setting->Save();
}

void Flip() { Apply(Stored() == LandscapeLeft ? LandscapeRight : LandscapeLeft); }

void KeepLandscape() {
  const ScreenOrientation current = Screen::Get().Orientation;
  // Either landscape side is left alone, even where it differs from the stored one.
  if (current != LandscapeLeft && current != LandscapeRight) Apply(Stored());
}

}  // namespace qv::OrientationSetting
