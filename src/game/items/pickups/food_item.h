// Something to eat. It heals a share of the hero's hit points, which its label tells while he stands at it.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/items/pickups/hero_prop_base.h"

namespace qv {

class FoodItem : public HeroPropBase {
 public:
  void Describe(Fields& fields) override;
  // A row of the Food table, one of its qualities and the share that it heals.
  void SetData(int index, int quality, float valuePercent);

  HeroPropType HeroProp() const override { return HeroPropType::Food; }
  void ShowOrHideInterActiveTip(bool show) override;
  void EnableProp() override;

 private:
  Ref<TextMesh> m_txt;
  Ref<SpriteRenderer> m_sprite;
  Ref<SpriteRenderer> m_sprMiniMap;
  std::vector<SpritePtr> m_allFoods;  // by food id
  std::vector<Ref<SceneObject>> m_allQuality;
  int m_foodIndex = 0;
  float m_valuePercent = 0;
};

}  // namespace qv
