/*
 * Registers each service under its bare class name as it is created, and finds services by that
 * name or by type.
 */
#include "framework/base/framework_component.h"

#include <cxxabi.h>

namespace qv {
namespace {

std::vector<Ref<FrameworkComponent>> g_components;

// Without its namespaces.
std::string ClassNameOf(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string_view name = readable ? readable.get() : type.name();
  // "qv::FsmComponent" becomes "FsmComponent". Without a colon rfind gives npos, which plus 1
  // wraps to 0, and the whole name stays.
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace

void FrameworkComponent::OnCreated() {
  m_className = ClassNameOf(typeid(*this));
  // Looked up before joining the list, so a second of the class is neither registered nor woken
  // and the first keeps answering.
  if (ComponentRegistry::Find(m_className)) {
    Log::Error("{} is in the scene twice; the second, at {}, stays asleep.", m_className, Object().Path());
    return SetEnabled(false);
  }
  std::erase_if(g_components, [](const Ref<FrameworkComponent>& component) { return !component; });
  g_components.push_back(this);
  OnWake();
}

FrameworkComponent* ComponentRegistry::Find(std::string_view className) {
  for (FrameworkComponent* component : g_components) {
    if (component && component->m_className == className) return component;
  }
  return nullptr;
}

FrameworkComponent* ComponentRegistry::Find(const std::type_info& type) {
  for (FrameworkComponent* component : g_components) {
    // Compares the exact class, so a derived service is not found by its base.
    if (component && typeid(*component) == type) return component;
  }
  return nullptr;
}

const std::vector<Ref<FrameworkComponent>>& ComponentRegistry::All() { return g_components; }

}  // namespace qv
