/*
 * Runs one room of the magic square, whose outer part carries the exit and turns, like the inner
 * part, a quarter at a time. Entering the room, or turning the exit to a direction not yet
 * visited, starts that direction's enemies and traps; when the wave is over, the levers work again
 * and the door switch does if the exit meets another room. m_outIndex is the exit's present
 * direction and m_cachedIndex the directions already visited. Turns and door shows are routines
 * that hold the player's input, pull the camera back and return both at the end.
 */
#include "game/world/magic_square/magic_square_map_item.h"

#include <algorithm>

#include "framework/sound/sound_component.h"
#include "framework/ui/ui_component.h"
#include "game/events/camera_events.h"
#include "game/events/level_events.h"
#include "game/events/talk_events.h"
#include "game/events/ui_events.h"
#include "game/services/camera/camera_component.h"
#include "game/services/sound_cue.h"
#include "game/ui/base/form_text.h"
#include "game/ui/base/menu_overlay.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/overlays/direction_tip_ui_form.h"
#include "game/world/magic_square/magic_square_controller.h"
#include "game/world/magic_square/magic_square_switches.h"
#include "game/world/mechanisms/metal_door_item.h"
#include "game/world/mechanisms/saws.h"
#include "game/world/spawning/random_map_object_entity_spawner.h"
#include "game/world/village/gear_item.h"

namespace qv {
namespace {

constexpr SoundCue kRotateGear{.Path = "Sounds/Environment/RotateGear.mp3"};
constexpr float kCameraSeconds = 0.6f;
constexpr float kPullBackZoom = 3;
constexpr float kBeforeTurn = 1;
constexpr float kAfterTurn = 0.4f;
constexpr float kAfterReturn = 0.6f;
constexpr float kTurnSeconds = 1;
constexpr float kGearFadeSeconds = 0.2f;
constexpr float kTipSeconds = 4;
constexpr float kAxisTolerance = 0.1f;  // degrees
// Clockwise from up. The same index picks the enemies, the traps and the inward lever of a
// direction.
constexpr std::array<Vec2, MagicSquareMapItem::kDirections> kAxes{Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}};

int NextDirection(int index) { return index + 1 >= MagicSquareMapItem::kDirections ? 0 : index + 1; }

}  // namespace

void MagicSquareMapItem::Describe(Fields& fields) {
  fields("MapPiece", MapPiece);
  fields("Controller", m_magicSquareController);
  fields("OutParent", m_tfOutParent);
  fields("InParent", m_tfInParent);
  fields("OriginGear", m_originGearItem);
  fields("NextGear", m_nextGearItem);
  fields("DoorSwitch", m_doorSwitch);
  fields("OutItem", m_outItem);
  fields("InItems", m_inItems);
  fields("CheckPoint", m_boxCheckPoint);
  fields("CheckFilter", m_cf2d);
  fields("Door", m_door);
  fields("DirectionEnemySet", m_directionEnemySet);
  fields("PitfallParent", m_pitfallParent);
}

void MagicSquareMapItem::OnRequestStartSceneObjectBehaviourEvent() {
  // The door starts open; ExcuteEnterMapCloseDoor shuts it.
  if (m_door) m_door->StartOrStopDoorAnimation(true, true);
  const Vec2 up = m_tfOutParent->Up();
  for (int index = 0; index < kDirections; ++index) {
    // The starting direction is read from how the part stands in the scene. If it lies along none
    // of the axes, m_outIndex keeps the value it had.
    if (AngleBetween(up, kAxes[index]) <= kAxisTolerance) m_outIndex = index;
  }
  if (!m_inItems.empty()) {
    SetAllInRotateItemEnable(false);
    SetInRotateItemEnable(m_outIndex);
  }
  m_outItem->SetIsEnabled(false);
  m_doorSwitch->SetIsEnabled(false);

  m_directionPitfallSet.clear();
  if (m_pitfallParent) {
    for (const auto& group : m_pitfallParent->Children()) {
      // The order of the children matters: the first group belongs to direction 0, the second to
      // direction 1, and so on. A group without traps still gets an entry, which keeps the later
      // ones in step.
      auto& traps = m_directionPitfallSet.emplace_back();
      for (IPitfallController* trap : group->FindAllInChildren<IPitfallController>()) traps.push_back(trap);
    }
  }
  HideAllDirectionPitfall();

  m_enemySet.OnMemberGone = {this, &MagicSquareMapItem::OnMemberGone};
  m_enemySet.Listen();
  // These two requests concern the end room alone, and enabling brings back just the traps of the
  // present exit. The finished map below puts the traps away in every kind of room.
  m_subscriptions.Add<RequestDisableMapDebuffObjectEventArgs>(this, [this] {
    if (MapPiece == RandomMapPieceType::End) HideAllDirectionPitfall();
  });
  m_subscriptions.Add<RequestEnableMapDebuffObjectEventArgs>(this, [this] {
    if (MapPiece == RandomMapPieceType::End) EnableDirectionPitfallStatus(m_outIndex);
  });
  m_subscriptions.Add<CurrentMapFinishedEventArgs>(this, &MagicSquareMapItem::HideAllDirectionPitfall);
}

