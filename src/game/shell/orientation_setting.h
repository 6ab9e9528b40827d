// Which way up the player holds the screen. The game is only ever played in landscape.
#pragma once

#include "engine/render/screen.h"

namespace qv::OrientationSetting {

// Anything but a stored LandscapeRight is LandscapeLeft.
ScreenOrientation Stored();
// Turns the screen and saves the choice.
void Apply(ScreenOrientation orientation);
void Flip();
// Turns the screen back if the device has turned it upright.
void KeepLandscape();

}  // namespace qv::OrientationSetting
