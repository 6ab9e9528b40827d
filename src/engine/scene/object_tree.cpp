/*
 * Builds scene objects from JSON in stages. Each "extends" is first replaced by its template with
 * the extending node laid over it; then objects and components are made for the resulting nodes,
 * and the component fields are read last. The builder keeps pointers into the expanded JSON
 * between those last two stages, so that JSON has to live until the build returns. A template
 * holds one tree built this way outside the world, and instantiating it adopts an inactive copy,
 * places it and then restores its active flag.
 */
#include "engine/scene/object_tree.h"

#include <algorithm>

#include "engine/scene/component_types.h"
#include "engine/scene/world.h"

namespace qv {
namespace {

// Counts templates being expanded inside one another: a nesting of 24 passes and the 25th fails,
// which turns an endless cycle into an error.
constexpr int kMaxExtendsDepth = 24;

class TreeExpander {
 public:
  explicit TreeExpander(const std::function<Json(const std::string&)>& read) : m_read(read) {}

  Json Expand(const Json& node) {
    Json result = Json(Json::Object{}).PlacedAt(node);
    if (const Json* base = node.Find("extends")) {
      if (++m_depth > kMaxExtendsDepth) base->Fail("the template extends itself");
      // The template is expanded before the node is laid over it, so if A extends B and B extends
      // C, the order is C, then B, then A, and the nearest value wins.
      result = Expand(Read(*base));
      --m_depth;
    }
    Overlay(result, node);
    return result;
  }

 private:
  Json Read(const Json& path) const {
    try {
      return m_read(path.AsString());
    } catch (const DataError& error) {
      // Reports the failure at the "extends" value that asked for the template.
      path.Fail(error.what());
    }
  }

  // Values other than children and components are replaced whole: a "position" of [1, 2] over [0,
  // 1, -0.1] keeps no z from the template. With no template below, `base` starts empty and
  // children still pass through here, which is how nested "extends" get resolved.
  void Overlay(Json& base, const Json& node) {
    for (const auto& [key, value] : node.Members()) {
      Json* old = base.Find(key);
      if (key == "children") {
        OverlayChildren((old ? *old : base.Set(key, {})).Items(), value);
      } else if (key == "components") {
        (old ? *old : base.Set(key, Json::Object{})).Merge(value);
      } else if (key != "extends") {
        base.Set(key, value);
      }
    }
  }

  void OverlayChildren(Json::Array& children, const Json& patches) {
    // Patches are matched against the template's children alone, which stay at the front of the
    // array. With [A, B] and the patches "remove A", C, C, the count falls from 2 to 1 and both Cs
    // are appended, giving [B, C, C].
    auto inherited = std::ssize(children);
    for (const Json& patch : patches.Items()) {
      // Worked out anew for each patch, because appending and erasing invalidate iterators.
      const auto end = children.begin() + inherited;
      const auto child = std::find_if(children.begin(), end, [&](const Json& old) { return HaveOneName(old, patch); });
      if (patch.BoolOr("remove", false)) {
        if (child == end) patch.Fail("there is no such child to remove");
        children.erase(child);
        --inherited;
      } else if (child == end) {
        // A patch that extends a template of its own replaces the inherited child but keeps its
        // place in the order. Without "extends" it is laid over the child, which was expanded
        // along with its template.
        children.push_back(Expand(patch));
      } else if (patch.Find("extends")) {
        *child = Expand(patch);
      } else {
        Overlay(*child, patch);
      }
    }
  }

  // Children without a name match nothing, so they are appended.
  static bool HaveOneName(const Json& a, const Json& b) {
    return a.Find("name") && b.Find("name") && a["name"] == b["name"];
  }

  const std::function<Json(const std::string&)>& m_read;
  int m_depth = 0;
};

// Fields are read once all the objects stand, so that a reference can point anywhere in the tree.
class TreeBuilder {
 public:
  std::unique_ptr<SceneObject> Build(const Json& tree) {
    std::unique_ptr<SceneObject> root = MakeObject(tree, {});
    for (const auto& [component, fields] : m_unread) ReadFields(*component, *fields);
    return root;
  }