bool MagicSquareMapItem::IsVisited(int index) const { return std::ranges::count(m_cachedIndex, index) > 0; }

void MagicSquareMapItem::ExcuteEnterMapCloseDoor() {
  // A direction is noted before its wave starts, so coming in again merely shuts the door. The end
  // room announces the boss in place of a wave.
  if (!IsVisited(m_outIndex)) {
    SetAllInRotateItemEnable(false);
    m_cachedIndex.push_back(m_outIndex);
    if (MapPiece == RandomMapPieceType::End) {
      Fire(EnterBossMapEventArgs{}, this);
    } else {
      ExcuteSpawnerEnemy(m_outIndex);
    }
  }
  m_magicSquareController->SetPitfallChannel(*this, false);
  SetDoorStatus(false, false);
}

// A direction that draws nobody is cleared at once, or the hero would be shut in.
void MagicSquareMapItem::ExcuteSpawnerEnemy(int index) {
  m_outItem->SetIsEnabled(false);
  m_enemySet.Clear();
  // A direction past the end of the list has no spawner, the same as an empty entry.
  RandomMapObjectEntitySpawner* spawner =
      index < static_cast<int>(m_directionEnemySet.size()) ? m_directionEnemySet[index].Get() : nullptr;
  if (spawner) {
    m_enemySet.Reserve(*spawner);
    spawner->Object().SetActive(true);
    spawner->Spawn();
    spawner->Object().SetActive(false);
  }
  // The traps must go on before the check for an empty wave, because OnWaveCleared puts them away.
  // The other way round, a direction without enemies would keep its traps running.
  EnableDirectionPitfallStatus(index);
  if (m_enemySet.IsEmpty()) OnWaveCleared();
}

void MagicSquareMapItem::OnMemberGone(int serialId) {
  // While others of the wave remain, the door switch is held off.
  if (m_enemySet.IsOver()) return OnWaveCleared();
  m_doorSwitch->SetIsEnabled(false);
}

// Also called for a direction visited before, so it must not rely on a wave having run. It reads
// m_outIndex and the exit's place, which have to be up to date by then.
void MagicSquareMapItem::OnWaveCleared() {
  m_outItem->SetIsEnabled(true);
  SetInRotateItemEnable(m_outIndex);
  CheckOutPoint();
  HideAllDirectionPitfall();
}

void MagicSquareMapItem::CheckOutPoint() {
  const ColliderList found = m_boxCheckPoint->Overlapping(m_cf2d);
  // The exit is connected when its check box overlaps an object with a MagicSquareMapPoint.
  // Otherwise the door switch stays off and the outer part has to be turned further.
  const bool isConnected = std::ranges::any_of(
      found, [](const Collider* other) { return other->Object().Find<MagicSquareMapPoint>() != nullptr; });
  m_doorSwitch->SetIsEnabled(isConnected);
  // The tip is kept for rooms that have been turned, so a room connected from the start says
  // nothing.
  if (isConnected && m_rotatedOut && m_door) {
    ShowDirectionTip(m_door->Object(), kTipSeconds, Localize("The channel is connected"));
  }
}

void MagicSquareMapItem::SetInRotateItemEnable(int index) {
  // An index without a lever switches the whole row off.
  for (int i = 0; i < static_cast<int>(m_inItems.size()); ++i) m_inItems[i]->SetIsEnabled(i == index);
}

void MagicSquareMapItem::SetAllInRotateItemEnable(bool value) {
  for (const auto& lever : m_inItems) lever->SetIsEnabled(value);
}

void MagicSquareMapItem::EnableDirectionPitfallStatus(int index) {
  for (int i = 0; i < static_cast<int>(m_directionPitfallSet.size()); ++i) {
    for (const auto& trap : m_directionPitfallSet[i]) {
      if (trap) trap->SetEnable(i == index);
    }
  }
}

