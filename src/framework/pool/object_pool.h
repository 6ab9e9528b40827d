// A pool that hands each of its objects to one user at a time, and releases those that lie idle for too long.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace qv {

// What a pool holds: a wrapper around the thing that is reused, its target.
class ObjectBase {
 public:
  // The name tells apart the kinds of target in one pool, if it has several.
  explicit ObjectBase(Tracked* target, std::string name = {}) : m_target(target), m_name(std::move(name)) {}
  virtual ~ObjectBase() = default;

  // Null once the target has been destroyed.
  Tracked* Target() const { return m_target; }

 protected:
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  virtual bool CustomCanReleaseFlag() const { return true; }
  // The pool has let go of it: destroy the target.
  virtual void Release(bool isShutdown) = 0;

 private:
  friend class ObjectPool;

  enum class State { Idle, InUse, Returning };

  Ref<Tracked> m_target;
  std::string m_name;
  State m_state = State::Idle;
  double m_lastUse = 0;
};

// Times are real seconds.
struct ObjectPoolSettings {
  float AutoReleaseInterval = 60;
  int Capacity = std::numeric_limits<int>::max();
  float ExpireTime = 60;
  // Pools of higher priority run their release passes later.
  int Priority = 0;
};

class ObjectPool {
 public:
  ObjectPool(std::string name, ObjectPoolSettings settings) : m_name(std::move(name)), m_settings(settings) {}

  const std::string& Name() const { return m_name; }
  const ObjectPoolSettings& Settings() const { return m_settings; }
  int Count() const { return static_cast<int>(m_objects.size()); }
  int CountInUse() const;

  // An idle object, now in use, or null when there is none.
  ObjectBase* Spawn(std::string_view name = {});
  void Register(std::unique_ptr<ObjectBase> object, bool spawned);
  // A target that the pool does not hold, or that is not in use, is logged as an error. Handles made before the return
  // stop being Ref::IsSameUse.
  void Unspawn(Tracked* target);

  void Update(float realElapseSeconds);
  void Shutdown();

 private:
  void HandOut(ObjectBase& object);
  // Releases the idle objects that have expired, then the least recently used while there are too many.
  void ReleasePass();
  ObjectBase* LeastRecentlyUsedIdle() const;

  std::string m_name;
  ObjectPoolSettings m_settings;
  std::vector<std::unique_ptr<ObjectBase>> m_objects;
  double m_time = 0;
  float m_secondsSinceRelease = 0;
};

}  // namespace qv
