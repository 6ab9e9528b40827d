// The grapple: a hook that flies out and back in five stages, and drags in the enemy that it meets.
#include "game/combat/attack_items/skill_items.h"
#include "game/hero_combat/combat_states.h"
#include "game/hero_combat/skills/fsm_hero_skill_base.h"
#include "game/services/sound_cue.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr SoundCue kGrappleSound{.Path = "Sounds/Attacks/Function/Grapple.mp3", .StartTime = 0.05f};
constexpr int kStages = 5;
// Where the hand is at each stage. The last stage back puts the line away.
constexpr Vec2 kHandGoing[kStages] = {{0.6f, 0.15f}, {0.8f, 0.18f}, {0.9f, 0.22f}, {1, 0.3f}, {1.1f, 0.34f}};
constexpr Vec2 kHandReturning[kStages - 1] = {{1, 0.2f}, {0.5f, 0.05f}, {0, 0.05f}, {0, 0.1f}};

float PercentAt(int stage) { return static_cast<float>(stage + 1) / kStages; }

class FsmHeroSkillPull : public FsmHeroSkillBase {
 public:
  using FsmHeroSkillBase::FsmHeroSkillBase;

 private:
  void OnLeave(const FsmData& next) override {
    FsmHeroSkillBase::OnLeave(next);
    UnspawnIfHeld(m_grapple);
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmHeroSkillBase::OnAnimationEventCallBack(key, value);
    const int stage = TruncateToInt(value);
    if (stage < 0 || stage >= kStages) return;
    if (key == "Go" && stage == 0) ThrowLine();
    if (!m_grapple.IsSameUse()) return;
    if (key == "Go") Go(stage);
    if (key == "Back") Back(stage);
  }

  // Unlike the other skills, the hook can be dodged.
  void ThrowLine() {
    m_grapple = Hero().AttachItem<SkillGrappleItem>();
    if (!m_grapple) return;
    PlaceHand(kHandGoing[0]);
    m_grapple->EndPosition = m_grapple->StartPosition;
    BattleAttackData attack = MakeAttack(*m_grapple);
    attack.AttackProperty = AttackPropertyType::GenericAttack;
    m_grapple->SetData(Hero().Facing(), attack);
    AttackSoundID = kGrappleSound.Play(Hero().Position());
  }

  // A parry of the hook ends the skill inside the call.
  void Go(int stage) {
    m_grapple->ExcuteGo(PercentAt(stage));
    if (m_grapple.IsSameUse()) PlaceHand(kHandGoing[stage]);
  }

  void Back(int stage) {
    m_grapple->ExcuteBack(PercentAt(stage));
    stage < std::ssize(kHandReturning) ? PlaceHand(kHandReturning[stage]) : UnspawnIfHeld(m_grapple);
  }

  void PlaceHand(Vec2 local) { m_grapple->StartPosition = Hero().ConverLocalPositionToWorldPosition(local); }

  Ref<SkillGrappleItem> m_grapple;
};

}  // namespace

void AddPullState(HeroStateTable& states) {
  const DRHeroSkill& row = *MyGameEntry::MyDataTable->HeroSkill;
  states.Add<FsmHeroSkillPull>(
      ObjectMotionStatusType::Skill, "Pull", HeroSkillType::Pull,
      AttackMove{.Name = "FsmHeroSkillPull", .Hits = HitsOf(row.PullProperty), .Feet = Footwork::None});
}

}  // namespace qv
