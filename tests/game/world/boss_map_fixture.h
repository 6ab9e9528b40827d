// The fixture of the tests of boss arenas, altars, magic-square rooms and the dead tower, and a boss for them until
// the real ones are about: a puppet that keeps the boss's side of the greeting. It lands, waits, says three lines the
// hero cannot answer, bows, and fights on the signal.
#pragma once

#include <string>

#include <fmt/format.h>

#include "framework/event/event.h"
#include "game/characters/character_kinds.h"
#include "game/events/combat_events.h"
#include "game/events/hero_events.h"
#include "game/events/talk_events.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/level_fixture.h"

namespace qv {

// Without an enemy's rows, it takes the enemy camp itself.
struct StandInData : ObjectBaseEntityData {
  bool FillForSpawn() override {
    Camp = CampType::Enemy;
    return true;
  }
};

class BossStandIn : public Tracked {
 public:
  static constexpr int kType = 1;
  static constexpr int kMinion = 2;

  // Makes both types puppets; only the first is a boss.
  BossStandIn() {
    m_entity.AssetName = "../Templates/Character";
    m_boss.IsBoss = true;
    m_boss.MinGoldCount = m_boss.MaxGoldCount = 100;
    m_boss.HasGoldProbability = 1;
    for (const int type : {kType, kMinion}) {
      CharacterKinds::Add<Puppet, StandInData>(type, "Enemy", "ShowPuppetEntity");
      MyGameEntry::MyDataTable->AllEntitys[type] = &m_entity;
    }
    MyGameEntry::MyDataTable->EnemyBaseProperty[kType] = &m_boss;
    MyGameEntry::MyDataTable->EnemyBaseProperty[kMinion] = &m_minion;
    m_subscriptions.Add<ShowObjectBaseEntitySuccessEventArgs>(this,
                                                              [this](const auto& shown) { OnShown(*shown.Target); });
    m_subscriptions.Add<ObjectEntityDeathEventArgs>(this, [this](const auto& death) {
      const int type = death.ObjectEntity->Data().TypeId;
      if (dynamic_cast<Puppet*>(death.ObjectEntity) && (type == m_bossType || type == kMinion))
        Fire(KillEnemySuccessEventArgs{.Enemy = death.ObjectEntity}, death.ObjectEntity);
    });
    m_subscriptions.Add<RequestBossSayHelloEventArgs>(this, [this] { SayLine(); });
    m_subscriptions.Add<HeroNotHasTalkMessageEventArgs>(this, [this] { Advance(); });
    m_subscriptions.Add<HeroTalkMessageEndEventArgs>(this, [this] { Advance(); });
    m_subscriptions.Add<RequestBossStartBattleEventArgs>(this, [this] { ++StartSignals; });
  }

  // Plays a boss of the game's own too, while that kind has no class yet.
  void StandInFor(int bossType) {
    m_bossType = bossType;
    if (CharacterKinds::Find(bossType)) return;
    CharacterKinds::Add<Puppet, StandInData>(bossType, "Enemy", "ShowPuppetBossEntity");
    MyGameEntry::MyDataTable->AllEntitys[bossType] = &m_entity;
  }

  Ref<Puppet> Boss;
  int LinesSaid = 0;
  int StartSignals = 0;

 private:
  void OnShown(ObjectBaseEntity& shown) {
    if (shown.Data().TypeId != m_bossType) return;
    Boss = dynamic_cast<Puppet*>(&shown);
    LinesSaid = 0;
    if (!Boss) return;
    // Its landing takes a few frames.
    Queue(BossEnterWaitStatusEventArgs{}, Boss);
  }
  // A line is typed out over later frames, never within the request.
  void SayLine() {
    if (!Boss || LinesSaid >= 3) return;
    Queue(EnemyTalkMessageEndEventArgs{.Target = Boss, .Message = "StandInLine_" + std::to_string(LinesSaid++)}, Boss);
  }
  void Advance() {
    if (LinesSaid < 3) return SayLine();
    Queue(BossSayHelloFinishedEventArgs{}, Boss);
  }

  int m_bossType = kType;
  DREntity m_entity;
  DREnemyBaseProperty m_boss;
  DREnemyBaseProperty m_minion;
  Subscriptions m_subscriptions;
};

class BossMapTest : public Level {
 protected:
  void SetUp() override {
    Level::SetUp();
    m_actor.emplace();
  }
  // After a scene change.
  void ResetActor() { m_actor.emplace(); }

  // Input reaches the hero when a held key makes him run.
  bool HeroObeys() {
    Hold(Key::D);
    const bool runs = StepUntil([] { return Hero().CurrentStatus == ObjectMotionStatusType::Run; }, 30);
    Release(Key::D);
    StepUntil([] { return Hero().CurrentStatus == ObjectMotionStatusType::Idle; }, 100);
    return runs;
  }
  static void Slay(ObjectBaseEntity& enemy) {
    Puppet& slayer = Puppet::Show(enemy.Position(), CampType::Hero);
    slayer.Hit(enemy, {.DamageValue = 1e6});
    slayer.HideSelf();
  }
  // The puppets of that type that stand in the level.
  static std::vector<Puppet*> Shown(int type) {
    std::vector<Puppet*> shown = World::Get().Root().FindAllInChildren<Puppet>();
    std::erase_if(shown, [type](const Puppet* puppet) { return puppet->Data().TypeId != type || puppet->IsDeath(); });
    return shown;
  }
  // A fatal blow, whatever state he is in, with a banner that raises him again; it cannot find him while the game
  // holds him.
  void StrikeHeroDead() {
    m_revival.Add<HeroDeadStartEventArgs>(&m_banner,
                                          [] { Fire(RequestReadyReliveHeroEventArgs{.ResumeHpValuePercent = 1}); });
    Hero().BattleProperty = BattlePropertyType::Idle;
    Puppet& foe = Puppet::Show(Hero().Position() + Vec2(1, 0));
    foe.Hit(Hero(), {.DamageValue = 1e6, .BattleAttackLevel = 1});
    foe.HideSelf();
  }
  void AwaitRevival() {
    ASSERT_TRUE(
        StepUntil([] { return !Hero().IsDeath() && Hero().CurrentStatus == ObjectMotionStatusType::Idle; }, 600));
    m_revival.Clear();
  }
  void KillHeroWithRevival() {
    StrikeHeroDead();
    ASSERT_TRUE(Hero().IsDeath());
    AwaitRevival();
  }
  // A spawner of one group with a puppet of each type, at x = 12, 14 and on.
  static std::string Spawner(std::string_view name, const std::vector<int>& group, Vec2 at = {12, 1}) {
    std::string points;
    for (size_t i = 0; i < group.size(); ++i) {
      points += fmt::format(R"({}{{"name": "P{}", "position": [{}, {}], "components": {{"SceneObjectEntityLabel": {{}},
          "SceneObjectEntityID": {{"SceneEntityID": {}}}}}}})",
                            i ? "," : "", i, at.x + 2 * i, at.y, group[i]);
    }
    return fmt::format(R"({{"name": "{}", "components": {{"RandomMapObjectEntitySpawner": {{}}}}, "children": [
        {{"name": "Group", "components": {{"SceneObjectEntityLabelDataSet": {{}}}}, "children": [{}]}}]}})",
                       name, points);
  }

  std::optional<BossStandIn> m_actor;

 private:
  Tracked m_banner;
  Subscriptions m_revival;
};

}  // namespace qv
