/*
 * Hero follows two events: a set request stores its sender and then fires the success event, so
 * listeners read the new value, and a successful hiding clears it.
 */
#include "game/hero/hero_component.h"

#include "game/events/hero_events.h"
#include "game/hero/entity/ardun_entity.h"

namespace qv {

void HeroComponent::OnStarted() {
  Subscribe(this, &HeroComponent::OnRequestSetHeroInstanceEvent);
  Subscribe<HideHeroSuccessEventArgs>(this, [this] { Hero = nullptr; });
}

void HeroComponent::OnRequestSetHeroInstanceEvent(const RequestSetHeroInstanceEventArgs& request) {
  Hero = request.Sender.As<ArdunEntity>();
  Fire(GetHeroInstanceSuccessEventArgs{}, this);
}

}  // namespace qv
