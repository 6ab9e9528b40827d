#include "game/ui/hero_info/hero_prop_info_ui_form.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/fixed_label.h"
#include "game/events/progress_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/items/pickups/equipment_items.h"
#include "game/savedata/game_data_component.h"
#include "game/services/camera/camera_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/hero_info/gear_texts.h"

namespace qv {
namespace {

using Row = DRHeroWeaponsBaseProperty;

// Each line is named after its key in the template's Bonuses.
struct Bonus {
  const char* Key;
  float (*Value)(const Row&);
};
constexpr Bonus kBonuses[] = {
    {"Hp", [](const Row& row) { return static_cast<float>(row.HpValueBuff); }},
    {"Attack", [](const Row& row) { return row.AttackValueBuff; }},
    {"Defend", [](const Row& row) { return row.DefendValueBuff; }},
    {"Critical", [](const Row& row) { return row.CriticalValueBuff; }},
    {"SpasticityTimeThreshold", [](const Row& row) { return row.SpasticityTimeThresholdBuff; }},
    {"SpasticityDamageThreshold", [](const Row& row) { return row.SpasticityDamageThresholdBuff; }},
    {"BreakTimeThreshold", [](const Row& row) { return row.BreakTimeThresholdBuff; }},
    {"BreakDamageThreshold", [](const Row& row) { return row.BreakDamageThresholdBuff; }},
    {"VertigoTimeThreshold", [](const Row& row) { return row.VertigoTimeThresholdBuff; }},
    {"VertigoDamageThreshold", [](const Row& row) { return row.VertigoDamageThresholdBuff; }},
    {"RepelTimeThreshold", [](const Row& row) { return row.RepelTimeThresholdBuff; }},
    {"RepelDamageThreshold", [](const Row& row) { return row.RepelDamageThresholdBuff; }},
};

}  // namespace

void HeroPropInfoUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("ClampHorizontalX", m_clampHorizontalX);
  fields("BottomRoom", m_bottomRoom);
  fields("TopRoom", m_topRoom);
  fields("HeightOffset", m_heightOffset);
}

void HeroPropInfoUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  FadeTime = 0;
  CloseOnClick(m_btnClose);
}

void HeroPropInfoUIForm::CloseWithSound() {
  PlayButtonSound(UISoundID::Close);
  Close(true);
}

void HeroPropInfoUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  FramixForm::OnUpdate(elapseSeconds, realElapseSeconds);
  const EquipmentItem* target = Target();
  // A fallen hero takes up nothing, so the popup goes with him whichever way his death came about.
  const ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get();
  if (!target || !target->IsActive() || !target->HasUIFormID() || (hero && hero->IsDeath())) return Close(true);
  // A menu over play has the screen: the popup, which belongs to play, waits out of sight rather than peer round it.
  m_tfViewParent.Object().SetActive(!UIExtension::IsPlayCovered());
  FollowTarget();
}

// The window hangs a height of the world over the pickup, so that it clears the pickup's own name and prompt however
// large the camera shows them, and inside the view's upper part. It stays at the middle while its tail can reach the
// pickup from there, and beyond that follows it, inside the view.
void HeroPropInfoUIForm::FollowTarget() {
  const Rect view = m_tfViewParent->Area();
  const Camera& camera = MyGameEntry::MyCamera->MainCamera();
  const auto inView = [&](Vec2 world) { return view.Min + camera.WorldToViewport(world) * view.Size(); };
  const Vec2 point = inView(Target()->Position());
  const float lowest = view.Min.y + m_bottomRoom;
  const float height =
      Clamp(inView(Target()->Position() + Vec2(0, m_heightOffset)).y, lowest, std::max(view.Max.y - m_topRoom, lowest));
  const float reach = std::max(view.Size().x / 2 - m_tfWindowParent->Width() / 2, 0.f);
  const float middle = Clamp(point.x - Clamp(point.x, -m_clampHorizontalX, m_clampHorizontalX), -reach, reach);
  const Vec2 base{middle, height};
  const Vec2 aside = AsideOfLabels(point.x - middle, base);
  m_tfWindowParent.Object().SetLocalPosition(base + aside);
  m_tfArrow.Object().SetLocalPosition({Clamp(point.x - middle - aside.x, -m_clampHorizontalX, m_clampHorizontalX),
                                       m_tfArrow.Object().LocalPosition().y});
}

