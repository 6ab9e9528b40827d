// Keeps the hidden entities or the closed forms for reuse, each known by the component that drives it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/base/user_data.h"
#include "framework/event/event.h"
#include "framework/pool/object_pool.h"

namespace qv {

// The part of an entity's or a form's life that the two have in common.
class InstanceLogic : public Component {
 public:
  const std::string& AssetName() const { return m_assetName; }
  // Shown or open.
  bool Available() const { return m_available; }
  bool Visible() const { return m_available && m_visible; }
  // Does nothing while it is not available.
  void SetVisible(bool visible);

 protected:
  // Once per instance, before its first use.
  virtual void OnInit(const UserData& userData) {}
  // In the update after each use has ended.
  virtual void OnRecycle() {}
  virtual void InternalSetVisible(bool visible) { Object().SetActive(visible); }

  void MakeAvailable();
  void MakeUnavailable();

  // Cleared whenever a use ends.
  Subscriptions m_subscriptions;

 private:
  friend class InstancePool;

  std::string m_assetName;
  bool m_available = false;
  bool m_visible = false;
};

class InstancePool {
 public:
  explicit InstancePool(const std::string& name);

  // An idle instance of that kind, or null.
  InstanceLogic* Reuse(std::string_view kind);
  // Takes in a new instance, as in use, and initialises it.
  void Add(InstanceLogic& logic, const std::string& kind, const std::string& assetName, const UserData& userData);
  // Ends a use. The instance may still be on the stack, so it only becomes idle at the next Recycle.
  void GiveBack(InstanceLogic& logic);
  void Recycle();

 private:
  ObjectPool& m_pool;
  std::vector<Ref<InstanceLogic>> m_returned;
};

}  // namespace qv
