/*
 * Turns the name of a sorting layer into a rank relative to "Default", so that comparing layers is
 * comparing integers. The list of names comes from the settings through Assets.
 */
#include "engine/render/sorting_layer.h"

namespace qv {
namespace {

constexpr std::string_view kDefaultLayer = "Default";

struct RenderSettings {
  static std::shared_ptr<RenderSettings> Load(const std::string& path) {
    return std::make_shared<RenderSettings>(ReadContent<RenderSettings>(Assets::Get().ReadJson(path)));
  }

  void Describe(Fields& fields) { fields("SortingLayers", SortingLayers); }

  int PlaceOf(std::string_view layer) const {
    const auto found = std::ranges::find(SortingLayers, layer);
    if (found == SortingLayers.end()) throw DataError(fmt::format("there is no sorting layer \"{}\"", layer));
    return static_cast<int>(found - SortingLayers.begin());
  }

  std::vector<std::string> SortingLayers;
};

}  // namespace

SortingLayerId::SortingLayerId(std::string_view name) {
  // Rank 0 needs no lookup, so the default layer works without the settings.
  if (name == kDefaultLayer) return;
  const auto settings = Assets::Get().Load<RenderSettings>("Settings/render.json");
  // With the list Back, Default, Front, Back gets -1 and Front 1. A list that lacks "Default"
  // throws for every other name.
  m_rank = settings->PlaceOf(name) - settings->PlaceOf(kDefaultLayer);
}

void FieldCodec<SortingLayerId>::Load(const Json& json, SortingLayerId& layer, const FieldSource&) {
  const std::string& name = json.AsString();
  try {
    layer = SortingLayerId(name);
  } catch (const DataError& error) {
    json.Fail(error.what());
  }
}

}  // namespace qv
