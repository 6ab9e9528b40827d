// A node of the scene graph: a name, a pose, and the children and components that it owns.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layer.h"

namespace qv {

class Component;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Tracked {
 public:
  std::string Name;
  std::string Tag;

  // Wherever a parent is asked for, null means the world's active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  // An object outside the world, which stays inactive until Adopt takes it in.
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  // The tree is dead once this returns, and freed at the end of the frame.
  void Destroy();
  // Copies the tree and its described fields. References into the tree lead into the copy.
  std::unique_ptr<SceneObject> Copy() const;
  SceneObject& Clone(SceneObject* parent) const;

  bool IsActiveSelf() const { return m_activeSelf; }
  bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  LayerId Layer() const { return m_layer; }
  void SetLayer(LayerId layer);

  // Hierarchy

  SceneObject* Parent() const { return m_parent; }
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  SceneObject& Child(int index) const { return *m_children.at(index); }
  // A copy of the list, so the children may be moved or destroyed while it is walked.
  std::vector<SceneObject*> Children() const;
  int SiblingIndex() const;
  // The index is clamped to the siblings there are.
  void SetSiblingIndex(int index);
  // True for the object itself too.
  bool IsInside(const SceneObject& ancestor) const;
  // Follows a path such as "Body/Light", "../Door", "." or "**/Light" (at any depth). Find answers null where At
  // throws.
  SceneObject* Find(std::string_view path) const;
  SceneObject& At(std::string_view path) const;
  // The first object of that name anywhere below, active or not.
  SceneObject* FindDescendant(std::string_view name) const;
  std::string Path() const;

  // Components. T may be any base class or interface. Find answers null where Get throws.

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(&MakeComponent<T>));
  }
  Component& Add(ComponentFactory factory);
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
  // Changes whenever a component is added or taken out, and no two objects ever share one, so that what was worked
  // out from the components can be kept until they change.
  std::uint64_t ComponentsStamp() const { return m_componentsStamp; }

  template <class T>
  T* Find() const {
    for (const auto& component : m_components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    T* component = Find<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  template <class T>
  T& GetOrAdd() {
    T* component = Find<T>();
    return component ? *component : Add<T>();
  }
  // These three start at the object itself, and look at inactive objects too.
  template <class T>
  T* FindInParents() const {
    T* match = Find<T>();
    return match || !m_parent ? match : m_parent->FindInParents<T>();
  }
  template <class T>
  T* FindInChildren() const {
    T* match = Find<T>();
    for (std::size_t i = 0; !match && i < m_children.size(); ++i) match = m_children[i]->FindInChildren<T>();
    return match;
  }
  template <class T>
  std::vector<T*> FindAllInChildren(std::vector<T*> found = {}) const {
    for (const auto& component : m_components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : m_children) found = child->FindAllInChildren<T>(std::move(found));
    return found;
  }

  // Pose. An object is scaled, then turned (half way about y, to face left), then rotated, then moved. Turning
  // therefore never changes Up(). Setting a position leaves z alone.

  Vec2 LocalPosition() const { return m_local.Position; }
  float LocalZ() const { return m_local.Z; }
  float LocalRotation() const { return m_local.Rotation; }
  bool IsTurnedLocally() const { return m_local.Turned; }
  Vec2 LocalScale() const { return m_local.Scale; }
  void SetLocalPosition(Vec2 position) { ChangePose(m_local.Position, position); }
  void SetLocalZ(float z) { ChangePose(m_local.Z, z); }
  void SetLocalRotation(float degrees) { ChangePose(m_local.Rotation, degrees); }
  void SetTurnedLocally(bool turned) { ChangePose(m_local.Turned, turned); }
  void SetLocalScale(Vec2 scale) { ChangePose(m_local.Scale, scale); }

  Vec2 Position() const { return WorldPose().Position; }
  float Z() const { return WorldPose().Z; }
  float Rotation() const { return WorldPose().Rotation; }
  bool IsTurned() const { return WorldPose().Turned; }
  Vec2 Scale() const { return WorldPose().Scale; }
  void SetPosition(Vec2 position);
  void SetZ(float z);
  void SetRotation(float degrees);
  void SetTurned(bool turned);
  void Translate(Vec2 offset) { SetPosition(Position() + offset); }

  // Unit vectors that follow rotation and turning, but not scale.
  Vec2 Right() const { return DirectionOf(Rotation()) * (IsTurned() ? -1.f : 1.f); }
  Vec2 Up() const { return Perpendicular(DirectionOf(Rotation())); }
  Vec2 DirectionToWorld(Vec2 local) const { return Right() * local.x + Up() * local.y; }
  Vec2 DirectionToLocal(Vec2 world) const { return {Dot(world, Right()), Dot(world, Up())}; }
  const Affine& Matrix() const {
    WorldPose();
    return m_matrix;
  }
  Vec2 PointToWorld(Vec2 local) const { return Matrix().Point(local); }
  Vec2 PointToLocal(Vec2 world) const { return Matrix().Inverse().Point(world); }

  // Shifts where the tree is drawn, in world units, without moving it: bodies are smoothed between steps this way.
  void SetDrawOffset(Vec2 offset) { m_drawOffset = offset; }
  Vec2 DrawOffset() const { return m_parent ? m_drawOffset + m_parent->DrawOffset() : m_drawOffset; }
  Vec2 DrawPosition() const { return Position() + DrawOffset(); }

 private:
  friend class Component;
  friend class World;

  struct Pose {
    Vec2 Position;
    float Z = 0;
    float Rotation = 0;
    bool Turned = false;
    Vec2 Scale{1, 1};
  };

  template <class T>
  void ChangePose(T& part, T value) {
    if (part == value) return;
    part = value;
    MarkMoved();
  }
  const Pose& WorldPose() const {
    if (m_moved) UpdateWorldPose();
    return m_world;
  }
  void UpdateWorldPose() const;
  void SetWorldPose(const Pose& pose);
  void MarkMoved();

  template <class Visit>
  void VisitComponents(Visit visit);
  void RefreshActive();
  void SpreadActive();
  void MarkTreeDead();
  std::unique_ptr<SceneObject> CopyTree(CloneMap& copies) const;
  std::unique_ptr<SceneObject> Detach();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  SceneObject* m_parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  std::uint64_t m_componentsStamp;
  LayerId m_layer;
  Pose m_local;
  mutable Pose m_world;
  mutable Affine m_matrix;
  Vec2 m_drawOffset;
  mutable bool m_moved = true;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_dying = false;
};

}  // namespace qv
