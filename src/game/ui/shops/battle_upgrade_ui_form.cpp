/*
 * Shows the upgrades for the blood vial, the ammunition and the partner on three pages, and sends
 * the player's requests for them. Each refresh reads levels, texts and prices anew and pushes them
 * into the rows through Fill. A click on a row goes through its callback to Ask, which fires a
 * request event; this code changes no level itself. The answer comes back two ways: a callback
 * that only plays a sound, and success events that refresh the page in m_cachedIndex.
 */
#include "game/ui/shops/battle_upgrade_ui_form.h"

#include "game/companions/partner/partner_component.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/events/shop_events.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/character_rows.h"
#include "game/tables/rows/equipment_rows.h"
#include "game/tables/rows/pickup_rows.h"

namespace qv {
namespace {

// One row as the tables and the save data give it.
struct RowValues {
  // A view, not a copy. The ammunition rows pass a string built within the call to Fill, which
  // lives only until that call ends, so a RowValues must not be kept.
  std::string_view TitleKey;
  int Level = 0;
  int MaxLevel = 0;
  std::string Content;     // below the maximum
  std::string MaxContent;  // at it
  CurrencyType Currency{};
  // The price of the next level; Fill passes 0 instead at the maximum.
  int Price = 0;
};

// The caller works out both texts and the price before the maximum is checked here. A row at its
// top level therefore still asks the getters for the level above it, and they have to bear that.
void Fill(UpgradeItem& row, const RowValues& values, Callback<void()> callBack) {
  // A level beyond the maximum counts as the maximum too. Level 3 of 5 shows Content and the price
  // of level 4; level 5 of 5 shows MaxContent and no price.
  const bool isMax = values.Level >= values.MaxLevel;
  row.SetData(Localize(values.TitleKey) + fmt::format(" Lv.{0}", values.Level),
              isMax ? values.MaxContent : values.Content, values.Currency, isMax ? 0 : values.Price, isMax, callBack);
}

}  // namespace

// The tinker asks the save data whether the player has the price, and no one has a price in no currency.
void UpgradeItem::OnCreated() {
  // No sound goes with the click itself: whether it was granted is known only later, and
  // UpgradeResultCallBack plays the sound that fits.
  m_btnUpgrade.OnClick(&UpgradeItem::OnClickedUpgradeButton, UISoundID::Null);
  m_price->NoCurrencyIsShort();
}

void UpgradeItem::SetData(const std::string& title, const std::string& content, CurrencyType currency, int consume,
                          bool isMax, Callback<void()> callBack) {
  m_txtTitle->Value = title;
  m_txtContent->Value = content;
  if (isMax) {
    m_price->Clear();
    m_txtUpgrade->Value = Localize("Max");
  } else {
    m_price->SetPrice(currency, consume);
    m_txtUpgrade->Value = Localize("Upgrade");
  }
  // Replaced at each refresh, together with the values it belongs to.
  dCallBack = callBack;
  UpdateButtonStatus();
}

// Touches the colour of the price alone, and never whether the button can be pressed.
void UpgradeItem::UpdateButtonStatus() { m_price->Recolour(); }

// The button stays usable at the top level too: its owner ignores the request there.
void UpgradeItem::OnClickedUpgradeButton() {
  if (dCallBack) dCallBack();
}

void BattleUpgradeUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  m_btnClose.OnClick(&BattleUpgradeUIForm::OnClickedCloseButton, UISoundID::Close);
  m_tabs[BloodVial].Choice.OnClick(&BattleUpgradeUIForm::OnClickedBloodVialButton, UISoundID::Select);
  m_tabs[Ammunition].Choice.OnClick(&BattleUpgradeUIForm::OnClickedAmmunitionButton, UISoundID::Select);
  m_tabs[Partner].Choice.OnClick(&BattleUpgradeUIForm::OnClickedPartnerButton, UISoundID::Select);
  // Picks the first page through the tab's own handler. Calling it directly bypasses OnClick,
  // where the sound was given, so the sound is played by hand below.
  OnClickedBloodVialButton();
  PlayButtonSound(UISoundID::Select);
}

void BattleUpgradeUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  // Reads m_cachedIndex when an event arrives, not when the listener is added, so it refreshes
  // whichever page is chosen by then.
  const auto refresh = [this] { UpdateUIData(m_cachedIndex); };
  Listen<UpgradeHeroBloodVialCapacityLevelSuccessEventArgs>(refresh);
  Listen<UpgradeHeroBloodVialResumeLevelSuccessEventArgs>(refresh);
  Listen<UpgradeHeroBloodVialDrinkSpeedLevelSuccessEventArgs>(refresh);
  Listen<UpgradeHeroAmmunitionCapacityLevelSuccessEventArgs>(refresh);
  Listen<UpgradeHeroAmmunitionResumeCDTimeLevelSuccessEventArgs>(refresh);
  Listen<UpgradePartnerDamageLevelSuccessEventArgs>(refresh);
  Listen<UpgradePartnerCallCDTimeLevelSuccessEventArgs>(refresh);
  // Money changes neither a level nor a price, but it can change whether a price can be paid, and
  // refilling the rows recolours it.
  Listen<GoldValueChangedEventArgs>(refresh);
  Listen<DiamondValueChangedEventArgs>(refresh);
  CoverPlay();
  // The page is the one last chosen, since opening does not reset it. Its rows are filled again
  // because the values may have changed since they were last filled.
  UpdateUIData(m_cachedIndex);
  PlayButtonSound(UISoundID::Open);
}

// At once, without the fade.
void BattleUpgradeUIForm::OnClickedCloseButton() { Close(true); }

void BattleUpgradeUIForm::ChoosePage(Page page) {
  m_cachedIndex = page;
  // Relies on BloodVial being the lowest page and Partner the highest, with no gaps, since the
  // same numbers index m_tabs.
  for (int i = BloodVial; i <= Partner; ++i) {
    m_tabs[i].Mark.Show(i == page);
    m_tabs[i].Panel.Show(i == page);
  }
  UpdateUIData(page);
}

// The tabs are checked at each refresh, as a partner or a weapon that needs ammunition may have
// come since. Only the page on view is filled; the others are filled when ChoosePage turns to
// them.
void BattleUpgradeUIForm::UpdateUIData(int index) {
  m_tabs[Partner].Choice.Show(MyGameEntry::MyPartner->HasPartner());
  m_tabs[Ammunition].Choice.Show(MyGameEntry::MyGameData->HasNeedAmmunitionWeapon());
  if (index == BloodVial) UpdateBloodVialUIData();
  if (index == Ammunition) UpdateAmmunitionUIData();
  if (index == Partner) UpdatePartnerUIData();
}

// A template because each request is a struct of its own; all it needs is a CallBack member that
// can take UpgradeResultCallBack.
template <class Request>
void BattleUpgradeUIForm::Ask(Request request) {
  request.CallBack = {this, &BattleUpgradeUIForm::UpgradeResultCallBack};
  Fire(std::move(request), this);
}

// Leaves the rows alone: they change when a success event or a change of money arrives.
void BattleUpgradeUIForm::UpgradeResultCallBack(bool result) {
  PlayButtonSound(result ? UISoundID::Click : UISoundID::Disable);
}

