/*
 * Registers the component classes of the game's interface, each under a text name, in one function
 * without conditions or state of its own. The calls stand in blocks that roughly follow the
 * folders of the included headers, from the shared base and layout parts to the forms and the
 * items inside them. Some headers declare several of these classes, so there are more calls than
 * includes.
 */
#include "game/register.h"

#include "engine/scene/component_types.h"
#include "game/ui/base/form_keys.h"
#include "game/ui/base/text_localization.h"
#include "game/ui/base/ui_auto_fill_adaptation_component.h"
#include "game/ui/base/ui_event_listener.h"
#include "game/ui/bestiary/battle_counter_items.h"
#include "game/ui/bestiary/battle_counter_ui_form.h"
#include "game/ui/bestiary/label_int.h"
#include "game/ui/bestiary/select_enemy_ui_form.h"
#include "game/ui/controls/player_input_main_ui_form.h"
#include "game/ui/hero_info/hero_prop_info_ui_form.h"
#include "game/ui/hero_info/hero_property_ui_forms.h"
#include "game/ui/layout/auto_layouts.h"
#include "game/ui/layout/widget_animations.h"
#include "game/ui/menus/developer_ui_form.h"
#include "game/ui/menus/map_ui_form.h"
#include "game/ui/menus/option_ui_form.h"
#include "game/ui/menus/set_input_panel_ui_form.h"
#include "game/ui/menus/setting_ui_form.h"
#include "game/ui/overlays/direction_tip_ui_form.h"
#include "game/ui/overlays/hero_dead_ui_form.h"
#include "game/ui/overlays/mask_ui_form.h"
#include "game/ui/overlays/talk_message_ui_form.h"
#include "game/ui/overlays/tip_ui_form.h"
#include "game/ui/popups/load_scene_ui_form.h"
#include "game/ui/popups/message_box_ui_form.h"
#include "game/ui/shops/battle_upgrade_ui_form.h"
#include "game/ui/shops/chandlery_ui_form.h"
#include "game/ui/shops/partner_employ_ui_form.h"
#include "game/ui/shops/price_tag.h"
#include "game/ui/shops/recharge_blood_vial_ui_form.h"
#include "game/ui/shops/weapon_intensify_ui_form.h"
#include "game/ui/status/hero_status_main_ui_form.h"

namespace qv {

// The type argument and the text are independent of each other: the compiler checks that the class
// exists, but not that the text matches it. Renaming a class therefore leaves its registered name
// as it was until the text is changed too. Adding a class takes both its header above and a line
// here.
void RegisterUiClasses() {
  ComponentTypes::Add<FormKeys>("FormKeys");
  // MessageBoxUIForm fetches this component from its Confirm button, to let Escape press it while
  // a box has a single answer.
  ComponentTypes::Add<KeyButton>("KeyButton");
  ComponentTypes::Add<TextLocalization>("TextLocalization");
  ComponentTypes::Add<TextMeshLocalLanguage>("TextMeshLocalLanguage");
  ComponentTypes::Add<UIAutoFillAdaptationComponent>("UIAutoFillAdaptationComponent");
  ComponentTypes::Add<UIEventListener>("UIEventListener");

  ComponentTypes::Add<AutoFillAdaptationUIForm>("AutoFillAdaptationUIForm");
  ComponentTypes::Add<AutoFillSize>("AutoFillSize");
  ComponentTypes::Add<AutoFillUISize>("AutoFillUISize");
  // The capital O belongs to the class name and to the text alike, unlike in AutoVerticalLayout
  // below.
  ComponentTypes::Add<AutoHorizontalLayOut>("AutoHorizontalLayOut");
  ComponentTypes::Add<AutoScale>("AutoScale");
  ComponentTypes::Add<AutoVerticalLayout>("AutoVerticalLayout");
  ComponentTypes::Add<AutoVerticalLayoutController>("AutoVerticalLayoutController");
  ComponentTypes::Add<ButtonScaleAnimation>("ButtonScaleAnimation");
  ComponentTypes::Add<ImageAnimationTool>("ImageAnimationTool");

  ComponentTypes::Add<PlayerInputMainUIForm>("PlayerInputMainUIForm");
  ComponentTypes::Add<UIInput>("UIInput");

  ComponentTypes::Add<HeroStatusMainUIForm>("HeroStatusMainUIForm");
  ComponentTypes::Add<HitPointBar>("HitPointBar");
  ComponentTypes::Add<SettingUIForm>("SettingUIForm");
  ComponentTypes::Add<OptionUIForm>("OptionUIForm");
  ComponentTypes::Add<MapUIForm>("MapUIForm");
  ComponentTypes::Add<SetInputPanelUIForm>("SetInputPanelUIForm");
  ComponentTypes::Add<DeveloperUIForm>("DeveloperUIForm");
  ComponentTypes::Add<HeroBattlePropertyUIForm>("HeroBattlePropertyUIForm");
  ComponentTypes::Add<HeroSoulBallInfoUIForm>("HeroSoulBallInfoUIForm");
  ComponentTypes::Add<HeroWeaponInfoUIForm>("HeroWeaponInfoUIForm");
  ComponentTypes::Add<HeroSkillInfoUIForm>("HeroSkillInfoUIForm");
  ComponentTypes::Add<LabelInt>("LabelInt");
  ComponentTypes::Add<SelectEnemyUIForm>("SelectEnemyUIForm");
  ComponentTypes::Add<BattleCounterUIForm>("BattleCounterUIForm");
  ComponentTypes::Add<BattleCounterItem>("BattleCounterItem");
  ComponentTypes::Add<MapCounterItem>("MapCounterItem");
  ComponentTypes::Add<WeaponItem>("WeaponItem");
  ComponentTypes::Add<SkillItem>("SkillItem");

  ComponentTypes::Add<DirectionTipUIForm>("DirectionTipUIForm");
  ComponentTypes::Add<HeroDeadUIForm>("HeroDeadUIForm");
  ComponentTypes::Add<MaskUIForm>("MaskUIForm");
  ComponentTypes::Add<TalkMessageUIForm>("TalkMessageUIForm");
  // TipUIForm::Show asks for its form by UIFormId, not by this text, so the two names are kept
  // separately.
  ComponentTypes::Add<TipUIForm>("TipUIForm");

  ComponentTypes::Add<LoadSceneUIForm>("LoadSceneUIForm");
  // This one derives straight from Component and not from FramixForm as LoadSceneUIForm does; both
  // kinds are registered in the same way.
  ComponentTypes::Add<MessageBoxUIForm>("MessageBoxUIForm");

  ComponentTypes::Add<BattleUpgradeUIForm>("BattleUpgradeUIForm");
  ComponentTypes::Add<ChandleryUIForm>("ChandleryUIForm");
  ComponentTypes::Add<PartnerEmployUIForm>("PartnerEmployUIForm");
  ComponentTypes::Add<PriceTag>("PriceTag");
  ComponentTypes::Add<RechargeBloodVialUIForm>("RechargeBloodVialUIForm");
  ComponentTypes::Add<StreamerItem>("StreamerItem");
  // The row that BattleUpgradeUIForm fills, one for each thing that can be upgraded. It is a
  // component in its own right, so it is registered beside the form and not through it.
  ComponentTypes::Add<UpgradeItem>("UpgradeItem");
  ComponentTypes::Add<WeaponIntensifyItem>("WeaponIntensifyItem");
  ComponentTypes::Add<WeaponIntensifyUIForm>("WeaponIntensifyUIForm");
}

}  // namespace qv
