#include "bake/widgets/widget_baker.h"

namespace qv::bake {
namespace {

constexpr const char* kColorsFile = "ui/colors.json";
constexpr int kMaxWidgetDepth = 16;
// No smaller text is read on the smallest screen.
constexpr float kSmallestLegibleSize = 6;

enum class Meaning { Plain, Color, SkinSprite, IconSprite };

struct Shorthand {
  std::string_view Key;
  std::string_view Component;
  std::string_view Field;
  // The child that takes the field, if the widget has one of that name.
  std::string_view Child = {};
  Meaning Value = Meaning::Plain;
};

constexpr Shorthand kShorthands[] = {
    {"anchor", "RectTransform", "Anchor"},
    {"pivot", "RectTransform", "Pivot"},
    {"pos", "RectTransform", "Pos"},
    {"size", "RectTransform", "Size"},
    {"margin", "RectTransform", "Margin"},
    {"grow", "LayoutItem", "Grow"},
    {"text", "Text", "Value", "Label"},
    {"font", "Text", "Size", "Label"},
    {"align", "Text", "Align", "Label"},
    {"ink", "Text", "Color", "Label", Meaning::Color},
    {"color", "Image", "Color", {}, Meaning::Color},
    {"sprite", "Image", "Sprite", {}, Meaning::SkinSprite},
    {"icon", "Image", "Sprite", "Icon", Meaning::IconSprite},
};

Json& MemberOf(Json& object, std::string_view key, Json empty = Json::Object{}) {
  Json* member = object.Find(key);
  return member ? *member : object.Set(key, std::move(empty));
}

// Empty for a node that extends nothing.
std::string WidgetOf(const Json& node) { return node.StringOr("widget", ""); }

// The source nodes that a node will be laid over.
using Bases = std::vector<Json>;

// Adds the widget that the node names, and those that it extends in turn.
void AddWidgets(Job& job, const Json& node, Bases& bases, int depth = 0) {
  if (WidgetOf(node).empty()) return;
  if (depth == kMaxWidgetDepth) node["widget"].Fail("the widget extends itself");
  const std::string source = fmt::format("widgets/{}.prefab", WidgetOf(node));
  if (!job.Exists(source)) node["widget"].Fail(fmt::format("there is no content/{}", source));
  const Json widget = job.ReadJson(source);
  bases.push_back(widget);
  AddWidgets(job, widget, bases, depth + 1);
}

// Empty when the bases have no child of that name.
Bases BasesOfChild(Job& job, const Bases& bases, std::string_view name) {
  Bases found;
  for (const Json& base : bases) {
    if (!base.Find("children")) continue;
    for (const Json& child : base["children"].Items()) {
      if (child.StringOr("name", "") != name) continue;
      if (child.Find("remove")) return found;
      found.push_back(child);
      AddWidgets(job, child, found);
    }
  }
  return found;
}

// A bare name stands for a colour of the palette, or a sprite of the skin or the icon set.
Json SpeltOut(Job& job, const Json& value, Meaning meaning) {
  const bool isBareName = value.IsString() && value.AsString().find_first_of("#/") == std::string::npos;
  if (!isBareName || meaning == Meaning::Plain) return value;
  if (meaning == Meaning::Color) {
    const Json palette = job.ReadJson(kColorsFile);
    if (!palette.Find(value.AsString())) value.Fail(fmt::format("content/{} has no such colour", kColorsFile));
    return palette[value.AsString()];
  }
  const char* atlas = meaning == Meaning::SkinSprite ? "Skin" : "Icons";
  return Json(fmt::format("UI/{}.atlas#{}", atlas, value.AsString())).PlacedAt(value);
}

void ExpandComponents(Json& node) {
  for (const auto& [key, fields] : Json::Object(node.Members())) {
    if (key.empty() || !std::isupper(static_cast<unsigned char>(key.front()))) continue;
    MemberOf(node, "components").Set(key, fields);
    node.Remove(key);
  }
}

void ExpandShorthand(Job& job, Json& node, const Bases& bases, const Shorthand& shorthand) {
  const Json value = SpeltOut(job, node[shorthand.Key], shorthand.Value);
  node.Remove(shorthand.Key);
  Json* target = &node;
  if (!shorthand.Child.empty() && !BasesOfChild(job, bases, shorthand.Child).empty()) {
    target = &MemberOf(node, "children", Json::Array{}).Push(Json::Object{{"name", shorthand.Child}});
  }
  MemberOf(MemberOf(*target, "components"), shorthand.Component).Set(shorthand.Field, value);
}

// A text's ShrinkLimit is a size, as its "font" is: a share of the size, such as 0.6, would let it shrink to nothing.
void CheckText(const Json& node) {
  const Json* text = node["components"].Find("Text");
  const Json* limit = text ? text->Find("ShrinkLimit") : nullptr;
  if (!limit) return;
  if (!limit->IsNumber() || limit->AsFloat() < kSmallestLegibleSize) {
    limit->Fail(fmt::format("ShrinkLimit is the smallest size that the text may shrink to, {} at least, as \"font\" is",
                            kSmallestLegibleSize));
  }
}

// The shorthand holds for everything below a widget too, so a plain rectangle needs no "widget" of its own.
void ExpandWidget(Job& job, Json& node, Bases bases) {
  // A node that names a widget replaces the child that it would otherwise change.
  if (!WidgetOf(node).empty()) bases.clear();
  AddWidgets(job, node, bases);
  if (Json* children = node.Find("children")) {
    for (Json& child : children->Items()) {
      if (!child.Find("remove")) ExpandWidget(job, child, BasesOfChild(job, bases, child.StringOr("name", "Object")));
    }
  }
  MemberOf(MemberOf(node, "components"), "RectTransform");
  ExpandComponents(node);
  CheckText(node);
  for (const Shorthand& shorthand : kShorthands) {
    if (node.Find(shorthand.Key)) ExpandShorthand(job, node, bases, shorthand);
  }
  if (const std::string widget = WidgetOf(node); !widget.empty()) {
    node.Set("extends", Json(fmt::format("UI/UIItems/{}.prefab", widget)).PlacedAt(node["widget"]));
  }
  node.Remove("widget");
}

}  // namespace

void PlanWidgets(Plan& plan) {
  plan.AddExpander("widget", [](Job& job, Json& node) { ExpandWidget(job, node, {}); });
}

}  // namespace qv::bake