void BattleUpgradeUIForm::UpdateBloodVialUIData() {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  const DRBloodVial& vial = *MyGameEntry::MyDataTable->BloodVial;
  const int capacity = saved.BloodVialCapacityLevel();
  // At level 2 the title ends in Lv.2, the text sets today's capacity against that of level 3, and
  // the price is that of level 3. The other rows follow the same pattern.
  Fill(*m_upgradeBloodVialCapacity,
       {.TitleKey = "BloodVialCapacityLevel",
        .Level = capacity,
        .MaxLevel = vial.MaxBloodVialCapacityLevel,
        .Content = Localize("UpgradeBloodVialCapacityContent", saved.TotalBloodVialCapacity(),
                            saved.GetBloodVialCapacity(capacity + 1)),
        .MaxContent = Localize("UpgradeBloodVialCapacityMaxContent", saved.GetBloodVialCapacity(capacity)),
        .Currency = vial.UpgradeCapacityConsumeCurrency,
        .Price = saved.GetUpgradeBloodVialCapacityConsumeCurrencyValue(capacity + 1)},
       {this, [this] { Ask(RequestUpgradeHeroBloodVialCapacityLevelEventArgs{}); }});
  const int resume = saved.BloodVialResumeLevel();
  Fill(*m_upgradeBloodVialResume,
       {.TitleKey = "BloodVialResumeLevel",
        .Level = resume,
        .MaxLevel = vial.MaxBloodVialResumeLevel,
        .Content = Localize("UpgradeBloodVialResumeContent", PercentNumber(saved.BloodVialResumePercent()),
                            PercentNumber(saved.GetBloodVialResumePercent(resume + 1))),
        .MaxContent =
            Localize("UpgradeBloodVialResumeMaxContent", PercentNumber(saved.GetBloodVialResumePercent(resume))),
        .Currency = vial.UpgradeResumeConsumeCurrency,
        .Price = saved.GetUpgradeBloodVialResumeConsumeCurrencyValue(resume + 1)},
       {this, [this] { Ask(RequestUpgradeHeroBloodVialResumeLevelEventArgs{}); }});
  const int speed = saved.BloodVialDrinkSpeedLevel();
  // Below the maximum the text takes a third value besides the two speeds, straight from the
  // vial's table row.
  Fill(
      *m_upgradeBloodVialDrinkSpeed,
      {.TitleKey = "BloodVialDrinkSpeedLevel",
       .Level = speed,
       .MaxLevel = vial.MaxBloodVialDrinkSpeedLevel,
       .Content = Localize("UpgradeBloodVialDrinkSpeedContent", PlainNumber(saved.BloodVialDrinkSpeed()),
                           PlainNumber(saved.GetBloodVialDrinkSpeed(speed + 1)), vial.DrinkSpeedLevelIgnoreDamage),
       .MaxContent = Localize("UpgradeBloodVialDrinkSpeedMaxContent", PlainNumber(saved.GetBloodVialDrinkSpeed(speed))),
       .Currency = vial.UpgradeDrinkSpeedConsumeCurrency,
       .Price = saved.GetUpgradeBloodVialDrinkSpeedConsumeCurrencyValue(speed + 1)},
      {this, [this] { Ask(RequestUpgradeHeroBloodVialDrinkSpeedLevelEventArgs{}); }});
}

void BattleUpgradeUIForm::UpdateAmmunitionUIData() {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  for (AmmunitionRows& rows : m_ammunition) {
    const HeroWeaponsType weapon = rows.Weapon;
    const DRHeroAmmunitionConfig* config = saved.AmmunitionConfig(weapon);
    // A weapon without a configuration is hidden like one the player does not have. The check also
    // guards the code below, which uses config without testing it again.
    const bool shown = saved.HaseddHeroWeapon(weapon) && config;
    rows.Capacity.Show(shown);
    rows.ResumeCDTime.Show(shown);
    if (!shown) continue;
    const std::string_view name = EnumName(weapon);
    // Puts the enumerator's name into the braces: one called Bow would turn the first pattern
    // below into AmmunitionBowCapacityLevel. Renaming an enumerator thus changes the dictionary
    // keys its rows look up. The pattern is a parameter, which fmt cannot check while compiling,
    // hence fmt::runtime.
    const auto key = [name](std::string_view format) { return fmt::format(fmt::runtime(format), name); };
    const int capacity = saved.GetAmmunitionCapacityLevel(weapon);
    // The callback captures the weapon by value, because it runs long after this loop has ended.
    Fill(*rows.Capacity,
         {.TitleKey = key("Ammunition{}CapacityLevel"),
          .Level = capacity,
          .MaxLevel = config->MaxCapacityLevel,
          .Content = Localize(key("UpgradeAmmunition{}CapacityContent"), saved.GetAmmunitionCapacity(weapon, capacity),
                              saved.GetAmmunitionCapacity(weapon, capacity + 1)),
          .MaxContent =
              Localize(key("UpgradeAmmunition{}CapacityMaxContent"), saved.GetAmmunitionCapacity(weapon, capacity)),
          .Currency = config->UpgradeCapacityLevelConsumeCurrency,
          .Price = saved.GetUpgradeAmmunitionCapacityConsumeCurrency(weapon, capacity + 1)},
         {this, [this, weapon] { Ask(ReuqestUpgradeHeroAmmunitionCapacityLevelEventArgs{.Weapon = weapon}); }});
    const int resume = saved.GetAmmunitionResumeLevel(weapon);
    // The present time comes from the getter without a level, the next one from the getter with a
    // level.
    Fill(*rows.ResumeCDTime,
         {.TitleKey = key("Ammunition{}ResumeLevel"),
          .Level = resume,
          .MaxLevel = config->MaxResumeLevel,
          .Content =
              Localize(key("UpgradeAmmunition{}ResumeContent"), PlainNumber(saved.GetAmmunitionResumeCDTime(weapon)),
                       PlainNumber(saved.GetAmmunitionResumeCDTime(weapon, resume + 1))),
          .MaxContent = Localize(key("UpgradeAmmunition{}ResumeMaxContent"),
                                 PlainNumber(saved.GetAmmunitionResumeCDTime(weapon))),
          .Currency = config->UpgradeResumeCDTimeLevelConsumeCurrency,
          .Price = saved.GetUpgradeAmmunitionResumeCDTimeConsumeCurrency(weapon, resume + 1)},
         {this, [this, weapon] { Ask(ReuqestUpgradeHeroAmmunitionResumeLevelEventArgs{.Weapon = weapon}); }});
  }
}

