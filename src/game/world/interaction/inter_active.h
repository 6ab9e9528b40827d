// Something that the hero can use. It sits on the object of a collider that the hero's body can touch.
#pragma once

#include "engine/core/ref.h"

namespace qv {

class InterActiveTipTrigger;
class ObjectBaseEntity;

class IInterActive {
 public:
  // The hero offers only what is usable, but may still call EnableInterActive on what is not.
  bool IsUsable = true;
  Ref<InterActiveTipTrigger> InterActiveTip;

  virtual void ShowOrHideInterActiveTip(bool show);
  // The interaction itself.
  virtual void EnableInterActive(ObjectBaseEntity& user) = 0;

 protected:
  virtual ~IInterActive() = default;
};

}  // namespace qv