 private:
  std::unique_ptr<SceneObject> MakeObject(const Json& node, LayerId parentLayer) {
    // "extends" is not in the list because expansion has dropped it.
    node.AllowOnly(
        {"name", "tag", "layer", "active", "position", "rotation", "turned", "scale", "components", "children"});
    auto object = std::make_unique<SceneObject>(node.StringOr("name", "Object"));
    object->Tag = node.StringOr("tag", "");
    object->SetLayer(node.Find("layer") ? ReadContent<LayerId>(node["layer"]) : parentLayer);
    object->SetActive(node.BoolOr("active", true));
    const Vec3 position = node.Find("position") ? ReadContent<Vec3>(node["position"]) : Vec3{};
    object->SetLocalPosition({position.x, position.y});
    object->SetLocalZ(position.z);
    object->SetLocalRotation(node.FloatOr("rotation", 0));
    object->SetTurnedLocally(node.BoolOr("turned", false));
    object->SetLocalScale(node.Vec2Or("scale", {1, 1}));

    if (const Json* components = node.Find("components")) {
      for (const auto& [key, fields] : components->Members()) AddComponent(*object, key, fields);
    }
    if (const Json* children = node.Find("children")) {
      // The layer is taken from the finished parent, so it passes down through levels that name
      // none.
      for (const Json& child : children->Items()) object->Adopt(MakeObject(child, object->Layer()));
    }
    return object;
  }

  void AddComponent(SceneObject& object, std::string_view key, const Json& fields) {
    // "BoxCollider#feet" gives "BoxCollider"; a key without '#' is taken whole.
    const std::string_view type = key.substr(0, key.find('#'));
    const ComponentFactory factory = ComponentTypes::Find(type);
    if (!factory) fields.Fail(fmt::format("unknown component \"{}\" on {}", type, object.Name));
    // The component is owned through a pointer, so its address holds while more are added.
    m_unread.emplace_back(&object.Add(factory), &fields);
  }

  static void ReadFields(Component& component, const Json& json) {
    const SceneObject& object = component.Object();
    // A path leads to an object, but the field may need a component: the object itself is tried
    // first, then its components in order.
    const auto resolve = [&](const Json& path, bool (*accepts)(Tracked&)) -> Tracked* {
      SceneObject* target = object.Find(path.AsString());
      if (!target) path.Fail(fmt::format("no object at \"{}\"", path.AsString()));
      if (accepts(*target)) return target;
      for (const auto& candidate : target->Components()) {
        if (accepts(*candidate)) return candidate.get();
      }
      path.Fail(fmt::format("the object at \"{}\" lacks the component that this field needs", path.AsString()));
    };

    // "Enabled" is read into a local beside the component's own fields and applied once they are
    // loaded. It stays true when the key is absent.
    bool enabled = true;
    Fields fields = Fields::Of(component);
    fields("Enabled", enabled);
    try {
      fields.Load(json, {.Resolve = resolve});
    } catch (const DataError& error) {
      throw DataError(fmt::format("{} (in {})", error.what(), object.Path()));
    }
    component.SetEnabled(enabled);
  }

  std::vector<std::pair<Component*, const Json*>> m_unread;
};

// The parsed file of a template that others extend.
struct TreeFile {
  static std::shared_ptr<TreeFile> Load(const std::string& path) {
    return std::make_shared<TreeFile>(Assets::Get().ReadJson(path));
  }

  Json Tree;
};

}  // namespace

Json ExpandTree(const Json& tree, const std::function<Json(const std::string&)>& read) {
  return TreeExpander(read).Expand(tree);
}

std::unique_ptr<SceneObject> BuildTree(const Json& tree) {
  // Returns a copy of the tree, so laying nodes over it leaves the loaded template as it was.
  const auto read = [](const std::string& path) { return Assets::Get().Load<TreeFile>(path)->Tree; };
  return TreeBuilder().Build(ExpandTree(tree, read));
}

std::shared_ptr<Template> Template::Load(const std::string& path) {
  Json tree = Assets::Get().ReadJson(path);
  // "Items/Lamp.prefab" gives "Lamp". The name is set before expansion, so it also wins over a
  // name from an extended template.
  if (!tree.Find("name")) tree.Set("name", std::filesystem::path(path).stem().string());
  return std::make_shared<Template>(tree);
}

SceneObject& Template::Instantiate(SceneObject* parent, std::optional<Vec2> worldPosition) const {
  SceneObject& object = InstantiateInactive(parent);
  if (worldPosition) object.SetPosition(*worldPosition);
  // Comes after the position, since activating can run hooks. A prototype that is inactive itself
  // gives an inactive object.
  object.SetActive(m_prototype->IsActiveSelf());
  return object;
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
  std::unique_ptr<SceneObject> copy = m_prototype->Copy();
  // Has to precede Adopt, which would otherwise activate the copy under an active parent.
  copy->SetActive(false);
  return (parent ? *parent : World::Get().ActiveScene()).Adopt(std::move(copy));
}

}  // namespace qv