void BattleUpgradeUIForm::UpdatePartnerUIData() {
  const PartnerComponent& partners = *MyGameEntry::MyPartner;
  // Being constexpr, it can be used in the callbacks below without being captured.
  constexpr PartnerType kSnowMan = PartnerType::SnowMan;
  const DRPartnerBaseAttack* attack = partners.GetPartnerBaseAttackDR(kSnowMan);
  const DRPartnerBaseProperty* property = partners.GetPartnerBasePropertyDR(kSnowMan);
  // Without the partner or either table row, the rows keep what they last showed.
  if (!partners.HasPartner(kSnowMan) || !attack || !property) return;
  const int damage = partners.GetPartnerAttackLevel(kSnowMan);
  // Two overloads share a name here: with the partner alone it gives the currency, and with a
  // level as well the price of that level.
  Fill(*m_upgradePartnerSnowManDamage,
       {.TitleKey = "PartnerSnowManAttackLevel",
        .Level = damage,
        .MaxLevel = attack->MaxAttackLevel,
        .Content = Localize("UpgradePartnerSnowManAttackContent"),
        .MaxContent = Localize("UpgradePartnerSnowManAttackMaxContent"),
        .Currency = partners.GetUpgradePartnerAttackLevelConsumeCurrency(kSnowMan),
        .Price = partners.GetUpgradePartnerAttackLevelConsumeCurrency(kSnowMan, damage + 1)},
       {this, [this] { Ask(RequestUpgradePartnerDamageLevelEventArgs{.Partner = kSnowMan}); }});
  const int call = partners.GetPartnerCallCDTimeLevel(kSnowMan);
  Fill(*m_upgradePartnerSnowManCallCDTime,
       {.TitleKey = "PartnerSnowManCallCDTimeLevel",
        .Level = call,
        .MaxLevel = property->MaxCallCDTimeLevel,
        .Content = Localize("UpgradePartnerSnowManCallCDTimeContent",
                            PlainNumber(partners.GetPartnerCallCDTime(kSnowMan, call)),
                            PlainNumber(partners.GetPartnerCallCDTime(kSnowMan, call + 1))),
        .MaxContent = Localize("UpgradePartnerSnowManCallCDTimeMaxContent",
                               PlainNumber(partners.GetPartnerCallCDTime(kSnowMan, call))),
        .Currency = partners.GetUpgradePartnerCallCDTimeConsumeCurrency(kSnowMan),
        .Price = partners.GetUpgradePartnerCallCDTimeConsumeCurrency(kSnowMan, call + 1)},
       {this, [this] { Ask(RequestUpgradePartnerCallCDTimeLevelEventArgs{.Partner = kSnowMan}); }});
}

}  // namespace qv
