/*
 * Plans one job for each JSON source that has a route; the job expands the tree, checks its
 * references and writes it to its asset folder. The route follows from a path's first folder and
 * its extension. Expanders must be in the plan before PlanTrees runs, since it gathers their keys
 * while planning.
 */
#include "bake/trees/tree_baker.h"

#include "bake/trees/references.h"

namespace qv::bake {
namespace {

struct Route {
  std::string_view Folder;
  std::string_view Extension;
  std::string_view AssetFolder;
};

constexpr std::array<Route, 9> kRoutes = {{
    {"scenes", ".scene", "Scenes"},
    {"pieces", ".prefab", "Pieces"},
    {"templates", ".prefab", "Templates"},
    {"entities", ".prefab", "Entities"},
    {"items", ".prefab", "Items"},
    {"forms", ".prefab", "UI/UIForms"},
    {"widgets", ".prefab", "UI/UIItems"},
    {"materials", ".mat", "Materials"},
    {"settings", ".json", "Settings"},
}};

// Answers whether `json` has changed.
bool Expand(Job& job, Json& json, const std::vector<NodeExpander>& expanders) {
  bool changed = false;
  for (const NodeExpander& expander : expanders) {
    if (!json.Find(expander.Key)) continue;
    job.UseCode(expander.BakerFolder);
    expander.Expand(job, json);
    json.Remove(expander.Key);
    changed = true;
  }
  // The children come after the node's own expanders, so what an expander adds below the node is
  // expanded too.
  if (json.IsArray()) {
    // With |= the call is made even when changed is already true; a short-circuiting || would
    // leave later children unexpanded.
    for (Json& item : json.Items()) changed |= Expand(job, item, expanders);
  } else if (json.IsObject()) {
    for (auto& [key, member] : json.Members()) changed |= Expand(job, member, expanders);
  }
  return changed;
}

void BakeTree(Job& job, const std::string& path, const Route& route, const std::vector<NodeExpander>& expanders) {
  Json tree = job.ReadJson(path);
  // This has to come before Expand, since the widget expander turns "text" into a field of a
  // component.
  if (route.Folder == "forms") RequireTextKeys(job, tree);
  const bool expanded = Expand(job, tree, expanders);
  // Checked after the expansion, so that assets which an expander names are required as well.
  RequireNamedAssets(job, tree, path);
  RequireNamedRows(job, tree, path);
  // An unexpanded source goes out as it is, so that the game's load errors give its line numbers.
  job.Write(fmt::format("{}{}", route.AssetFolder, path.substr(route.Folder.size())),
            expanded ? tree.Dump() : job.Read(path));
}

// The path "forms/shop/Buy.prefab" takes the forms route and is written to
// "UI/UIForms/shop/Buy.prefab".
const Route* RouteOf(const std::string& path) {
  const auto found = std::ranges::find_if(kRoutes, [&](const Route& route) {
    return path.starts_with(fmt::format("{}/", route.Folder)) && path.ends_with(route.Extension);
  });
  return found == kRoutes.end() ? nullptr : &*found;
}

}  // namespace

void PlanTrees(Plan& plan) {
  std::string expanderKeys;
  for (const NodeExpander& expander : plan.Expanders()) expanderKeys += expander.Key + ' ';

  for (const std::string& path : plan.List("", "")) {
    if (const Route* route = RouteOf(path)) {
      plan.Add(
          path, [&plan, path, route](Job& job) { BakeTree(job, path, *route, plan.Expanders()); }, expanderKeys);
    } else if (path.ends_with(".prefab") || path.ends_with(".scene") || path.ends_with(".mat")) {
      // The job throws, not the planning, so the files after this one are still planned.
      plan.Add(path,
               [path](Job&) { throw BakeError(path, "no such file is baked from this folder (docs/content.md)"); });
    }
  }
}

}  // namespace qv::bake
