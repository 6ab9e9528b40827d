// Templates, forms and scenes are object trees in JSON. Every key is optional:
//
//   {
//     "extends": "Items/Lamp.prefab",
//     "name": "Lantern", "tag": "Prop", "layer": "Default", "active": true,
//     "position": [1, 2], "rotation": 90, "turned": false, "scale": [2, 2],
//     "components": { "BoxCollider": { "Size": [1, 2] }, "BoxCollider#feet": {}, "Flicker": null },
//     "children": [ { "name": "Flame", "position": [0, 1, -0.1] }, { "name": "Chain", "remove": true } ]
//   }
//
// An object that extends a template is laid over it: components merge field by field (null removes one), and children
// merge by name. "#label" tells two components of one class apart. A child without a layer takes its parent's.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace qv {

// Resolves every "extends". `read` gives the JSON of a template path.
Json ExpandTree(const Json& tree, const std::function<Json(const std::string&)>& read);

// Makes the objects of a tree, outside the world. Throws a DataError naming file and line.
std::unique_ptr<SceneObject> BuildTree(const Json& tree);

// A loaded tree that is copied into the world. As a field it is a TemplatePtr, written as its asset path.
class Template {
 public:
  // The root is named after the file unless it has a name.
  static std::shared_ptr<Template> Load(const std::string& path);

  explicit Template(const Json& tree) : m_prototype(BuildTree(tree)) {}

  // Its components hold their fields, but never come to life.
  const SceneObject& Prototype() const { return *m_prototype; }
  // The copy is in its place before its first hook runs.
  SceneObject& Instantiate(SceneObject* parent = nullptr, std::optional<Vec2> worldPosition = {}) const;
  SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

 private:
  std::unique_ptr<SceneObject> m_prototype;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace qv
