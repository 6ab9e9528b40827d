// The boxes that are placed by hand in levels. Each decides by chance whether it stays and what it holds.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/pickups/hero_prop_base.h"
#include "game/tables/game_enums.h"

namespace qv {

// One weighted outcome of a currency draw.
struct RandomMapCurrencyBoxData {
  CurrencyType Currency = CurrencyType::Null;
  float ProbabilityWeight = 0;
  int MinRandomCount = 0;
  int MaxRandomCount = 0;

  static std::vector<RandomMapCurrencyBoxData> EitherCurrency(int least, int most) {
    return {{CurrencyType::Gold, 0.5f, least, most}, {CurrencyType::Diamond, 0.5f, least, most}};
  }
  void Describe(Fields& fields);
};

struct CurrencyPrize {
  CurrencyType Currency = CurrencyType::Null;
  int Count = 0;

  // Scaled by the chosen difficulty. Without outcomes it is empty.
  static CurrencyPrize Draw(const std::vector<RandomMapCurrencyBoxData>& outcomes);
};

// A box belongs to its scene, not to a pool. One that does not stand upright cannot be used.
class RandomMapBox : public HeroPropBase {
 public:
  void Describe(Fields& fields) override;
  // Fills the box or removes it. Only the first call counts; a box that gets none makes it as its scene starts.
  void SetData();

  bool Open() const { return !IsUsable; }
  void ShowOrHideInterActiveTip(bool show) override;
  void EnableInterActive(ObjectBaseEntity& user) override;
  void EnableProp() override;

 protected:
  void OnCreated() override;
  // Clear of the floor that the box stands on.
  Pose DropPose() const;

  std::vector<SpritePtr> m_frames;  // from closed to open

 private:
  // False when there is nothing to put in.
  virtual bool Fill() { return true; }
  virtual void DropContents() = 0;
  virtual void AnswerUse(ObjectBaseEntity& user) { HeroPropBase::EnableInterActive(user); }

  bool IsUpright() const;
  void StartOrStopOpenBox(bool value);
  Routine ExcuteOpenBox();

  Ref<SpriteRenderer> m_sprBox;
  Ref<SceneObject> m_goOpen;
  Ref<SceneObject> m_goClose;
  EffectSound m_sound;
  RoutineSlot m_corOpenBox;
  float m_enableProbability = 0.5f;
  bool m_isDecided = false;
};

class RandomMapCurrencyBoxItem : public RandomMapBox {
 public:
  void Describe(Fields& fields) override;
  HeroPropType HeroProp() const override { return HeroPropType::CurrencyBox; }

 private:
  bool Fill() override;
  void DropContents() override;
  void AnswerUse(ObjectBaseEntity& user) override;

  std::vector<RandomMapCurrencyBoxData> m_randomDatas = RandomMapCurrencyBoxData::EitherCurrency(30, 300);
  std::vector<SpritePtr> m_spDiamonds;  // the frames when it holds diamonds
  CurrencyPrize m_prize;
};

class RandomMapFoodBoxItem : public RandomMapBox {
 public:
  HeroPropType HeroProp() const override { return HeroPropType::FoodBox; }

 private:
  void DropContents() override;
};

// Its ball counts as lying in the level from the start.
class RandomMapSoulBallBoxItem : public RandomMapBox {
 public:
  HeroPropType HeroProp() const override { return HeroPropType::SoulBallBox; }

 private:
  bool Fill() override;
  void DropContents() override;

  BattleSoulBallType m_soulBall = BattleSoulBallType::Null;
};

// The prize at the end of a level, locked until enough red souls have reached the portal.
class RandomMapRandomRewardBoxItem : public RandomMapBox {
 public:
  void Describe(Fields& fields) override;
  HeroPropType HeroProp() const override { return HeroPropType::SoulBallBox; }
  bool EnableReward() const;

 private:
  void OnCreated() override;
  bool Fill() override;
  void DropContents() override;
  void AnswerUse(ObjectBaseEntity& user) override;
  void OnPortalProgressChangedEvent() { m_goDisable->SetActive(!EnableReward()); }

  Ref<SceneObject> m_goDisable;
  float m_enableNeedRedSoulPercent = 1;
  int m_minSoulBallCount = 1;
  int m_maxSoulBallCount = 5;  // not included
  float m_currencyProbability = 0.5f;
  std::vector<RandomMapCurrencyBoxData> m_randomDatas = RandomMapCurrencyBoxData::EitherCurrency(1000, 3000);
};

}  // namespace qv
