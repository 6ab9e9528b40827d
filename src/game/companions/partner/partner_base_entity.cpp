/*
 * Sets a partner up from its table row when shown, drives its states from MyEnemy's update and
 * fixed step, and takes it all down when hidden. The states call back into it to measure the
 * distance to the master, to strike with a clip's hit box, and to report time spent before a foe
 * out of reach. That report feeds CanTarget, which refuses the foe given up until its time has run
 * out.
 */
#include "game/companions/partner/partner_base_entity.h"

#include "game/characters/enemy/enemy_base_entity.h"
#include "game/characters/enemy/enemy_component.h"
#include "game/companions/npcs/npc_items.h"
#include "game/companions/partner/partner_component.h"
#include "game/events/partner_events.h"
#include "game/hero/entity/hero_base_entity.h"
#include "game/services/collider_listener.h"
#include "game/services/world_gravity.h"
#include "game/shell/game_manager_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/tables/rows/character_rows.h"

namespace qv {
namespace {

// A foe it has stood before this long without reaching it, as one below a step's rim, it leaves alone for a while, and
// then tries again.
constexpr float kGiveUpSeconds = 1.5f;
// Counted down in OnFixedUpdateEvent, whichever state is running.
constexpr float kLeftAloneSeconds = 8;

}  // namespace

const DRPartnerBaseProperty* PartnerBaseEntity::PropertyRow() const {
  return MyGameEntry::MyDataTable->GetPartnerProperty(Data().Partner);
}

void PartnerBaseEntity::OnInit(const UserData& userData) {
  ObjectBaseEntity::OnInit(userData);
  EnabledMainColliderCollision(true);
  EnabledIgnorePlatformCollider(false);
  CheckEnemyListener = &Object().At("CheckEnemyCollider").Get<ColliderListener>();
  CheckEnemyListener->DOnTriggerEnter2D = {this, &PartnerBaseEntity::OnTriggerEnterCheckCollider};
  CheckEnemyListener->DOnTriggerExit2D = {this, &PartnerBaseEntity::OnTriggerExitCheckCollider};
  MyInterActive = &Object().At("InterActive");
  NPCBase = &MyInterActive->Get<NPCBaseItem>();
}

void PartnerBaseEntity::OnShow(const UserData& userData) {
  ObjectBaseEntity::OnShow(userData);
  // Data() casts without a check, so the type is tested here before anything below relies on it.
  if (!dynamic_cast<PartnerBaseEntityData*>(&ObjectBaseEntity::Data())) {
    throw std::logic_error("a partner was shown without partner data");
  }
  NPCBase->DEnableInterActive.Add(this, &PartnerBaseEntity::OnEnableInterActiveCallBack);
  FullBaseProperty();
  InitiaData();
  MyGameEntry::MyEnemy->AddUpdateCallBack({this, &PartnerBaseEntity::OnUpdateEvent});
  MyGameEntry::MyEnemy->AddFixedUpdateCallBack({this, &PartnerBaseEntity::OnFixedUpdateEvent});
  // Fired last, so that listeners find the properties filled and the callbacks in place.
  Fire(ShowPartnerSuccessEventArgs{}, this);
}

// The running state is left first, so that no handler of its stays on the clip or the sorting layer.
void PartnerBaseEntity::OnHide(bool isShutdown, const UserData& userData) {
  if (!isShutdown) States.DestroyAllFsm();
  ObjectBaseEntity::OnHide(isShutdown, userData);
  if (isShutdown) return;
  EnemySet.clear();
  NPCBase->DEnableInterActive.Remove({this, &PartnerBaseEntity::OnEnableInterActiveCallBack});
  MyGameEntry::MyEnemy->RemoveUpdateCallBack({this, &PartnerBaseEntity::OnUpdateEvent});
  MyGameEntry::MyEnemy->RemoveFixedUpdateCallBack({this, &PartnerBaseEntity::OnFixedUpdateEvent});
  Fire(HidePartnerSuccessEventArgs{}, this);
}

void PartnerBaseEntity::FullBaseProperty() {
  const DRPartnerBaseProperty* row = PropertyRow();
  // A missing row stops the showing here, whereas FullDataRowPropertyData passes over it and
  // leaves the data as it was.
  if (!row) throw std::logic_error("a partner has no row in PartnerBaseProperty");
  OriginHpValue = row->HpValue;
  OriginAttackValue = row->AttackValue;
  OriginDefendValue = row->DefendValue;
  OriginThresholds = {{{row->SpasticityTimeThreshold, row->SpasticityDamageThreshold},
                       {row->BreakTimeThreshold, row->BreakDamageThreshold},
                       {row->VertigoTimeThreshold, row->VertigoDamageThreshold},
                       {row->RepelTimeThreshold, row->RepelDamageThreshold}}};
}

void PartnerBaseEntity::FullDataRowPropertyData() {
  if (const DRPartnerBaseProperty* row = PropertyRow()) Data().FullDataRowPropertyData(*row);
}

void PartnerBaseEntity::InitiaData() {
  EnabledShell(false);
  EnabledMainColliderCollision(true);
  SetCurrentHp(HpValue());
  UpdateBodyPointLight();
}

float PartnerBaseEntity::AttackValue() const {
  const PartnerComponent& partners = *MyGameEntry::MyPartner;
  const PartnerType kind = Data().Partner;
  // The percent is a plain factor: 1.2 turns a base attack of 10 into 12.
  return ObjectBaseEntity::AttackValue() * partners.GetPartnerAttackPercent(kind, partners.GetPartnerAttackLevel(kind));
}

void PartnerBaseEntity::Relive(std::optional<int> hp) {
  ObjectBaseEntity::Relive(hp);
  EnabledShell(false);
}

void PartnerBaseEntity::OnBattleVertigo(const OnHitData& hit) {
  ObjectBaseEntity::OnBattleVertigo(hit);
  ClearOnHitVertigoCachedSet();
}

bool PartnerBaseEntity::CanTarget(const ObjectBaseEntity& opponent) const {
  // The type and the given-up foe are tested before level and sight. Being compared by address,
  // m_givenUp may point to a foe that no longer exists.
  return dynamic_cast<const EnemyBaseEntity*>(&opponent) && &opponent != m_givenUp &&
         IsHorizontalDirection(opponent.Object()) && IsVisibleTargetToSelf(opponent.Object());
}

void PartnerBaseEntity::OnFixedUpdateEvent(float step, float realStep) {
  if (Object().Rotation() != WorldGravity::Angle()) Object().SetRotation(WorldGravity::Angle());
  // The time runs only while a foe is given up. It is counted before the states run, so a foe
  // whose time ends on this step can be a target again in the same step.
  if (m_givenUp && (m_givenUpSeconds -= step) <= 0) m_givenUp = nullptr;
  States.FixedUpdate(step);
}

// Adds up the time before one foe; another foe, or a call to MoveOn, starts the count again. At a
// step of 0.02 seconds it takes about 75 calls to give the foe up. Only one is remembered, so
// giving up a second makes the first a possible target again at once.
void PartnerBaseEntity::StandBefore(const ObjectBaseEntity& foe, float step) {
  if (m_stoodBefore != &foe) m_stoodSeconds = 0;
  m_stoodBefore = &foe;
  m_stoodSeconds += step;
  if (m_stoodSeconds < kGiveUpSeconds) return;
  m_givenUp = &foe;
  m_givenUpSeconds = kLeftAloneSeconds;
  m_stoodSeconds = 0;
}

bool PartnerBaseEntity::HasBattleCollision(std::string_view animation, std::string_view frame) const {
  return AnimationController->Clips().FindHitBox(animation, frame) != nullptr;
}

// The result refers to m_resultTemp, which the next call overwrites, so a caller that needs it
// longer must copy it.
const ColliderList& PartnerBaseEntity::ExcuteBattleCollision(std::string_view animation, std::string_view frame,
                                                             float direction) {
  m_resultTemp.clear();
  const BattleAttackColliderData* box = AnimationController->Clips().FindHitBox(animation, frame);
  if (!box) return m_resultTemp;
  // A copy, because the box belongs to the clips and must keep its written offset for later
  // strikes.
  BattleAttackColliderData mirrored = *box;
  // The box is written for the facing of the body; a direction against it turns the box about.
  if (direction * BodyDirection() < 0) mirrored.Offset.x = -mirrored.Offset.x;
  return m_resultTemp = Touching(HitBoxShape(mirrored), Data().AllAttackableMask);
}

// Without a master the distance is 0, which a caller cannot tell from standing right on him.
float PartnerBaseEntity::GetMasterDistance() const { return Master ? Distance(Master->Position(), Position()) : 0; }

float PartnerBaseEntity::GetMasterHorizontalDistance() const {
  // Measured across the direction of gravity rather than along x, so it holds when the world is
  // turned.
  return Master ? Length(WorldGravity::HorizontalPart(Master->Position() - Position())) : 0;
}

void PartnerBaseEntity::LogRepeat(std::string_view status) const {
  if (!MyGameEntry::MyGameManager->PrintPartnerFsmLog) return;
  Log::Error("重复设置状态机,当前状态为：{0}  目标状态：{1}       时间：{2}", States.CurrentName(), status,
             Clock::Time());
}

// Called before the switch is made, so CurrentName still gives the state being left.
void PartnerBaseEntity::LogSwitch(std::string_view status) const {
  if (!MyGameEntry::MyGameManager->PrintPartnerFsmLog) return;
  Log::Info("切换状态机:{0}   目标状态：{1}       时间：{2}", States.CurrentName(), status, Clock::Time());
}

}  // namespace qv
