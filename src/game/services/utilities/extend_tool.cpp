/*
 * Gathers small stateless helpers for numbers, frame time, scene geometry and version checks. The
 * frame time and version helpers also rely on shared engine state or constants; the others work on
 * their arguments alone.
 */
#include "game/services/utilities/extend_tool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/base/base_component.h"
#include "game/services/utilities/constant.h"
#include "game/shell/my_game_entry.h"

namespace qv::ExtendTool {

// An empty list gives true, and a listed value of 0 gives false.
bool HasBattleProperty(BattlePropertyType self, std::initializer_list<BattlePropertyType> properties) {
  return std::ranges::all_of(properties, [self](BattlePropertyType property) {
    return (static_cast<int>(self) & static_cast<int>(property)) != 0;
  });
}

float GetKeepFloat(float value, int keepCount) {
  // 1.25 kept to one decimal becomes 12.5, then 12, then 1.2. Negative values are cut toward zero
  // as well.
  const float scale = std::pow(10.f, static_cast<float>(keepCount));
  return std::trunc(value * scale) / scale;
}

// A total of 7.5 with step 2 holds three whole steps and leaves 1.5; -7.5 leaves -1.5.
float GetStepValue(float total, float step) { return step == 0 ? total : total - std::trunc(total / step) * step; }

std::string GetSplitIntNumber(std::int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Working from the right keeps the positions still to come valid. The bound stops a comma after
  // a minus sign, so -123456 becomes "-123,456".
  for (auto cut = std::ssize(text) - 3; cut > firstDigit; cut -= 3) text.insert(cut, 1, ',');
  return text;
}

float GetClampDeltaTime() {
  const int frameRate = MyGameEntry::Base->FrameRate();
  // A frame rate of 0 or less means no cap, which also avoids dividing by zero. At 60, the result
  // is at most 1/60 of a second.
  return frameRate > 0 ? Clamp(Clock::Delta(), 0, 1.f / frameRate) : Clock::Delta();
}

bool CompareDirection(const SceneObject& self, const SceneObject* target) {
  constexpr float kSquaredTolerance = 1e-10f;
  // The tolerance is squared like the length, so the vectors may differ by up to about 0.00001. A
  // null target gives false.
  return target && SquaredLength(self.Up() - target->Up()) < kSquaredTolerance;
}

bool IsBetween(const SceneObject& self, const SceneObject& first, const SceneObject& second) {
  // The product is negative when the directions to the two objects are more than 90 degrees apart.
  // An object exactly at this position gives 0, hence false.
  return Dot(first.Position() - self.Position(), second.Position() - self.Position()) < 0;
}

bool IsBetween(const SceneObject& self, Vec2 first, Vec2 second, Vec2 normal) {
  const Vec2 toFirst = first - self.Position();
  const Vec2 toSecond = second - self.Position();
  return Cross(toFirst, normal) == 0 || Cross(toSecond, normal) == 0 || Dot(toFirst, toSecond) < 0;
}

ApplicationVersionStatusType CheckApplicationVersion(std::string_view version) {
  using enum ApplicationVersionStatusType;
  const auto serverParts = Split(version, '.');
  const auto installedParts = Split(Constant::ApplicationVersion, '.');
  if (serverParts.size() != installedParts.size()) {
    Log::Info("检查应用程序版本状态:{0}", Null);
    return Null;
  }
  for (std::size_t i = 0; i < serverParts.size(); ++i) {
    const std::optional<int> server = ParseInt(serverParts[i]);
    if (!server) {
      Log::Error("单机版本解析异常：\"{}\" is not a number", serverParts[i]);
      return Null;
    }
    const std::optional<int> installed = ParseInt(installedParts[i]);
    // The first differing part decides, compared as numbers, so later parts are not even parsed.
    // Against an installed "1.0.0", a server "1.2.0" gives VersionNeedUpdate and "0.9.9" gives
    // VersionOverStep.
    if (server != installed) return server > installed ? VersionNeedUpdate : VersionOverStep;
  }
  return VersionIsUpdated;
}

}  // namespace qv::ExtendTool
