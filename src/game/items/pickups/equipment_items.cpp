/*
 * Shows a weapon or skill pickup, marks whether the hero already holds it, and equips it when he
 * takes it. A subclass's SetData stores its weapon or skill before it calls Show; that order
 * matters, because Show ends in a check against the stored value. Equipping is only a request
 * event: the icon changes later, when the event that reports the switch reaches UpdateStatus. The
 * info popup follows the tip, and its stored id is the sign that it should stay open.
 */
#include "game/items/pickups/equipment_items.h"

#include "framework/ui/ui_component.h"
#include "game/events/hero_events.h"
#include "game/savedata/game_data_component.h"
#include "game/ui/base/form_text.h"
#include "game/ui/base/ui_extension.h"
#include "game/ui/hero_info/hero_info_form_data.h"

namespace qv {
namespace {

constexpr Color kHeldTint{0, 1, 0, 1};

}  // namespace

void EquipmentItem::Describe(Fields& fields) {
  HeroPropBase::Describe(fields);
  fields("Label", m_txt);
  fields("Picture", m_model);
  fields("Models", m_allModels);
  fields("Qualities", m_allQuality);
  fields("Icon", m_icon);
}

void EquipmentItem::Show(int model, std::string_view nameKey, int qualityLevel, bool autoUnspawn) {
  const bool hasModel = model >= 0 && model < std::ssize(m_allModels);
  if (!hasModel) Log::Error("The pickup {} has no model", nameKey);
  m_model->Sprite = hasModel ? m_allModels[model] : nullptr;
  m_txt->Value = Localize(nameKey);
  m_autoUnspawn = autoUnspawn;
  ShowOnly(m_allQuality, qualityLevel);
  ShiftAtRandom(Object(), m_randomOffset);
  UpdateStatus();
}

void EquipmentItem::UpdateStatus() { m_icon->Color = IsHeld() ? kHeldTint : kWhite; }

void EquipmentItem::ShowOrHideInterActiveTip(bool show) {
  HeroPropBase::ShowOrHideInterActiveTip(show);
  m_txt->Object().SetActive(show);
  // Closing first keeps a repeated show from losing the id of a popup that is still open.
  // HeroPropBase::OnUnspawn also comes through here with false, so the popup goes with the item.
  CloseInfoUIForm();
  if (show) m_heroPropInfoUIFormID = OpenInfoUIForm();
}

void EquipmentItem::CloseInfoUIForm() {
  // The id is cleared before the form is closed, so HasUIFormID is already false during the close
  // and a second call does nothing.
  if (const std::optional<int> id = std::exchange(m_heroPropInfoUIFormID, std::nullopt)) {
    MyGameEntry::UI->CloseUIForm(*id);
  }
}

void EquipmentItem::EnableInterActive(ObjectBaseEntity& user) {
  if (IsUsable && IsHeld()) return ShowTip(Localize("Has Held"));
  HeroPropBase::EnableInterActive(user);
}

void EquipmentItem::EnableProp() {
  Equip();
  if (m_autoUnspawn) Unspawn();
  OfferNextInterActive();
}

void WeaponsItem::OnSpawn() {
  EquipmentItem::OnSpawn();
  m_subscriptions.Add<HeroWeaponChangedEventArgs>(this, [this] { UpdateStatus(); });
}

void WeaponsItem::SetData(HeroWeaponsType weapon, int qualityLevel, bool autoUnspawn) {
  m_weapon = weapon;
  Show(static_cast<int>(weapon), fmt::format("Weapon_{}", weapon), qualityLevel, autoUnspawn);
}

bool WeaponsItem::IsCurrentWeapon() const { return m_weapon == MyGameEntry::MyGameData->CurrentWeapon(); }

void WeaponsItem::Equip() { Fire(RequestSetHeroWeaponEventArgs{.Weapon = m_weapon}, this); }

std::optional<int> WeaponsItem::OpenInfoUIForm() {
  return UIExtension::OpenUIForm(UIFormId::HeroWeaponInfoUIForm, HeroWeaponInfoUIFormData{m_weapon, this});
}

void SkillsItem::OnSpawn() {
  EquipmentItem::OnSpawn();
  m_subscriptions.Add<SwitchHeroSkillFinishedEventArgs>(this, [this] { UpdateStatus(); });
}

void SkillsItem::SetData(HeroSkillType skill, int qualityLevel, bool autoUnspawn) {
  m_skill = skill;
  // The picture list starts at skill value 1: value 3 takes picture 2, while 0 gives -1, for which
  // Show logs an error and clears the picture.
  Show(static_cast<int>(skill) - 1, fmt::format("Skill_{}", skill), qualityLevel, autoUnspawn);
}

bool SkillsItem::IsCurrentSkill() const { return m_skill == MyGameEntry::MyGameData->CurrentSkill(); }

void SkillsItem::Equip() { Fire(RequestSetHeroSkillEventArgs{.Skill = m_skill}, this); }

std::optional<int> SkillsItem::OpenInfoUIForm() {
  return UIExtension::OpenUIForm(UIFormId::HeroSkillInfoUIForm, HeroSkillInfoUIFormData{m_skill, this});
}

}  // namespace qv
