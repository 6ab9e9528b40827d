// The status panel along the top of the screen: the hero's health, purse and equipment, the portal's charge, a boss's
// health, and the buttons to the menus. It keeps no state of the game; it reads it on opening and then follows events.
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "game/events/camera_events.h"
#include "game/events/ui_events.h"
#include "game/ui/base/framix_form.h"
#include "game/ui/hero_info/soul_ball_counts.h"
#include "game/ui/status/hit_point_bar.h"

namespace qv {

class HeroBaseEntity;

struct HeroStatusMainUIFormData {
  Ref<HeroBaseEntity> Hero;
};

class HeroStatusMainUIForm : public FramixForm {
 public:
  void SetHeroHpValue(int oldValue, int newValue) { m_hpBar->Animate(oldValue, newValue); }
  void ShowOrHideTargetInfo(bool value);
  void SetTargetName(std::string targetName) { m_txtTargetName->Value = std::move(targetName); }
  void SetTargetHpValue(float current, float total) { m_imgTargetHp->SetFillAmount(current / total); }
  // Where each part that it shows stands on the screen, in pixels, as it does with the panel in view, wherever the
  // panel is now.
  std::vector<Rect> PartAreasInView() const;
  // Those of the rows along the top edge, which a window keeps clear of: the health, the weapon, the soul balls, the
  // purse and the menu buttons, under them the vial, the banner and the companion, and the minimap beside them.
  std::vector<Rect> RowAreasInView() const;
  // Hides each other part that the area covers, such as the portal's charge under a window, wholly and from fingers
  // too, until the same owner shows them again.
  void HidePartsUnder(const Rect& area, const void* owner);
  void ShowPartsHiddenBy(const void* owner);

  void Describe(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, const UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
  void ListenToTheHero();
  void ListenToTheLevel();
  void OnStreamerButton();
  bool AcceptsPlayButton(UISoundID sound);

  void RefreshHealth();
  void RefreshSoulBalls();
  void RefreshBloodVial();
  void RefreshWeapon();
  void RefreshAmmunition();
  void RefreshStreamer();
  void RefreshPortal();
  void RefreshDifficulty();
  void RefreshDebugButton();
  void OnStreamerCDTime(int id, float secondsLeft, float shareLeft);
  void RefreshPartner();
  void OnPartnerCallCDTime(PartnerType partner, float charged);

  void OnRequestEnemyInfo(const RequestEnableEnemyInfoInHeroStatusMainUIFormEventArgs& request);
  void OnTargetHpChanged(float, float newHp, float totalHp) { SetTargetHpValue(newHp, totalHp); }
  void ForgetTarget();

  void OnScreenColorFade(const EnableScreenColorFadeEventArgs& fade);
  Routine ExcuteColorFade(float seconds, Curve alpha);
  void StopColorFade();

  void OnRequestMovePanel(const RequestMoveHeroStatusMainPanelEventArgs& request);
  Routine ExcuteMovePanel(bool status);
  Vec2 PanelPlace(bool status) const { return status ? Vec2(0) : m_movePanelPosition; }
  void PlacePanel(bool status);

  Ref<ObjectBaseEntity> m_target;  // the boss whose health is shown
  // What the panel draws or offers to a finger; made with its tree.
  std::vector<Ref<const RectTransform>> m_parts;
  // What shows or hides as one: each piece of the panel, and each piece of one of its rows.
  std::vector<Ref<SceneObject>> m_pieces;
  struct HiddenPiece {
    Ref<CanvasGroup> Group;
    const void* Owner = nullptr;
    float Alpha = 1;  // what the group had before the first owner hid it
    bool TakesPointers = true;
    void Restore() const {
      if (Group) std::tie(Group->Alpha, Group->TakesPointers) = std::tuple(Alpha, TakesPointers);
    }
  };
  std::vector<HiddenPiece> m_hidden;
  RoutineSlot m_colorFade;
  RoutineSlot m_goldCount;
  RoutineSlot m_diamondCount;
  RoutineSlot m_slide;

  float m_movePanelSpeed = 1280;
  Vec2 m_movePanelPosition{0, 300};  // out of view
  Curve m_acurFade;
  // By the weapon's value, and by the streamer's id less one.
  std::vector<Ref<SceneObject>> WeaponStatus;
  std::vector<Ref<SceneObject>> m_imgStreamerIcons;

  Child<> m_tfPanelParent{this, "Status"};
  Child<> m_goPanelMask{this, "PanelMask"};
  Child<> m_goInputMask{this, "InputMask"};
  Child<HitPointBar> m_hpBar{this, "Health"};
  Child<Text> m_txtGold{this, "Gold/Label"};
  Child<Text> m_txtDiamond{this, "Diamond/Label"};
  SoulBallCountTexts m_soulBallCounts{this};
  Child<> m_goDifficulty{this, "Difficulty"};
  Child<Text> m_txtDifficultyLevel{this, "Difficulty/Label"};
  Child<Button> m_btnBloodVial{this, "BloodVial"};
  Child<Text> m_txtBloodVialSurplus{this, "BloodVial/Label"};
  Child<Text> m_txtAmmunitionCount{this, "Ammunition"};
  Child<Image> m_imgAmmunitionResume{this, "Reload"};
  Child<Button> m_btnStreamer{this, "Streamer"};
  Child<Image> m_imgStreamerMask{this, "Streamer/Cooling"};
  Child<Text> m_txtStreamerCDTime{this, "Streamer/Seconds"};
  Child<Text> m_txtStreamerCount{this, "Streamer/Label"};
  Child<Button> m_btnPartner{this, "Partner"};
  Child<Image> m_imgPartnerMask{this, "Partner/Cooling"};
  Child<Text> m_txtPartnerCDTime{this, "Partner/Seconds"};
  Child<Text> m_txtPartnerStatus{this, "Partner/Label"};
  Child<> m_goPortal{this, "Portal"};
  Child<Image> m_imgPortalProgress{this, "Portal/Fill"};
  Child<> m_goPortalLock{this, "Portal/Lock"};
  Child<> m_goTargetInfo{this, "Boss"};
  Child<Image> m_imgTargetHp{this, "Boss/Fill"};
  Child<Text> m_txtTargetName{this, "Boss/Label"};
  Child<Image> m_imgFade{this, "Flash"};
  Child<CanvasGroup> m_cgpFade{this, "Flash"};
  Child<RawImage> m_rawiMiniMap{this, "MiniMap/Terrain"};
  Child<RawImage> m_rawiMiniObject{this, "MiniMap/Markers"};
  Child<RawImage> m_rawiMiniMapMask{this, "MiniMap/Fog"};
  Child<Button> m_btnMap{this, "Map"};
  Child<Button> m_btnBattleSoulBallProperty{this, "Properties"};
  Child<Button> m_btnOption{this, "Option"};
  Child<Button> m_btnSetting{this, "Setting"};
  Child<Button> m_btnBattleConfig{this, "BattleConfig"};
  Child<Button> m_btnDebug{this, "Debug"};
  Child<Canvas> m_canvasDebug{this, "Debug"};
};

}  // namespace qv
