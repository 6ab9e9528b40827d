/*
 * Runs a door that opens, closes, shakes and breaks. A use or a blow reaches DoorController, which
 * picks a direction and hands it to DoorAnimation. There each movement is a routine in its own
 * slot, and starting one, except the delayed close, first stops the others. The listener's trigger
 * tells when the player comes and goes, which switches the tip and starts the delayed close.
 * IsOpened and IsBad are the state the components share, and DoorInterActive reads them on each
 * update to decide whether the door can be used.
 */
#include "game/world/mechanisms/breakable_door.h"

#include "game/characters/base/object_base_entity.h"
#include "game/services/sound_cue.h"
#include "game/services/world_gravity.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/scenery/decorations.h"

namespace qv {
namespace {

constexpr SoundCue kShatter{.Path = "Sounds/Attacks/Function/ShatterBoard.mp3", .StartTime = 0.1f, .SpatialBlend = 1};
constexpr float kCloseDelay = 1;

bool IsPlayerBody(const Collider& collider) {
  return collider.Object().Tag == "Player" && collider.Layer() == "Player";
}

// A movement from `start` to `end` whose timing base is for a full swing.
template <class Apply>
Routine Swing(float start, float end, float fullSwingTime, Apply apply) {
  const float distance = std::abs(end - start);
  // A swing of no distance never ends, as a door that is already there stays where it is.
  const float duration = distance > 0 ? fullSwingTime / distance : std::numeric_limits<float>::infinity();
  // The time is kept as a double and only the difference is cast to float, so small steps stay
  // precise late in a long run.
  const double began = Clock::PreciseTime();
  for (float done = 0; done < 1;) {
    done = Progress(static_cast<float>(Clock::PreciseTime() - began), duration);
    apply(Lerp(start, end, done));
    co_await NextFrame();
  }
}

}  // namespace

void DoorAnimation::Describe(Fields& fields) {
  fields("Curve", m_ac);
  fields("DoorFace", m_tfDoorFace);
  fields("DoorFaceRightPoint", m_tfDoorFaceRightPoint);
  fields("DoorFaceLeftPoint", m_tfDoorFaceLeftPoint);
  fields("DoorFlankLeft", m_tfDoorFlankLeft);
  fields("DoorFlankRight", m_tfDoorFlankRight);
  fields("Point", m_tfPoint);
  fields("DoorBad", m_tfDoorBad);
  fields("ColliderListener", m_colliderListener);
  fields("BoxCollider", m_boxCollider);
  fields("Shadow", m_shadow);
  fields("BoxColliderController", m_boxColliderController);
  fields("FragmentDoor", m_fragmentDoor);
  fields("TipTrigger", m_tipTrigger);
  fields("OpenTime", m_openTime);
  fields("CloseTime", m_closeTime);
  fields("ShakeTime", m_shakeTime);
  fields("BadDoorTime", m_badDoorTime);
}

void DoorAnimation::OnStarted() {
  m_colliderListener->DOnTriggerEnter2D = {this, &DoorAnimation::OnPlayerEnter};
  m_colliderListener->DOnTriggerExit2D = {this, &DoorAnimation::OnPlayerExit};
}

// The sign picks the side and the magnitude the width. At 0.25 the face stands at the right point
// with a quarter of its width, the right flank shrinks to 0.75 and the left one stays whole; at
// -0.25 the sides swap. Progress reads this scale back, so a swing that replaces another starts
// where the face stands.
void DoorAnimation::SetProgress(float value) {
  value = std::clamp(value, -1.f, 1.f);
  m_tfDoorFace->SetLocalScale({value, 1});
  const bool right = value >= 0;
  m_tfDoorFace->SetPosition((right ? m_tfDoorFaceRightPoint : m_tfDoorFaceLeftPoint)->Position());
  SceneObject& still = right ? *m_tfDoorFlankLeft : *m_tfDoorFlankRight;
  SceneObject& shrinking = right ? *m_tfDoorFlankRight : *m_tfDoorFlankLeft;
  still.SetLocalPosition({});
  still.SetLocalScale({1, 1});
  shrinking.SetPosition(m_tfPoint->Position());
  shrinking.SetLocalScale({1 - std::abs(value), 1});
}

void DoorAnimation::SetBadProgress(float value) {
  value = std::clamp(value, -1.f, 1.f);
  m_tfDoorBad->SetLocalScale({value, 1});
  m_tfDoorBad->SetPosition((value >= 0 ? m_tfDoorFaceRightPoint : m_tfDoorFaceLeftPoint)->Position());
}

void DoorAnimation::SetEnableDoorCollider(bool value) {
  m_boxCollider->SetEnabled(value);
  if (m_shadow) m_shadow->SetEnabled(value);
}

// A door that is shut, closing or shaking has both bodies, an opening one keeps only the door's
// own, and an open or broken one has neither.
void DoorAnimation::SetBodies(bool door, bool controller) {
  SetEnableDoorCollider(door);
  m_boxColliderController->SetEnabled(controller);
}

float DoorAnimation::GetDirection(Vec2 vector) const { return Dot(vector, Object().Right()) > 0 ? 1 : -1; }

void DoorAnimation::StopSwings() {
  m_corOpen.Stop();
  m_corClose.Stop();
  m_corShake.Stop();
  m_corBad.Stop();
  m_corDelayClose.Stop();
}

void DoorAnimation::ExcuteOpen(bool value, float direction) {
  if (!value) return m_corOpen.Stop();
  StopSwings();
  m_corOpen.Start(*this, Open(std::clamp(direction, -1.f, 1.f)));
}

void DoorAnimation::ExcuteClose(bool value) {
  if (!value) return m_corClose.Stop();
  StopSwings();
  m_corClose.Start(*this, Close());
}

void DoorAnimation::ExcuteShake(bool value, float direction) {
  if (!value) return m_corShake.Stop();
  StopSwings();
  m_corShake.Start(*this, Shake(direction));
}

// A running swing goes on meanwhile.
void DoorAnimation::ExcuteDelayCloseDoor(bool value) { m_corDelayClose.StartOrStop(*this, value, DelayClose()); }

void DoorAnimation::ExcuteBadDoor(bool value, float direction) {
  if (!value) return m_corBad.Stop();
  StopSwings();
  m_corBad.Start(*this, Bad(direction));
}

Routine DoorAnimation::Open(float direction) {
  SetBodies(true, false);
  co_await Swing(Progress(), direction, m_openTime, [this](float value) { SetProgress(value); });
  SetBodies(false, false);
  IsOpened = true;
}

Routine DoorAnimation::Close() {
  SetBodies(true, true);
  // Cleared before the swing, so the door can be used again while it is still closing; Open then
  // starts from the width reached.
  IsOpened = false;
  co_await Swing(Progress(), 0, m_closeTime, [this](float value) { SetProgress(value); });
}

Routine DoorAnimation::Shake(float direction) {
  SetBodies(true, true);
  const double began = Clock::PreciseTime();
  for (float done = 0; done < 1;) {
    // The qualifier is needed because the member Progress hides the function of that name. The
    // curve's value times the direction becomes the face's width: a quarter of the way in, 0.15
    // with direction -1 gives -0.15. The curve ends at 0, which leaves the door shut.
    done = qv::Progress(static_cast<float>(Clock::PreciseTime() - began), m_shakeTime);
    SetProgress(m_ac.Evaluate(done) * direction);
    co_await NextFrame();
  }
}

Routine DoorAnimation::DelayClose() {
  co_await Seconds(kCloseDelay);
  // The check comes after the wait, so a player who has returned in the meantime keeps the door
  // from closing. ExcuteClose stops this routine too, through StopSwings, so no step should be
  // added after it.
  if (!IsTriggerPlayer) ExcuteClose(true);
}

Routine DoorAnimation::Bad(float direction) {
  SetBodies(false, false);
  IsOpened = true;
  co_await Swing(BadProgress(), direction, m_badDoorTime, [this](float value) { SetBadProgress(value); });
  IsBad = true;
}

void DoorAnimation::HideTip() {
  if (!m_tipTrigger) return;
  m_tipTrigger->Hide();
  m_tipTrigger->Enabled = false;
}

void DoorAnimation::ExcuteShowBadDoor(float direction) {
  StopSwings();
  m_tfDoorFace->SetActive(false);
  m_tfDoorFlankLeft->SetActive(false);
  m_tfDoorBad->SetActive(true);
  ExcuteBadDoor(true, direction);
  SetBodies(false, false);
  HideTip();
  // Set here and not left to the end of Bad, so that a second blow is refused while the broken
  // door still swings.
  IsBad = true;
  if (m_fragmentDoor) m_fragmentDoor->ExcuteSplash(direction);
  kShatter.Play(Position());
}

void DoorAnimation::ResetData() {
  // The swings go first, since a routine left running could set IsBad or IsOpened again after the
  // reset.
  StopSwings();
  if (m_tipTrigger) m_tipTrigger->Enabled = true;
  IsBad = false;
  IsOpened = false;
  SetBodies(true, true);
  m_tfDoorFace->SetActive(true);
  m_tfDoorFlankLeft->SetActive(true);
  m_tfDoorBad->SetActive(false);
  if (m_fragmentDoor) m_fragmentDoor->Hide();
  SetBadProgress(0);
  SetProgress(0);
}

void DoorAnimation::OnPlayerEnter(Collider& other) {
  if (!IsPlayerBody(other)) return;
  if (IsBad) return HideTip();
  auto* player = other.Object().FindInParents<ObjectBaseEntity>();
  if (!player) return;
  // The player is remembered even at an open door, because OnPlayerExit starts the delayed close
  // only for the entity stored here.
  m_player = player;
  IsTriggerPlayer = true;
  if (IsOpened) return HideTip();
  if (m_tipTrigger) m_tipTrigger->Enabled = true;
}

void DoorAnimation::OnPlayerExit(Collider& other) {
  if (IsBad || !IsPlayerBody(other) || !m_player ||
      other.Object().FindInParents<ObjectBaseEntity>() != m_player.Get()) {
    return;
  }
  IsTriggerPlayer = false;
  ExcuteDelayCloseDoor(true);
  m_player = nullptr;
}

void DoorController::Describe(Fields& fields) {
  fields("DoorAnimation", m_doorAnimation);
  fields("FreeEnabled", m_freeEnabled);
  fields("ResetData", m_resetData);
  fields("TipTrigger", m_tipTrigger);
  fields("Camp", m_camp);
}

void DoorController::Attack(const OnHitData& hit) {
  if (m_doorAnimation->IsBad || !hit.Attacker) return;
  // The horizontal part of the attacker's facing decides the side the door breaks toward;
  // GetDirection returns -1 also when that part is zero.
  const Vec2 across = WorldGravity::HorizontalPart(hit.Attacker->Forward());
  m_doorAnimation->ExcuteShowBadDoor(m_doorAnimation->GetDirection(across));
}

// An open door stays open: the hero only ever swings it away from himself.
void DoorController::EnableInterActive(ObjectBaseEntity& user) {
  DoorAnimation& door = *m_doorAnimation;
  if (door.IsBad || !m_freeEnabled || user.IsDeath() || !user.Object().IsActiveInHierarchy()) return;
  if (!door.IsOpened && m_tipTrigger) m_tipTrigger->Hide();
  door.ExcuteOpen(!door.IsOpened, user.GetTargetHorizontalDirection(Position()));
}

void DoorController::OnUpdate() {
  // The exchange clears the flag as it is read, so setting it once resets the door once.
  if (std::exchange(m_resetData, false)) m_doorAnimation->ResetData();
}

void DoorInterActive::Describe(Fields& fields) {
  fields("DoorController", m_dc);
  fields("TipTrigger", InterActiveTip);
  fields("Enabled", m_enabled);
}

void DoorInterActive::OnUpdate() {
  const DoorAnimation& door = m_dc->Animation();
  // IsOpened stays false until the opening swing has ended, so IsOpening is needed to rule out a
  // second use in mid-swing.
  IsUsable = !door.IsBad && !door.IsOpened && !door.IsOpening() && m_enabled;
}

}  // namespace qv
