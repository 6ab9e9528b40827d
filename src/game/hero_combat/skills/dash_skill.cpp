// The dash: a lunge through enemies and platforms that flows into a run, a ledge or a climb.
#include "game/hero_combat/combat_states.h"
#include "game/hero_combat/skills/fsm_hero_skill_base.h"
#include "game/items/effects/trail_items.h"
#include "game/services/sound_cue.h"
#include "game/tables/data_table_cache_component.h"

namespace qv {
namespace {

constexpr SoundCue kDashSound{.Path = "Sounds/Common/Dash.mp3", .StartTime = 0.05f};
constexpr float kTrailSeconds = 1;

class FsmHeroSkillDash : public FsmHeroSkillBase {
 public:
  using FsmHeroSkillBase::FsmHeroSkillBase;

 private:
  void OnEnter() override {
    FsmHeroSkillBase::OnEnter();
    AttackType = BattleAttackType::SelfAttack;
    // Paired with the call in OnLeave, which restores the platforms however the dash ends.
    Hero().PassThroughPlatforms(true);
  }

  // Replaces the base update instead of extending it, so the end of the clip leads to
  // SwitchToRest. The attempts run in order and the first to succeed has left the state, hence the
  // return before the clip is looked at.
  void OnFixedUpdate(float step) override {
    Falls() ? Fall(0) : Halt();
    if (m_excuteInput && (TryCutShort() || TryMoveOn() || TryClimb() || TryHangUnderPlatform())) return;
    if (IsClipOver()) SwitchToRest();
  }

  void OnLeave(const FsmData& next) override {
    ReleaseTrail();
    Hero().PassThroughPlatforms(false);
    FsmHeroSkillBase::OnLeave(next);
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmHeroSkillBase::OnAnimationEventCallBack(key, value);
    if (key == "StartMove") StartMove();
    if (key == "EndMove") ReleaseTrail();
  }

  // A pressed punch or kick is not turned into a run. In the air, or with no direction held, only
  // a ledge is tried.
  bool TryMoveOn() {
    if (WantsPunch() || WantsKick()) return false;
    if (!OnGround() || !HasHorizontalInput()) return TryHoldLedge();
    return SwitchIf(Hero().IsRun(), Run) || SwitchIf(Hero().IsWalk(), Walk);
  }

  void StartMove() {
    m_trailLightPoint = Hero().AttachItem<MoveTrailLightPointItem>();
    if (m_trailLightPoint) m_trailLightPoint->SetData(LightTrailStyle::Silver);
    AttackSoundID = kDashSound.Play(Hero().Position());
  }

  // Runs at "EndMove" and again on leaving, which covers a dash cut short. Clearing the reference
  // makes the second call harmless, and the trail lingers for a second.
  void ReleaseTrail() {
    if (m_trailLightPoint.IsSameUse()) m_trailLightPoint->StartDelayHide(true, kTrailSeconds);
    m_trailLightPoint = nullptr;
  }

  Ref<MoveTrailLightPointItem> m_trailLightPoint;
};

}  // namespace

void AddDashState(HeroStateTable& states) {
  const DRHeroSkill& row = *MyGameEntry::MyDataTable->HeroSkill;
  states.Add<FsmHeroSkillDash>(
      ObjectMotionStatusType::Skill, "Dash", HeroSkillType::Dash,
      AttackMove{.Name = "FsmHeroSkillDash", .Hits = HitsOf(row.DashProperty), .Feet = Footwork::Lunge});
}

}  // namespace qv
