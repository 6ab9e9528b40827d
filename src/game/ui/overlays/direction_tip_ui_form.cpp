/*
 * Runs one routine that measures the way from the camera to the target each frame and puts the
 * arrow where that way crosses the frame. PointAlong then turns the arrow, writes the distance and
 * has KeepOffControls shift both away from the controls. The form closes itself when the time is
 * up or the target is gone. OnOpen has to store the data before OnResume starts the routine.
 */
#include "game/ui/overlays/direction_tip_ui_form.h"

#include "engine/render/screen.h"
#include "game/services/camera/camera_component.h"
#include "game/services/utilities/extend_tool.h"
#include "game/services/utilities/figures.h"
#include "game/shell/game_manager_component.h"
#include "game/ui/controls/input_panels.h"
#include "game/ui/controls/player_input_main_ui_form.h"
#include "game/ui/status/hero_status_main_ui_form.h"

namespace qv {
namespace {

// Must reach past the frame from its middle in every direction, or FindEdgePoint would find no
// crossing and the arrow would stay hidden.
constexpr float kRayLength = 10000;

}  // namespace

void DirectionTipUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  m_data = userData.ValueOr<DirectionTipUIFormData>();
}

void DirectionTipUIForm::OnResume() {
  FramixForm::OnResume();
  HideArrow();
  StartRoutine(ExcuteShowArrow());
  if (!m_data.TipContent.empty()) ShowTip(m_data.TipContent);
}

Routine DirectionTipUIForm::ExcuteShowArrow() {
  // The target is tested again each frame, since it may vanish from the level while the arrow is
  // showing.
  for (float timeLeft = m_data.TipTime; m_data.TipTarget && timeLeft > 0; timeLeft -= Clock::Delta()) {
    PointAlong(m_data.TipTarget->Position() - MyGameEntry::MyCamera->MainCamera().Object().Position());
    co_await NextFrame();
  }
  HideArrow();
  Close();
}

void DirectionTipUIForm::PointAlong(Vec2 way) {
  m_txtTipDistance->Value = PlainNumber(ExtendTool::GetKeepFloat(Length(way), 1)) + "m";
  const std::optional<Vec2> point = FindEdgePoint(Normalized(way));
  m_tfTipArrow.Show(point.has_value());
  if (!point) return;
  m_tfTipArrow->SetLocalPosition(*point);
  // The point is measured from the middle of the frame, so its own angle is the direction to the
  // target.
  m_tfTipArrow->SetLocalRotation(AngleOf(*point));
  // Follows the arrow's turn, so that the distance stays level whichever way the arrow points.
  m_txtTipDistance.Object().SetRotation(0);
  KeepOffControls();
}

// The frame keeps the arrow clear of the status display; the controls lie wherever the player laid them, so the arrow
// and its distance move off them by as little as it takes.
void DirectionTipUIForm::KeepOffControls() {
  std::vector<Rect> taken;
  if (const auto* controls =
          dynamic_cast<const PlayerInputMainUIForm*>(UIExtension::GetUIForm(UIFormId::PlayerInputMainUIForm))) {
    taken = controls->PanelAreasInView();
  }
  if (taken.empty()) return;
  if (const auto* hud =
          dynamic_cast<const HeroStatusMainUIForm*>(UIExtension::GetUIForm(UIFormId::HeroStatusMainUIForm))) {
    std::ranges::copy(hud->PartAreasInView(), std::back_inserter(taken));
  }
  // The arrow and its text are treated as one rectangle, so that neither is left lying on a
  // control.
  const Rect mark = m_tfTipArrow->Get<RectTransform>().WorldBounds().Including(
      m_txtTipDistance.Object().Get<RectTransform>().WorldBounds());
  const Rect clear = NearestClear(mark, Screen::Get().SafeArea(), taken);
  // Only the difference is applied: if the mark's low corner is at (100, 40) and the clear place's
  // at (100, 70), the arrow moves up by 30.
  m_tfTipArrow->SetPosition(m_tfTipArrow->Position() + clear.Min - mark.Min);
}

void DirectionTipUIForm::HideArrow() {
  m_tfTipArrow.Hide();
  m_txtTipDistance->Value.clear();
}

std::optional<Vec2> DirectionTipUIForm::FindEdgePoint(Vec2 direction) const {
  // Listed in order around the frame, so that neighbours form its sides. The remainder closes the
  // loop: after index 3, right up, comes index 0, right down.
  const Vec2 corners[] = {m_tfRightDown->LocalPosition(), m_tfLeftDown->LocalPosition(), m_tfLeftUp->LocalPosition(),
                          m_tfRightUp->LocalPosition()};
  for (std::size_t i = 0; i < std::size(corners); ++i) {
    const Vec2 next = corners[(i + 1) % std::size(corners)];
    const auto point = GameManagerComponent::SegmentsInterPoint({0, 0}, direction * kRayLength, corners[i], next);
    if (point) return point;
  }
  return std::nullopt;
}

}  // namespace qv
