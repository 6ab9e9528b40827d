/*
 * Keeps the scene graph: parents own their children and components, and activity flows from parent
 * to child. Changes to the tree first update links and flags, then run component hooks over a list
 * gathered beforehand, because hooks may change the tree again. An object without a parent counts
 * as inactive, so trees can be built or copied outside the world and come to life through Adopt.
 * Destroying deactivates the tree, runs its hooks, marks it dead and hands it to the world to be
 * freed later.
 */
#include "engine/scene/scene_object.h"

#include <cxxabi.h>
#include <algorithm>

#include "engine/core/scope_exit.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace qv {
namespace {

SceneObject& OrActiveScene(SceneObject* parent) { return parent ? *parent : World::Get().ActiveScene(); }

template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& list, const T* item) {
  return std::ranges::find(list, item, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* item) {
  // The item must be in the list. Ownership is moved out before the erase, which would otherwise
  // destroy the item.
  const auto owner = FindOwner(list, item);
  std::unique_ptr<T> taken = std::move(*owner);
  list.erase(owner);
  return taken;
}

// An object's components come before those of its children.
void CollectComponents(const SceneObject& object, std::vector<Component*>& list) {
  for (const auto& component : object.Components()) list.push_back(component.get());
  for (int i = 0; i < object.ChildCount(); ++i) CollectComponents(object.Child(i), list);
}

// One counter serves all objects, which keeps stamps unique across them.
std::uint64_t NewComponentsStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  return OrActiveScene(parent).Adopt(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject::SceneObject(std::string name) : Name(std::move(name)), m_componentsStamp(NewComponentsStamp()) {}
SceneObject::~SceneObject() = default;

// Hooks may rearrange the tree, so they run over a list made beforehand. Nested visits stack their lists.
template <class Visit>
void SceneObject::VisitComponents(Visit visit) {
  static std::vector<Component*> stack;
  const std::size_t first = stack.size();
  const ScopeExit pop([&] { stack.resize(first); });
  CollectComponents(*this, stack);
  // Walks by index because a nested visit can grow the vector and move its storage. The end is
  // fixed at the start, so entries of nested visits are left to them.
  for (std::size_t i = first, end = stack.size(); i < end; ++i) visit(*stack[i]);
}

void SceneObject::Destroy() {
  // A second call, even from a hook of the first, does nothing.
  if (!IsAlive() || std::exchange(m_dying, true)) return;
  // With m_dying set the object counts as inactive, so components are deactivated before
  // OnDestroyed runs.
  RefreshActive();
  VisitComponents([this](Component& component) {
    // An earlier hook may have moved this component's object out of the tree, which spares it, or
    // destroyed it already, which must not run its hook twice.
    if (!component.Object().IsInside(*this) || std::exchange(component.m_dying, true)) return;
    if (component.m_created) component.RunHook(&Component::OnDestroyed);
  });
  MarkTreeDead();
  // Without a parent there is nothing to detach, and freeing stays with whoever holds the object.
  if (m_parent) World::Get().FreeLater(Detach());
}

void SceneObject::MarkTreeDead() {
  MarkDead();
  for (const auto& component : m_components) component->MarkDead();
  for (const auto& child : m_children) child->MarkTreeDead();
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
  CloneMap copies;
  std::unique_ptr<SceneObject> copy = CopyTree(copies);
  // References are remapped in a second pass, since a field may point at an object or component
  // whose twin is made later.
  copy->VisitComponents([&](Component& component) { Fields::Of(component).Remap(copies); });
  return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(CloneMap& copies) const {
  auto copy = std::make_unique<SceneObject>(Name);
  copies[this] = copy.get();
  copy->Tag = Tag;
  copy->m_layer = m_layer;
  copy->m_local = m_local;
  copy->m_activeSelf = m_activeSelf;
  for (const auto& component : m_components) {
    Component& twin = copy->Add(component->m_factory);
    twin.m_enabled = component->m_enabled;
    Fields::Of(twin).CopyFrom(Fields::Of(*component));
    copies[component.get()] = &twin;
  }
  // Links the child directly rather than through Adopt: the copy has no parent yet, so there is no
  // activity to refresh.
  for (const auto& child : m_children) copy->m_children.emplace_back(child->CopyTree(copies))->m_parent = copy.get();
  return copy;
}

SceneObject& SceneObject::Clone(SceneObject* parent) const { return OrActiveScene(parent).Adopt(Copy()); }

void SceneObject::SetActive(bool active) {
  m_activeSelf = active;
  RefreshActive();
}

// The whole tree knows its new state before the first hook runs.
void SceneObject::RefreshActive() {
  const bool wasActive = m_activeInHierarchy;
  SpreadActive();
  // Comparing this object is enough: if its state in the hierarchy stays the same, so does that of
  // everything below. SetActive(false) under an inactive parent therefore just stores the flag.
  if (wasActive != m_activeInHierarchy) VisitComponents([](Component& component) { component.CatchUp(); });
}

void SceneObject::SpreadActive() {
  const bool active = m_activeSelf && !m_dying && m_parent && m_parent->m_activeInHierarchy;
  // Stops at objects whose state does not change, leaving their subtrees untouched.
  if (active == std::exchange(m_activeInHierarchy, active)) return;
  for (const auto& component : m_components) component->StopAllRoutines();
  for (const auto& child : m_children) child->SpreadActive();
}

void SceneObject::SetLayer(LayerId layer) {
  if (layer == std::exchange(m_layer, layer)) return;
  // The size is read again on each pass because a hook may add components.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    if (m_components[i]->m_active) m_components[i]->OnLayerChanged();
  }
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  SceneObject& target = OrActiveScene(parent);
  // An object that no parent owns cannot be moved from here; it enters a tree through Adopt.
  if (&target == m_parent || !m_parent || !IsAlive()) return;
  // Going inside itself would make a cycle of owners.
  if (target.IsInside(*this)) throw std::logic_error(Path() + " cannot go inside itself");
  // An object moved under a dead parent is destroyed instead.
  if (!target.IsAlive()) return Destroy();

  // Read before the detach, as the world pose depends on the old parent.
  const Pose pose = WorldPose();
  target.m_children.push_back(Detach());
  m_parent = &target;
  MarkMoved();
  if (keep == Keep::WorldPose) SetWorldPose(pose);
  VisitComponents([](Component& component) {
    if (component.m_active) component.OnReparented();
  });
  // Runs after the OnReparented hooks, so those go to components that were active under the old
  // parent.
  RefreshActive();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = *m_children.emplace_back(std::move(child));
  adopted.m_parent = this;
  adopted.MarkMoved();
  // A child given to a dead parent dies with it.
  if (!IsAlive()) adopted.MarkTreeDead();
  adopted.RefreshActive();
  return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  // The link is cleared while the old parent is still at hand to release ownership. The object
  // must have a parent.
  return TakeOut(std::exchange(m_parent, nullptr)->m_children, this);
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  return m_parent ? static_cast<int>(FindOwner(m_parent->m_children, this) - m_parent->m_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!m_parent) return;
  auto& siblings = m_parent->m_children;
  std::unique_ptr<SceneObject> self = TakeOut(siblings, this);
  // The index counts the siblings without this object: moving A to 2 in [A, B, C] gives [B, C, A],
  // and 5 is clamped to 2.
  siblings.insert(siblings.begin() + Clamp(index, 0, m_parent->ChildCount()), std::move(self));
  VisitComponents([](Component& component) {
    if (component.m_active) component.OnReparented();
  });
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
  constexpr std::string_view kAnyDepth = "**/";
  const bool atAnyDepth = path.starts_with(kAnyDepth);
  if (atAnyDepth) path.remove_prefix(kAnyDepth.size());
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  SceneObject* next = nullptr;
  if (atAnyDepth) {
    next = FindDescendant(name);
  } else if (name == "." || name.empty()) {
    next = const_cast<SceneObject*>(this);
  } else if (name == "..") {
    next = m_parent;
  } else if (const auto child = std::ranges::find(m_children, name, &SceneObject::Name); child != m_children.end()) {
    next = child->get();
  }
  return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

SceneObject& SceneObject::At(std::string_view path) const {
  SceneObject* object = Find(path);
  if (!object) throw DataError(fmt::format("{} has no \"{}\"", Path(), path));
  return *object;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : m_children) {
    if (child->Name == name) return child.get();
    // A child's whole subtree is searched before its next sibling.
    if (SceneObject* deeper = child->FindDescendant(name)) return deeper;
  }
  return nullptr;
}

std::string SceneObject::Path() const {
  // Ends at the first ancestor without a name, which is left out along with everything above it.
  return m_parent && !m_parent->Name.empty() ? m_parent->Path() + '/' + Name : Name;
}

Component& SceneObject::Add(ComponentFactory factory) {
  Component& component = *m_components.emplace_back(factory());
  m_componentsStamp = NewComponentsStamp();
  component.m_object = this;
  component.m_factory = factory;
  // Comes last because it can run hooks, which need the object and the new stamp in place.
  component.CatchUp();
  return component;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
  // raw type name is used then.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  throw DataError(fmt::format("{} has no {}", Path(), name ? name.get() : type.name()));
}

}  // namespace qv
