// The talk that greets a new hero, and the parts of the village that come and go with his progress.
#pragma once

#include "game/world/scene_behaviour.h"

namespace qv {

class ObjectBaseEntity;
struct ShowObjectBaseEntitySuccessEventArgs;

struct RequestStartHeroGuideEventArgs : Event<RequestStartHeroGuideEventArgs> {};

// Once the hero has got up from his fall, he and the seer speak in turn. The HUD and the controls wait for its end.
class VillageGuide : public SceneBehaviour {
 public:
  // The lines are the texts "VillageGuide_0" upward.
  static constexpr int kLineCount = 11;

  void Describe(Fields& fields) override { fields("DelayTime", m_delayTime); }

 private:
  void OnRequestWillStartSceneObjectBehaviourEvent() override;
  void OnRequestEndSceneObjectBehaviourEvent() override { m_foreKnowEntity = nullptr; }
  void OnCharacterShown(const ShowObjectBaseEntitySuccessEventArgs& shown);
  void OnHeroGetUpFinishedEvent();
  void HoldHero();
  void ShowMessage();
  void OnMessageClosed();

  float m_delayTime = 1;  // the seconds for which a finished line stays
  Ref<ObjectBaseEntity> m_foreKnowEntity;
  Ref<ObjectBaseEntity> m_heroEntity;
  int m_messageIndex = 0;
};

// Shows the way up the tower until a second difficulty is unlocked.
class JumpGuide : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override { fields("Guide", m_goGuide); }
  void UpdateGuideStatus();

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override { UpdateGuideStatus(); }

  Ref<SceneObject> m_goGuide;
};

// Bars a way until the game has been finished at the highest difficulty.
class HomeAirWall : public SceneBehaviour {
 public:
  void Describe(Fields& fields) override { fields("Wall", m_goWall); }
  void UpdateAirWallStatus();

 private:
  void OnRequestStartSceneObjectBehaviourEvent() override { UpdateAirWallStatus(); }

  Ref<SceneObject> m_goWall;
};

}  // namespace qv
