// The common base of the hero, the enemies, the companion and the NPCs: a body that can fight and be hurt.
// The kinds run their own states on top of it and fill its hooks.
#pragma once

#include <array>

#include "engine/core/step_timer.h"
#include "game/characters/base/character_probes.h"
#include "game/characters/base/hit_ledger.h"
#include "game/combat/buff_data.h"
#include "game/items/item_object_pool_component.h"

namespace qv {

class FsmLogicBase;

using AttackProgressSet = OrderedMap<Ref<IBattleObject>, AttackProgressType>;

class ObjectBaseEntity : public CharacterProbes, public IBattleObject, public ContactListener {
 public:
  // The state it is inside; null between leaving one and entering the next.
  Ref<FsmLogicBase> CurrentHoldFsm;
  // Whether it is near enough to the camera to animate.
  bool MainCameraVisable = false;

  // Combat values. The kinds set the origins from their table rows; the buffs are added at each read.

  int OriginHpValue = 0;
  float OriginAttackValue = 0;
  float OriginDefendValue = 0;
  // In the order of HitReaction.
  std::array<HitThreshold, kHitReactionCount> OriginThresholds;
  float& OriginSpasticityTimeThresholdDefend() { return OriginThreshold(HitReaction::Spasticity).Time; }
  float& OriginSpasticityDamageThresholdDefend() { return OriginThreshold(HitReaction::Spasticity).Damage; }
  float& OriginBreakTimeThresholdDefend() { return OriginThreshold(HitReaction::Break).Time; }
  float& OriginBreakDamageThresholdDefend() { return OriginThreshold(HitReaction::Break).Damage; }
  float& OriginVertigoTimeThresholdDefend() { return OriginThreshold(HitReaction::Vertigo).Time; }
  float& OriginVertigoDamageThresholdDefend() { return OriginThreshold(HitReaction::Vertigo).Damage; }
  float& OriginRepelTimeThresholdDefend() { return OriginThreshold(HitReaction::Repel).Time; }
  float& OriginRepelDamageThresholdDefend() { return OriginThreshold(HitReaction::Repel).Damage; }
  // Multiplies all damage taken.
  float DamageRatio = 1;
  // Takes the old, the new and the total hit points; for the boss's bar.
  CallbackList<float, float, float> DOnUpdateHpEvent;

  SceneObject& Self() const override { return Object(); }
  Vec2 Forward() const override { return Facing(); }
  CampType Camp() const override { return Data().Camp; }
  bool IsDeath() const override { return CurrentHp() < 1; }
  float AttackValue() const override { return OriginAttackValue + AttackBuffValue(); }
  float DefendValue() const override { return OriginDefendValue + DefendBuffValue(); }
  float AttackBuffValue() const { return Buffs().AttackValueBuff; }
  float DefendBuffValue() const { return Buffs().DefendValueBuff; }
  int HpBuffValue() const { return Buffs().HpValueBuff; }
  virtual int HpValue() const { return OriginHpValue + HpBuffValue(); }
  virtual int CurrentHp() const { return m_currentHp; }
  virtual void SetCurrentHp(int hp) { m_currentHp = hp; }
  virtual DamageBuffRatios BuffDamageRatios() const { return {}; }

  // The dead stay as they are.
  virtual void SetHpOffset(int offset);
  virtual void AddHPPercentBuff(float share);
  virtual void Relive(std::optional<int> hp) { IgnoreDamageObjectSet.clear(); }

  // The stat buffs that are attached, and their sum.
  std::vector<BuffData> AllBuffData;
  BuffData Buffs() const;
  // What they add to the chance of a critical hit.
  float CriticalBuffValue() const { return Buffs().CriticalValueBuff; }
  void AddBuffData(const BuffData& buff);
  void RemoveBuffData(int buffID);
  void ClearBuffData() { AllBuffData.clear(); }

  // Taking hits

  // Takes the attack id and the victim.
  Callback<void(int, IBattleObject&)> DOnAttackSuccess;
  // The level of the hit that it is reeling from; only a higher one knocks it down again.
  int CachedOnHitBattleAttackLevel = 0;

