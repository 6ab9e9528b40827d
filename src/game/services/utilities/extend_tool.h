// Odds and ends about numbers, directions and versions that many parts of the game share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/tables/game_enums.h"

namespace qv {

QV_ENUM(ApplicationVersionStatusType, Null, VersionIsUpdated, VersionNeedUpdate, VersionOverStep);

namespace ExtendTool {

// Whether each of the listed values shares a bit with `self`.
bool HasBattleProperty(BattlePropertyType self, std::initializer_list<BattlePropertyType> properties);
inline bool CompareLayer(LayerId layer, LayerMask mask) { return mask.Contains(layer); }

// Cuts, not rounds, to that many decimals.
float GetKeepFloat(float value, int keepCount);
// The sign, with 0 for zero.
inline int GetNormal(float value) { return (value > 0) - (value < 0); }
inline float GetNormalFloat(float value) { return static_cast<float>(GetNormal(value)); }
// What is left of `total` after whole steps, with its sign. A step of 0 leaves it all.
float GetStepValue(float total, float step);
// "1,234,567"
std::string GetSplitIntNumber(std::int64_t number);
inline std::string GetSplitIntNumber(int number) { return GetSplitIntNumber(std::int64_t{number}); }
inline std::string GetSplitIntNumber(float number) { return GetSplitIntNumber(RoundToInt(number)); }

// The frame's time, but no more than one frame at the target frame rate, if there is one.
float GetClampDeltaTime();

// Whether the two have the same "up".
bool CompareDirection(const SceneObject& self, const SceneObject* target);
// Whether the two lie on opposite sides of `self`.
bool IsBetween(const SceneObject& self, const SceneObject& first, const SceneObject& second);
// A point on the line through `self` along `normal` also counts.
bool IsBetween(const SceneObject& self, Vec2 first, Vec2 second, Vec2 normal);
// The rotation that takes "down" to `direction`.
inline float GetAngleAxi_Z(Vec2 direction) { return SignedAngle(kDown, direction); }

// How the installed version compares with the server's "a.b.c". Null when that cannot be read.
ApplicationVersionStatusType CheckApplicationVersion(std::string_view version);
// The name under which the services file this build.
inline std::string GetPlatform() { return "Android"; }

}  // namespace ExtendTool
}  // namespace qv
