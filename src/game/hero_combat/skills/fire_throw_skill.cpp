// The fire pot, which sets the flat stretch of floor around its landing point alight.
#include "game/characters/base/ground_places.h"
#include "game/combat/attack_items/ground_areas.h"
#include "game/combat/attack_items/skill_items.h"
#include "game/hero_combat/combat_states.h"
#include "game/hero_combat/skills/fsm_hero_skill_base.h"
#include "game/services/world_gravity.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// Where the pot is held in each pose of the swing, and where it is let go: at the height of the hand, short of a wall
// before him by the pot's own size.
constexpr Vec2 kSwing[] = {{-0.8f, 0.8f}, {-0.7f, 1.02f}, {-0.35f, 1.28f}, {0.9f, 1.2f}};
constexpr Vec2 kRelease{1.35f, 0.9f};
constexpr float kPotRadius = 0.2f;
constexpr float kThrowForce = 750;
constexpr float kMaxFireReach = 3;
constexpr float kScanStep = 0.5f;
// A fire on a floor that a wall or an edge cuts short still burns the spot that the pot broke on.
constexpr float kLeastFireRadius = kScanStep / 2;

// The dry floor that the pot broke on: under its middle, or on a lip, under its side.
std::optional<Vec2> FloorUnderPot(Vec2 pot) {
  for (const float side : {0.f, 1.f, -1.f}) {
    const Vec2 edge = pot + WorldGravity::Across() * (side * kPotRadius);
    if (auto floor = DryGroundUnder(pot, edge, kScanStep)) return floor;
  }
  return std::nullopt;
}

class FsmHeroSkillThrow : public FsmHeroSkillBase {
 public:
  FsmHeroSkillThrow(const HeroStateSetup& setup, AttackMove move)
      : FsmHeroSkillBase(setup, HeroSkillType::ThrowFire, std::move(move)) {
    ContinueDamage = true;
  }

 private:
  void OnLeave(const FsmData& next) override {
    FsmHeroSkillBase::OnLeave(next);
    UnspawnIfHeld(m_prop);
  }

  void OnAnimationEventCallBack(std::string_view key, float value) override {
    FsmHeroSkillBase::OnAnimationEventCallBack(key, value);
    if (key == "ExcuteInput") m_excuteInput = value != 0;
    if (key == "Drop") ExcuteDrop = value != 0;
    if (key == "Ready") Swing(TruncateToInt(value));
    if (key == "Fire" && m_prop.IsSameUse()) Throw();
  }

  // A pose of the hand, pulled out of a wall that the hero stands against.
  Vec2 InHand(Vec2 pose) const {
    const Vec2 shoulder = PoseAt({0, pose.y}).Position;
    return ShortOfRock(shoulder, PoseAt(pose).Position, kPotRadius);
  }

  void Swing(int pose) {
    if (pose < 0 || pose >= std::ssize(kSwing)) return;
    if (pose == 0) m_prop = CreateItem<ThrowPropItem>(PoseAt(kSwing[0]).At(InHand(kSwing[0])));
    if (m_prop.IsSameUse()) m_prop->Object().SetPosition(InHand(kSwing[pose]));
  }

  void Throw() {
    ThrowPropItem& pot = *std::exchange(m_prop, nullptr);
    pot.Object().SetPosition(InHand(kRelease));
    pot.SetData(Normalized(Hero().Facing() + Hero().Up()), kThrowForce, {this, &FsmHeroSkillThrow::OnPropDropGround});
  }

  // By now the hero may be doing something else. The pot has spun in flight, but its fire stands upright, and only on
  // a dry floor.
  void OnPropDropGround(ThrowPropItem& pot) {
    const Vec2 broken = pot.Position();
    pot.Unspawn();
    const std::optional<Vec2> floor = FloorUnderPot(broken);
    if (!floor) return;
    const Vec2 landing = *floor - WorldGravity::Down() * kPotRadius;
    const Vec2 across = WorldGravity::Across();
    const float right = DryFloorAhead(landing, across, kScanStep, kMaxFireReach);
    const float left = DryFloorAhead(landing, -across, kScanStep, kMaxFireReach);
    auto* fire = CreateItem<GroundFireAttackItem>({landing + across * ((right - left) / 2), WorldGravity::Angle()});
    if (!fire) return;
    const DRHeroSkill& row = *MyGameEntry::MyDataTable->HeroSkill;
    fire->SetData(std::max((right + left) / 2, kLeastFireRadius), row.FireActiveTime, row.FireAttackIntervalTime,
                  Hero().BuffDamageRatios().BuffFireDamageRatio, MakeAttack(*fire),
                  MyGameEntry::MyGameSceneSetting->m_contactEnemy, true);
  }

  Ref<ThrowPropItem> m_prop;
};

}  // namespace

void AddThrowState(HeroStateTable& states) {
  const DRHeroSkill& row = *MyGameEntry::MyDataTable->HeroSkill;
  states.Add<FsmHeroSkillThrow>(
      ObjectMotionStatusType::Skill, "Throw",
      AttackMove{.Name = "FsmHeroSkillThrow", .Hits = HitsOf(row.ThrowFireProperty), .Feet = Footwork::Lunge});
}

}  // namespace qv
