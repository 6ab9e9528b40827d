// The markers with which a level says which character stands where. The simplest spawn point is one object:
//
//   {"position": [4, 1], "components": {"SceneObjectEntityLabel": {}, "SceneObjectEntityID": {"SceneEntityID": 101}}}
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qv {

// Names one kind of character. It is switched off once it has been used.
class SceneObjectEntityID : public Component {
 public:
  int SceneEntityID = 0;

  void Describe(Fields& fields) override { fields("SceneEntityID", SceneEntityID); }
};

// A spawn point. Of its markers, the first that is switched on decides the kind.
class SceneObjectEntityLabel : public Component {
 public:
  // Left empty, it stands for the markers on and below the point.
  std::vector<Ref<SceneObjectEntityID>> AllObjectEntityIDSet;

  void Describe(Fields& fields) override { fields("AllObjectEntityIDSet", AllObjectEntityIDSet); }

  // Null, and 0, when none is switched on.
  SceneObjectEntityID* FirstMarker() const;
  int GetEntityID() const;
};

// The spawn points below it, as a group that a random spawner may pick.
class SceneObjectEntityLabelDataSet : public Component {
 public:
  bool EnableGameDifficultyLevel = false;  // it applies at that one level only
  int GameDifficultyLevel = 0;
  float ProbabilityWeight = 1;

  void Describe(Fields& fields) override;

  const std::vector<Ref<SceneObjectEntityLabel>>& ObjectLabels() const { return m_objectLabels; }

 private:
  void OnCreated() override;

  std::vector<Ref<SceneObjectEntityLabel>> m_objectLabels;
};

// The components on and below `root`, apart from those in a branch that is switched off.
template <class T>
std::vector<Ref<T>> SwitchedOnBelow(const SceneObject& root) {
  std::vector<Ref<T>> found;
  for (T* component : root.FindAllInChildren<T>()) {
    const SceneObject* object = &component->Object();
    while (object != &root && object->IsActiveSelf()) object = object->Parent();
    if (object == &root) found.push_back(component);
  }
  return found;
}

}  // namespace qv
