/*
 * Shows the map component's three textures and turns presses, drags and wheel turns into events
 * that ask the map camera to move or change size. Opening enables the camera, centres it on the
 * hero and resets its size; closing asks for it to be disabled. The drag handlers share
 * CachedDragEventSet: beginning adds a finger, dragging updates it and ending removes it, and the
 * number of entries decides between panning and pinching.
 */
#include "game/ui/menus/map_ui_form.h"

#include "game/events/camera_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/map/map_component.h"

namespace qv {
namespace {

// A notch of the wheel zooms as a quarter of a press does.
constexpr float kWheelShareOfStep = 0.25f;

// A positive offset makes the camera's size larger, which zooms out, so zooming in passes a
// negative one.
void OffsetZoom(float sizeOffset, const Tracked* sender) {
  Fire(RequestSetMapCameraSizeOffsetEventArgs{.SizeOffset = sizeOffset}, sender);
}

}  // namespace

void MapUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("ScaleSizeStepValue", m_scaleSizeStepValue);
  fields("ScaleSizeRatio", m_scaleSizeRatio);
  fields("MoveRatio", m_moveRatio);
}

void MapUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
  m_btnPlus.OnClick([this] { OffsetZoom(-m_scaleSizeStepValue, this); });
  m_btnMinus.OnClick([this] { OffsetZoom(m_scaleSizeStepValue, this); });
  m_btnReset.OnClick(&MapUIForm::OnReset);
  m_uel->DOnBeginDrag = {this, &MapUIForm::OnBeginDrag};
  m_uel->DOnDrag = {this, &MapUIForm::OnDrag};
  m_uel->DOnEndDrag = {this, &MapUIForm::OnEndDrag};
  m_uel->DOnWheel = {this, &MapUIForm::OnWheel};
  m_rawImgMap->Texture = MyGameEntry::MyMap->RTMap;
  m_rawImgMapObject->Texture = MyGameEntry::MyMap->RTMapObject;
  m_rawImgMapMask->Texture = MyGameEntry::MyMap->RTMapMask;
}

void MapUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Fire(RequestEnableMapCameraEventArgs{}, this);
  CentreOnHero();
  const DRScene* scene = MyGameEntry::MyDataTable->GetCurrentScene();
  m_txtMapName->Value = scene ? Localize(scene->LanguageKey) : "";
  // A finger left over from an earlier showing would make a single finger count as a pinch.
  CachedDragEventSet.clear();
  BlurPlay();
  Fire(RequestResetMapCameraSizeEventArgs{}, this);
  CoverPlay();
  Fire(RequestUpdateMiniObjectSizeByMapCameraEventArgs{}, this);
}

void MapUIForm::OnClose(bool isShutdown, const UserData& userData) {
  // Events are sent only in an ordinary close, not at shutdown; the fingers are forgotten either
  // way.
  if (!isShutdown) Fire(RequestDisableMapCameraEventArgs{}, this);
  FramixForm::OnClose(isShutdown, userData);
  CachedDragEventSet.clear();
  if (!isShutdown) Fire(RequestResetMiniObjectSizeEventArgs{}, this);
}

void MapUIForm::CentreOnHero() const {
  const ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get();
  // Without a hero the camera stays where it is.
  if (!hero) return;
  MyGameEntry::MyMap->SetMapCameraX(hero->Position().x);
  MyGameEntry::MyMap->SetMapCameraY(hero->Position().y);
}

void MapUIForm::OnReset() {
  CentreOnHero();
  Fire(RequestResetMapCameraSizeEventArgs{}, this);
  Fire(RequestUpdateMiniObjectSizeByMapCameraEventArgs{}, this);
}

void MapUIForm::OnBeginDrag(UIEventListener&, const PointerEvent& pointer) {
  CachedDragEventSet.try_emplace(pointer.Id, pointer.Position);
}

// One finger pans with the picture under it; of two or more, the first pair whose distance changed zooms: spreading
// them zooms in.
void MapUIForm::OnDrag(UIEventListener&, const PointerEvent& pointer) {
  const auto self = CachedDragEventSet.find(pointer.Id);
  if (CachedDragEventSet.size() < 2) {
    // The camera goes against the finger, so the picture goes with it: 10 pixels to the right move
    // the camera by -2 at the default ratio.
    Fire(RequestMoveMapCameraEventArgs{.MoveOffset = -pointer.Delta * m_moveRatio}, this);
  } else if (self != CachedDragEventSet.end()) {
    for (const auto& [other, otherPosition] : CachedDragEventSet) {
      if (other == pointer.Id) continue;
      // Compares the new and the former distance to the other finger. Going from 100 to 130 pixels
      // apart gives 30, and so an offset of -30 * 0.2 = -6, which zooms in.
      m_scaleValue = Distance(pointer.Position, otherPosition) - Distance(self->second, otherPosition);
      if (m_scaleValue == 0) continue;
      OffsetZoom(-m_scaleValue * m_scaleSizeRatio, this);
      break;
    }
  }
  // Must come after the pinch is measured, which needs the former position. Only the finger that
  // moved is updated; the others are updated by their own drags.
  if (self != CachedDragEventSet.end()) self->second = pointer.Position;
}

void MapUIForm::OnWheel(UIEventListener&, const PointerEvent& pointer) {
  // A wheel value of 1 gives -1 * 20 * 0.25 = -5 with the default step.
  OffsetZoom(-pointer.Wheel * m_scaleSizeStepValue * kWheelShareOfStep, this);
}

}  // namespace qv
