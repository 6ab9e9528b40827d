/*
 * Keeps each object in one of three states: HandOut makes it InUse, and Unspawn takes it through
 * Returning back to Idle. Each change of use stamps m_lastUse from the pool's own clock, which
 * Update advances. ReleasePass compares these stamps to pick what to destroy, on a timer or as
 * soon as the pool exceeds its capacity.
 */
#include "framework/pool/object_pool.h"

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"

namespace qv {

int ObjectPool::CountInUse() const {
  return static_cast<int>(std::ranges::count(m_objects, ObjectBase::State::InUse, &ObjectBase::m_state));
}

ObjectBase* ObjectPool::Spawn(std::string_view name) {
  const auto found = std::ranges::find_if(m_objects, [name](const std::unique_ptr<ObjectBase>& object) {
    // A target destroyed while idle reads as null and must not be handed out.
    return object->m_state == ObjectBase::State::Idle && object->m_target && object->m_name == name;
  });
  if (found == m_objects.end()) return nullptr;
  ObjectBase* object = found->get();
  HandOut(*object);
  return object;
}

void ObjectPool::Register(std::unique_ptr<ObjectBase> object, bool spawned) {
  ObjectBase& added = *m_objects.emplace_back(std::move(object));
  // Without this stamp a new idle object would count as unused since time 0: at 300 seconds, with
  // an expiry of 60, the next pass would release it.
  added.m_lastUse = m_time;
  // Handing out comes before the capacity check, so that the pass can't release the object just
  // added.
  if (spawned) HandOut(added);
  if (Count() > m_settings.Capacity) ReleasePass();
}

void ObjectPool::HandOut(ObjectBase& object) {
  object.m_state = ObjectBase::State::InUse;
  object.m_lastUse = m_time;
  object.OnSpawn();
}

void ObjectPool::Unspawn(Tracked* target) {
  const auto found = std::ranges::find(m_objects, target, &ObjectBase::Target);
  // The null check matters because a null target would otherwise match an entry whose own target
  // is gone.
  if (!target || found == m_objects.end()) return Log::Error("The object pool '{}' does not hold that object.", m_name);
  ObjectBase& object = **found;
  if (object.m_state != ObjectBase::State::InUse) {
    return Log::Error("An object went back to the pool '{}' twice.", m_name);
  }

  {
    // Whatever OnUnspawn sets off must neither get this object from the pool nor return it again.
    object.m_state = ObjectBase::State::Returning;
    // Settles the state even if OnUnspawn throws, so the object can't get stuck in Returning.
    const ScopeExit settle([&] {
      object.m_state = ObjectBase::State::Idle;
      object.m_lastUse = m_time;
      target->BeginNewUse();
    });
    object.OnUnspawn();
  }
  // The object is Idle by now and may itself be released here.
  if (Count() > m_settings.Capacity) ReleasePass();
}

void ObjectPool::Update(float realElapseSeconds) {
  m_time += realElapseSeconds;
  m_secondsSinceRelease += realElapseSeconds;
  if (m_secondsSinceRelease < m_settings.AutoReleaseInterval) return;
  m_secondsSinceRelease = 0;
  ReleasePass();
}

void ObjectPool::ReleasePass() {
  // Goes from the longest idle onwards, so once one has not expired, none after it has. With 130
  // objects, a capacity of 128 and nothing expired, the two oldest idle ones go. If all are in
  // use, the pool stays over its capacity.
  while (ObjectBase* oldest = LeastRecentlyUsedIdle()) {
    const bool expired = m_time - oldest->m_lastUse >= m_settings.ExpireTime;
    if (!expired && Count() <= m_settings.Capacity) return;
    const auto place = std::ranges::find(m_objects, oldest, &std::unique_ptr<ObjectBase>::get);
    const std::unique_ptr<ObjectBase> released = std::move(*place);
    // Taken off the list before Release, which may call back into the pool.
    m_objects.erase(place);
    released->Release(false);
  }
}

ObjectBase* ObjectPool::LeastRecentlyUsedIdle() const {
  ObjectBase* oldest = nullptr;
  for (const std::unique_ptr<ObjectBase>& object : m_objects) {
    if (object->m_state != ObjectBase::State::Idle || !object->CustomCanReleaseFlag()) continue;
    if (!oldest || object->m_lastUse < oldest->m_lastUse) oldest = object.get();
  }
  return oldest;
}

// Objects still in use are released too.
void ObjectPool::Shutdown() {
  // An object that is being released may still return others, so the list stays whole until the end.
  for (std::size_t i = 0; i < m_objects.size(); ++i) Guarded(m_name, [&] { m_objects[i]->Release(true); });
  m_objects.clear();
}

}  // namespace qv
