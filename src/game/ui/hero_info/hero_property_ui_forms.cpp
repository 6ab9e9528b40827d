/*
 * Fills nine percentage lines in two forms. HeroBattlePropertyUIForm shows the totals from saved
 * data and writes them again when a property change is announced, while HeroSoulBallInfoUIForm
 * shows what the table row of one soul ball gives. Both reach their texts through
 * SoulBallPropertyTexts by index, so the names, the enum values and the list of shares must keep
 * the same order.
 */
#include "game/ui/hero_info/hero_property_ui_forms.h"

#include "game/events/progress_events.h"
#include "game/savedata/game_data_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/hero_info/gear_texts.h"

namespace qv {
namespace {

// BattleAttackPropertyType from Hp, which also names each line of the template and its label.
constexpr std::array<const char*, SoulBallPropertyTexts::kCount> kProperties{
    "Hp", "Attack", "Defend", "Damage", "SpasticityAttack", "BreakAttack", "VertigoAttack", "RepelAttack", "Critical"};

}  // namespace

// Binds each text to the child named at the same index; a tenth property needs a name, an entry
// here and a larger kCount.
SoulBallPropertyTexts::SoulBallPropertyTexts(Component* owner)
    : m_texts{{{owner, kProperties[0]},
               {owner, kProperties[1]},
               {owner, kProperties[2]},
               {owner, kProperties[3]},
               {owner, kProperties[4]},
               {owner, kProperties[5]},
               {owner, kProperties[6]},
               {owner, kProperties[7]},
               {owner, kProperties[8]}}} {}

void HeroBattlePropertyUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
}

void HeroBattlePropertyUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  Listen<BattlePropertyChangedEventArgs>(&HeroBattlePropertyUIForm::Fill);
  Fill();
  CoverPlay();
}

void HeroBattlePropertyUIForm::Fill() {
  for (int i = 0; i < SoulBallPropertyTexts::kCount; ++i) {
    // Index 0 is Hp, whose enum value is 1, so every index is raised by one.
    const auto property = static_cast<BattleAttackPropertyType>(i + 1);
    const float share = Saved().BattleAttackPropertyAdvancePercent(property);
    // The saved share is a fraction: 0.25 is written as "：+ 25%".
    m_texts[i].Value = PropertyLine(kProperties[i], fmt::format("：+ {}%", WholeNumber(100 * share)));
  }
  m_soulBallCounts.Refresh();
}

void HeroSoulBallInfoUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  CloseOnClick(m_btnClose);
}

void HeroSoulBallInfoUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  const auto* data = userData.As<HeroSoulBallInfoUIFormData>();
  // Set before Fill reads it. Opening without data of this type empties it, and Fill then returns
  // at once.
  Data = data ? std::optional(*data) : std::nullopt;
  Listen<BattlePropertyChangedEventArgs>(&HeroSoulBallInfoUIForm::Fill);
  // Comes before Fill, which may close the form again; the other way round, play would be covered
  // after the close.
  CoverPlay();
  Fill();
}

void HeroSoulBallInfoUIForm::Fill() {
  if (!Data) return;
  // Ball values start one above the child index, so value 1 shows child 0.
  ShowOnlyChild(*m_goTileSet, static_cast<int>(Data->SoulBall) - 1);
  const DRSoulBallProperty* row = MyGameEntry::MyDataTable->GetBattlePropProperty(Data->SoulBall);
  // Without a row there is nothing to show, so the form closes itself with the close sound, even
  // during OnOpen.
  if (!row) {
    PlayButtonSound(UISoundID::Close);
    return Close(true);
  }
  // Matched to kProperties by position alone; a swapped pair would compile and put a number under
  // the wrong label.
  const std::array<float, SoulBallPropertyTexts::kCount> shares{
      row->HpAdvancePercent,      row->AttackAdvancePercent,     row->DefendAdvancePercent,
      row->DamageAdvancePercent,  row->SpasticityAdvancePercent, row->BreakAdvancePercent,
      row->VertigoAdvancePercent, row->RepelAdvancePercent,      row->CriticalProbabilityAdvancePercent};
  for (int i = 0; i < SoulBallPropertyTexts::kCount; ++i) {
    // The first three lines have always been written with a space after the colon.
    const char* format = i < 3 ? "： + {}%" : "：+ {}%";
    // The format is picked at run time, so it needs fmt::runtime to pass the compile-time check.
    // Each choice takes exactly one value.
    m_texts[i].Value = PropertyLine(kProperties[i], fmt::format(fmt::runtime(format), PercentNumber(shares[i])));
  }
}

}  // namespace qv
