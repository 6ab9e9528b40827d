// The base of the game's services: components of the start scene that live for the whole run, one per class.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qv {

class FrameworkComponent : public Component {
 protected:
  // Runs while the start scene is being built, when other services cannot be reached yet. They can in OnStarted.
  virtual void OnWake() {}

 private:
  friend class ComponentRegistry;

  void OnCreated() final;

  std::string m_className;
};

// A service of the framework itself. The base component updates the modules in the order of the start scene, and
// shuts them down in reverse while every service can still be reached.
class FrameworkModule : public FrameworkComponent {
 private:
  friend class BaseComponent;

  virtual void UpdateModule(float elapseSeconds, float realElapseSeconds) {}
  virtual void Shutdown() {}
};

// The services that have woken.
class ComponentRegistry {
 public:
  // By exact class; null when there is none.
  static FrameworkComponent* Find(std::string_view className);
  template <class T>
  static Ref<T> Find() {
    return static_cast<T*>(Find(typeid(T)));
  }
  // In the order they woke, with dead handles for those that are gone.
  static const std::vector<Ref<FrameworkComponent>>& All();

 private:
  static FrameworkComponent* Find(const std::type_info& type);
};

// Holds a service whose class needs to be complete only where the service is used.
template <class T>
class ComponentSlot {
 public:
  void Fill(std::string_view className) { m_component = ComponentRegistry::Find(className); }

  explicit operator bool() const { return m_component.Get() != nullptr; }
  T* Get() const { return static_cast<T*>(m_component.Get()); }
  // Throws when the service is missing or gone.
  T* operator->() const {
    if (!*this) ThrowDeadHandle(__PRETTY_FUNCTION__);
    return Get();
  }
  T& operator*() const { return *operator->(); }

 private:
  Ref<FrameworkComponent> m_component;
};

}  // namespace qv
