// The damage buffs that a character carries: their icons, their look, ice, and the bleeding that heavy hits cause.
#include <algorithm>

#include "game/characters/base/object_base_entity.h"
#include "game/combat/damage_buff_item.h"
#include "game/items/effects/blood_items.h"
#include "game/services/sound_cue.h"
#include "game/shell/assets_conponent.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

// Keeps two lists in step: DamageBuffSet holds the icons of each kind, and CachedBuffSet the kinds
// in the order in which they arrived. AddBuff puts an icon in, and the icon's unspawn callback
// leads back to RemoveBuff, so a buff lasts as long as its icon. Both end in OnBuffsChanged, which
// redoes the look, the speed and the icon rows. EnableBleed stands apart: it sums recent wounds,
// so that the damage code can decide when to add a Bleed buff.
constexpr SoundCue kFreezeSound{.Path = "Sounds/Attacks/Function/Freeze.mp3", .StartTime = 0.1f, .SpatialBlend = 1};
// The last part of a freeze, in which the ice trembles.
constexpr float kThawShare = 0.2f;
constexpr Vec2 kIconSpacing{0.5f, 0.3f};

const DRDamageBuffConfig& Config() { return *MyGameEntry::MyDataTable->DamageBuff; }

// An arrow or another buff's icon goes back to its pool long before the buff ends.
IBattleObject* RootOwner(IBattleObject* attacker) {
  while (attacker && attacker->Owner() != attacker) attacker = attacker->Owner();
  // Null when there was no attacker or when the chain of owners runs out before one that owns
  // itself.
  return attacker;
}

}  // namespace

void ObjectBaseEntity::AddBuff(DamageBuffType kind, IBattleObject* attacker, float damageRatio) {
  if (IsDeath() || IsUnhurtable()) return;
  const auto* icons = DamageBuffSet.Find(kind);
  // With a MaxCount of 3, a fourth icon is refused, and for ice that also means that the freeze is
  // not renewed.
  if ((icons ? std::ssize(*icons) : 0) >= Config().RuleOf(kind).MaxCount) return;
  // Must come before the icon is stored: Freeze asks HasBuff to tell a first freeze from a renewed
  // one.
  if (kind == DamageBuffType::Ice) Freeze(attacker, damageRatio);

  const BuffItemCallBack callBack = BuffItemCallBackOf(kind);
  // A kind without a callback gets no icon, since nothing would take it out of the set again.
  DamageBuffItem* icon = callBack ? DamageBuffItem::Create(kind) : nullptr;
  if (!icon) return;
  AddBuffCached(kind);
  DamageBuffSet[kind].push_back(icon);
  Attach(*icon, HpItemPointParent, {});
  icon->DOnUnspawnCallBack = {this, callBack};
  icon->SetData(kind, *this, RootOwner(attacker), damageRatio);
  OnBuffsChanged(kind);
}

bool ObjectBaseEntity::HasBuff(DamageBuffType kind) const {
  const auto* icons = DamageBuffSet.Find(kind);
  // RemoveBuff leaves an empty list behind, so finding the kind is not enough.
  return icons && !icons->empty();
}

void ObjectBaseEntity::AddBuffCached(DamageBuffType kind) {
  if (std::ranges::find(CachedBuffSet, kind) == CachedBuffSet.end()) CachedBuffSet.push_back(kind);
}

ObjectBaseEntity::BuffItemCallBack ObjectBaseEntity::BuffItemCallBackOf(DamageBuffType kind) {
  switch (kind) {
    case DamageBuffType::Bleed: return &ObjectBaseEntity::OnUnspawnBleedBuffItemCallBack;
    case DamageBuffType::Ice: return &ObjectBaseEntity::OnUnspawnIceBuffItemCallBack;
    case DamageBuffType::Fire: return &ObjectBaseEntity::OnUnspawnFireBuffItemCallBack;
    case DamageBuffType::Poison: return &ObjectBaseEntity::OnUnspawnPoisonBuffItemCallBack;
    case DamageBuffType::Electric: return &ObjectBaseEntity::OnUnspawnElectricBuffItemCallBack;
    default: return nullptr;
  }
}

void ObjectBaseEntity::OnUnspawnBuffItemCallBack(DamageBuffType kind, ItemBase& icon) {
  OnUnspawnItemCallBack(icon);
  RemoveBuff(kind, icon);
}

void ObjectBaseEntity::Freeze(IBattleObject* attacker, float damageRatio) {
  const float seconds = Config().IceFreezeTime;
  // A body already held by ice only has its time renewed; the sound and the shake are not started
  // over. For a freeze of 2 seconds the shake is given 1.6 and 0.4.
  if (!HasBuff(DamageBuffType::Ice) || !AnimationController->PauseTime.IsRunning()) {
    OnIceFreeze(attacker, damageRatio, seconds);
    kFreezeSound.Play(Position());
    StartOrStopBodyShake(true, seconds * (1 - kThawShare), seconds * kThawShare);
  }
  FreezeTime.Start(seconds);
  AddHitStop(seconds);
}

