/*
 * Fills the character sheet, with one refresh method each for the properties, soul balls, weapon,
 * skill and partner. Properties, weapon and skill start from Hero(), which reads the data stored
 * at opening and may be null, while soul balls and partner come from saved data and need no hero.
 * A property change while the form listens refreshes only the properties and the soul balls; the
 * other parts are filled at opening. Four further buttons lead to shops.
 */
#include "game/ui/menus/option_ui_form.h"

#include "game/companions/partner/partner_component.h"
#include "game/events/progress_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/game_manager_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/bestiary/character_portrait.h"
#include "game/ui/hero_info/gear_texts.h"
#include "game/ui/hero_info/hero_info_form_data.h"

namespace qv {
namespace {

// Labels and values are paired by position, so callers must pass Hp, Attack and Defend in that
// order.
void Write(const std::array<Child<Text>, 3>& texts, const std::array<std::string, 3>& values) {
  static constexpr std::array<std::string_view, 3> kLabels{"Hp", "Attack", "Defend"};
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->Value = PropertyLine(kLabels[i], values[i]);
}

// Takes pointers because an initializer list copies its elements, and the form's own texts are the
// ones to empty.
void Clear(const std::initializer_list<const Child<Text>*> texts) {
  for (const Child<Text>* text : texts) (*text)->Value.clear();
}

}  // namespace

void OptionUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnBack);
  LeadToShop(m_btnBattleCounter, UIFormId::BattleCounterUIForm);
  LeadToShop(m_btnBattleUpgrade, UIFormId::BattleUpgradeUIForm);
  LeadToShop(m_btnIntensifyWeapon, UIFormId::WeaponIntensifyUIForm);
  LeadToShop(m_btnChandlery, UIFormId::ChandleryUIForm);
}

// Called from OnInit, so whether a button shows is settled there and not again at each opening.
void OptionUIForm::LeadToShop(const Child<Button>& button, UIFormId shop) {
  // The handler outlives this call, so it keeps its own copy of the shop's id.
  button.OnClick([this, shop] {
    Close(true);
    UIExtension::OpenUIForm(shop);
  });
  // The button appears only if developer tools are allowed and the shop has a template, so it
  // never offers a form that has none.
  button.Show(MayUseDeveloperTools() && UIExtension::HasTemplate(shop));
}

void OptionUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen<BattlePropertyChangedEventArgs>([this] {
    RefreshProperties();
    RefreshSoulBalls();
  });
  Fire(RequestCloseHeroWeaponInfoUIFormEventArgs{}, this);
  Fire(RequestCloseHeroSkillInfoUIFormEventArgs{}, this);
  // Must be set before the refreshes below, which reach the hero through it. Other or missing data
  // empties it, so no hero from an earlier opening is shown.
  m_data = userData.As<OptionUIFormData>() ? std::optional(*userData.As<OptionUIFormData>()) : std::nullopt;
  RefreshProperties();
  RefreshSoulBalls();
  RefreshWeapon();
  RefreshSkill();
  RefreshPartner();
  CoverPlay();
}

// Null both without data and when the stored reference no longer gives a hero.
ArdunEntity* OptionUIForm::Hero() const { return m_data ? m_data->Ardun.Get() : nullptr; }

// Fills four sets of three lines: the hero's Origin values, the soul ball percentages, the
// weapon's buffs and the present values. The last set is read from the hero and not added up from
// the others, so it follows whatever the hero itself computes.
void OptionUIForm::RefreshProperties() {
  const ArdunEntity* hero = Hero();
  if (!hero) return;
  const HeroWeaponsType weapon = hero->CurrentWeapon();
  m_heroWeaponBaseProperty = MyGameEntry::MyDataTable->GetHeroWeaponProperty(weapon);
  const auto colon = [](const std::string& value) { return "：" + value; };
  Write(m_txtBasePropertySet,
        {colon(PlainNumber(static_cast<float>(hero->OriginHpValue))), colon(PlainNumber(hero->OriginAttackValue)),
         colon(PlainNumber(hero->OriginDefendValue))});
  const auto bonus = [](BattleAttackPropertyType property) {
    // The share is a fraction, so 0.25 is written as "：25%".
    return fmt::format("：{}%", WholeNumber(100 * Saved().BattleAttackPropertyAdvancePercent(property)));
  };
  Write(m_txtSoulBallPropertySet, {bonus(BattleAttackPropertyType::Hp), bonus(BattleAttackPropertyType::Attack),
                                   bonus(BattleAttackPropertyType::Defend)});
  if (const DRHeroWeaponsBaseProperty* row = m_heroWeaponBaseProperty) {
    Write(m_txtWeaponPropertySet, {colon(WholeNumber(static_cast<float>(row->HpValueBuff))),
                                   colon(WholeNumber(row->AttackValueBuff)), colon(WholeNumber(row->DefendValueBuff))});
  } else {
    // A weapon without a row gets blank lines, or those of the weapon shown before would remain.
    for (const Child<Text>& text : m_txtWeaponPropertySet) text->Value.clear();
  }
  Write(m_txtCurrentPropertySet, {colon(WholeNumber(static_cast<float>(hero->HpValue()))),
                                  colon(WholeNumber(hero->AttackValue())), colon(WholeNumber(hero->DefendValue()))});
}

