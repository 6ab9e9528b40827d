// Every form, by its row in the UIForm table. Its template in content/forms has the same name.
#pragma once

#include "engine/core/enum.h"

namespace qv {

// Names the forms for code and numbers them for the table: ui_extension.cpp casts an id to int to
// find its row. The numbers have gaps and must match the rows, so a renumbered form would get
// another row or none. A new menu takes no overlay steps until StepsOf in menu_overlay.cpp lists
// it.
QV_ENUM(UIFormId, Null = 0, DialogForm = 1, LoginUIForm = 2, LoadSceneUIForm = 10, PlayerInputMainUIForm = 100,
        HeroStatusMainUIForm = 101, DebugUIForm = 200, HeroBattlePropertyUIForm = 201, SettingUIForm = 202,
        MapUIForm = 203, TipUIForm = 204, SetInputPanelUIForm = 205, HeroDeadUIForm = 206, HeroWeaponInfoUIForm = 207,
        HeroSkillInfoUIForm = 208, OptionUIForm = 209, SelectEnemyUIForm = 210, BattleConfigUIForm = 211,
        EnemyBattleConfigUIForm = 212, EnemyPropertyConfigUIForm = 213, HeroWeaponAttackConfigUIForm = 214,
        SpriteAnimationConfigUIForm = 215, BattleCounterUIForm = 220, BattleUpgradeUIForm = 221,
        RechargeBloodVialUIForm = 222, ChandleryUIForm = 223, PartnerEmployUIForm = 224, DirectionTipUIForm = 225,
        HeroSoulBallInfoUIForm = 226, TalkMessageUIForm = 227, NoticeUIForm = 228, BillboardUIForm = 229,
        MailBoxUIForm = 230, WeaponIntensifyUIForm = 231, MaskUIForm = 300, DeveloperUIForm = 301);

}  // namespace qv
