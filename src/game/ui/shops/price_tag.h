// What something costs in a shop: the icon of its currency and the number, in red while the player cannot pay it.
// While shown it follows the balances by itself. The widget is content/widgets/PriceTag.prefab.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "framework/event/event.h"
#include "game/tables/game_enums.h"

namespace qv {

class Text;

class PriceTag : public Component {
 public:
  static constexpr Color kAffordable{1, 1, 1, 1};
  static constexpr Color kShort = Color::Rgb(0xff6b62);

  void Describe(Fields& fields) override;

  // A currency other than gold or diamonds shows the bare number, in white unless NoCurrencyIsShort.
  void SetPrice(CurrencyType currency, int price);
  // Where a price must be paid in gold or diamonds, one in no currency can never be paid, and shows red.
  void NoCurrencyIsShort() { m_noCurrencyIsShort = true; }
  // Nothing to pay: no icon and no number.
  void Clear();
  bool Affordable() const;
  // White when the player can pay, red otherwise. It follows the balances by itself while shown.
  void Recolour();

 private:
  void OnEnabled() override;
  void OnDisabled() override { m_subscriptions.Clear(); }

  Ref<SceneObject> m_goGold;
  Ref<SceneObject> m_goDiamond;
  Ref<Text> m_txtPrice;
  CurrencyType m_currency = CurrencyType::Null;
  int m_price = 0;
  bool m_noCurrencyIsShort = false;
  Subscriptions m_subscriptions;
};

}  // namespace qv
