// The blow on the ground that sends a shock wave out to either side.
#include "game/characters/base/ground_places.h"
#include "game/combat/attack_items/ground_waves.h"
#include "game/combat/battle_component.h"
#include "game/hero_combat/combat_states.h"
#include "game/hero_combat/skills/fsm_hero_skill_base.h"
#include "game/services/sound_cue.h"
#include "game/shell/game_manager_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

constexpr SoundCue kStrikeSound{
    .Path = "Sounds/Attacks/Function/GroundAttack.mp3", .StartTime = 0.08f, .SpatialBlend = 1};
// Where a wave starts, from the ground below the hero.
constexpr float kWaveDistance = 0.4f;
constexpr float kWaveLift = 0.1f;
constexpr int kFurtherSegments = 10;
constexpr float kShowSeconds = 1;
constexpr float kFadeSeconds = 1;

class FsmHeroSkillHitGround : public FsmHeroSkillBase {
 public:
  using FsmHeroSkillBase::FsmHeroSkillBase;

 private:
  // This skill never holds the hero in the air.
  void OnEnter() override {
    FsmHeroSkillBase::OnEnter();
    ExcuteDrop = true;
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmHeroSkillBase::OnAnimationEventCallBack(key, value);
    if (key == "Fire" && OnGround()) Strike();
  }

  void Strike() {
    const std::optional<Vec2> ground = Hero().GetHorizontalDownGround(Hero().Facing(), 0, Hero().Height() / 2);
    if (!ground) return;
    SendWave(*ground, Hero().Facing());
    SendWave(*ground, -Hero().Facing());
    AttackSoundID = kStrikeSound.Play(Hero().Position());
  }

  // Each has its own attack id, so an enemy that stands in both is hurt by both. None runs into a wall or off an edge.
  void SendWave(Vec2 ground, Vec2 direction) {
    const std::optional<Vec2> start = StartAlongGround(ground, direction * kWaveDistance, kWaveLift);
    if (!start) return;
    auto* wave = CreateItem<GroundAttackStorageItem>(Hero().FacingPose().At(*start));
    if (!wave) return;
    MyGameEntry::MyGameManager->Physics2DSyncTransforms();
    BattleAttackData attack = MakeAttack(*wave);
    attack.ResetAttackID(MyGameEntry::MyBattle->AttackID());
    wave->SetData(attack, direction, kFurtherSegments, kShowSeconds, kFadeSeconds,
                  MyGameEntry::MyGameSceneSetting->m_contactEnemy);
  }
};

}  // namespace

void AddHitGroundState(HeroStateTable& states) {
  const DRHeroSkill& row = *MyGameEntry::MyDataTable->HeroSkill;
  states.Add<FsmHeroSkillHitGround>(
      ObjectMotionStatusType::Skill, "Action", HeroSkillType::HitGround,
      AttackMove{.Name = "FsmHeroSkillHitGround", .Hits = HitsOf(row.HitGroundProperty), .Feet = Footwork::Lunge});
}

}  // namespace qv