// A portal's title or a prompt that the window would hide: the shortest way to either side of each that it meets, or
// up over it, that keeps it inside the view and meets none of them, and its tail over the pickup where one can; where
// none does, it stays.
Vec2 HeroPropInfoUIForm::AsideOfLabels(float arrowX, Vec2 base) {
  constexpr float kGap = 8;
  SceneObject& viewObject = m_tfViewParent.Object();
  const Affine toView = viewObject.Matrix().Inverse();
  const Camera& camera = MyGameEntry::MyCamera->MainCamera();
  m_tfWindowParent.Object().SetLocalPosition(base);
  const Rect window = BoundsAfter(toView, m_tfWindowParent->WorldBounds()).Grown(Vec2(kGap));
  std::vector<Rect> labels;
  for (const Rect& label : FixedLabel::StandingInWorld(camera.WorldToPixels(camera.PixelSize()), &Target()->Object()))
    labels.push_back(BoundsAfter(toView, label));
  const auto meets = [&](const Rect& at, const Rect& label) {
    return at.Min.x < label.Max.x && label.Min.x < at.Max.x && at.Min.y < label.Max.y && label.Min.y < at.Max.y;
  };
  std::vector<Vec2> ways{Vec2()};
  for (const Rect& label : labels) {
    if (!meets(window, label)) continue;
    // A unit more, so that rounding does not leave them touching.
    ways.emplace_back(label.Min.x - window.Max.x - 1, 0);
    ways.emplace_back(label.Max.x - window.Min.x + 1, 0);
    ways.emplace_back(0, label.Max.y - window.Min.y + 1);
  }
  std::ranges::sort(ways, {}, [](Vec2 way) { return Length(way); });
  const Rect area = m_tfViewParent->Area().Grown(Vec2(kGap));
  // Where no way keeps its tail over the pickup, it hides the title no longer, and its tail points as near as it can.
  for (const bool keepsTail : {true, false}) {
    for (const Vec2& way : ways) {
      const Rect at = window.Shifted(way);
      if ((keepsTail && std::abs(arrowX - way.x) > m_clampHorizontalX) || !area.Contains(at.Min) ||
          !area.Contains(at.Max))
        continue;
      if (std::ranges::none_of(labels, [&](const Rect& label) { return meets(at, label); })) return way;
    }
  }
  return {};
}

void HeroPropInfoUIForm::ShowQuality(bool shown, int qualityLevel, float damageShare) {
  m_tfQualityParent.Show(shown);
  m_txtQualityLevel->Value = DamageBonusLine(damageShare);
  m_txtQualityLevel->Color = QualityColor(qualityLevel);
}

void HeroWeaponInfoUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  m_data =
      userData.As<HeroWeaponInfoUIFormData>() ? std::optional(*userData.As<HeroWeaponInfoUIFormData>()) : std::nullopt;
  Listen<RequestCloseHeroWeaponInfoUIFormEventArgs>(&HeroWeaponInfoUIForm::CloseWithSound);
  Fill();
}

const EquipmentItem* HeroWeaponInfoUIForm::Target() const { return m_data ? m_data->Target.Get() : nullptr; }

void HeroWeaponInfoUIForm::Fill() {
  if (!m_data) return;
  const HeroWeaponsType weapon = m_data->Weapon;
  ShowOnlyChild(*m_imgIcons, static_cast<int>(weapon));
  m_txtName->Value = WeaponTitle(weapon);
  m_txtDescription->Value = WeaponDescription(weapon);
  const Row* row = MyGameEntry::MyDataTable->GetHeroWeaponProperty(weapon);
  for (const Bonus& bonus : kBonuses) {
    Text& line = FindNamed(*m_goBonuses, bonus.Key).Get<Text>();
    const float value = row ? bonus.Value(*row) : 0;
    line.Object().SetActive(value != 0);
    line.Value = fmt::format("{}：{}", Localize(bonus.Key), PlainNumber(value));
  }
  const float damage = WeaponDamageBonus(weapon);
  ShowQuality(damage > 0, Saved().GetWeaponQualityLevel(weapon), damage);
  FitWindow();
}

void HeroSkillInfoUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  m_data =
      userData.As<HeroSkillInfoUIFormData>() ? std::optional(*userData.As<HeroSkillInfoUIFormData>()) : std::nullopt;
  Listen<RequestCloseHeroSkillInfoUIFormEventArgs>(&HeroSkillInfoUIForm::CloseWithSound);
  // The description quotes damage that the soul balls change.
  Listen<RequestUprateHeroBattlePropPrpertyDataEventArgs>(&HeroSkillInfoUIForm::Fill);
  Fill();
}

const EquipmentItem* HeroSkillInfoUIForm::Target() const { return m_data ? m_data->Target.Get() : nullptr; }

void HeroSkillInfoUIForm::Fill() {
  if (!m_data) return;
  const HeroSkillType skill = m_data->Skill;
  const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
  ShowOnlyChild(*m_imgIcons, static_cast<int>(skill) - 1);
  m_txtName->Value = SkillTitle(skill);
  m_txtDescription->Value = tables.GetSkillDescription(skill);
  m_txtCDTime->Value = PlainNumber(tables.GetHeroSkillCDTime(skill)) + "s";
  const int qualityLevel = Saved().GetSkillQualityLevel(skill);
  ShowQuality(qualityLevel > 0, qualityLevel, tables.GetSkillQualityDamageRatio(skill, qualityLevel));
  FitWindow();
}

}  // namespace qv
