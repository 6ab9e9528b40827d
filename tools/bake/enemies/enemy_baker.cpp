/*
 * Expands a template node with an "enemy" value into a whole enemy. The kind's name picks a row in
 * each of two tab-separated tables, and the numbers found there size the capsules and place the
 * anchors. The node's own components are merged over the fitted ones, and its own children follow
 * the fitted children. The plan calls ExpandEnemy, which rewrites the node in place.
 */
#include "bake/enemies/enemy_baker.h"

#include <algorithm>

#include "bake/rig/source/statement.h"

namespace qv::bake {
namespace {

// The area in which it senses the hero reaches this much further than it sees, and is this high.
constexpr float kSenseMargin = 3;
constexpr float kSenseHeight = 12;

struct Anchor {
  const char* Name;
  float AboveHead;
};

constexpr Anchor kAnchors[] = {{"DamageItemParent", -0.2f}, {"HpItemPoint", 0.3f}, {"BattleTipParent", 0.7f}};

// A number from the row whose note is the kind's name.
float TableValue(Job& job, const std::string& table, const Json& kind, std::string_view column) {
  rig::Names header;
  const auto cellOf = [&header](const rig::Names& row, std::string_view name) {
    const auto index = std::ranges::find(header, name) - header.begin();
    // A column that the header lacks gets the header's size as its index, and a row may be shorter
    // than the header. Both read as an empty cell.
    return index < std::min(std::ssize(row), std::ssize(header)) ? row[index] : std::string();
  };
  for (const std::string& line : rig::Split(job.Read(table), '\n')) {
    const rig::Names row = rig::Split(line, '\t');
    // Until this line has been met the header is empty and all cells read as empty, so a named
    // kind finds no row above it.
    if (line.starts_with("#\tId\t")) header = row;
    if (cellOf(row, "Note") == kind.AsString()) return Json::Parse(cellOf(row, column), table).AsFloat();
  }
  kind.Fail(fmt::format("content/{} has no row for '{}'", table, kind.AsString()));
}

Json Capsule(Vec2 size) { return Json::Object{{"CapsuleCollider", Json::Object{{"Size", size}}}}; }

// A sight of 5 gives a sensing capsule 2 * (5 + 3) = 16 wide. Anchors are measured from the body's
// middle: at a height of 2 the head is at 1, so HpItemPoint sits at 1.3.
Json::Array FittedChildren(Vec2 size, float sight) {
  Json::Array children{
      Json::Object{{"name", "IgnorePlatformCollider"}, {"components", Capsule(size)}},
      Json::Object{{"name", "Shell"}, {"components", Capsule(size)}},
      Json::Object{{"name", "CheckEnemyCollider"}, {"components", Capsule({2 * (sight + kSenseMargin), kSenseHeight})}},
  };
  for (const Anchor& anchor : kAnchors) {
    children.push_back(Json::Object{{"name", anchor.Name}, {"position", Vec2{0, size.y / 2 + anchor.AboveHead}}});
  }
  return children;
}

void ExpandEnemy(Job& job, Json& node) {
  const Json kind = node["enemy"];
  const Vec2 size{TableValue(job, "tables/EnemyBaseProperty.txt", kind, "BodyWidth"),
                  TableValue(job, "tables/EnemyBaseProperty.txt", kind, "BodyHeight")};

  Json components = Capsule(size);
  components.Set("SpriteAnimationController", Json::Object{{"ObjectName", kind}});
  if (const Json* own = node.Find("components")) components.Merge(*own);
  // Read after the merge, because the template's own components may name other clips, and those
  // are the ones to require.
  const std::string& clips = components["SpriteAnimationController"]["ObjectName"].AsString();
  job.Require(fmt::format("AnimationSprites/Clips/{}.clips", clips), kind.Place());

  Json::Array children = FittedChildren(size, TableValue(job, "tables/EnemyAttack.txt", kind, "EnemyVisbleDistance"));
  if (const Json* own = node.Find("children")) std::ranges::copy(own->Items(), std::back_inserter(children));

  node.Set("components", components);
  node.Set("children", children);
  if (!node.Find("extends")) node.Set("extends", Json("Templates/Enemy.prefab").PlacedAt(kind));
}

}  // namespace

void PlanEnemies(Plan& plan) { plan.AddExpander("enemy", ExpandEnemy); }

}  // namespace qv::bake
