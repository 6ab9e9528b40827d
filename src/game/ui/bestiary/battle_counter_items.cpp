/*
 * Fills the rows of the statistics book. The caller hands over ids and counts through SetData, and
 * a row looks up the remaining names, descriptions and portraits itself. The pictures are children
 * of one object, of which the matching one is shown: by label for enemies, by name for maps, by
 * position for weapons and skills.
 */
#include "game/ui/bestiary/battle_counter_items.h"

#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"
#include "game/ui/bestiary/character_portrait.h"
#include "game/ui/bestiary/label_int.h"
#include "game/ui/hero_info/gear_texts.h"

namespace qv {

void BattleCounterItem::OnCreated() {
  for (SceneObject* icon : m_entityIcon->Children()) {
    if (const auto* label = icon->Find<LabelInt>()) m_dict[label->Label] = &icon->Get<Image>();
  }
}

void BattleCounterItem::SetData(int entityTypeID, int deadCount, int killHeroCount) {
  m_txtDeadCount->Value = std::to_string(deadCount);
  m_txtKillHeroCount->Value = std::to_string(killHeroCount);
  // Hides every icon first, the portrait included, because a row is filled again at each refresh.
  ShowOnlyChild(*m_entityIcon, -1);
  const DREntity* kind = MyGameEntry::MyDataTable->GetEntity(entityTypeID);
  Image* icon = m_dict.contains(entityTypeID) ? m_dict[entityTypeID].Get() : nullptr;
  if (!icon && kind) {
    if (SpritePtr portrait = CharacterPortrait(kind->AssetName)) {
      icon = &*m_imgPortrait;
      icon->Sprite = portrait;
    }
  }
  if (!icon) return;
  icon->Object().SetActive(true);
  const bool met = deadCount > 0 || killHeroCount > 0;
  icon->Color = met ? kWhite : kBlack;
  m_txtName->Value = met && kind ? Localize(kind->AssetName) : "???";
}

void MapCounterItem::SetData(std::string mapName, std::string mapCount, std::string_view assetsName) {
  m_txtMap->Value = std::move(mapName);
  m_txtMapCount->Value = std::move(mapCount);
  for (SceneObject* map : m_goMaps->Children()) map->SetActive(map->Name == assetsName);
}

void WeaponItem::SetData(HeroWeaponsType weapon, int killEnemyTotalCount) {
  ShowOnlyChild(*m_goWeaponIcons, static_cast<int>(weapon));
  m_txtWeaponName->Value = Localize(fmt::format("Weapon_{}", weapon));
  m_txtWeaponDescription->Value = WeaponDescription(weapon);
  const int kills = MyGameEntry::MyGameData->GetWeaponKillEnemyCount(weapon);
  m_txtKillEnemyCount->Value = std::to_string(kills);
  // 3 kills of 8 give "37.5%"; a total of 0 leaves the text blank instead of dividing by zero.
  m_txtKillEnemyPercent->Value =
      killEnemyTotalCount < 1 ? "" : fmt::format("{:.1f}%", 100.0 * kills / killEnemyTotalCount);
}

void SkillItem::SetData(HeroSkillType skill) {
  // Skill value 1 shows child 0.
  ShowOnlyChild(*m_goSkills, static_cast<int>(skill) - 1);
  m_txtSkillName->Value = SkillTitle(skill);
  m_txtSkillDescription->Value = MyGameEntry::MyDataTable->GetSkillDescription(skill);
}

}  // namespace qv