  bool RequestAttack(IBattleObject& attacker, int attackID, AttackPropertyType property, int attackLevel) override;
  void Attack(const OnHitData& hit) override;
  void ApplyDamage(const OnHitData& hit) override;
  void AttackSuccess(IBattleObject& victim, const OnHitData& hit) override { DOnAttackSuccess(hit.AttackID, victim); }
  bool WithStandable(IBattleObject& victim, int attackID) override { return true; }
  void WithStand(IBattleObject& defender, int attackID, int level) override { OnWithstand(defender, attackID, level); }
  virtual void DropDamage(Vec2 startDropPoint) {}
  // A knock-back, in local units a second. Answers the push's id.
  virtual int AddRepel(Vec2 offset);
  // Gives the door that the body touches one hit, if there is one.
  bool AttackDoor();

  // The window and the threshold of a reaction, with its buffs, never below 0.
  HitThreshold ThresholdOf(HitReaction reaction) const;
  float EnableSpasticityTimeThresholdDefend() const { return ThresholdOf(HitReaction::Spasticity).Time; }
  float EnableSpasticityDamageThresholdDefend() const { return ThresholdOf(HitReaction::Spasticity).Damage; }
  float EnableBreakTimeThresholdDefend() const { return ThresholdOf(HitReaction::Break).Time; }
  float EnableBreakDamageThresholdDefend() const { return ThresholdOf(HitReaction::Break).Damage; }
  float EnableVertigoTimeThresholdDefend() const { return ThresholdOf(HitReaction::Vertigo).Time; }
  float EnableVertigoDamageThresholdDefend() const { return ThresholdOf(HitReaction::Vertigo).Damage; }
  float EnableRepelTimeThresholdDefend() const { return ThresholdOf(HitReaction::Repel).Time; }
  float EnableRepelDamageThresholdDefend() const { return ThresholdOf(HitReaction::Repel).Damage; }

  // The recent hits that count toward each reaction.
  const HitLedger& OnHitCached(HitReaction reaction) const { return m_ledgers[static_cast<int>(reaction)]; }
  const HitLedger& OnHitSpasticityCached() const { return OnHitCached(HitReaction::Spasticity); }
  const HitLedger& OnHitBreakCached() const { return OnHitCached(HitReaction::Break); }
  const HitLedger& OnHitVertigoCached() const { return OnHitCached(HitReaction::Vertigo); }
  const HitLedger& OnHitRepelCached() const { return OnHitCached(HitReaction::Repel); }
  // Drop the hits that have left a reaction's window.
  void RefurbishOnHitCachedSet(HitReaction reaction) { LedgerOf(reaction).Refurbish(ThresholdOf(reaction).Time); }
  void RefurbishOnHitSpasticityCachedSet() { RefurbishOnHitCachedSet(HitReaction::Spasticity); }
  void RefurbishOnHitBreakCachedSet() { RefurbishOnHitCachedSet(HitReaction::Break); }
  void RefurbishOnHitVertigoCachedSet() { RefurbishOnHitCachedSet(HitReaction::Vertigo); }
  void RefurbishOnHitRepelCachedSet() { RefurbishOnHitCachedSet(HitReaction::Repel); }
  // Forget the hits that count toward a reaction's threshold.
  void ClearOnHitCachedSet(HitReaction reaction) { LedgerOf(reaction).Clear(); }
  void ClearOnHitSpasticityCachedSet() { ClearOnHitCachedSet(HitReaction::Spasticity); }
  void ClearOnHitBreakCachedSet() { ClearOnHitCachedSet(HitReaction::Break); }
  void ClearOnHitVertigoCachedSet() { ClearOnHitCachedSet(HitReaction::Vertigo); }
  void ClearOnHitRepelCachedSet() { ClearOnHitCachedSet(HitReaction::Repel); }
  // Whether that attacker's recent hits reach a reaction's threshold.
  bool EnableR(HitReaction reaction, const IBattleObject* attacker) const {
    return OnHitCached(reaction).Reaches(attacker, ThresholdOf(reaction));
  }
  bool EnableSpasticity(const IBattleObject* attacker) const { return EnableR(HitReaction::Spasticity, attacker); }
  bool EnableBreak(const IBattleObject* attacker) const { return EnableR(HitReaction::Break, attacker); }
  bool EnableVertigo(const IBattleObject* attacker) const { return EnableR(HitReaction::Vertigo, attacker); }
  bool EnableRepel(const IBattleObject* attacker) const { return EnableR(HitReaction::Repel, attacker); }

  // The attackers whose hits it ignores, as often as they were added.
  std::vector<Ref<IBattleObject>> IgnoreDamageObjectSet;