void OptionUIForm::RefreshSoulBalls() { m_soulBallCounts.Refresh(); }

void OptionUIForm::RefreshWeapon() {
  const ArdunEntity* hero = Hero();
  if (!hero) {
    // No child has the index -1, so no icon is left showing.
    ShowOnlyChild(*m_imgWeaponIcon, -1);
    Clear({&m_txtWeaponName, &m_txtWeaponQualityDamageRatio, &m_txtWeaponDescription});
    return;
  }
  const HeroWeaponsType weapon = hero->CurrentWeapon();
  // The weapon's value is the child index as it stands, unlike the skill's, which is one higher
  // than its child.
  ShowOnlyChild(*m_imgWeaponIcon, static_cast<int>(weapon));
  m_txtWeaponName->Value = WeaponTitle(weapon);
  const Color quality = QualityColor(Saved().GetWeaponQualityLevel(weapon));
  m_txtWeaponName->Color = quality;
  m_txtWeaponQualityDamageRatio->Color = quality;
  const float bonus = WeaponDamageBonus(weapon);
  m_txtWeaponQualityDamageRatio->Value = DamageBonusLine(bonus);
  // A bonus of 0 hides the line, and it must be switched on again here once there is one.
  m_txtWeaponQualityDamageRatio->Object().SetActive(bonus > 0);
  m_txtWeaponDescription->Value = WeaponDescription(weapon);
}

void OptionUIForm::RefreshSkill() {
  const ArdunEntity* hero = Hero();
  // A missing hero is treated as a hero without a skill, so both end in the same empty panel.
  const HeroSkillType skill = hero ? hero->CurrentSkill() : HeroSkillType::Null;
  ShowOnlyChild(*m_imgSkillIcon, static_cast<int>(skill) - 1);
  // A skill owned but not taken up yet, such as a boss's prize before its card is taken, is no skill to show.
  m_goNoSkill.Show(skill == HeroSkillType::Null);
  if (skill == HeroSkillType::Null) {
    m_goCDPanel.Hide();
    Clear({&m_txtSkillName, &m_txtSkillDescription, &m_txtSkillCDTime, &m_txtSkillQualityDamageRatio});
    return;
  }
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  const int qualityLevel = Saved().GetSkillQualityLevel(skill);
  m_txtSkillName->Value = SkillTitle(skill);
  m_txtSkillName->Color = QualityColor(qualityLevel);
  m_txtSkillQualityDamageRatio->Color = QualityColor(qualityLevel);
  m_txtSkillQualityDamageRatio->Value = DamageBonusLine(tables.GetSkillQualityDamageRatio(skill, qualityLevel));
  // Shown by quality level, where the weapon's line goes by the bonus itself; level 0 hides it.
  m_txtSkillQualityDamageRatio->Object().SetActive(qualityLevel > 0);
  m_txtSkillCDTime->Value = PlainNumber(tables.GetHeroSkillCDTime(skill)) + "s";
  m_goCDPanel.Show();
  m_txtSkillDescription->Value = tables.GetSkillDescription(skill);
  // A skill without a description shows "0s", replacing the time written above, so this must stay
  // after both.
  if (m_txtSkillDescription->Value.empty()) m_txtSkillCDTime->Value = "0s";
}

void OptionUIForm::RefreshPartner() {
  const PartnerType partner = Saved().CurrentPartner();
  m_imgPartnerIcon.Show(partner != PartnerType::Null);
  m_goNoPartner.Show(partner == PartnerType::Null);
  if (partner == PartnerType::Null) {
    Clear({&m_txtPartnerName, &m_txtPartnerDescription});
    return;
  }
  const int attackLevel = MyGameEntry::MyPartner->GetPartnerAttackLevel(partner);
  // If no portrait is found, the icon keeps the sprite it has.
  if (SpritePtr portrait = CharacterPortrait(EnumName(partner))) m_imgPartnerIcon->Get<Image>().Sprite = portrait;
  m_txtPartnerName->Value = Localize(EnumName(partner));
  // Level 3 ends the line in "：Lv.3", after the localized label.
  m_txtPartnerDescription->Value = fmt::format("{}：Lv.{}", Localize("AttackLevel"), attackLevel);
}

}  // namespace qv
