// The enemy property editor: the base values and the per-scene ratios of the first enemy found in the running scene.
// Apply hands the typed values to that enemy and to its kind's row; Save writes that row of EnemyBaseProperty under
// content/.
#pragma once

#include "engine/ui/controls/input_field.h"
#include "game/tables/battle_values.h"
#include "game/ui/base/framix_form.h"

namespace qv {

class EnemyBaseEntity;
struct DREnemyBaseProperty;

struct EnemyPropertyConfigUIFormData {
  Ref<EnemyBaseEntity> Target;
};

// The ratios of one scene.
class EnemyScenePropertyConfigItem : public Component {
 public:
  static constexpr int kFieldCount = PropertyRatios::kCount;

  int m_sceneID = 0;
  PropertyRatios* m_dict = nullptr;  // the row's own map

  void OnCreated() override;
  void SetData(PropertyRatios& dict, int sceneID);
  void UpdateUIData();
  // Answers false at the first field that does not read, which is marked.
  bool ApplyData();

 private:
  Child<Text> m_txtMap{this, "Map"};
  std::vector<InputField*> m_inputs;  // m_inputHp to m_inputRepelDefend, by BattleAttackPropertyType from 1
};

class EnemyPropertyConfigUIForm : public FramixForm {
 public:
  EnemyPropertyConfigUIFormData m_data;
  const DREnemyBaseProperty* dr_ebp = nullptr;

  void SaveAttackData();

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

  void ShowTarget();
  // The fields of the ten decimal base values, in the order of their columns.
  std::array<InputField*, 10> DecimalFields() const;
  void OnApply();

  Child<Button> m_btnClose{this, "Window/Close"};
  Child<Button> m_btnApply{this, "Apply"};
  Child<Button> m_btnSave{this, "Save"};
  Child<Text> m_txtTarget{this, "Target"};
  Child<InputField> m_inputfHp{this, "HpValue/Field"};
  Child<InputField> m_inputfAttack{this, "AttackValue/Field"};
  Child<InputField> m_inputfDefend{this, "DefendValue/Field"};
  Child<InputField> m_inputfSpasticityTimeThreshold{this, "SpasticityTimeThresholdDefend/Field"};
  Child<InputField> m_inputfSpasticityDamageThreshold{this, "SpasticityDamageThresholdDefend/Field"};
  Child<InputField> m_inputfBreakTimeThreshold{this, "BreakTimeThresholdDefend/Field"};
  Child<InputField> m_inputfBreakDamageThreshold{this, "BreakDamageThresholdDefend/Field"};
  Child<InputField> m_inputfVertigoTimeThreshold{this, "VertigoTimeThresholdDefend/Field"};
  Child<InputField> m_inputfVertigoDamageThreshold{this, "VertigoDamageThresholdDefend/Field"};
  Child<InputField> m_inputfRepelTimeThreshold{this, "RepelTimeThresholdDefend/Field"};
  Child<InputField> m_inputfRepelDamageThreshold{this, "RepelDamageThresholdDefend/Field"};
  Child<> m_goScenes{this, "Scenes/View/Content"};
  std::vector<EnemyScenePropertyConfigItem*> m_propertiConfigItemSet;
  bool m_cachedDepth = false;
};

}  // namespace qv
