/*
 * Carries a lever pull or a door switch from the hero's touch to the room in two steps.
 * EnableInterActive only fires a request that names the switch as its sender; the consent comes
 * back as an event, and the switch it names calls OnAllowed, which hands the work to the room in
 * m_mapItem. The entrance area has no such exchange and acts as soon as the hero's collider
 * enters.
 */
#include "game/world/magic_square/magic_square_switches.h"

#include "game/events/hero_events.h"
#include "game/services/sound_cue.h"
#include "game/world/interaction/inter_active_tip.h"
#include "game/world/magic_square/magic_square_map_item.h"

namespace qv {
namespace {

constexpr SoundCue kDoorSwitch{.Path = "Sounds/Environment/MagicSquareDoorSwitch.mp3"};

}  // namespace

template <class Request, class Consent>
void MagicSquareSwitch<Request, Consent>::Describe(Fields& fields) {
  fields("MapItem", m_mapItem);
  fields("DisableLook", m_goDisable);
  fields("TipTrigger", InterActiveTip);
}

template <class Request, class Consent>
void MagicSquareSwitch<Request, Consent>::SetIsEnabled(bool value) {
  IsUsable = value;
  if (m_goDisable) m_goDisable->SetActive(!value);
  if (!value && InterActiveTip) InterActiveTip->Hide();
}

template <class Request, class Consent>
void MagicSquareSwitch<Request, Consent>::EnableInterActive(ObjectBaseEntity& user) {
  if (IsUsable) Fire(Request{}, this);
}

template <class Request, class Consent>
void MagicSquareSwitch<Request, Consent>::OnEnabled() {
  m_subscriptions.Add<Consent>(this, [this](const Consent& consent) {
    // Switches of one kind listen to the same event, so without this check one consent would work
    // them all.
    if (consent.Sender.Get() != this) return;
    if (InterActiveTip) InterActiveTip->Hide();
    OnAllowed();
  });
}

// The template's bodies live in this file, so each pair of events needs its instantiation here, or
// other files that use it would not link.
template class MagicSquareSwitch<RequestEnableMagicSquareInRotateEventArgs, AllowEnableMagicSquareInRotateEventArgs>;
template class MagicSquareSwitch<RequestEnableMagicSquareOutRotateEventArgs, AllowEnableMagicSquareOutRotateEventArgs>;
template class MagicSquareSwitch<ReuqestSwitchMagicSquareDoorEventArgs, AllowSwitchMagicSquareDoorEventArgs>;

void MagicSquareInRotateItem::Describe(Fields& fields) {
  MagicSquareSwitch::Describe(fields);
  fields("Index", Index);
}

void MagicSquareInRotateItem::OnAllowed() { m_mapItem->RotateIn(Index); }

void MagicSquareOutRotateItem::Describe(Fields& fields) {
  MagicSquareSwitch::Describe(fields);
  fields("Index", Index);
}

void MagicSquareOutRotateItem::OnAllowed() { m_mapItem->RotateOut(Index); }

void MagicSquareMapDoorItem::Describe(Fields& fields) {
  MagicSquareSwitch::Describe(fields);
  fields("OnLook", m_goOn);
  fields("OffLook", m_goOff);
  fields("Effect", m_goEffect);
}

void MagicSquareMapDoorItem::SetStatus(bool value) {
  // Compared before the looks change below, since m_goOn's active flag is the only record of the
  // state; setting the same state again stays silent.
  if (m_goOn->IsActiveSelf() != value) {
    if (m_goEffect) {
      // Off and then on, so that an effect still active from the last change starts over.
      m_goEffect->SetActive(false);
      m_goEffect->SetActive(true);
    }
    kDoorSwitch.Play(Position());
  }
  m_goOn->SetActive(value);
  m_goOff->SetActive(!value);
}

bool MagicSquareMapDoorItem::Status() const { return m_goOn->IsActiveSelf(); }

void MagicSquareMapDoorItem::OnAllowed() { m_mapItem->SetDoorStatus(!Status(), /*excuteDoorAnimation=*/true); }

void TriggerPlayerSetGravity::Describe(Fields& fields) {
  fields("MapItem", m_mapItem);
  fields("GravityDirection", GravityDirection);
}

void TriggerPlayerSetGravity::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag != "Player" || other.Layer() != "Player") return;
  if (m_mapItem) m_mapItem->ExcuteEnterMapCloseDoor();
  // Switched off so that a hero who steps back in triggers nothing.
  Object().SetActive(false);
  Fire(SetWorldGravityDirectionEventArgs{.Direction = GravityDirection}, this);
}

}  // namespace qv