  void AddIgnoreDamageObject(IBattleObject& attacker) { IgnoreDamageObjectSet.push_back(&attacker); }
  void RemoveIgnoreDamageObject(const IBattleObject& attacker);
  bool HasIgnoreDamageObject(const IBattleObject* attacker) const;
  void ClearIgnoreDamageObjectSet() { IgnoreDamageObjectSet.clear(); }

  // Damage buffs

  // A damaging hit, kept for a while for the bleeding that heavy hits cause.
  struct BleedData {
    std::int64_t OnHitTime;  // the clock's step of the hit
    float DamagePercent;     // of HpValue at the time
  };

  // The ice left. The kinds count it down on their steps, through RunDownFreeze.
  StepCountdown FreezeTime;
  // The icons of each kind, an empty list for a kind that is off.
  OrderedMap<DamageBuffType, std::vector<Ref<ItemBase>>> DamageBuffSet;
  // The kinds that are on, in the order they came: the icon rows and the body's look follow it.
  std::vector<DamageBuffType> CachedBuffSet;
  std::vector<BleedData> CachedBleedSet;

  bool IsFreeze() const { return FreezeTime.IsRunning(); }
  // The ice look goes on the step the freeze runs out.
  void RunDownFreeze() {
    if (FreezeTime.IsRunning() && FreezeTime.Tick()) UpdateBuffBodyMatEffect();
  }
  void AddDamageBuffStatus(DamageBuffType kind, IBattleObject* attacker, float damageRatio) override {
    AddBuff(kind, attacker, damageRatio);
  }
  // Nothing for the dead, the untouchable, or a kind that has as many icons as it may.
  void AddBuff(DamageBuffType kind, IBattleObject* attacker, float damageRatio);
  bool HasBuff(DamageBuffType kind) const;
  void AddBuffCached(DamageBuffType kind);
  void RemoveBuffCached(DamageBuffType kind) { std::erase(CachedBuffSet, kind); }
  void RemoveAllDamageBuff();
  void RemoveAllCachedBleedData() { CachedBleedSet.clear(); }
  // Sets the speed and the body's material from the buffs that are on.
  void UpdateBuffBodyMatEffect();

  // Opponents

  // Those it senses. The kinds wire the two callbacks below to their sensing area.
  std::vector<Ref<ObjectBaseEntity>> EnemySet;
  // How far the attacks that are aimed at it have come.
  AttackProgressSet AttackerStatusSet;
  // The hero's copy of that, taken as the guard goes up.
  AttackProgressSet CachedWillStartAttacker;

  // Whether it senses that object as an opponent from now on, or no longer.
  bool AddEnemy(const SceneObject& object);
  bool RemoveEnemy(const SceneObject& object);
  void OnTriggerEnterCheckCollider(Collider& other);
  void OnTriggerExitCheckCollider(Collider& other);
  bool IsEnemy(const IBattleObject* other) const;
  // It sticks to one living opponent for as long as it senses it.
  ObjectBaseEntity* CurrentEnemy();
  void SetCurrentEnemy(ObjectBaseEntity* opponent) { m_currentEnemy = opponent; }
  bool HasWillStartAttackEnemy(const IBattleObject* attacker) const { return AttackerStatusSet.Contains(attacker); }
  AttackProgressType GetEnemyAttackProgress(const IBattleObject* attacker) const;

  // Its own attack states announce themselves through these.
  virtual void OnSelfEnterBattleLogic(IBattleObject* target) {}
  virtual void OnSelfExitBattleLogic() {}
  virtual void OnSelfWillStartAttack(IBattleObject* target);
  virtual void OnSelfBeginAttack();
  virtual void OnSelfEndAttack();
  // Around every frame event that a state's clip delivers, whatever the state: for what a kind does on an event in
  // all of its states. Every kind leaves them empty.
  virtual void OnStartAnimationEventCallBack(std::string_view eventName, float value) {}
  virtual void OnEndAnimationEventCallBack(std::string_view eventName, float value) {}

  // Items that follow the character. It returns them when it is hidden.