void ObjectBaseEntity::RemoveBuff(DamageBuffType kind, ItemBase& icon) {
  auto* icons = DamageBuffSet.Find(kind);
  // An icon that is not in the set changes nothing, so a second removal does no harm.
  if (!icons || std::erase(*icons, &icon) == 0) return;
  if (icons->empty()) RemoveBuffCached(kind);
  if (kind == DamageBuffType::Ice) StartOrStopBodyShake(false);
  OnBuffsChanged(kind);
}

void ObjectBaseEntity::RemoveAllDamageBuff() {
  // Unspawning an icon leads through its callback to RemoveBuff, which erases from the live lists,
  // so the loops must run over a copy.
  auto buffs = DamageBuffSet;
  for (auto& [kind, icons] : buffs) {
    for (Ref<ItemBase>& icon : icons) UnspawnIfHeld(icon);
  }
}

void ObjectBaseEntity::OnBuffsChanged(DamageBuffType kind) {
  if (kind == DamageBuffType::Bleed) {
    UpdateBleedEffect();
  } else {
    UpdateBuffBodyMatEffect();
  }
  UpdateDamageBuffIconPosition();
}

// One centred row per kind.
void ObjectBaseEntity::UpdateDamageBuffIconPosition() {
  float row = 1;
  for (const DamageBuffType kind : CachedBuffSet) {
    const auto& icons = DamageBuffSet[kind];
    // Three icons start at column -1 and stand at x -0.5, 0 and 0.5; two stand at -0.25 and 0.25.
    float column = -0.5f * (std::ssize(icons) - 1);
    for (const Ref<ItemBase>& icon : icons) icon->Object().SetLocalPosition(Vec2{column++, row} * kIconSpacing);
    ++row;
  }
}

// The oldest kind that has a look decides.
void ObjectBaseEntity::UpdateBuffBodyMatEffect() {
  // Set before the early returns below, so ice slows the body even while another effect hides its
  // look.
  SetSpeed(HasBuff(DamageBuffType::Ice) ? Config().IceSpeedValue : 1);
  HideIceBodyEffect();
  HideFireBodyEffect();
  HidePoisonBodyEffect();
  HideElectircBodyEffect();
  if (IsShowDamageEffect() || IsShowDeadSplitEffect()) return;
  const auto look =
      std::ranges::find_if(CachedBuffSet, [](DamageBuffType kind) { return kind != DamageBuffType::Bleed; });
  if (look == CachedBuffSet.end()) return;

  if (*look == DamageBuffType::Ice && IsFreeze()) ShowIceBodyEffect();
  if (*look == DamageBuffType::Fire) ShowFireBodyEffect();
  if (*look == DamageBuffType::Poison) ShowPoisonBodyEffect();
  if (*look == DamageBuffType::Electric) ShowElectircBodyEffect();
}

void ObjectBaseEntity::UpdateBleedEffect() {
  if (!HasBuff(DamageBuffType::Bleed)) return UnspawnIfHeld(m_bleedItem);
  ShowBleedEffect();
}

void ObjectBaseEntity::ShowBleedEffect() {
  if (IsShowBleedEffect()) return;
  auto* drip = AttachItem<BleedItem>();
  m_bleedItem = drip;
  if (!drip) return;
  drip->DOnUnspawnCallBack = {this, &ObjectBaseEntity::OnUnspawnBleedItemCallBack};
  drip->SetData();
}

void ObjectBaseEntity::OnUnspawnBleedItemCallBack(ItemBase& item) {
  OnUnspawnItemCallBack(item);
  m_bleedItem = nullptr;
}

// Unlike the hit reactions, this adds up the hits of all attackers.
bool ObjectBaseEntity::EnableBleed() {
  const DRBattleConfig& config = *MyGameEntry::MyDataTable->BattleConfig;
  // Trimmed even when the config turns bleeding off, so the list cannot grow without end.
  std::erase_if(CachedBleedSet, [&](const BleedData& wound) {
    return Clock::HasPassedSince(wound.OnHitTime, config.BleedTimeThreshold);
  });
  float lost = 0;
  for (const BleedData& wound : CachedBleedSet) lost += wound.DamagePercent;
  // With a threshold of 0.3, wounds of 0.1, 0.12 and 0.1 inside the time window add up to 0.32 and
  // cause bleeding.
  return config.EnableBleed && lost >= config.BleedDamagePercentThreshold;
}

}  // namespace qv
