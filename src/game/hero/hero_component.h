// Where the rest of the game finds the hero: MyGameEntry::MyHero->Hero.
#pragma once

#include "framework/base/framework_component.h"
#include "framework/event/event.h"

namespace qv {

class ArdunEntity;
class ObjectBaseEntity;

// The hero is the sender.
struct RequestSetHeroInstanceEventArgs : Event<RequestSetHeroInstanceEventArgs> {};
struct HideHeroSuccessEventArgs : Event<HideHeroSuccessEventArgs> {
  ObjectBaseEntity* Hero = nullptr;
};

class HeroComponent : public FrameworkComponent {
 public:
  // Null between a hiding and the next showing.
  Ref<ArdunEntity> Hero;

 private:
  void OnStarted() override;
  void OnRequestSetHeroInstanceEvent(const RequestSetHeroInstanceEventArgs& request);
};

}  // namespace qv