  // Hands out an item, hangs it under `anchor` (EffectParent by default) and owns it. Null without a template.
  template <class Item>
  Item* AttachItem(Vec2 localPosition = {}, SceneObject* anchor = nullptr) {
    return AttachItem(CreateItem<Item>(), localPosition, anchor);
  }
  // The same for an item already taken from its pool, or none.
  template <class Item>
  Item* AttachItem(Item* item, Vec2 localPosition = {}, SceneObject* anchor = nullptr) {
    if (item) Attach(*item, anchor, localPosition);
    return item;
  }
  // Hangs an object under EffectParent, where the effects over the character go. Nothing for none.
  void SetItemParent(SceneObject* child);
  // The items it owns, until they go back to their pools.
  std::vector<Ref<ItemBase>> AllItemSet;
  // Owns an item that flies on its own. It stops being owned when it goes back to its pool.
  void AddItem(ItemBase& item);
  // The unspawn callback that AddItem gives an item; one that replaces it calls it too.
  void OnUnspawnItemCallBack(ItemBase& item);
  bool HasItem(const ItemBase* item) const;
  void UnspawnAllItem();

  // Effects

  // The white flashes of a hit.
  void ShowDamageEffect(bool show);
  bool IsShowDamageEffect() const { return IsActive() && m_flash.IsRunning(); }
  // The dissolving of a corpse.
  void StartOrStopDeadSplitEffect(bool start, float seconds = 0);
  bool IsShowDeadSplitEffect() const { return IsActive() && m_dissolve.IsRunning(); }
  // The looks of the damage buffs. A flash or a dissolve keeps the body as it is.
  void ShowIceBodyEffect();
  void ShowFireBodyEffect();
  void ShowPoisonBodyEffect();
  void ShowElectircBodyEffect();
  void HideIceBodyEffect() { HideBuffBodyEffect(); }
  void HideFireBodyEffect() { HideBuffBodyEffect(); }
  void HidePoisonBodyEffect() { HideBuffBodyEffect(); }
  void HideElectircBodyEffect() { HideBuffBodyEffect(); }
  bool IsShowBleedEffect() const { return HasItem(m_bleedItem.Get()); }
  // The trembling before ice breaks.
  void StartOrStopBodyShake(bool start, float delay = 0, float seconds = 0);
  // Shows the smears that belong to a frame of a clip, until the next step.
  void ShowEffectSprites(std::string_view effectObject, std::string_view animation, std::string_view frame);
  void ShowRunDust(GroundType ground);
  // An after-image.
  void ShowTrilFade();
  // The marks over its head before it attacks and as it enters a fight, while they are out.
  Ref<ItemBase> WarnAttackTip;
  Ref<ItemBase> WarnBattleTip;
  void ShowWarnAttackTip(bool show);
  void ShowWarnBattleTip(bool show);
  bool ShowWarnAttack() const { return IsShowTip(WarnAttackTip); }
  bool ShowWarnBattle() const { return IsShowTip(WarnBattleTip); }

  virtual void HideSelf();
  // Whether the step keeps its body out of the rock (KeepOutOfGround). Only what never stops may pass through it.
  virtual bool StaysOutOfGround() const { return true; }
  // Where the camera looks while it follows this character.
  virtual SceneObject& BodyForwardCursor() const { return Object(); }
  virtual bool IsDefendStatus() const { return false; }

 protected:
  void OnShow(const UserData& userData) override;
  void OnHide(bool isShutdown, const UserData& userData) override;
  void ResetData() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  // A character has no use for lasting contacts, and a crowd's touch one another by the thousand.
  void OnTriggerStay(Collider& other) final {}
  void OnCollisionStay(const Collision& collision) final {}
  bool HearsStays() const final { return false; }
  // After the states and the animations of a step.
  virtual void OnFixedUpdateEndEvent(float step, float realStep);
  // Moves the body out of the ground, or stops it short of the ground that it would pass into in this step.
  void KeepOutOfGround();

  // What follows a hit that it survives, in this order and as far as the thresholds are reached.
  virtual void OnHit(const OnHitData& hit);
  virtual void OnBattleCritical(const OnHitData& hit);
  virtual void OnBattleSpasticity(const OnHitData& hit);
  virtual void OnBattleBreak(const OnHitData& hit) {}
  virtual void OnBattleVertigo(const OnHitData& hit);
  virtual void OnBattleRepel(const OnHitData& hit);
  virtual void OnBattleOnHit(const OnHitData& hit);
  virtual void OnDeath(const OnHitData& hit);
  virtual void OnSelfDeath(const OnHitData& hit) {}
  // Its own attack has met a timed guard.
  virtual void OnWithstand(IBattleObject& defender, int attackID, int attackLevel);
  virtual void OnIceFreeze(IBattleObject* attacker, float damageRatio, float freezeTime) {}
  virtual void OnHpValueChanged(int oldHp, int newHp, int totalHp) {}
  virtual void OnEnemyListChanged() {}
  // Whether a living opponent that it senses can be its CurrentEnemy.
  virtual bool CanTarget(const ObjectBaseEntity& opponent) const { return true; }
  virtual void OnEnemyWillStartAttack(IBattleObject& attacker);
  virtual void OnEnemyBeginAttack(IBattleObject& attacker) {}
  virtual void OnEnemyAttacking(IBattleObject& attacker, int attackID) {}
  virtual void OnEnemyEndAttack(IBattleObject& attacker) {}
  // Puts the body sprite back after a shake.
  virtual void UpdateBodyXOffset() { SetBodyDirectionValue(BodyDirectionValue()); }

