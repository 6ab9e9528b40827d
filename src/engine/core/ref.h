// Checked handles. Whatever outlives a call is held in a Ref; raw pointers are for the length of a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace qv {

// The record that handles check. Records are reused but never freed, so a stale handle can always read its own.
struct LifeRecord {
  std::uint32_t Generation = 0;
  std::uint32_t Use = 0;
};

// The base of everything that a Ref or a Callback can point at. Main thread only.
class Tracked {
 public:
  Tracked();
  // A copy is another object, with handles of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { MarkDead(); }

  bool IsAlive() const { return m_life != nullptr; }
  // Kills every handle now, ahead of the object's memory.
  void MarkDead();
  // A pool calls this when it takes the object back; see Ref::IsSameUse.
  void BeginNewUse() {
    if (m_life) ++m_life->Use;
  }

 private:
  friend class LifeWatch;

  LifeRecord* m_life;
};

// The untyped half of a handle: it only knows whether its object is still there.
class LifeWatch {
 public:
  LifeWatch() = default;
  // An interface needs no base for this, as long as the object behind it is Tracked.
  template <class T>
  explicit LifeWatch(const T* object) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
      Watch(object);
    } else if (object) {
      Watch(&dynamic_cast<const Tracked&>(*object));
    }
  }

  bool IsAlive() const { return m_life && m_life->Generation == m_seen.Generation; }
  bool IsSameUse() const { return IsAlive() && m_life->Use == m_seen.Use; }
  bool operator==(const LifeWatch& other) const {
    return m_life == other.m_life && m_seen.Generation == other.m_seen.Generation;
  }

 private:
  void Watch(const Tracked* object) {
    m_life = object ? object->m_life : nullptr;
    if (m_life) m_seen = *m_life;
  }

  const LifeRecord* m_life = nullptr;
  LifeRecord m_seen;
};

[[noreturn]] void ThrowDeadHandle(const char* function);

// Tests false once its object is dead; using it then throws. It converts to and from a plain pointer (null when dead).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_object(object), m_watch(object) {}
  template <class Other>
  requires(!std::is_same_v<Other, T> && std::is_convertible_v<Other*, T*>) Ref(const Ref<Other>& other)
      : m_object(other.Get()), m_watch(other.Watch()) {}

  T* Get() const { return m_watch.IsAlive() ? m_object : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!m_watch.IsAlive()) ThrowDeadHandle(__PRETTY_FUNCTION__);
    return m_object;
  }
  T& operator*() const { return *operator->(); }
  // The same object as another class or interface, or null.
  template <class Other>
  Other* As() const {
    return dynamic_cast<Other*>(Get());
  }

  // Alive, and not taken back by its pool since this handle was made.
  bool IsSameUse() const { return m_watch.IsSameUse(); }
  const LifeWatch& Watch() const { return m_watch; }

  // Handles compare by object, whatever their types, and keep their identity after it has died.
  template <class Other>
  bool operator==(const Ref<Other>& other) const {
    return m_watch == other.Watch();
  }
  template <class Other>
  bool operator==(Other* other) const {
    return other ? m_watch == LifeWatch(other) : !m_watch.IsAlive();
  }

 private:
  T* m_object = nullptr;
  LifeWatch m_watch;
};

}  // namespace qv
