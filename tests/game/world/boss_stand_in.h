// A boss for the tests of boss maps, until the real ones are about: a puppet of type kStandInBoss that keeps the
// boss's side of the greeting. It lands, waits, says three lines the hero cannot answer, bows, and fights on the
// signal.
#pragma once

#include <string>

#include "framework/event/event.h"
#include "game/characters/character_kinds.h"
#include "game/events/combat_events.h"
#include "game/events/talk_events.h"
#include "game/puppet.h"
#include "game/tables/data_table_cache_component.h"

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
      CharacterKinds::Add<Puppet, StandInData>(type, "Enemy");
      MyGameEntry::MyDataTable->AllEntitys[type] = &m_entity;
    }
    MyGameEntry::MyDataTable->EnemyBaseProperty[kType] = &m_boss;
    MyGameEntry::MyDataTable->EnemyBaseProperty[kMinion] = &m_minion;
    m_subscriptions.Add<ShowObjectBaseEntitySuccessEventArgs>(this,
                                                              [this](const auto& shown) { OnShown(*shown.Target); });
    m_subscriptions.Add<ObjectEntityDeathEventArgs>(this, [this](const auto& death) {
      if (death.ObjectEntity->Data().TypeId >= kType && death.ObjectEntity->Data().TypeId <= kMinion)
        Fire(KillEnemySuccessEventArgs{.Enemy = death.ObjectEntity}, death.ObjectEntity);
    });
    m_subscriptions.Add<RequestBossSayHelloEventArgs>(this, [this] { SayLine(); });
    m_subscriptions.Add<HeroNotHasTalkMessageEventArgs>(this, [this] { Advance(); });
    m_subscriptions.Add<HeroTalkMessageEndEventArgs>(this, [this] { Advance(); });
    m_subscriptions.Add<RequestBossStartBattleEventArgs>(this, [this] { ++StartSignals; });
  }

  Ref<Puppet> Boss;
  int LinesSaid = 0;
  int StartSignals = 0;

 private:
  void OnShown(ObjectBaseEntity& shown) {
    if (shown.Data().TypeId != kType) return;
    Boss = dynamic_cast<Puppet*>(&shown);
    LinesSaid = 0;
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

  DREntity m_entity;
  DREnemyBaseProperty m_boss;
  DREnemyBaseProperty m_minion;
  Subscriptions m_subscriptions;
};

}  // namespace qv