  // A slowed character skips steps. Answers whether its states run in this one.
  bool TakeLogicStep(float step);
  // The way that a hit came, or up when its attacker is gone.
  Vec2 DirectionOfHit(const OnHitData& hit);

 private:
  HitLedger& LedgerOf(HitReaction reaction) { return m_ledgers[static_cast<int>(reaction)]; }
  HitThreshold& OriginThreshold(HitReaction reaction) { return OriginThresholds[static_cast<int>(reaction)]; }
  bool CanBeBrokenBy(const OnHitData& hit) const;
  void FileHit(const OnHitData& hit);
  bool IsGod() const;
  void ChangeHp(std::int64_t offset);
  void AddHitStop(float seconds);

  bool EnableBleed();
  void Freeze(IBattleObject* attacker, float damageRatio);
  void RemoveBuff(DamageBuffType kind, ItemBase& icon);
  // Each kind's icon goes back through a callback of its own.
  using BuffItemCallBack = void (ObjectBaseEntity::*)(ItemBase&);
  static BuffItemCallBack BuffItemCallBackOf(DamageBuffType kind);
  void OnUnspawnBleedBuffItemCallBack(ItemBase& icon) { OnUnspawnBuffItemCallBack(DamageBuffType::Bleed, icon); }
  void OnUnspawnIceBuffItemCallBack(ItemBase& icon) { OnUnspawnBuffItemCallBack(DamageBuffType::Ice, icon); }
  void OnUnspawnFireBuffItemCallBack(ItemBase& icon) { OnUnspawnBuffItemCallBack(DamageBuffType::Fire, icon); }
  void OnUnspawnPoisonBuffItemCallBack(ItemBase& icon) { OnUnspawnBuffItemCallBack(DamageBuffType::Poison, icon); }
  void OnUnspawnElectricBuffItemCallBack(ItemBase& icon) { OnUnspawnBuffItemCallBack(DamageBuffType::Electric, icon); }
  void OnUnspawnBuffItemCallBack(DamageBuffType kind, ItemBase& icon);
  void OnBuffsChanged(DamageBuffType kind);
  void UpdateDamageBuffIconPosition();
  void UpdateBleedEffect();
  // The drip of a bleeding character, until it stops.
  void ShowBleedEffect();
  void OnUnspawnBleedItemCallBack(ItemBase& item);

  void WatchAttackers();
  bool AdvanceAttacker(IBattleObject* attacker, AttackProgressType progress);
  void Forget(const IBattleObject& dead);
  ObjectBaseEntity* AsOpponent(const SceneObject& other) const;

  void Attach(ItemBase& item, SceneObject* anchor, Vec2 localPosition);
  void ResetItemsParent();
  void ClearEffectSprites();
  void ShowDamageValue(int damage, bool isCritical);
  void SetDefaultBodyMat();
  void ShowBuffBodyEffect(MaterialPtr material);
  void HideBuffBodyEffect();
  bool IsShowTip(const Ref<ItemBase>& tip) const;
  Routine Flash();
  Routine Dissolve(float seconds);
  Routine Shake(float delay, float seconds);
  // The ice breaking at the end of a shake.
  void ShowIceExplosion();

  int m_currentHp = 0;
  std::array<HitLedger, kHitReactionCount> m_ledgers;
  Ref<ObjectBaseEntity> m_currentEnemy;
  float m_cachedFixedUpdateTime = 0;

  Ref<ItemBase> m_bleedItem;
  RoutineSlot m_flash;
  RoutineSlot m_dissolve;
  RoutineSlot m_shake;
};

}  // namespace qv
