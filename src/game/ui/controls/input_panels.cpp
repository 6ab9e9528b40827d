#include "game/ui/controls/input_panels.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/my_game_entry.h"
#include "game/ui/base/framix_form.h"

namespace qv {

float InputPanelScale(float size) {
  return Lerp(MyGameEntry::MyGameData->MinPlayerInputSize, MyGameEntry::MyGameData->MaxPlayerInputSize, size);
}

std::vector<Rect> HudButtonAreas() {
  std::vector<Rect> areas;
  const FramixForm* hud = UIExtension::GetUIForm(UIFormId::HeroStatusMainUIForm);
  if (!hud) return areas;
  for (const Button* button : hud->Object().FindAllInChildren<Button>()) {
    if (!button->Object().IsActiveInHierarchy()) continue;
    if (const RectTransform* frame = button->Object().Find<RectTransform>()) areas.push_back(frame->WorldBounds());
  }
  return areas;
}

void KeepOnScreen(SceneObject& panel, std::span<const Rect> taken) {
  const RectTransform* frame = panel.Find<RectTransform>();
  if (!frame) return;
  const Rect screen = Screen::Get().SafeArea();
  const auto inside = [&screen](Rect area) {
    const Vec2 low = Vec2(std::max(screen.Min.x - area.Min.x, 0.f), std::max(screen.Min.y - area.Min.y, 0.f));
    const Vec2 high = Vec2(std::min(screen.Max.x - area.Max.x, 0.f), std::min(screen.Max.y - area.Max.y, 0.f));
    return low + high;
  };
  Rect area = frame->WorldBounds();
  Vec2 shift = inside(area);
  // Below each button that it would cover: they all stand along the top. One pass a button is as many as it takes.
  for (size_t pass = 0; pass <= taken.size(); ++pass) {
    const Rect moved{area.Min + shift, area.Max + shift};
    // Edges that only touch do not cover.
    const auto covered = std::ranges::find_if(taken, [&](const Rect& button) {
      return button.Min.x < moved.Max.x && moved.Min.x < button.Max.x && button.Min.y < moved.Max.y &&
             moved.Min.y < button.Max.y;
    });
    if (covered == taken.end()) break;
    shift.y += covered->Min.y - moved.Max.y;
  }
  shift += inside({area.Min + shift, area.Max + shift});
  if (shift != Vec2(0)) panel.SetPosition(panel.Position() + shift);
}

}  // namespace qv