// No group has the index -1, so each trap is told to go off.
void MagicSquareMapItem::HideAllDirectionPitfall() { EnableDirectionPitfallStatus(-1); }

void MagicSquareMapItem::SetDoorStatus(bool value, bool excuteDoorAnimation) {
  // The switch changes at once. With the animation the door itself waits until the camera has
  // pulled back, and without it the door moves straight away.
  m_doorSwitch->SetStatus(value);
  if (excuteDoorAnimation) return StartOrStopExcuteDoorSwitchCameraAnimation(true, value);
  SetEnableDoor(value);
}

bool MagicSquareMapItem::EnableDoor() const { return m_door && m_door->Status; }

void MagicSquareMapItem::SetEnableDoor(bool open) {
  if (m_door) m_door->StartOrStopDoorAnimation(true, open);
}

void MagicSquareMapItem::ShowDirectionTip(SceneObject& target, float time, const std::string& content) {
  // A room keeps at most one tip, so the earlier one goes first.
  HideDirectionTip();
  m_cachedDirectionTipUIFormID =
      UIExtension::OpenUIForm(UIFormId::DirectionTipUIForm,
                              DirectionTipUIFormData{.TipTarget = &target, .TipTime = time, .TipContent = content});
}

void MagicSquareMapItem::HideDirectionTip() {
  // The id is forgotten before the form is closed, and the form may already have gone by itself,
  // hence the question to the UI.
  const std::optional<int> tip = std::exchange(m_cachedDirectionTipUIFormID, {});
  if (tip && MyGameEntry::UI->HasUIForm(*tip)) MyGameEntry::UI->CloseUIForm(*tip);
}

void MagicSquareMapItem::RotateIn(int index) {
  // A request that comes during a turn is dropped, not queued.
  if (!IsTurning()) StartOrStopRotateIn(true, index);
}

void MagicSquareMapItem::RotateOut(int index) {
  if (!IsTurning()) StartOrStopRotateOut(true, index);
}

void MagicSquareMapItem::StartOrStopRotateOut(bool value, int index) {
  m_corOut.StartOrStop(*this, value, ExcuteRotateOut());
}

void MagicSquareMapItem::StartOrStopRotateIn(bool value, int index) {
  m_corIn.StartOrStop(*this, value, ExcuteRotateIn());
}

void MagicSquareMapItem::StartOrStopExcuteDoorSwitchCameraAnimation(bool value, bool status) {
  m_corDoorSwitch.StartOrStop(*this, value, ExcuteSwitchDoorCamera(status));
}

// The whole room in view: the hero lets go of the controls while it moves.
void MagicSquareMapItem::PullCameraBack() {
  CameraComponent& camera = *MyGameEntry::MyCamera;
  // Noted before the camera moves, because ReturnCamera sends it back to this spot.
  m_cachedCameraPosition = camera.HolderPosition();
  camera.PauseFollow = true;
  Fire(RequestForceMoveCameraEventArgs{.Value = true, .TargetPosition = Position(), .Time = kCameraSeconds}, this);
  Fire(
      RequestForceSetCameraSizeEventArgs{
          .Value = true, .Size = kPullBackZoom * camera.CameraSize(), .Time = kCameraSeconds},
      this);
}

void MagicSquareMapItem::ReturnCamera() {
  CameraComponent& camera = *MyGameEntry::MyCamera;
  Fire(RequestForceMoveCameraEventArgs{.Value = true, .TargetPosition = m_cachedCameraPosition, .Time = kCameraSeconds},
       this);
  // PullCameraBack asked for three times CameraSize(), and this asks for CameraSize() itself: 24
  // and then 8, for example. It relies on that value not being the forced one.
  Fire(RequestForceSetCameraSizeEventArgs{.Value = true, .Size = camera.CameraSize(), .Time = kCameraSeconds}, this);
  SlideMainPanels(true, this);
}

// After a turn: the camera goes back to the hero, who takes the controls and the tip again.
Routine MagicSquareMapItem::HandBackAfterTurn() {
  co_await Seconds(kAfterTurn);

  ReturnCamera();
  // The wait is as long as the camera's move, so following resumes when the camera has arrived.
  co_await Seconds(kAfterReturn);
  MyGameEntry::MyCamera->PauseFollow = false;
  Fire(RequestShowCurrentInterActiveTipEventArgs{}, this);
  ReleasePlayerInput();
}

