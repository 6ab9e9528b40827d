// What a character shows on and around its body, and the items that follow it.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/decoration_random.h"
#include "game/characters/base/object_base_entity.h"
#include "game/items/effects/readout_items.h"
#include "game/items/effects/status_items.h"
#include "game/items/effects/timed_effect_item.h"
#include "game/items/effects/varied_effect_items.h"
#include "game/items/effects/warning_items.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/assets_conponent.h"

namespace qv {
namespace {

constexpr int kFlashCount = 3;
constexpr float kFlashSeconds = 0.05f;
constexpr float kWholeFade = 2;
constexpr float kShakeDistance = 0.1f;
constexpr float kDustDepth = 0.48f;  // body heights below the centre
constexpr float kDustSeconds = 1;
constexpr float kAfterImageSeconds = 0.1f;
constexpr float kAfterImageAlpha = 0.5f;
constexpr float kMarkHoldSeconds = 0.2f;

// One mark of a kind at a time, and none when the player has switched them off.
template <class Mark>
void ShowMark(ObjectBaseEntity& character, Ref<ItemBase>& held) {
  if (character.HasItem(held.Get()) || !MyGameEntry::MyGameData->EnableBattleWarnTip()) return;
  Mark* mark = character.AttachItem<Mark>({}, character.BattleTipParent);
  held = mark;
  if (mark) mark->SetData(kMarkHoldSeconds);
}

}  // namespace

void ObjectBaseEntity::SetItemParent(SceneObject* child) {
  if (child) child->SetParent(EffectParent, Keep::LocalPose);
}

void ObjectBaseEntity::Attach(ItemBase& item, SceneObject* anchor, Vec2 localPosition) {
  if (anchor) {
    item.Object().SetParent(anchor, Keep::LocalPose);
  } else {
    SetItemParent(&item.Object());
  }
  item.Object().SetLocalPosition(localPosition);
  AddItem(item);
}

// The item reports its own end through DOnUnspawnCallBack, which takes it off the list again. This
// replaces whatever callback the item had there.
void ObjectBaseEntity::AddItem(ItemBase& item) {
  AllItemSet.push_back(&item);
  item.DOnUnspawnCallBack = {this, &ObjectBaseEntity::OnUnspawnItemCallBack};
}

void ObjectBaseEntity::OnUnspawnItemCallBack(ItemBase& item) {
  std::erase_if(AllItemSet, [&item](const Ref<ItemBase>& owned) { return owned == &item; });
}

// The same object is not enough: the entry must also pass IsSameUse, so that one left from an
// earlier use does not count.
bool ObjectBaseEntity::HasItem(const ItemBase* item) const {
  return std::ranges::any_of(AllItemSet,
                             [item](const Ref<ItemBase>& owned) { return owned.IsSameUse() && owned == item; });
}

// Empties the list before the loop, because an item that goes calls OnUnspawnItemCallBack, which
// would otherwise erase from the list being walked.
void ObjectBaseEntity::UnspawnAllItem() {
  for (Ref<ItemBase>& item : std::exchange(AllItemSet, {})) UnspawnIfHeld(item);
}

// Whatever else hangs on the character would be deactivated with it, and never go back.
void ObjectBaseEntity::ResetItemsParent() {
  for (SceneObject* child : EffectParent->Children()) child->SetParent(&MyGameEntry::MyItemObjectPool->Parent());
}

void ObjectBaseEntity::ClearEffectSprites() {
  for (SpriteRenderer* effect : {EffectBackGround.Get(), EffectForeGround.Get()}) {
    effect->Sprite = nullptr;
    effect->FlipX = Body->FlipX;
  }
}

// An animation named Run takes its frame from Run_BackGround and Run_ForeGround. The static string
// keeps its buffer between calls, so its text lasts only until the next one.
void ObjectBaseEntity::ShowEffectSprites(std::string_view effectObject, std::string_view animation,
                                         std::string_view frame) {
  const auto show = [&](SpriteRenderer& effect, std::string_view suffix) {
    static std::string type;
    effect.Sprite =
        MyGameEntry::MyAssets->GetObjectSpriteAsset(effectObject, type.assign(animation).append(suffix), frame);
  };
  show(*EffectBackGround, "_BackGround");
  show(*EffectForeGround, "_ForeGround");
}

void ObjectBaseEntity::SetDefaultBodyMat() { Body->Material = MyGameEntry::MyAssets->ObjectDefaultMaterial(); }

// A flash cut short may have left the damage material on, so the default goes back before the
// routine is stopped or restarted.
void ObjectBaseEntity::ShowDamageEffect(bool show) {
  if (m_flash.IsRunning()) SetDefaultBodyMat();
  m_flash.StartOrStop(*this, show, Flash());
}

Routine ObjectBaseEntity::Flash() {
  for (int i = 0; i < kFlashCount; ++i) {
    Body->Material = MyGameEntry::MyAssets->DamageMaterial();
    co_await Seconds(kFlashSeconds);
    SetDefaultBodyMat();
    co_await Seconds(kFlashSeconds);
  }
  // Ended before the buff's material is put back, because ShowBuffBodyEffect and
  // HideBuffBodyEffect first ask whether a damage effect shows.
  m_flash.Stop();
  UpdateBuffBodyMatEffect();
}

void ObjectBaseEntity::ShowIceBodyEffect() { ShowBuffBodyEffect(MyGameEntry::MyAssets->IceMat()); }
void ObjectBaseEntity::ShowFireBodyEffect() { ShowBuffBodyEffect(MyGameEntry::MyAssets->FireMat()); }
void ObjectBaseEntity::ShowPoisonBodyEffect() { ShowBuffBodyEffect(MyGameEntry::MyAssets->PoisonMat()); }
void ObjectBaseEntity::ShowElectircBodyEffect() { ShowBuffBodyEffect(MyGameEntry::MyAssets->ElectircMat()); }

// A buff ends a flash and takes the body at once, but it leaves the material alone while the death
// dissolve shows.
void ObjectBaseEntity::ShowBuffBodyEffect(MaterialPtr material) {
  if (IsShowDamageEffect()) ShowDamageEffect(false);
  if (!IsShowDeadSplitEffect()) Body->Material = std::move(material);
}

void ObjectBaseEntity::HideBuffBodyEffect() {
  if (!IsShowDamageEffect() && !IsShowDeadSplitEffect()) SetDefaultBodyMat();
}

// The flash is ended first, as its next SetDefaultBodyMat would wipe out the dissolve.
void ObjectBaseEntity::StartOrStopDeadSplitEffect(bool start, float seconds) {
  ShowDamageEffect(false);
  if (m_dissolve.IsRunning()) SetDefaultBodyMat();
  m_dissolve.StartOrStop(*this, start, Dissolve(seconds));
}

Routine ObjectBaseEntity::Dissolve(float seconds) {
  // A copy, because _fade is written on it frame by frame, and a shared material would fade the
  // other bodies that use it.
  const MaterialPtr material = Body->Material = MyGameEntry::MyAssets->SplitMat()->Copy();
  const float start = Clock::Time();
  // With 2 seconds, _fade is 2 at the start, 1 after one second and 0 at the end. A character that
  // is no longer dead leaves the loop early and gets its buff look back, while a dead one keeps
  // the faded material.
  for (float done = 0; done < 1 && IsDeath();) {
    done = Progress(Clock::Time() - start, seconds);
    material->SetFloat("_fade", Lerp(kWholeFade, 0, done));
    co_await NextFrame();
  }
  m_dissolve.Stop();
  if (!IsDeath()) UpdateBuffBodyMatEffect();
}

// Shake takes the position it finds as its rest, so UpdateBodyXOffset runs before a restart.
// Otherwise a trembling offset could become the new centre.
void ObjectBaseEntity::StartOrStopBodyShake(bool start, float delay, float seconds) {
  if (m_shake.IsRunning()) UpdateBodyXOffset();
  m_shake.StartOrStop(*this, start, Shake(delay, seconds));
}

// The rest position is read after the delay, so shifts of the sprite during the wait count. The
// explosion comes only when the shake runs to its end, not when it is stopped.
Routine ObjectBaseEntity::Shake(float delay, float seconds) {
  co_await Seconds(delay);
  const Vec2 rest = Body->Object().LocalPosition();
  // The tremble only decorates, and draws a frame at a time: on a stream of its own, so that it cannot change a run.
  RandomStream tremble = DecorationStream(Body->Object());
  for (; seconds >= 0; seconds -= Clock::Delta()) {
    // A stopped game shows a still frame.
    if (Clock::Delta() > 0)
      Body->Object().SetLocalPosition(rest + kRight * tremble.Range(-kShakeDistance, kShakeDistance));
    co_await NextFrame();
  }
  ShowIceExplosion();
  UpdateBodyXOffset();
}

void ObjectBaseEntity::ShowIceExplosion() { ShowEffect<IceExplosionItem>(FacingPose()); }

void ObjectBaseEntity::ShowDamageValue(int damage, bool isCritical) {
  auto* number = CreateItem<GeneralDamageItem>({DamageItemParent->Position()});
  if (number) number->SetDamageValue(static_cast<float>(damage), isCritical);
}

// For a height of 2 the dust appears 0.96 below the position, measured along the character's own
// up axis, so it stays at the feet when the character is turned.
void ObjectBaseEntity::ShowRunDust(GroundType ground) {
  ShowEffect<RunDustItem>(FacingPose().At(Position() - Up() * (kDustDepth * Height())), kDustSeconds, ground);
}

void ObjectBaseEntity::ShowTrilFade() { ShowEffect<SpriteFadeItem>({}, *Body, kAfterImageSeconds, kAfterImageAlpha); }

void ObjectBaseEntity::ShowWarnAttackTip(bool show) {
  if (!show) return UnspawnIfHeld(WarnAttackTip);
  ShowMark<WarnAttackTipItem>(*this, WarnAttackTip);
}

// IsSameUse comes first, so that a tip whose reference is out of date is not read.
bool ObjectBaseEntity::IsShowTip(const Ref<ItemBase>& tip) const {
  return tip.IsSameUse() && tip->IsActive() && HasItem(tip.Get());
}

void ObjectBaseEntity::ShowWarnBattleTip(bool show) {
  if (!show) return UnspawnIfHeld(WarnBattleTip);
  ShowMark<WarnBattleTipItem>(*this, WarnBattleTip);
}

}  // namespace qv
