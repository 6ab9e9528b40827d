// The fixture of tests in which the hero attacks a puppet that cannot be worn down.
#pragma once

#include "game/events/combat_events.h"
#include "game/hero/hero_fixture.h"
#include "game/savedata/game_data_component.h"

namespace qv {

class Sparring : public HeroTest {
 protected:
  // An attack that has cost the target hit points.
  struct Hit {
    std::string Clip;
    BattleAttackValueData Values;
    bool WasDrawn = false;  // with a smear, or as a projectile
  };

  void SetUp() override {
    HeroTest::SetUp();
    ASSERT_TRUE(Reaches(Idle));
    m_target = &Puppet::Show({kOutOfReach, 1});
    Subscribe<RequestExcuteAttackEventArgs>(&m_listener, [this](const RequestExcuteAttackEventArgs& request) {
      if (!request.NeedExcuteColliders.empty()) Note(*request.BattleData);
    });
  }

  Puppet& Target() { return *m_target; }
  // The target stays that far ahead of the hero, wherever he goes.
  void KeepTargetAhead(std::optional<float> distance) {
    m_lead = distance;
    if (!distance) Target().MoveTo({kOutOfReach, 1});
  }

  void Play(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      if (m_lead) Target().MoveTo(Hero().Position() + Hero().Facing() * *m_lead);
      Step();
      if (Target().LostHp() > 0) Hits.push_back(m_latest);
      Target().SetCurrentHp(Puppet::kHp);
    }
  }
  bool PlayUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kPatience && !done(); ++frame) Play();
    return done();
  }
  void Tap(Key key) {
    Hold(key);
    Play();
    Release(key);
    Play();
  }
  // Presses the key over and over until that clip starts.
  bool TapUntil(Key key, const std::string& clip) {
    for (int tap = 0; tap < kPatience && Clip() != clip; ++tap) Tap(key);
    return Clip() == clip;
  }
  // For the attacks that keep an early press, where a second one would start yet another step.
  bool TapOnceFor(Key key, const std::string& clip) {
    Tap(key);
    return PlayUntil([&] { return Clip() == clip; });
  }
  // Lets go, and waits until he stands, his series has lapsed and his shots are down. Answers the clips that hurt.
  std::vector<std::string> Finish() {
    for (const Key key : {Key::A, Key::D, Key::W, Key::S, Key::L}) Release(key);
    EXPECT_TRUE(PlayUntil([] { return Status() == Idle; })) << "stuck in " << Clip();
    Play(60);
    std::vector<std::string> clips;
    for (const Hit& hit : std::exchange(Hits, {})) {
      EXPECT_TRUE(hit.WasDrawn) << hit.Clip << " hurt without a smear";
      if (clips.empty() || clips.back() != hit.Clip) clips.push_back(hit.Clip);
    }
    return clips;
  }
  void JumpToApex() {
    Tap(Key::Space);
    PlayUntil([] { return Hero().MoveOffsetVelocity().y <= 0; });
  }

  static GameDataComponent& Saved() { return *MyGameEntry::MyGameData; }

  std::vector<Hit> Hits;

 private:
  static constexpr float kOutOfReach = -35;
  static constexpr int kPatience = 300;

  void Note(const BattleAttackData& attack) {
    const bool isProjectile = attack.AttackerChild.Get() != &Hero();
    // The dive's comet is part of his own sprite.
    const bool hasSmear = Status() == Landing || Hero().EffectForeGround->Sprite || Hero().EffectBackGround->Sprite;
    m_latest = {attack.AttackAnimationName, attack.Origin, isProjectile || hasSmear};
  }

  struct Listener : Tracked {};
  Listener m_listener;
  Ref<Puppet> m_target;
  std::optional<float> m_lead;
  Hit m_latest;
};

}  // namespace qv