// The gears turn with the part: outward turns wind them back, inward ones forward.
Routine MagicSquareMapItem::QuarterTurn(SceneObject& part, float angle, float gearSign) {
  const int sound = kRotateGear.Play(Position());
  const float start = part.LocalRotation();
  const float turn = DeltaAngle(start, angle);
  const double began = Clock::PreciseTime();
  for (float done = 0; done < 1;) {
    // Progress comes from the time passed, not from a count of frames: half a second in, done is
    // 0.5. The clamp makes the last step land exactly on the full turn, however late its frame is.
    done = std::clamp(static_cast<float>(Clock::PreciseTime() - began) / kTurnSeconds, 0.f, 1.f);
    part.SetLocalRotation(start + turn * done);
    if (m_nextGearItem && m_originGearItem) {
      // m_gearPercent holds the turns already finished, and the running quarter is added to it.
      // From 0.5, an outward turn half done gives 0.5 - 0.125 = 0.375.
      m_nextGearItem->SetRotate((m_gearPercent + gearSign * 0.25f * done) * kPi * m_originGearItem->Radius);
    }
    if (done < 1) co_await NextFrame();
  }
  MyGameEntry::Sound->StopSound(sound, kGearFadeSeconds);
  // Kept for the next turn, so that the gears go on from where they stopped.
  m_gearPercent += gearSign * 0.25f;
}

Routine MagicSquareMapItem::ExcuteRotateOut() {
  HideDirectionTip();
  m_rotatedOut = true;
  // The levers, the door and its switch go off before the first wait, so that none can be used
  // while the exit is moving.
  SetAllInRotateItemEnable(false);
  SetDoorStatus(false, false);
  m_doorSwitch->SetIsEnabled(false);
  m_outItem->SetIsEnabled(false);
  HoldPlayerInput();
  PullCameraBack();
  SlideMainPanels(false, this);
  m_magicSquareController->SetPitfallChannel(*this, false);
  co_await Seconds(kBeforeTurn);

  // The angle is looked up under the old direction: entry i is where a turn away from direction i
  // ends. The index must therefore advance after the turn.
  co_await EndOf(StartRoutine(QuarterTurn(*m_tfOutParent, m_axisZAngle[m_outIndex], -1)));
  m_outIndex = NextDirection(m_outIndex);
  // A direction seen before counts as cleared at once. A new one is noted and gets its wave here,
  // while the camera is still pulled back and the player's input is held.
  if (IsVisited(m_outIndex)) {
    OnWaveCleared();
  } else {
    m_cachedIndex.push_back(m_outIndex);
    ExcuteSpawnerEnemy(m_outIndex);
  }
  co_await HandBackAfterTurn();
}

Routine MagicSquareMapItem::ExcuteRotateIn() {
  HoldPlayerInput();
  PullCameraBack();
  SlideMainPanels(false, this);
  co_await Seconds(kBeforeTurn);

  // The inner part has its own index, apart from the exit's. The exchange gives the old one for
  // the angle and stores the next: 3 is used and 0 is left. Door, enemies and traps are untouched
  // by this turn.
  const int step = std::exchange(m_inIndex, NextDirection(m_inIndex));
  co_await EndOf(StartRoutine(QuarterTurn(*m_tfInParent, m_axisZAngle[step], +1)));
  co_await HandBackAfterTurn();
}

Routine MagicSquareMapItem::ExcuteSwitchDoorCamera(bool status) {
  SlideMainPanels(false, this);
  HoldPlayerInput();
  PullCameraBack();
  co_await Seconds(kBeforeTurn);

  // By now the camera has arrived, since the wait is longer than its move, so the player sees the
  // door change.
  SetEnableDoor(status);
  m_magicSquareController->SetPitfallChannel(*this, status);
  if (m_door) {
    // Asked after the door was told to move, so the words follow the door's own Status and not the
    // request.
    const char* tip = EnableDoor() ? "Exports have been opened" : "Exports have been closed";
    ShowDirectionTip(m_door->Object(), kTipSeconds, Localize(tip));
  }
  co_await Seconds(0.2f);

  ReturnCamera();
  // Longer than the camera's way back, so it is in place before it follows the hero again.
  co_await Seconds(1);
  MyGameEntry::MyCamera->PauseFollow = false;
  ReleasePlayerInput();
}

}  // namespace qv
