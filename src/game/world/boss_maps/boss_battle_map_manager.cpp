/*
 * Carries a boss arena from the hero's entry to the opened portal through events and coroutines.
 * Entry freezes the hero's side and spawns the group; the boss's wait event then starts the camera
 * sequence, which follows the greetings through flags that the event handlers set. A boss's death
 * grants its rewards at once and starts the slow motion, which starts the drop routines when it
 * ends, while the wave's callback decides when the map is finished. An empty group takes another
 * path, which lifts the freeze and opens the way. The spawner must be registered before entry.
 */
#include "game/world/boss_maps/boss_battle_map_manager.h"

#include <limits>

#include "engine/core/random.h"
#include "framework/base/base_component.h"
#include "game/combat/battle_component.h"
#include "game/combat/reward_draws.h"
#include "game/events/camera_events.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/events/talk_events.h"
#include "game/events/ui_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/hero/states/hero_state_data.h"
#include "game/items/pickups/equipment_items.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/services/camera/camera_component.h"
#include "game/services/sound_cue.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/menu_overlay.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"
#include "game/world/boss_maps/boss_rewards.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/portals/portal_controller.h"
#include "game/world/spawning/random_map_object_entity_spawner.h"

namespace qv {
namespace {

constexpr SoundCue kBossDead{.Path = "Sounds/Attacks/Function/BossDead.mp3"};
constexpr float kFrameSeconds = 1;
constexpr float kGreetingPollSeconds = 0.1f;
constexpr float kZoomBackSeconds = 0.5f;
constexpr float kPanelsBackDelay = 0.4f;
constexpr float kReleaseDelay = 0.6f;
constexpr float kSlowestShare = 0.1f;

// Far enough out to hold both, and never nearer than the normal view.
float GreetingZoom(float distance) {
  const float nearest = MyGameEntry::MyCamera->CameraSize();
  const float ratio = MyGameEntry::MyUIFill->WidhHeightScale();
  // A distance of 16 at a ratio of 1.6 gives 16 / 1.6 * 0.5 + 2 = 7; with a normal size of 8 the
  // clamp returns 8. The upper bound is there only because clamp needs one.
  return std::clamp(distance / ratio * 0.5f + 2.f, nearest, 2147483648.f);
}

}  // namespace

void BossBattleMapManager::Describe(Fields& fields) {
  fields("Portal", m_goPortal);
  fields("RandomRewardBox", m_randomRewardBox);
  fields("BossSpawner", m_bossSpawner);
  fields("DropPropParent", m_tfDropPropParent);
  fields("BossDeadScaleTime", m_bossDeadScaleTime);
  fields("DelayDropHeroWeaponTime", m_delayDropHeroWeaponTime);
  fields("DelayDropHeroSkillTime", m_delayDropHeroSkillTime);
  fields("DelayDropCurrencyTime", m_delayDropCurrencyTime);
  fields("DelayShowPortalTime", m_delayShowPortalTime);
}

void BossBattleMapManager::OnRequestStartSceneObjectBehaviourEvent() {
  m_subscriptions.Add(this, &BossBattleMapManager::OnRequestSetManEndPortalInstanceEvent);
  m_subscriptions.Add(this, &BossBattleMapManager::OnRequestSetMapEndRandomRewardBoxInstanceEvent);
  m_subscriptions.Add(this, &BossBattleMapManager::OnRequestSetMapEndObjectEntitySpawnerInstanceEvent);
  m_subscriptions.Add<EnterBossMapEventArgs>(this, &BossBattleMapManager::OnEnterBossMapEvent);
  m_subscriptions.Add(this, &BossBattleMapManager::OnBossEnterWaitStatusEvent);
  m_subscriptions.Add<BossSayHelloFinishedEventArgs>(this, &BossBattleMapManager::OnBossSayHelloFinishedEvent);
  m_subscriptions.Add<HeroSayHelloFinishedEventArgs>(this, &BossBattleMapManager::OnHeroSayHelloFinishedEvent);
  m_subscriptions.Add(this, &BossBattleMapManager::OnEnemyTalkMessageEndEvent);
  // Before the wave's own, so that a boss's rewards come before the end of the map.
  m_subscriptions.Add(this, &BossBattleMapManager::OnKillEnemySuccessEvent);
  m_enemySet.OnMemberGone = {this, &BossBattleMapManager::OnMemberGone};
  m_enemySet.Listen();

  // What a hand-made map names is put away as a random map's registrations are.
  RegisterPortal(m_goPortal);
  // The vector is emptied before its boxes are registered: RegisterRewardBox turns away a box
  // already held and appends to this same vector, so a box left in place would be neither hidden
  // nor announced.
  for (const auto boxes = std::exchange(m_randomRewardBox, {}); const auto& box : boxes) RegisterRewardBox(box);
  RegisterSpawner(m_bossSpawner);
}

void BossBattleMapManager::OnRequestSetManEndPortalInstanceEvent(
    const RequestSetManEndPortalInstanceEventArgs& registration) {
  if (registration.Portal) RegisterPortal(&registration.Portal->Object());
}

void BossBattleMapManager::OnRequestSetMapEndRandomRewardBoxInstanceEvent(
    const RequestSetMapEndRandomRewardBoxInstanceEventArgs& box) {
  RegisterRewardBox(box.RandomRewardBox);
}

void BossBattleMapManager::OnRequestSetMapEndObjectEntitySpawnerInstanceEvent(
    const RequestSetMapEndObjectEntitySpawnerInstanceEventArgs& registration) {
  RegisterSpawner(registration.Spawner);
}

// A portal registered later takes the place of the earlier one, whereas boxes add up. It is listed
// in UseTargetsToCome while still hidden, and shown by ExcuteDelayShowPortal.
void BossBattleMapManager::RegisterPortal(SceneObject* portal) {
  if (!portal) return;
  m_goPortal = portal;
  portal->SetActive(false);
  MyGameEntry::MyGameSceneSetting->UseTargetsToCome.push_back(portal);
}

void BossBattleMapManager::RegisterRewardBox(RandomMapRandomRewardBoxItem* box) {
  // A null or repeated box is dropped, so that each one is listed and shown once.
  if (!box || std::ranges::any_of(m_randomRewardBox, [box](const auto& held) { return held.Get() == box; })) return;
  m_randomRewardBox.push_back(box);
  box->Object().SetActive(false);
  MyGameEntry::MyGameSceneSetting->UseTargetsToCome.push_back(&box->Object());
}

void BossBattleMapManager::RegisterSpawner(RandomMapObjectEntitySpawner* spawner) {
  if (!spawner) return;
  m_bossSpawner = spawner;
  spawner->Object().SetActive(false);
}

// The arena is entered once. When nobody can come to fight, the hero is let go and the way on opens.
void BossBattleMapManager::OnEnterBossMapEvent() {
  // Only the first event gets through. m_entered also tells OnMemberGone that an empty wave means
  // a failed call, and not a hero who has yet to come.
  if (std::exchange(m_entered, true)) return;
  FreezeHeroSide();
  ExcuteSpawnerEnemy();
  if (m_enemySet.IsEmpty()) OpenWithoutBoss();
}

void BossBattleMapManager::ExcuteSpawnerEnemy() {
  // A wave that already has members is not called again. Without a spawner the wave stays empty,
  // which OnEnterBossMapEvent takes as the sign to open the way.
  if (!m_enemySet.IsEmpty() || !m_bossSpawner) return;
  m_enemySet.Reserve(*m_bossSpawner);
  m_bossSpawner->Object().SetActive(true);
  m_bossSpawner->Spawn();
  m_bossSpawner->Object().SetActive(false);
}

// Partners and map debuffs are stopped here but not started again by ReleaseHeroSide; whoever
// releases the hero must also fire the two enabling events, as OpenWithoutBoss and the camera
// sequence do.
void BossBattleMapManager::FreezeHeroSide() {
  Fire(RequestDisablePartnerBattleEventArgs{}, this);
  Fire(RequestDisableMapDebuffObjectEventArgs{}, this);
  Fire(RequestEnableHeroStatusMaskEventArgs{}, this);
  Fire(RequestEnableHeroInputMaskEventArgs{}, this);
  HoldPlayerInput();
  ProtectHero();
}

void BossBattleMapManager::ReleaseHeroSide() {
  Fire(RequestDisableHeroStatusMaskEventArgs{}, this);
  Fire(RequestDisableHeroInputMaskEventArgs{}, this);
  ReleasePlayerInput();
}

// Idle as he may already be, the hero must not be hurt while he cannot move.
void BossBattleMapManager::ProtectHero() {
  // A dead hero is left alone, since Idle would be forced on him in place of his death. The camera
  // sequence therefore calls this again once he is back.
  if (!IsHeroAlive()) return;
  const FsmData unharmed = MakeHeroData(FsmHeroIdleData{.Property = BattlePropertyType::DisAttack});
  Fire(RequestForceSetHeroStatusEventArgs{.Status = ObjectMotionStatusType::Idle, .StatusUserData = unharmed}, this);
}

bool BossBattleMapManager::IsHeroAlive() const {
  const Ref<ArdunEntity>& hero = MyGameEntry::MyHero->Hero;
  return hero && !hero->IsDeath();
}

bool BossBattleMapManager::IsHeroGreeting() const {
  const Ref<ArdunEntity>& hero = MyGameEntry::MyHero->Hero;
  return hero && hero->CurrentStatus == ObjectMotionStatusType::SayHello;
}

void BossBattleMapManager::OpenWithoutBoss() {
  Log::Warning("{}: no boss could be called; the way on is open.", Object().Path());
  // A running sequence may have taken the camera and the main panels. It hands them back in its
  // last steps, which a stopped routine does not reach, so that is done here.
  if (m_corBossBattleCameraAnimation.IsRunning()) {
    StartOrStopExcuteBossBattleCameraAnimation(false);
    MyGameEntry::MyCamera->PauseFollow = false;
    SlideMainPanels(true, this);
  }
  ReleaseHeroSide();
  Fire(RequestEnablePartnerBattleEventArgs{}, this);
  Fire(RequestEnableMapDebuffObjectEventArgs{}, this);
  Fire(HideMapEndWallEventArgs{}, this);
  StartOrStopDelayShowPortal(true);
}

void BossBattleMapManager::OnBossEnterWaitStatusEvent(const BossEnterWaitStatusEventArgs& waiting) {
  m_bossSayHelloFinished = m_heroSayHelloFinished = false;
  m_boss = waiting.Sender.As<ObjectBaseEntity>();
  m_hero = MyGameEntry::MyHero->Hero;
  StartOrStopExcuteBossBattleCameraAnimation(true);
}

void BossBattleMapManager::OnEnemyTalkMessageEndEvent(const EnemyTalkMessageEndEventArgs& line) {
  if (line.Target == m_boss.Get() && !IsHeroGreeting()) m_lineUnanswered = true;
}

void BossBattleMapManager::StartOrStopExcuteBossBattleCameraAnimation(bool value) {
  // The sequence dereferences both boss and hero, so it starts only when both are held; otherwise
  // the call works as a stop.
  m_corBossBattleCameraAnimation.StartOrStop(*this, value && m_boss && m_hero, ExcuteBossBattleCameraAnimation());
}

// The sequence holds while the hero is down. A hero who comes back greets again, and a line that he missed counts
// as answered, so that neither side waits for the other for ever.
Routine BossBattleMapManager::ExcuteBossBattleCameraAnimation() {
  while (!IsHeroAlive() || !m_hero->OnAllGround()) co_await NextFrame();
  ProtectHero();
  Fire(RequestSetHeroBodyDirectionEventArgs{.Target = &m_boss->Object()}, this);
  SlideMainPanels(false, this);
  CameraComponent& camera = *MyGameEntry::MyCamera;
  const float zoom = GreetingZoom(Distance(m_hero->Position(), m_boss->Position()));
  // Following is paused first, or it would work against the move to the middle. A hero at x 4 and
  // a boss at x 12 put the camera at 8.
  camera.PauseFollow = true;
  const Vec2 middle = (m_hero->Position() + m_boss->Position()) / 2.f;
  Fire(RequestForceMoveCameraEventArgs{.Value = true, .TargetPosition = middle, .Time = kFrameSeconds}, this);
  Fire(RequestForceSetCameraSizeEventArgs{.Value = true, .Size = zoom, .Time = kFrameSeconds}, this);
  co_await Seconds(kFrameSeconds);

  // Cleared before the greetings are requested, so that a stale end does not cut them short and an
  // answer given during the requests is not wiped.
  m_bossSayHelloFinished = m_heroSayHelloFinished = false;
  m_lineUnanswered = false;
  Fire(RequestBossSayHelloEventArgs{}, this);
  Fire(RequestHeroSayHelloEventArgs{.Target = m_boss}, this);
  while (!m_bossSayHelloFinished) {
    co_await Seconds(kGreetingPollSeconds);
    // A hero who is down or already greeting is not asked again. The finished flag is read once
    // more because it may have been set during the wait.
    if (!IsHeroAlive() || IsHeroGreeting() || m_bossSayHelloFinished || !m_boss) continue;
    ProtectHero();
    Fire(RequestHeroSayHelloEventArgs{.Target = m_boss}, this);
    // The event stands in for the reply to a missed line, on which the boss would otherwise wait.
    // It goes out once, however many lines were missed since the last poll.
    if (std::exchange(m_lineUnanswered, false)) Fire(HeroNotHasTalkMessageEventArgs{}, this);
  }
  // Ends by the hero's own finish event, or when he is found alive and out of his greeting. While
  // he is dead it goes on waiting, so the fight does not begin without him.
  while (!m_heroSayHelloFinished) {
    co_await Seconds(kGreetingPollSeconds);
    // He was down when the boss ended, and so has nothing left to answer.
    if (IsHeroAlive() && !IsHeroGreeting()) m_heroSayHelloFinished = true;
  }

  // From here the zoom back ends after 0.5 s, the panels start back at 0.4 s and the fight begins
  // at 0.4 + 0.6 = 1 s, so the view is normal again before the hero has to act.
  camera.PauseFollow = false;
  Fire(RequestForceSetCameraSizeEventArgs{.Value = true, .Size = camera.CameraSize(), .Time = kZoomBackSeconds}, this);
  co_await Seconds(kPanelsBackDelay);
  SlideMainPanels(true, this);
  co_await Seconds(kReleaseDelay);
  ReleaseHeroSide();
  Fire(RequestBossStartBattleEventArgs{}, this);
  Fire(RequestEnablePartnerBattleEventArgs{}, this);
  Fire(RequestEnableMapDebuffObjectEventArgs{}, this);
  Fire(RequestEnableEnemyInfoInHeroStatusMainUIFormEventArgs{.Target = m_boss}, this);
}

void BossBattleMapManager::OnKillEnemySuccessEvent(const KillEnemySuccessEventArgs& killed) {
  if (!killed.Enemy) return;
  const DREnemyBaseProperty* row = MyGameEntry::MyDataTable->GetEnemyBaseProperty(killed.Enemy->Data().TypeId);
  // Only an enemy whose table row marks it as a boss pays out; the others of the group count
  // towards the end of the map, through OnMemberGone.
  if (row && row->IsBoss) RewardBoss(*killed.Enemy, *row);
}

// The grants are made right here, and BossReward only carries them on to the drops. The position
// is copied because the drops come after delays, when the boss may be gone.
void BossBattleMapManager::RewardBoss(const ObjectBaseEntity& boss, const DREnemyBaseProperty& row) {
  const auto* difficulty = MyGameEntry::MyDataTable->GetCurrentDifficultyLevelDataRow();
  BossReward reward{.Position = boss.Position()};
  if (difficulty) {
    // Range leaves out its upper end, hence the + 1: a minimum of 2 and a maximum of 4 draw from
    // 2, 3 and 4. Without a difficulty row both qualities stay 0.
    reward.WeaponQualityLevel =
        Random::Range(difficulty->MinDropHeroWeaponQualityLevel, difficulty->MaxDropHeroWeaponQualityLevel + 1);
    reward.SkillQualityLevel =
        Random::Range(difficulty->MinDropHeroSkillQualityLevel, difficulty->MaxDropHeroSkillQualityLevel + 1);
  }
  reward.Weapon = ChooseBossWeapon(reward.WeaponQualityLevel);
  if (reward.Weapon) {
    Fire(RequestAddHeroWeaponEventArgs{.Weapon = *reward.Weapon}, this);
    Fire(RequestSetHeroWeaponQualityLevelEventArgs{.Weapon = *reward.Weapon, .QualityLevel = reward.WeaponQualityLevel},
         this);
  }
  reward.Skill = ChooseBossSkill(reward.SkillQualityLevel);
  if (reward.Skill) {
    Fire(RequestAddHeroSkillEventArgs{.Skill = *reward.Skill}, this);
    Fire(RequestSetHeroSkillQualityLevelEventArgs{.Skill = *reward.Skill, .QualityLevel = reward.SkillQualityLevel},
         this);
  }
  // The row travels as a pointer through the slow motion and the currency delay, so it must
  // outlive both.
  StartOrStopBossDeadScaleTime(true, reward, &row);
  // Sent at the boss's death and not at the end of the map, so it goes out even while others of
  // the group still live.
  Fire(HideMapEndWallEventArgs{}, this);
}

void BossBattleMapManager::OnMemberGone(int serialId) {
  // A group killed off finishes the map. A wave emptied in any other way opens the portal without
  // the finish events.
  if (m_enemySet.AllEnemyDead()) return FinishMap();
  // The only ones that were to come could not be shown.
  if (m_entered && m_enemySet.IsEmpty()) OpenWithoutBoss();
}

void BossBattleMapManager::FinishMap() {
  m_enemySet.Clear();
  Fire(CurrentMapFinishedEventArgs{}, this);
  const DRScene* scene = MyGameEntry::MyDataTable->GetCurrentScene();
  // One of the two endings is sent, not both; a missing scene row counts as an ordinary map.
  if (scene && scene->UpgradeMaxDifficultyLevel) {
    Fire(FinishCurrentGameDifficultyLevelEventArgs{}, this);
  } else {
    Fire(FinishedMapBattleEventArgs{}, this);
  }
  StartOrStopDelayShowPortal(true);
}

void BossBattleMapManager::StartOrStopBossDeadScaleTime(bool value, const BossReward& reward,
                                                        const DREnemyBaseProperty* boss) {
  m_corBossDeadScaleTime.StartOrStop(*this, value, ExcuteBossDeadScaleTime(reward, boss));
}

// The reward is taken by value because the coroutine goes on after RewardBoss has returned and its
// local is gone.
Routine BossBattleMapManager::ExcuteBossDeadScaleTime(BossReward reward, const DREnemyBaseProperty* boss) {
  const double start = Clock::PreciseTime();
  kBossDead.Play();
  // With a time of 1 s, 0.05 s gives a share of 0.1 after the clamp and 0.5 s gives 0.5. The pass
  // that reaches 1 still sets the curve's end speed before the loop stops. A time of 0 or less
  // makes that the only pass. If the hero dies the loop ends early, and the drops follow all the
  // same.
  for (float done = 0; done < 1 && IsHeroAlive();) {
    const float elapsed = static_cast<float>(Clock::PreciseTime() - start);
    done = m_bossDeadScaleTime > 0 ? elapsed / m_bossDeadScaleTime : 1;
    const float share = std::clamp(done, kSlowestShare, 1.f);
    MyGameEntry::Base->SetGameSpeed(MyGameEntry::MyGameSceneSetting->GetCurveValue("HeroDeadTimeSpeed", share));
    co_await NextFrame();
  }
  // The three drops wait side by side in slots of their own, so each delay counts from the end of
  // the slow motion and not from the drop before it.
  if (reward.Weapon) StartOrStopDelayDropHeroWeapon(true, *reward.Weapon, reward.WeaponQualityLevel, reward.Position);
  if (reward.Skill) StartOrStopDelayDropHeroSkill(true, *reward.Skill, reward.SkillQualityLevel, reward.Position);
  StartOrStopDelayDropCurrency(true, reward.Position, boss);
}

void BossBattleMapManager::StartOrStopDelayDropHeroWeapon(bool value, HeroWeaponsType weapon, int qualityLevel,
                                                          Vec2 at) {
  m_corDelayDropHeroWeapon.StartOrStop(*this, value, ExcuteDelayDropHeroWeapon(weapon, qualityLevel, at));
}

void BossBattleMapManager::StartOrStopDelayDropHeroSkill(bool value, HeroSkillType skill, int qualityLevel, Vec2 at) {
  m_corDelayDropHeroSkill.StartOrStop(*this, value, ExcuteDelayDropHeroSkill(skill, qualityLevel, at));
}

void BossBattleMapManager::StartOrStopDelayDropCurrency(bool value, Vec2 at, const DREnemyBaseProperty* boss) {
  m_corDelayDropCurrency.StartOrStop(*this, value, ExcuteDelayDropCurrency(at, boss));
}

void BossBattleMapManager::StartOrStopDelayShowPortal(bool value) {
  m_corDelayShowPortal.StartOrStop(*this, value, ExcuteDelayShowPortal());
}

// The grants were made at the death; these only show them.
Routine BossBattleMapManager::ExcuteDelayDropHeroWeapon(HeroWeaponsType weapon, int qualityLevel, Vec2 at) {
  co_await Seconds(m_delayDropHeroWeaponTime);
  auto* item = CreateItem<WeaponsItem>({BattleComponent::DropSpot(at)});
  // Without an item only the sight of the drop is lost, as RewardBoss has already added the
  // weapon.
  if (!item) co_return;
  if (m_tfDropPropParent) item->Object().SetParent(m_tfDropPropParent);
  item->SetData(weapon, qualityLevel, /*autoUnspawn=*/true);
}

Routine BossBattleMapManager::ExcuteDelayDropHeroSkill(HeroSkillType skill, int qualityLevel, Vec2 at) {
  co_await Seconds(m_delayDropHeroSkillTime);
  auto* item = CreateItem<SkillsItem>({BattleComponent::DropSpot(at)});
  if (!item) co_return;
  if (m_tfDropPropParent) item->Object().SetParent(m_tfDropPropParent);
  item->SetData(skill, qualityLevel, /*autoUnspawn=*/true);
}

// Unlike the weapon and the skill, the currency is not settled at the death: amounts and chances
// are drawn here, after the delay, with the difficulty row of that moment.
Routine BossBattleMapManager::ExcuteDelayDropCurrency(Vec2 at, const DREnemyBaseProperty* boss) {
  co_await Seconds(m_delayDropCurrencyTime);
  const auto* difficulty = MyGameEntry::MyDataTable->GetCurrentDifficultyLevelDataRow();
  if (!boss || !difficulty) co_return;
  const float ratio = difficulty->SceneEnmeyCurrencyRatio;
  // The amount is drawn whatever the chance; the chance only when there is one.
  const auto drops = [](float probability, int amount) {
    // A probability of 0.3 pays on a draw of 0.25 but not on 0.4. The test for 0 comes first
    // because a draw of exactly 0 would otherwise pass.
    return probability > 0 && probability >= Random::Value() && amount > 0;
  };
  const int gold = DrawAmount(boss->MinGoldCount, boss->MaxGoldCount, ratio);
  if (drops(boss->HasGoldProbability, gold)) BattleComponent::DropGoldBlock(gold, at);
  const int diamonds = DrawAmount(boss->MinDiamondCount, boss->MaxDiamondCount, ratio);
  if (drops(boss->HasDiamondProbability, diamonds)) BattleComponent::DropDiamondBlock(diamonds, at);
}

// Serves both endings, a finished map and one without a boss, and shows what RegisterPortal and
// RegisterRewardBox hid.
Routine BossBattleMapManager::ExcuteDelayShowPortal() {
  co_await Seconds(m_delayShowPortalTime);
  if (m_goPortal) m_goPortal->SetActive(true);
  for (const auto& box : m_randomRewardBox) {
    if (!box) continue;
    box->Object().SetActive(true);
    box->SetData();
  }
}

}  // namespace qv
