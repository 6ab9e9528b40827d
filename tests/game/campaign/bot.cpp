#include "game/campaign/bot.h"

#include "drive/hero_control.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/characters/enemy/enemy_base_entity.h"
#include "game/events/hero_events.h"
#include "game/events/talk_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/items/pickups/equipment_items.h"
#include "game/items/pickups/hero_prop_base.h"
#include "game/items/pickups/random_map_boxes.h"
#include "game/savedata/game_data_component.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/data_table_cache_component.h"
#include "game/world/boss_maps/dead_tower.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/interaction/inter_active.h"
#include "game/world/mechanisms/metal_door_item.h"
#include "game/world/mechanisms/traps.h"
#include "game/world/portals/portal_controller.h"
#include "game/world/random_map/random_map_channel.h"
#include "game/world/random_map/random_map_piece.h"
#include "game/world/random_map/random_map_piece_controller.h"

namespace qv {
namespace {

// Below this share of his hit points the hero is topped up.
constexpr float kTopUpShare = 0.9f;
// Frames between two presses of the attack key: a combo takes presses that come early.
constexpr int kAttackEvery = 7;
// Calls of Move without getting nearer to the goal before it tries the other way over a gap, and as long again back.
constexpr int kPatience = 500;
// How far in from a ledge's end the bot aims, so that it lands with both feet on it.
constexpr float kLedgeFooting = 0.6f;
// How high a double jump takes him.
constexpr float kLeapHeight = 6;
// Frames in one spot, a few steps across, before it shakes itself loose.
constexpr int kStuckFrames = 50 * 30;
// After a boss falls, by when what it leaves has landed and before the bot takes it up.
constexpr int kRewardsShotFrames = 180;
// Blows in a row that leave the foe unhurt before it goes after him another way.
constexpr int kIdleBlows = 12;
// Frames of going straight for a portal that opened, before it goes there by the pieces of the level.
constexpr int kStraightToPortal = 50 * 60;

bool IsHanging(ObjectMotionStatusType status) {
  using enum ObjectMotionStatusType;
  return status == SpeelHorizontal || status == SpeelRope || status == SpeelPillar || status == HoldSpeelWall;
}

bool HasHero() { return MyGameEntry::MyHero && MyGameEntry::MyHero->Hero; }

RandomMapPieceController* Level() { return World::Get().Root().FindInChildren<RandomMapPieceController>(); }

RandomMapPieceFsmBase* PieceAt(const RandomMapPieceController& level, Vec2 point) {
  for (const auto& piece : level.AllSpawnedMaps) {
    if (piece->Bounds().Contains(point)) return piece.Get();
  }
  return nullptr;
}

const RandomMapPieceFsmBase* EndPiece(const RandomMapPieceController& level) {
  for (const auto& piece : level.AllSpawnedMaps) {
    if (piece->Piece == RandomMapPieceType::End) return piece.Get();
  }
  return nullptr;
}

// From the start piece down to this one.
std::vector<const RandomMapPieceFsmBase*> Lineage(const RandomMapPieceFsmBase* piece) {
  std::vector<const RandomMapPieceFsmBase*> line;
  for (; piece; piece = piece->BeforeMapPiece.Get()) line.insert(line.begin(), piece);
  return line;
}

// The exit of `from` that leads into `to`.
const RandomMapChannelFsmBase* ExitInto(const RandomMapPieceFsmBase& from, const RandomMapPieceFsmBase& to) {
  for (const auto& exit : from.Channels()) {
    if (exit->LinkChannel && exit->LinkChannel->Object().FindInParents<RandomMapPieceFsmBase>() == &to)
      return exit.Get();
  }
  return nullptr;
}

std::vector<EnemyBaseEntity*> Standing() {
  std::vector<EnemyBaseEntity*> enemies = World::Get().Root().FindAllInChildren<EnemyBaseEntity>();
  std::erase_if(enemies, [](const EnemyBaseEntity* enemy) { return !enemy->IsActive() || enemy->IsDeath(); });
  return enemies;
}

// Spikes, poles and saws about the feet, which keep a hero who stays among them knocked about.
bool InTrap(const ArdunEntity& hero) {
  const Shape feet = Shape::Box(hero.FootPoint() + kUp * 0.4f, {hero.Width() + 0.2f, 0.8f});
  for (const Ref<Collider>& touched : Physics::Get().OverlapAll(feet, LayerMask{"Attack"})) {
    if (touched && touched->Object().Find<AreaTrap>()) return true;
  }
  return false;
}

int CurrentScene() { return MyGameEntry::MyGameSceneSetting ? MyGameEntry::MyGameSceneSetting->CurrentSceneID : 0; }

std::string NameOf(const EnemyBaseEntity& enemy) { return std::filesystem::path(enemy.AssetName()).stem().string(); }

// An enemy by its kind, anything else by the name of its object; a blow that one sent, such as a shot, with its sender.
std::string NameOf(IBattleObject* attacker) {
  if (!attacker) return "nothing that struck him";
  const auto name = [](IBattleObject& one) {
    const auto* enemy = dynamic_cast<const EnemyBaseEntity*>(&one);
    return enemy ? NameOf(*enemy) : one.Self().Name;
  };
  IBattleObject* owner = attacker->Owner();
  if (owner == attacker) return name(*attacker);
  return fmt::format("{} of {}", name(*attacker), owner ? name(*owner) : "one who is gone");
}

// What a weapon's card promises: its attack first, then its quality, then what it adds to hit points and defence.
std::tuple<float, int, float> Worth(HeroWeaponsType weapon) {
  const DRHeroWeaponsBaseProperty* row = MyGameEntry::MyDataTable->GetHeroWeaponProperty(weapon);
  const int quality = MyGameEntry::MyGameData->GetWeaponQualityLevel(weapon);
  if (!row) return {0.f, quality, 0.f};
  return {row->AttackValueBuff, quality, static_cast<float>(row->HpValueBuff) + row->DefendValueBuff};
}

}  // namespace

std::string Bot::Fall::Told() const {
  return fmt::format("fell in {}{} at ({:.1f}, {:.1f}) to {}, with {} of his {} hit points as that frame began", Scene,
                     Part.empty() ? "" : ", " + Part, At.x, At.y, By, HpBefore, HpMax);
}

Bot::Bot(Harness& game) : m_game(game) {
  // The greeting is over, and the boss can be hurt.
  Subscribe<RequestBossStartBattleEventArgs>(this, [this] {
    m_bossSince = m_tally.Frames;
    m_atBossStart = m_tally;
  });
  // A fall that a revival undoes ends otherwise.
  Subscribe<HeroDeadEndEventArgs>(this, [this](const HeroDeadEndEventArgs& death) { OnFall(death.Attacker); });
}

void Bot::OnFall(IBattleObject* attacker) {
  if (m_fall || !HasHero()) return;
  const DRScene* scene = MyGameEntry::MyDataTable->GetCurrentScene();
  m_fall = Fall{.Scene = scene ? scene->AssetName : fmt::format("scene {}", CurrentScene()),
                .Part = Part(),
                .At = ShownHero().Position(),
                .By = NameOf(attacker),
                .HpBefore = m_hpAtFrameStart,
                .HpMax = ShownHero().HpValue(),
                .Frame = m_tally.Frames};
}

std::string Bot::Part() const {
  const Vec2 feet = ShownHero().FootPoint();
  if (const RandomMapPieceController* level = Level()) {
    const RandomMapPieceFsmBase* piece = PieceAt(*level, ShownHero().Position());
    return piece ? fmt::format("piece {}", piece->Object().Name) : "outside every piece";
  }
  if (const auto* tower = World::Get().Root().FindInChildren<DeadTowerController>()) {
    const auto& floors = tower->Floors();
    int floor = 0;
    for (int index = 0; index < std::ssize(floors); ++index) {
      if (floors[index] && feet.y >= floors[index]->Position().y - 0.5f) floor = index + 1;
    }
    return fmt::format("floor {} of {}", floor, floors.size());
  }
  return m_room;
}

bool Bot::Going(int end) const { return m_tally.Frames < end && !m_fall; }

bool Bot::AnswerFall(int maxFrames) {
  LetGo();
  const int end = m_tally.Frames + maxFrames;
  while (m_tally.Frames < end && !(m_game.HasForm("HeroDeadUIForm") && m_game.CanTap("Confirm"))) Step();
  if (m_tally.Frames >= end) return false;
  m_game.Tap("Confirm");
  m_tally.Frames += 2;
  const int village = MyGameEntry::MyDataTable->GetVillageScene()->Id();
  const auto home = [&] {
    return CurrentScene() == village && HasHero() && !ShownHero().IsDeath() &&
           ShownHero().CurrentStatus == ObjectMotionStatusType::Idle && !m_game.HasForm("HeroDeadUIForm");
  };
  while (m_tally.Frames < end && !home()) Step();
  return home();
}

void Bot::Hold(Key key, bool down) {
  if (m_held.contains(key) == down) return;
  m_game.SetKey(key, down);
  if (down) {
    m_held.insert(key);
  } else {
    m_held.erase(key);
  }
}

void Bot::LetGo() {
  for (const Key key : std::set<Key>(m_held)) Hold(key, false);
}

void Bot::Shot(std::string_view name) {
  if (!ShotFolder.empty()) m_game.SaveScreenshot(ShotFolder / fmt::format("{}.png", name));
}

void Bot::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (HasHero()) m_hpAtFrameStart = ShownHero().CurrentHp();
    m_game.Step();
    ++m_tally.Frames;
    if (HasHero()) m_tally.HeroHp = ShownHero().HpValue();
    KeepTrackOfTheWeapon();
    const std::vector<std::string> forms = m_game.FormNames();
    if (std::ranges::find(forms, "DeveloperUIForm") != forms.end() && ++m_tally.CreditFrames == 600) Shot("credits");
    if (m_boss && m_tally.Frames - m_bossSince == 1000) Shot(NameOf(*m_boss) + "-fight");
    if (m_boss && m_boss->IsDeath()) {
      const std::string name = NameOf(*m_boss);
      m_tally.BossFights.push_back({.Name = name,
                                    .Seconds = (m_tally.Frames - m_bossSince) * Harness::kFrameSeconds,
                                    .TopUps = m_tally.TopUps - m_atBossStart.TopUps,
                                    .HpAdded = m_tally.HpAdded - m_atBossStart.HpAdded,
                                    .HeroHp = m_tally.HeroHp});
      Shot(name + "-falls");
      m_rewardsShot = name + "-rewards";
      m_rewardsShotAt = m_tally.Frames + kRewardsShotFrames;
      m_boss = {};
    }
    if (!m_rewardsShot.empty() && m_tally.Frames == m_rewardsShotAt) Shot(std::exchange(m_rewardsShot, {}));
    // A scene change takes its enemies along.
    m_tally.Kills += static_cast<int>(std::erase_if(
        m_fought, [](const Ref<EnemyBaseEntity>& enemy) { return !enemy || !enemy.IsSameUse() || enemy->IsDeath(); }));
  }
}

