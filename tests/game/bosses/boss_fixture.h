// A boss on the proving ground, which the fixture may turn into a battle map, and the part of the arena that starts
// the fight: it asks for the greeting and calls the fight as the arena does.
#pragma once

#include "game/bosses/boss_entity.h"
#include "game/bosses/entrance_states.h"
#include "game/enemies/enemy_fixture.h"
#include "game/events/talk_events.h"
#include "game/events/ui_events.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/scene_row.h"

namespace qv {

class BossTest : public EnemyTest {
 protected:
  // The hero stands at 0; the boss lands this far to his right.
  static constexpr float kBossDistance = 8;

  static void MakeBattleMap() {
    auto& scene = MyGameEntry::MyDataTable->Editable(MyGameEntry::MyDataTable->GetScene(kSceneId));
    scene.Map = MapType::Battle;
  }

  BossEntity& SpawnBoss(std::string_view kind) {
    auto& boss = Spawn<BossEntity>(CharacterTypeId(kind), {kBossDistance, 0});
    EXPECT_TRUE(StepUntil([&] { return !boss.States.IsIn<FsmEnemyDropBase>(); }, 200)) << "It does not land.";
    return boss;
  }

  // From the boss's entrance wait to the start of the fight. Answers whether every step came in time.
  bool Greet(BossEntity& boss) {
    const EventCounter<BossSayHelloFinishedEventArgs> bossDone;
    const EventCounter<HeroSayHelloFinishedEventArgs> heroDone;
    Fire(RequestBossSayHelloEventArgs{});
    Fire(RequestHeroSayHelloEventArgs{.Target = &boss});
    if (!StepUntil([&] { return bossDone.Count > 0 && heroDone.Count > 0; }, 2500)) return false;
    Fire(RequestBossStartBattleEventArgs{});
    Fire(RequestEnableEnemyInfoInHeroStatusMainUIFormEventArgs{.Target = &boss});
    return boss.States.IsIn<FsmEnemyBattleIdleBase>();
  }

  // A blow of the hero's from where he stands, past guards and lines of sight.
  static void Strike(BossEntity& boss, OnHitData hit) { Hurt(boss, hit); }
};

}  // namespace qv
