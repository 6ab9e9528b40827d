/*
 * Reuses entities and forms on top of an ObjectPool. Reuse or Add starts a use, GiveBack ends it
 * at once for the outside, and Recycle later makes the instance idle in the pool.
 */
#include "framework/pool/instance_pool.h"

#include "framework/pool/object_pool_component.h"

namespace qv {
namespace {

// A pass every 30 seconds and an expiry of 60 mean that an idle instance goes about 60 to 90
// seconds after its return, or sooner when the pool holds more than 128.
constexpr ObjectPoolSettings kSettings{.AutoReleaseInterval = 30, .Capacity = 128, .ExpireTime = 60};

class InstanceObject : public ObjectBase {
 public:
  using ObjectBase::ObjectBase;

 private:
  void Release(bool) override {
    // The target is null if the scene has destroyed it first.
    if (Target()) static_cast<Component*>(Target())->Object().Destroy();
  }
};

}  // namespace

void InstanceLogic::SetVisible(bool visible) {
  // While unavailable, the short circuit leaves m_visible untouched. Otherwise the hook runs only
  // on a real change.
  if (m_available && std::exchange(m_visible, visible) != visible) InternalSetVisible(visible);
}

void InstanceLogic::MakeAvailable() {
  m_available = true;
  SetVisible(true);
}

void InstanceLogic::MakeUnavailable() {
  // Hiding must come first, because SetVisible ignores calls once m_available is false.
  SetVisible(false);
  m_available = false;
}

InstancePool::InstancePool(const std::string& name)
    : m_pool(ComponentRegistry::Find<ObjectPoolComponent>()->CreateSingleSpawnObjectPool(name, kSettings)) {}

InstanceLogic* InstancePool::Reuse(std::string_view kind) {
  const ObjectBase* idle = m_pool.Spawn(kind);
  return idle ? static_cast<InstanceLogic*>(idle->Target()) : nullptr;
}

void InstancePool::Add(InstanceLogic& logic, const std::string& kind, const std::string& assetName,
                       const UserData& userData) {
  // Set before OnInit, so that OnInit can already read AssetName.
  logic.m_assetName = assetName;
  logic.OnInit(userData);
  m_pool.Register(std::make_unique<InstanceObject>(&logic, kind), true);
}

void InstancePool::GiveBack(InstanceLogic& logic) {
  logic.m_subscriptions.Clear();
  logic.MakeUnavailable();
  // Old handles become stale now rather than at the next Recycle.
  logic.BeginNewUse();
  logic.Object().BeginNewUse();
  m_returned.push_back(&logic);
}

void InstancePool::Recycle() {
  // OnRecycle may give back further instances and grow the list, so the size is read again each
  // round and no iterator is kept.
  for (std::size_t i = 0; i < m_returned.size(); ++i) {
    InstanceLogic* logic = m_returned[i];
    if (!logic) continue;
    Guarded(logic->AssetName(), [logic] { logic->OnRecycle(); });
    m_pool.Unspawn(logic);
  }
  m_returned.clear();
}

}  // namespace qv