void Bot::KeepTrackOfTheWeapon() {
  if (!HasHero() || !ShownHero().IsActive() || !MyGameEntry::MyGameSceneSetting) return;
  const ArdunEntity& hero = ShownHero();
  const int scene = MyGameEntry::MyGameSceneSetting->CurrentSceneID;
  const int weapon = static_cast<int>(hero.CurrentWeapon());
  if (scene != m_lastScene) {
    const bool fightsWithIt =
        hero.DRCurrentWeaponAttack == MyGameEntry::MyDataTable->GetHeroWeaponAttack(hero.CurrentWeapon());
    if (m_lastScene && (weapon != m_lastWeapon || !fightsWithIt)) ++m_tally.WeaponSlips;
  }
  m_lastScene = scene;
  m_lastWeapon = weapon;
}

void Bot::TopUp() {
  const ArdunEntity& hero = ShownHero();
  if (hero.IsDeath() || hero.CurrentHp() >= hero.HpValue() * kTopUpShare) return;
  const int before = hero.CurrentHp();
  Fire(RequestResetHeroHPEventArgs{});
  ++m_tally.TopUps;
  m_tally.HpAdded += hero.CurrentHp() - before;
}

EnemyBaseEntity* Bot::NearestFoe(float across, float upDown) const {
  const Vec2 hero = ShownHero().Position();
  EnemyBaseEntity* nearest = nullptr;
  float best = across;
  for (EnemyBaseEntity* enemy : Standing()) {
    const Vec2 offset = enemy->Position() - hero;
    const float distance = std::abs(offset.x) - enemy->Width() / 2;
    if (std::abs(offset.y) < upDown && distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  return nearest;
}

bool Bot::Fight(EnemyBaseEntity& enemy) {
  const ArdunEntity& hero = ShownHero();
  if (std::ranges::find(m_fought, Ref<EnemyBaseEntity>(&enemy)) == m_fought.end()) {
    m_fought.emplace_back(&enemy);
    if (enemy.Data().IsBoss && !m_boss) {
      m_boss = &enemy;
      Shot(NameOf(enemy));
    }
  }
  const float dx = enemy.Position().x - hero.Position().x;
  const Key towards = dx < 0 ? Key::A : Key::D;
  const Key away = dx < 0 ? Key::D : Key::A;
  Hold(away, false);
  Hold(Key::S, false);
  const float reach = enemy.Width() / 2 + hero.Width() / 2 + 0.6f;
  const Vec2 back{-Sign(dx), 0};
  const bool cornered =
      Physics::Get().Raycast(hero.Position(), back, hero.Width() / 2 + 1, LayerMask{"Ground"}).has_value();
  if (std::abs(dx) < (enemy.Width() + hero.Width()) / 4 && !cornered) {
    // Too close to land a blow: a few steps back.
    Hold(Key::J, false);
    Hold(towards, false);
    Hold(away, true);
    Step(8);
    Hold(away, false);
    return true;
  }
  if (std::abs(dx) > reach || !hero.IsDirection(Vec2(Sign(dx), 0))) {
    // Steps in, or turns round with one frame of the key; up a step that stops him.
    Hold(towards, true);
    if (std::abs(dx) <= reach) {
      Step();
      Hold(towards, false);
    }
    const float x = ShownHero().Position().x;
    m_stuckFrames = std::abs(x - m_lastX) < 0.02f ? m_stuckFrames + 1 : 0;
    m_lastX = x;
    if (m_stuckFrames > 30) {
      m_stuckFrames = 0;
      Jump(2);
    }
    return true;
  }
  Hold(towards, false);
  if (++m_attackClock % kAttackEvery == 0) {
    // Blows that do not tell, on a foe up a step or on a ledge: up to it.
    const bool sameFoe = m_lastFoe.Get() == &enemy;
    m_idleBlows = sameFoe && enemy.CurrentHp() >= m_lastFoeHp ? m_idleBlows + 1 : 0;
    m_lastFoe = &enemy;
    m_lastFoeHp = enemy.CurrentHp();
    if (m_idleBlows > kIdleBlows) {
      m_idleBlows = 0;
      Hold(Key::J, false);
      Hold(towards, true);
      Jump(2);
      Hold(towards, false);
      return true;
    }
    Hold(Key::J, true);
    ++m_tally.Blows;
  } else {
    Hold(Key::J, false);
  }
  return true;
}

void Bot::Press(Key key) {
  Hold(key, true);
  Step();
  Hold(key, false);
}

void Bot::Jump(int times) {
  for (int jump = 0; jump < times; ++jump) {
    Hold(Key::Space, true);
    Step(jump + 1 < times ? 12 : 18);
    Hold(Key::Space, false);
    Step();
  }
}

void Bot::Drop(int fallFrames) {
  Hold(Key::S, true);
  Step();
  Hold(Key::Space, true);
  Step(2);
  Hold(Key::Space, false);
  Hold(Key::S, false);
  Step(fallFrames);
}

std::optional<Vec2> Bot::LedgeNear(Vec2 feet, float side) const {
  const LayerMask ground = MyGameEntry::MyGameSceneSetting->AllGroundLayerMask;
  const auto ledgeAt = [&](Vec2 top, float outwards) -> std::optional<Vec2> {
    const std::optional<CastHit> hit = Physics::Get().Raycast(top, kDown, 3.1f, ground);
    // Something that the ray starts inside is no floor to stand on.
    if (!hit || hit->Distance <= 0.05f || hit->Point.y <= feet.y + 1.5f) return std::nullopt;
    // Nor is the very end of a ledge, where he lands with one foot over the edge and slides off: a step further in.
    const std::optional<CastHit> inside =
        Physics::Get().Raycast(top + Vec2(outwards * kLedgeFooting, 0), kDown, 3.1f, ground);
    if (!inside || inside->Distance <= 0.05f || std::abs(inside->Point.y - hit->Point.y) >= 0.3f) return std::nullopt;
    return inside->Point;
  };
  const auto nearestOn = [&](std::initializer_list<float> sides) -> std::optional<Vec2> {
    for (float across = 0.5f; across <= 9; across += 0.5f) {
      for (const float outwards : sides) {
        if (const std::optional<Vec2> ledge = ledgeAt(feet + Vec2(outwards * across, 4.6f), outwards)) return ledge;
      }
    }
    return std::nullopt;
  };
  if (side == 0) return nearestOn({-1.0f, 1.0f});
  if (const std::optional<Vec2> ledge = nearestOn({side})) return ledge;
  return nearestOn({-side});
}

void Bot::ClimbOnto(Vec2 ledge) {
  const auto x = [] { return ShownHero().Position().x; };
  // Under or beside it first.
  int still = 0;
  for (int frame = 0; frame < 150 && std::abs(ledge.x - x()) > 0.4f && still < 10; ++frame) {
    const bool right = ledge.x > x();
    Hold(right ? Key::A : Key::D, false);
    Hold(right ? Key::D : Key::A, true);
    const float before = x();
    Step();
    still = std::abs(x() - before) < 0.005f ? still + 1 : 0;
  }
  Hold(Key::A, false);
  Hold(Key::D, false);
  // Straight up through a platform, or up and over onto a ledge.
  const float across = ledge.x - x();
  const Key towards = across > 0 ? Key::D : Key::A;
  Hold(Key::Space, true);
  Step(12);
  Hold(Key::Space, false);
  Step();
  Hold(towards, std::abs(across) > 0.4f);
  Hold(Key::Space, true);
  Step(14);
  Hold(Key::Space, false);
  for (int frame = 0; frame < 30 && std::abs(ledge.x - x()) > 0.3f; ++frame) Step();
  Hold(Key::A, false);
  Hold(Key::D, false);
  for (int frame = 0; frame < 60 && !(ShownHero().OnOnlyGround() || ShownHero().OnPlatform()); ++frame) Step();
}

void Bot::Move(Vec2 goal) {
  const ArdunEntity& hero = ShownHero();
  const Vec2 body = hero.Position();
  const Vec2 offset = goal - body;
  const float direction = Sign(offset.x);
  const Key towards = direction < 0 ? Key::A : Key::D;
  const Key away = direction < 0 ? Key::D : Key::A;
  Hold(away, false);
  Hold(Key::J, false);
  const bool wantsAcross = std::abs(offset.x) > 0.3f;
  Hold(towards, wantsAcross);

  const LayerMask ground = MyGameEntry::MyGameSceneSetting->AllGroundLayerMask;
  const Vec2 ahead{direction, 0};
  const bool below = offset.y < -2.0f;
  const bool wall = Physics::Get().Raycast(body + kDown * 0.5f, ahead, 1.5f, LayerMask{"Ground"}).has_value();
  const bool gap = !Physics::Get().Raycast(body + ahead, kDown, 3, ground);
  const bool standing = hero.OnOnlyGround() || hero.OnPlatform() || hero.OnWaterSwim();
  const Vec2 feet = hero.FootPoint();

  // Long without getting nearer, it leaps the gaps that it would drop into and climbs what it
  // would let go of: the way down may lie over the next rise.
  const float distance = Distance(goal, body);
  if (Distance(goal, m_progressGoal) > 3 || distance < m_bestDistance - 0.5f) {
    m_progressGoal = goal;
    m_bestDistance = distance;
    m_sinceNearer = 0;
  }
  const bool bold = ++m_sinceNearer > kPatience && m_sinceNearer % (2 * kPatience) > kPatience;
  if (below && std::abs(offset.x) < 1.5f && hero.OnPlatform()) return Drop();
  if (hero.CurrentStatus == ObjectMotionStatusType::SpeelLadder) {
    // Up or down it to a goal above or below, else off it with a jump its way.
    if (!wantsAcross || std::abs(offset.x) < 1) {
      const Key along = offset.y > 0 ? Key::W : Key::S;
      Hold(along, true);
      Step(10);
      return Hold(along, false);
    }
    return Jump(1);
  }
  if (hero.CurrentStatus == ObjectMotionStatusType::CrouchLoop && !hero.AllowStand()) {
    // Under a low ceiling he can neither stand, walk nor jump: out with a roll, the way it goes.
    Press(Key::I);
    return Step(20);
  }
  if (IsHanging(hero.CurrentStatus)) {
    if (offset.y > 0 || bold) {
      // Up and over with the jump key alone: held towards a wall, it does nothing.
      Hold(Key::A, false);
      Hold(Key::D, false);
      return Jump(1);
    }
    // Along what he hangs from while it goes his way, then a jump with only down held lets go.
    const float before = body.x;
    Step(10);
    if (wantsAcross && std::abs(ShownHero().Position().x - before) > 0.05f) return;
    Hold(Key::A, false);
    Hold(Key::D, false);
    return Drop(20);
  }
  // A wall higher than a double jump: up by the ledges and platforms beside it.
  if (standing && wantsAcross && wall &&
      Physics::Get().Raycast(feet + kUp * 5.0f, ahead, 1.5f, LayerMask{"Ground"}).has_value()) {
    if (const std::optional<Vec2> ledge = LedgeNear(feet)) {
      m_ledgeHeight = ledge->y;
      return ClimbOnto(*ledge);
    }
  }
  // Up there to go over the wall: from its edge it leaps on, though the way goes down beyond, as stepping off would
  // only take it back to the foot of the wall.
  if (standing && m_ledgeHeight && std::abs(feet.y - *m_ledgeHeight) > 0.3f) m_ledgeHeight.reset();
  const bool overWall = standing && m_ledgeHeight.has_value();
  // Spikes, poles and saws sit on the layer of blows: over them.
  const bool hazard =
      Physics::Get().Overlaps(Shape::Box(feet + ahead * 1.4f + kUp * 0.4f, {1.6f, 0.8f}), LayerMask{"Attack"});
  if (hero.OnWaterSwim() && wantsAcross && wall) {
    // Up to the surface first: he leaps out only with his head above the water.
    Hold(Key::W, true);
    Step(20);
    Jump(2);
    return Hold(Key::W, false);
  }
  if (standing && wantsAcross && (wall || hazard || (gap && (!below || bold || overWall)))) {
    m_ledgeHeight.reset();
    return Jump(2);
  }
  if (standing && offset.y > 2.5f && std::abs(offset.x) < 4) {
    // Far above and near across, as up a shaft to its exit. A leap on the spot goes up through platforms, but rock
    // overhead stops it: then up by the ledges on the goal's side first, and else on the other. Long without getting
    // nearer, it leaps after all.
    const bool roofed = Physics::Get().Raycast(body, kUp, kLeapHeight, LayerMask{"Ground"}).has_value();
    if (roofed && !bold) {
      if (const std::optional<Vec2> ledge = LedgeNear(feet, wantsAcross ? direction : 0)) return ClimbOnto(*ledge);
    }
    return Jump(2);
  }

  if (!wantsAcross) return Step();
  m_stuckFrames = std::abs(body.x - m_lastX) < 0.02f ? m_stuckFrames + 1 : 0;
  m_lastX = body.x;
  if (m_stuckFrames > 40) {
    m_stuckFrames = 0;
    if (standing) return Jump(2);
    // Pressed against a wall in the air, he sticks to it: let go, and down he comes.
    Hold(towards, false);
    return Step(15);
  }
  Step();
}

bool Bot::CloseNotice() {
  // What a first pickup tells, and what a boss gives, wait for the player to close them. The card that a weapon on
  // the ground shows to one who stands by it has nothing to close, and waits for nobody.
  const std::vector<std::string> forms = m_game.FormNames();
  if (m_tally.Frames < m_noticesIgnoredUntil ||
      std::ranges::none_of(forms, [](const std::string& form) { return form.ends_with("InfoUIForm"); }) ||
      !m_game.CanTap("Close"))
    return false;
  LetGo();
  Step(25);
  // Gone by itself, it waited for nobody. A card that comes as the player moves and goes as it stands would else hold
  // it where it stands, so the player goes on for a while without waiting for cards.
  if (!m_game.CanTap("Close")) {
    m_noticesIgnoredUntil = m_tally.Frames + 100;
    return false;
  }
  m_game.Tap("Close");
  m_tally.Frames += 2;
  ++m_tally.Notices;
  return true;
}

void Bot::Act(std::optional<Vec2> goal) {
  if (!HasHero()) {
    LetGo();
    return Step();
  }
  TopUp();
  if (CloseNotice()) return;
  EnemyBaseEntity* foe = NearestFoe(3.5f, 1.8f);
  if (InTrap(ShownHero())) {
    // Out first, on the way it goes, else towards the foe, else on as it faces: no fight is won from a pit of spikes.
    const float x = ShownHero().Position().x;
    const float side = goal                              ? Sign(goal->x - x)
                       : foe                             ? Sign(foe->Position().x - x)
                       : ShownHero().IsDirection(kRight) ? 1.0f
                                                         : -1.0f;
    Hold(Key::J, false);
    Hold(Key::S, false);
    Hold(side < 0 ? Key::D : Key::A, false);
    Hold(side < 0 ? Key::A : Key::D, true);
    return Jump(2);
  }
  // Blows do not come from a wall or a bar: off it first, towards the foe when there is no way to go.
  if (IsHanging(ShownHero().CurrentStatus) && (goal || foe)) return Move(goal ? *goal : foe->Position());
  if (foe) {
    Fight(*foe);
    return Step();
  }
  Hold(Key::J, false);
  if (goal) return Move(*goal);
  LetGo();
  Step();
}

bool Bot::Reach(Vec2 goal, float reach, int maxFrames, const std::function<bool()>& stop) {
  const int end = m_tally.Frames + maxFrames;
  while (Going(end) && !(stop && stop())) {
    const Vec2 offset = HasHero() ? goal - ShownHero().Position() : Vec2(1e9f);
    if (std::abs(offset.x) < reach && std::abs(offset.y) < 2.5f) {
      LetGo();
      return true;
    }
    Act(goal);
  }
  LetGo();
  return false;
}

bool Bot::FightUntil(const std::function<bool()>& done, int maxFrames) {
  const int end = m_tally.Frames + maxFrames;
  while (Going(end)) {
    if (done()) {
      LetGo();
      return true;
    }
    Act(std::nullopt);
  }
  LetGo();
  return done();
}

void Bot::CollectAround(float distance) {
  const int scene = CurrentScene();
  const HeroWeaponsType inHand = ShownHero().CurrentWeapon();
  // One that it went for and did not get, such as a box that its keys do not open, it leaves for the others.
  std::vector<Ref<HeroPropBase>> tried;
  for (int round = 0; round < 8 && !m_fall && CurrentScene() == scene; ++round) {
    const Vec2 hero = ShownHero().Position();
    HeroPropBase* nearest = nullptr;
    for (HeroPropBase* prop : World::Get().Root().FindAllInChildren<HeroPropBase>()) {
      if (!prop->IsUsable || !prop->Object().IsActiveInHierarchy() || Distance(prop->Position(), hero) > distance ||
          std::ranges::find(tried, Ref<HeroPropBase>(prop)) != tried.end())
        continue;
      // A reward box shows its lock until it may be opened.
      if (const auto* box = dynamic_cast<const RandomMapRandomRewardBoxItem*>(prop); box && !box->EnableReward())
        continue;
      if (const auto* weapon = dynamic_cast<const WeaponsItem*>(prop);
          weapon && Worth(weapon->HeroWeapon()) <= Worth(inHand))
        continue;
      if (!nearest || Distance(prop->Position(), hero) < Distance(nearest->Position(), hero)) nearest = prop;
    }
    if (!nearest) return;
    const Ref<HeroPropBase> prop = nearest;
    tried.push_back(prop);
    // A pickup goes back to its pool as it is taken; a box stays, open.
    UseAt(
        prop->Position(),
        [&] {
          return !prop.IsSameUse() || !prop->IsUsable || !prop->Object().IsActiveInHierarchy() ||
                 CurrentScene() != scene;
        },
        600);
  }
}

bool Bot::TakeUpBestWeapon(int maxFrames) {
  Ref<WeaponsItem> best;
  for (WeaponsItem* weapon : World::Get().Root().FindAllInChildren<WeaponsItem>()) {
    if (!weapon->IsUsable || !weapon->Object().IsActiveInHierarchy()) continue;
    if (!best || Worth(weapon->HeroWeapon()) > Worth(best->HeroWeapon())) best = weapon;
  }
  if (!best || Worth(best->HeroWeapon()) <= Worth(ShownHero().CurrentWeapon())) return true;
  const HeroWeaponsType weapon = best->HeroWeapon();
  return UseAt(
      best->Position(), [weapon] { return HasHero() && ShownHero().CurrentWeapon() == weapon; }, maxFrames);
}

bool Bot::UseAt(Vec2 point, const std::function<bool()>& done, int maxFrames) {
  const int end = m_tally.Frames + maxFrames;
  while (Going(end) && !done()) {
    if (HasHero() && CloseNotice()) continue;
    // A portal may take the hero before it stands quite at the point.
    if (!Reach(point, 0.6f, end - m_tally.Frames, done)) break;
    for (int wait = 0; wait < 20 && !done(); ++wait) Step();
    if (done()) break;
    Press(Key::O);
    for (int wait = 0; wait < 40 && !done(); ++wait) Step();
  }
  LetGo();
  return done();
}

bool Bot::UsePortalAt(Vec2 portal, int maxFrames) {
  const int scene = CurrentScene();
  return UseAt(
      portal, [scene] { return CurrentScene() != scene; }, maxFrames);
}

Vec2 Bot::NextWaypoint(const RandomMapPieceFsmBase& destination, Vec2 finalPoint) const {
  const RandomMapPieceController* level = Level();
  const RandomMapPieceFsmBase* here = level ? PieceAt(*level, ShownHero().Position()) : nullptr;
  if (!here || here == &destination) return finalPoint;
  const auto from = Lineage(here);
  const auto to = Lineage(&destination);
  size_t common = 0;
  while (common < from.size() && common < to.size() && from[common] == to[common]) ++common;
  // Back towards the start while the destination lies on another branch, else on towards it.
  const RandomMapPieceFsmBase* next = common < from.size() ? here->BeforeMapPiece.Get() : to[common];
  const RandomMapChannelFsmBase* exit = next ? ExitInto(*here, *next) : nullptr;
  if (!exit) return finalPoint;
  // A little past the edge, so that the hero crosses into the next piece.
  using enum RandomMapChannelType;
  const Vec2 outwards = exit->Channel == Left    ? -kRight
                        : exit->Channel == Right ? kRight
                        : exit->Channel == Up    ? kUp
                                                 : kDown;
  return exit->ChannelPoint() + outwards * 2.0f;
}

bool Bot::CrossRandomLevel(int maxFrames) {
  const int end = m_tally.Frames + maxFrames;
  const int scene = CurrentScene();
  const auto left = [scene] { return CurrentScene() != scene; };
  // Once at the end, it goes back for as many enemies as the portal still wants.
  bool hunting = false;
  bool straight = true;
  while (Going(end) && !left()) {
    RandomMapPieceController* level = Level();
    const RandomMapPieceFsmBase* last = level ? EndPiece(*level) : nullptr;
    if (!last || !last->Portal) return false;
    const Ref<SceneObject> portal = &last->Portal->Object();
    const bool open = portal->IsActiveInHierarchy() && MyGameEntry::MyGameSceneSetting->EnabledPortal();
    if (open && (straight || PieceAt(*level, ShownHero().Position()) == last)) {
      // What a boss leaves falls a moment after the portal shows.
      Step(100);
      // Taking what lies by it may take him through it.
      CollectAround(12);
      if (left() || !portal || m_fall) continue;
      // Straight there, for a while: from far back the way may lead through other pieces, taken one by one.
      const int remaining = end - m_tally.Frames;
      UsePortalAt(portal->Position(), straight ? std::min(remaining, kStraightToPortal) : remaining);
      straight = false;
      continue;
    }
    // The portal waits for more kills, or for the boss: go to the nearest enemy, else to the portal.
    Vec2 goal = portal->Position();
    Ref<const RandomMapPieceFsmBase> destination = last;
    // A hidden portal waits for the boss of the last piece; a shown one for more kills.
    hunting = hunting || (PieceAt(*level, ShownHero().Position()) == last && portal->IsActiveInHierarchy());
    Ref<EnemyBaseEntity> quarry;
    if (hunting && !open) {
      float best = 1e9f;
      for (EnemyBaseEntity* enemy : Standing()) {
        const float distance = Distance(enemy->Position(), ShownHero().Position());
        RandomMapPieceFsmBase* piece = PieceAt(*level, enemy->Position());
        if (enemy->Flies() || !piece || distance > best || IsOutOfReach(*enemy)) continue;
        best = distance;
        goal = enemy->Position();
        destination = piece;
        quarry = enemy;
      }
    }
    for (int frame = 0; frame < 25 && destination && HasHero() && !m_fall && !left(); ++frame)
      Act(NextWaypoint(*destination, goal));
    // One that it cannot get to, it leaves for the others.
    if (HasHero() && !m_fall && !left() && ShakeLooseWhenStuck() && quarry) m_outOfReach.push_back(quarry);
  }
  LetGo();
  return left() && !m_fall;
}

bool Bot::IsOutOfReach(const EnemyBaseEntity& enemy) const {
  return std::ranges::any_of(m_outOfReach, [&](const Ref<EnemyBaseEntity>& given) { return given == &enemy; });
}

bool Bot::ShakeLooseWhenStuck() {
  const Vec2 here = ShownHero().Position();
  if (m_tally.Frames - m_spotSince < kStuckFrames) return false;
  const bool stuck = Distance(here, m_spot) < 3;
  m_spot = here;
  m_spotSince = m_tally.Frames;
  if (!stuck) return false;
  // Off a bar or down through a platform, then a leap to one side and the other in turn.
  LetGo();
  Drop();
  Step(20);
  const Key side = ++m_shakes % 2 ? Key::A : Key::D;
  Hold(side, true);
  Jump(2);
  Step(20);
  Hold(side, false);
  return true;
}

bool Bot::HuntUntil(Vec2 around, float radius, const std::function<bool()>& done, int maxFrames) {
  const int end = m_tally.Frames + maxFrames;
  while (Going(end) && !done()) {
    std::optional<Vec2> goal;
    for (EnemyBaseEntity* enemy : Standing()) {
      if (enemy->Flies() || Distance(enemy->Position(), around) > radius) continue;
      if (!goal || Distance(enemy->Position(), ShownHero().Position()) < Distance(*goal, ShownHero().Position())) {
        goal = enemy->Position();
      }
    }
    for (int frame = 0; frame < 10 && !m_fall && !done(); ++frame) Act(goal);
  }
  LetGo();
  return !m_fall && done();
}

bool Bot::GoHome(const Ref<SceneObject>& portal, int maxFrames) {
  const int scene = CurrentScene();
  // Taking what lies by the portal may take him through it.
  CollectAround(16);
  if (m_fall) return false;
  if (CurrentScene() != scene) return true;
  return portal && UsePortalAt(portal->Position(), maxFrames) && !m_fall;
}

bool Bot::CrossFoundry(int maxFrames) {
  const int end = m_tally.Frames + maxFrames;
  const Ref<SceneObject> square = &World::Get().Root().At("**/Square");
  for (const std::string_view name : {"RoomA", "RoomB"}) {
    m_room = name;
    const Ref<SceneObject> room = &square->At(name);
    const Vec2 center = room->Position() + Vec2(0, -3);
    const Ref<MetalDoorItem> door = &room->At("Out/Door").Get<MetalDoorItem>();
    // In through the door, which shuts behind.
    if (!Reach(center + Vec2(-4, 0), 1, end - m_tally.Frames)) return false;
    const auto clear = [&] {
      return std::ranges::none_of(Standing(), [&](const EnemyBaseEntity* enemy) {
        return !enemy->Flies() && Distance(enemy->Position(), center) < 14;
      });
    };
    const Ref<SceneObject> leverObject = &room->At("OutLever");
    const Ref<IInterActive> lever = leverObject->Find<IInterActive>();
    const Ref<SceneObject> exitObject = &room->At("Switch");
    const Ref<IInterActive> exit = exitObject->Find<IInterActive>();
    while (Going(end) && !exit->IsUsable) {
      // A wave comes with each new direction of the exit; the lever is locked until it has fallen.
      Step(25);
      if (!HuntUntil(center, 14, clear, end - m_tally.Frames)) return false;
      Step(25);
      if (exit->IsUsable) break;
      if (!lever->IsUsable) continue;
      UseAt(
          leverObject->Position(), [&] { return !lever->IsUsable; }, 600);
      Step(170);
    }
    if (!UseAt(
            exitObject->Position(), [&] { return door->Status; }, end - m_tally.Frames) ||
        m_fall)
      return false;
    Step(100);
  }
  // The Brawler waits in the last room.
  m_room = "EndRoom";
  const Ref<SceneObject> last = &square->At("EndRoom");
  const Ref<SceneObject> portal = &World::Get().Root().At("**/Foundry/Portal");
  if (!Reach(last->Position() + Vec2(-4, -3), 1, end - m_tally.Frames)) return false;
  if (!HuntUntil(
          last->Position(), 16, [&] { return portal->IsActiveSelf(); }, end - m_tally.Frames))
    return false;
  Step(100);
  return GoHome(portal, end - m_tally.Frames);
}

bool Bot::ClimbLadder(Vec2 foot, float top, int maxFrames) {
  const int end = m_tally.Frames + maxFrames;
  const auto feet = [] { return ShownHero().FootPoint().y; };
  const auto onLadder = [] { return ShownHero().CurrentStatus == ObjectMotionStatusType::SpeelLadder; };
  while (Going(end) && feet() < top - 0.2f) {
    if (!Reach(foot + kUp, 0.5f, end - m_tally.Frames)) return false;
    // Still beside it and then up, from one side or the other, for a wind may carry him past.
    for (const float offset : {0.0f, -0.8f, 0.8f}) {
      if (onLadder() || m_fall) break;
      Reach(foot + Vec2(offset, 1), 0.25f, 300);
      // Up, and a jump with it: in the air the ladder is taken as he passes.
      Hold(Key::W, true);
      Step(5);
      Hold(Key::Space, true);
      for (int frame = 0; frame < 40 && !onLadder(); ++frame) Step();
      Hold(Key::Space, false);
      Hold(Key::W, false);
    }
    Hold(Key::W, true);
    Hold(Key::A, false);
    Hold(Key::D, false);
    for (int frame = 0; frame < 400 && !m_fall && feet() < top - 0.2f; ++frame) Step();
    Hold(Key::W, false);
    // Off its top, inwards.
    const Key inwards = foot.x < 0 ? Key::D : Key::A;
    Hold(inwards, true);
    Step(30);
    Hold(inwards, false);
    Step(20);
  }
  LetGo();
  return !m_fall && feet() >= top - 0.2f;
}

bool Bot::ClimbDeadTower(int maxFrames) {
  const int end = m_tally.Frames + maxFrames;
  // A copy of the handles: the tower's own list is not held across a step.
  const std::vector<Ref<DeadTowerItem>> floors = World::Get().Root().FindInChildren<DeadTowerController>()->Floors();
  for (size_t index = 0; index + 1 < floors.size(); ++index) {
    const Ref<DeadTowerItem> floor = floors[index];
    const Vec2 base = floor->Position();
    const auto clear = [&] {
      return floor->Link() && std::ranges::none_of(Standing(), [&](const EnemyBaseEntity* enemy) {
               return !enemy->Flies() && std::abs(enemy->Position().y - base.y - 5) < 5;
             });
    };
    if (!HuntUntil(base + Vec2(0, 2), 14, clear, end - m_tally.Frames)) return false;
    // The ladder that this floor's fall lets down: left on even floors, right on odd ones.
    const float side = index % 2 == 0 ? -1.0f : 1.0f;
    if (!ClimbLadder(base + Vec2(side * 10.5f, 0), base.y + 10, end - m_tally.Frames)) return false;
  }
  // The roof calls the Despot; his fall shows the portal.
  const Vec2 roof = floors.back()->Position();
  const Ref<SceneObject> portal = &World::Get().Root().At("**/DeadTower/Portal");
  if (!Reach(roof + Vec2(0, 1), 1, end - m_tally.Frames)) return false;
  if (!HuntUntil(
          roof, 16, [&] { return portal->IsActiveSelf(); }, end - m_tally.Frames))
    return false;
  Step(100);
  return GoHome(portal, end - m_tally.Frames);
}

}  // namespace qv
