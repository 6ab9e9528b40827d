/*
 * Draws the hero's status panel and keeps it current. Opening binds the health bar, subscribes to
 * events and cooldown callbacks, and draws each readout once; after that a change redraws the
 * readouts it touches, while ammunition is read again on each update. Buttons open a menu or fire
 * a request event, and the panel does not carry out the play action itself. The lists of parts and
 * pieces made in OnInit let other windows ask where the panel stands and hide what they cover.
 * Hiding is recorded by owner, so each HidePartsUnder needs a matching ShowPartsHiddenBy or the
 * closing of the form.
 */
#include "game/ui/status/hero_status_main_ui_form.h"

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "framework/framework.h"
#include "game/companions/partner/partner_component.h"
#include "game/events/hero_events.h"
#include "game/events/level_events.h"
#include "game/events/online_events.h"
#include "game/events/partner_events.h"
#include "game/events/progress_events.h"
#include "game/events/shop_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/entity/hero_base_entity.h"
#include "game/savedata/game_data_component.h"
#include "game/services/input/input_controller_component.h"
#include "game/services/tween.h"
#include "game/shell/game_manager_component.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/show_only.h"
#include "game/ui/menus/option_ui_form.h"
#include "game/ui/overlays/direction_tip_ui_form.h"
#include "game/world/game_scene_setting_component.h"
#include "game/world/map/map_component.h"

namespace qv {
namespace {

// In canvas units from the top edge: the foot of the minimap, the lowest of the rows and what stands beside them.
constexpr float kRowsDepth = 236;

constexpr float kCountSeconds = 0.3f;
constexpr int kAboveEveryForm = 32767;

// The parameters are taken by value because the routine goes on after the event that started it
// has gone. The step works in double, since a float holds whole numbers exactly only up to
// 16,777,216 and a large purse would show wrong digits. From 100 to 200, halfway through shows
// 150.
Routine Count(Ref<Text> text, int from, int to) {
  const auto show = [text, from, to](float done) {
    text->Value = std::to_string(TruncateToInt(Lerp<double>(from, to, done)));
  };
  co_await RealTween(kCountSeconds, show);
  // The end value is written from the integer itself, so the label does not rest on how the last
  // step was rounded.
  text->Value = std::to_string(to);
}

// A menu without a template gets no visible button, so a tap cannot ask for a form that is not
// there.
void LeadTo(UIFormId menu, const Child<Button>& button, UISoundID sound = UISoundID::Click) {
  button.OnClick([menu] { UIExtension::OpenUIForm(menu); }, sound);
  button.Show(UIExtension::HasTemplate(menu));
}

}  // namespace

void HeroStatusMainUIForm::Describe(Fields& fields) {
  FramixForm::Describe(fields);
  fields("MovePanelSpeed", m_movePanelSpeed);
  fields("MovePanelPosition", m_movePanelPosition);
  fields("FadeCurve", m_acurFade);
  fields("WeaponStatus", WeaponStatus);
  fields("StreamerIcons", m_imgStreamerIcons);
}

void HeroStatusMainUIForm::OnInit(const UserData& userData) {
  FramixForm::OnInit(userData);
  // Frames with neither a graphic nor a button serve layout alone. Listing them would report areas
  // where nothing is drawn or can be tapped.
  for (const RectTransform* frame : m_tfPanelParent->FindAllInChildren<RectTransform>()) {
    if (frame->Object().Find<Graphic>() || frame->Object().Find<Button>()) m_parts.emplace_back(frame);
  }
  // A row's pieces show and hide one by one.
  for (SceneObject* piece : m_tfPanelParent->Children()) {
    // A child with a layout group is replaced by its own children, so a row of three gives three
    // pieces and the row itself is not listed. Any other child is one piece.
    const std::vector<SceneObject*> pieces = piece->Find<LayoutGroup>() ? piece->Children() : std::vector{piece};
    m_pieces.insert(m_pieces.end(), pieces.begin(), pieces.end());
  }
  m_rawiMiniMap->Texture = MyGameEntry::MyMap->RTMiniMap;
  m_rawiMiniObject->Texture = MyGameEntry::MyMap->RTMiniObject;
  m_rawiMiniMapMask->Texture = MyGameEntry::MyMap->RTMiniMapMask;
  LeadTo(UIFormId::MapUIForm, m_btnMap, UISoundID::Map);
  LeadTo(UIFormId::HeroBattlePropertyUIForm, m_btnBattleSoulBallProperty);
  m_btnOption.OnClick([this] {
    // The hero is looked up at the tap, not here, because OnInit comes before OnOpen binds one.
    // The cast gives null for a hero of another type, and the form then receives that null.
    UIExtension::OpenUIForm(UIFormId::OptionUIForm, OptionUIFormData{dynamic_cast<ArdunEntity*>(m_hpBar->Hero.Get())});
  });
  m_btnOption.Show(UIExtension::HasTemplate(UIFormId::OptionUIForm));
  LeadTo(UIFormId::SettingUIForm, m_btnSetting);
  LeadTo(UIFormId::BattleConfigUIForm, m_btnBattleConfig);
  // Must come after LeadTo, whose Show would bring the button back wherever the template exists.
  if (!Framework::Get().Options().Development) m_btnBattleConfig.Hide();
  m_btnDebug.OnClick([] {
    // Asked again at the tap, since the button's visibility is only as fresh as the last
    // RefreshDebugButton.
    if (MayUseDeveloperTools()) UIExtension::OpenUIForm(UIFormId::DebugUIForm);
  });
  m_btnBloodVial.OnClick(
      [this] {
        // AcceptsPlayButton chooses and plays the sound, which is why the button itself is given
        // the Null one.
        if (AcceptsPlayButton(UISoundID::Select)) Fire(RequestDrinkBloodVialEventArgs{}, this);
      },
      UISoundID::Null);
  m_btnStreamer.OnClick(&HeroStatusMainUIForm::OnStreamerButton, UISoundID::Null);
  m_btnPartner.OnClick(
      [this] {
        if (AcceptsPlayButton(UISoundID::Select))
          Fire(RequestShowOrHidePartnerEventArgs{.Partner = Saved().CurrentPartner()}, this);
      },
      UISoundID::Null);
}

// The buttons that act in play are deaf while a hold or a stop is on, as the controls are: a tap behind a window or
// the curtain would act once it has gone.
bool HeroStatusMainUIForm::AcceptsPlayButton(UISoundID sound) {
  const bool accepts = MyGameEntry::MyInput->TakesPlayInput();
  // A refused tap is still answered, with the Disable sound, so callers must not play one of their
  // own.
  PlayButtonSound(accepts ? sound : UISoundID::Disable);
  return accepts;
}

void HeroStatusMainUIForm::OnOpen(const UserData& userData) {
  FramixForm::OnOpen(userData);
  // Bound before RefreshHealth below, because the bar's Refresh returns at once without a hero.
  m_hpBar->Hero = userData.ValueOr<HeroStatusMainUIFormData>().Hero.Get();
  ListenToTheHero();
  ListenToTheLevel();
  // The last use may have left the panel out of view, a flash on the screen or the input mask up,
  // so each opening puts all three back.
  PlacePanel(true);
  StopColorFade();
  m_goInputMask.Hide();
  // Both callbacks are paired with the RemoveAll calls in OnClose; one added here needs its
  // removal there.
  Saved().DStreamerCDTimeCallBack.Add(this, &HeroStatusMainUIForm::OnStreamerCDTime);
  MyGameEntry::MyPartner->PartnerCallCDTimeCallBack.Add(this, &HeroStatusMainUIForm::OnPartnerCallCDTime);
  // Events report only changes, so what already holds at opening has to be read once.
  RefreshHealth();
  RefreshSoulBalls();
  RefreshBloodVial();
  RefreshWeapon();
  RefreshAmmunition();
  RefreshPortal();
  RefreshStreamer();
  RefreshPartner();
  RefreshDifficulty();
  RefreshDebugButton();
}

void HeroStatusMainUIForm::ListenToTheHero() {
  Listen<HeroHpValueChangedEventArgs>([this](const auto& hp) { SetHeroHpValue(hp.OldHpValue, hp.NewHpValue); });
  Listen<GoldValueChangedEventArgs>(
      [this](const auto& gold) { m_goldCount.Start(*this, Count(&*m_txtGold, gold.OldValue, gold.NewValue)); });
  Listen<DiamondValueChangedEventArgs>(
      [this](const auto& gems) { m_diamondCount.Start(*this, Count(&*m_txtDiamond, gems.OldValue, gems.NewValue)); });
  // These redraw the bar at once, without Animate, and read the maximum again, which sets both the
  // fill and the length of the bar.
  Listen<BattlePropertyChangedEventArgs>(&HeroStatusMainUIForm::RefreshHealth);
  Listen<UpdatedWeaponPropertyEventArgs>(&HeroStatusMainUIForm::RefreshHealth);
  Listen<HeroWeaponChangedEventArgs>(&HeroStatusMainUIForm::RefreshWeapon);
  Listen<HeroSoulBallCountChangedEventArgs>(&HeroStatusMainUIForm::RefreshSoulBalls);
  Listen<BloodVialSurplusChangedEventArgs>(&HeroStatusMainUIForm::RefreshBloodVial);
  Listen<StreamerStatusChangedEventArgs>(&HeroStatusMainUIForm::RefreshStreamer);
  Listen<StreamerCountChangedEventArgs>(&HeroStatusMainUIForm::RefreshStreamer);
  Listen<CurrentStreamerIDChangedEventArgs>(&HeroStatusMainUIForm::RefreshStreamer);
  Listen<RequestUpdateParnterCallStatusEventArgs>(&HeroStatusMainUIForm::RefreshPartner);
  Listen<AddPartnerSuccessEventArgs>(&HeroStatusMainUIForm::RefreshPartner);
  Listen<TapLoginDataChangedEventArgs>(&HeroStatusMainUIForm::RefreshDebugButton);
  Listen<RequestUpdateDebugIconStatusEventArgs>(&HeroStatusMainUIForm::RefreshDebugButton);
}

void HeroStatusMainUIForm::ListenToTheLevel() {
  Listen<PortalProgressChangedEventArgs>(&HeroStatusMainUIForm::RefreshPortal);
  Listen<GameDifficultyLevelChangedEventArgs>(&HeroStatusMainUIForm::RefreshDifficulty);
  Listen<RequestShowTipArrowEventArgs>([](const auto& tip) {
    UIExtension::OpenUIForm(UIFormId::DirectionTipUIForm,
                            DirectionTipUIFormData{tip.TipTarget, tip.TipTime, tip.TipContent});
  });
  Listen<RequestEnableHeroStatusMaskEventArgs>([this] { m_goInputMask.Show(); });
  Listen<RequestDisableHeroStatusMaskEventArgs>([this] { m_goInputMask.Hide(); });
  Listen<RequestDisableEnemyInfoInHeroStatusMainUIFormEventArgs>([this] { ShowOrHideTargetInfo(false); });
  // These three take their event type from the handler's parameter, so changing that parameter
  // changes what is listened to.
  Listen(&HeroStatusMainUIForm::OnRequestEnemyInfo);
  Listen(&HeroStatusMainUIForm::OnScreenColorFade);
  Listen(&HeroStatusMainUIForm::OnRequestMovePanel);
}

void HeroStatusMainUIForm::OnUpdate(float, float) {
  // No listener redraws the ammunition, so the count and the reload fill are read here.
  RefreshAmmunition();
  if (Input::Get().WasPressed(Key::H)) RefreshHealth();
}

void HeroStatusMainUIForm::OnClose(bool isShutdown, const UserData& userData) {
  FramixForm::OnClose(isShutdown, userData);
  // On shutdown the rest is skipped: the saved data, the partner component and the target are not
  // touched.
  if (isShutdown) return;
  // Every owner's record of a piece keeps what it had before the first.
  for (const HiddenPiece& piece : std::exchange(m_hidden, {})) piece.Restore();
  Saved().DStreamerCDTimeCallBack.RemoveAll(this);
  MyGameEntry::MyPartner->PartnerCallCDTimeCallBack.RemoveAll(this);
  ShowOrHideTargetInfo(false);
}

void HeroStatusMainUIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  FramixForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // Written after the base class has handled the change, so that this order is the last one set
  // here.
  if (MayUseDeveloperTools()) m_canvasDebug->SortingOrder = kAboveEveryForm;
}

void HeroStatusMainUIForm::OnStreamerButton() {
  // Two separate gates: first whether the current streamer can be used, then whether play input is
  // taken. Each path plays exactly one sound, and only passing both fires the request.
  if (!Saved().EnableStreamer(Saved().CurrentStreamerID())) return PlayButtonSound(UISoundID::Disable);
  if (AcceptsPlayButton(UISoundID::Click)) Fire(RequestPlaceStreamerEventArgs{}, this);
}

// The purse is written straight from the saved data, without the running count that a change event
// starts.
void HeroStatusMainUIForm::RefreshHealth() {
  m_hpBar->Refresh();
  m_txtGold->Value = std::to_string(Saved().GoldValue());
  m_txtDiamond->Value = std::to_string(Saved().DiamondValue());
}

void HeroStatusMainUIForm::RefreshSoulBalls() { m_soulBallCounts.Refresh(); }

void HeroStatusMainUIForm::RefreshBloodVial() {
  m_txtBloodVialSurplus->Value =
      fmt::format("{}/{}", Saved().CurrentBloodVialSurplus(), Saved().TotalBloodVialCapacity());
}

// The weapon's enum value is the index into WeaponStatus, so a weapon of value 2 shows the third
// entry. Reordering either one means reordering the other.
void HeroStatusMainUIForm::RefreshWeapon() { ShowOnly(WeaponStatus, static_cast<int>(Saved().CurrentWeapon())); }

void HeroStatusMainUIForm::RefreshAmmunition() {
  const HeroWeaponsType weapon = Saved().CurrentWeapon();
  // A weapon that needs no ammunition gets an empty reload fill and a blank label, while one with
  // 3 of 12 left reads "3/12".
  const bool shoots = Saved().NeedAmmunition(weapon);
  m_imgAmmunitionResume->SetFillAmount(shoots ? Saved().GetAmmunitionCDPercent(weapon) : 0);
  m_txtAmmunitionCount->Value =
      shoots ? fmt::format("{}/{}", Saved().SurplusAmmunition(weapon), Saved().GetAmmunitionCapacity(weapon)) : "";
}

void HeroStatusMainUIForm::RefreshStreamer() {
  m_btnStreamer.Show(Saved().SelectedStreamer());
  // With none selected there is no id to look up, and the lines below all depend on one.
  if (!Saved().SelectedStreamer()) return;
  const int id = Saved().CurrentStreamerID();
  m_txtStreamerCount->Value = std::to_string(Saved().GetStreamerCount(id));
  // Goes through the callback's own handler, so that opening and cooling draw alike. A streamer
  // ready for use passes a share of 0, which clears the mask.
  OnStreamerCDTime(id, Saved().StreamerCDTime(id), Saved().EnableStreamer(id) ? 0 : Saved().StreamerCDTimePercent(id));
  // Ids start at 1 and the list at 0, so id 1 shows the first icon.
  ShowOnly(m_imgStreamerIcons, id - 1);
}

void HeroStatusMainUIForm::OnStreamerCDTime(int id, float secondsLeft, float shareLeft) {
  // The callback names the streamer it speaks of; one that is not the current one must not draw
  // over the button.
  if (id != Saved().CurrentStreamerID()) return;
  m_imgStreamerMask->SetFillAmount(shareLeft);
  // 2.34 seconds left reads "2.3", and nothing is written once the time is up.
  m_txtStreamerCDTime->Value = secondsLeft > 0 ? fmt::format("{:.1f}", secondsLeft) : "";
}

// The companion's button shows while one is hired, and charges like the banner's.
void HeroStatusMainUIForm::RefreshPartner() {
  const PartnerComponent& partners = *MyGameEntry::MyPartner;
  const PartnerType partner = Saved().CurrentPartner();
  m_btnPartner.Show(partners.HasPartner(partner));
  // Returns before GetPartnerData, whose result is dereferenced without a check.
  if (!partners.HasPartner(partner)) return;
  const PartnerData& data = *partners.GetPartnerData(partner);
  m_txtPartnerStatus->Value = Localize(data.Called ? "PartnerDismiss" : "PartnerCall");
  // A partner already called passes 1, fully charged, which clears both the mask and the seconds.
  OnPartnerCallCDTime(partner, data.Called ? 1 : partners.GetPartnerCallCDTimePercent(partner));
}

// The share here is what has been charged, the reverse of the streamer's share left, so it is
// turned round for the mask. With 0.25 charged and 7.2 seconds to go, the mask covers 0.75 and the
// label reads "8". Rounding up keeps the label from reading 0 while time is left.
void HeroStatusMainUIForm::OnPartnerCallCDTime(PartnerType partner, float charged) {
  if (partner != Saved().CurrentPartner()) return;
  const float surplus = MyGameEntry::MyPartner->GetPartnerCallCDTimeSurplus(partner);
  const bool charging = charged < 1 && surplus > 0;
  m_imgPartnerMask->SetFillAmount(charging ? 1 - charged : 0);
  m_txtPartnerCDTime->Value = charging ? fmt::format("{:.0f}", std::ceil(surplus)) : "";
}

void HeroStatusMainUIForm::RefreshPortal() {
  const GameSceneSettingComponent& scene = *MyGameEntry::MyGameSceneSetting;
  m_goPortal.Show(scene.HasPortal());
  if (!scene.HasPortal()) return;
  m_imgPortalProgress->SetFillAmount(scene.GetPortalPercent());
  // The lock is drawn apart from the charge, so a portal not yet enabled still shows its progress.
  m_goPortalLock.Show(!scene.EnabledPortal());
}

void HeroStatusMainUIForm::RefreshDifficulty() {
  m_txtDifficultyLevel->Value = std::to_string(Saved().CurrentDifficultyLevel());
  // Level 0 shows no badge, though its label is still written.
  m_goDifficulty.Show(Saved().CurrentDifficultyLevel() > 0);
}

// A hidden icon still answers a tap.
void HeroStatusMainUIForm::RefreshDebugButton() {
  // Without the right to the tools, or without a template, the button is off altogether and the
  // alpha below does not matter.
  m_btnDebug.Show(MayUseDeveloperTools() && UIExtension::HasTemplate(UIFormId::DebugUIForm));
  m_btnDebug.Object().Get<Image>().Color.a = MyGameEntry::MyGameManager->HideDebugIcon ? 0 : 1;
}

void HeroStatusMainUIForm::OnRequestEnemyInfo(const RequestEnableEnemyInfoInHeroStatusMainUIFormEventArgs& request) {
  // A missing or dead target leaves whatever is shown now as it is.
  if (!request.Target || request.Target->IsDeath()) return;
  // The former target is unsubscribed while m_target still names it. Otherwise its later hits
  // would go on moving the bar of the new one.
  ForgetTarget();
  m_target = request.Target;
  m_target->DOnUpdateHpEvent.Add(this, &HeroStatusMainUIForm::OnTargetHpChanged);
  ShowOrHideTargetInfo(true);
  const DREntity* row = MyGameEntry::MyDataTable->GetEntity(m_target->Data().TypeId);
  SetTargetName(row ? Localize(row->AssetName) : "");
  // The event speaks only when health changes, so the first fill is set by hand: 300 of 1200 gives
  // 0.25.
  SetTargetHpValue(m_target->CurrentHp(), m_target->HpValue());
}

void HeroStatusMainUIForm::ShowOrHideTargetInfo(bool value) {
  m_goTargetInfo.Show(value);
  // Hiding also lets go of the target, so its hits no longer reach the bar. Showing leaves the
  // target alone.
  if (!value) ForgetTarget();
}

void HeroStatusMainUIForm::ForgetTarget() {
  if (m_target) m_target->DOnUpdateHpEvent.RemoveAll(this);
  m_target = nullptr;
}

void HeroStatusMainUIForm::OnScreenColorFade(const EnableScreenColorFadeEventArgs& fade) {
  // Any request ends the fade in progress, so one with Enable false is simply a cancel.
  StopColorFade();
  if (!fade.Enable) return;
  m_imgFade->Color = fade.FadeColor;
  m_colorFade.Start(*this, ExcuteColorFade(fade.FadeTime, fade.FadeCurve ? *fade.FadeCurve : m_acurFade));
}

// The curve is held by value in the routine, and the step below refers to that copy. Taken by
// reference, it could be gone while the fade still runs. Nothing clears the alpha when the tween
// ends, so the end of the curve decides what stays on the screen.
Routine HeroStatusMainUIForm::ExcuteColorFade(float seconds, Curve alpha) {
  const auto show = [this, &alpha](float done) { m_cgpFade->Alpha = alpha.Evaluate(done); };
  co_await RealTween(seconds, show);
}

void HeroStatusMainUIForm::StopColorFade() {
  // Stopped before the alpha is cleared, or a later step could write it again.
  m_colorFade.Stop();
  m_cgpFade->Alpha = 0;
}

// The latest request wins, as it does for the controls, so that a slide cannot carry the panel off after a menu has
// put it back.
void HeroStatusMainUIForm::OnRequestMovePanel(const RequestMoveHeroStatusMainPanelEventArgs& request) {
  m_slide.Stop();
  // AnimationTime only chooses between a jump and a slide; how long a slide lasts comes from the
  // distance and the speed.
  if (!request.AnimationTime) return PlacePanel(request.Status);
  m_slide.Start(*this, ExcuteMovePanel(request.Status));
}

// Starts from where the panel is now, so a slide cut off halfway needs only the time for the rest.
// With the default values the full way is 300 / 1280, about 0.23 seconds.
Routine HeroStatusMainUIForm::ExcuteMovePanel(bool status) {
  const Vec2 from = m_tfPanelParent->LocalPosition();
  const Vec2 to = PanelPlace(status);
  const auto move = [this, from, to](float done) { m_tfPanelParent->SetLocalPosition(Lerp(from, to, done)); };
  // Up during a slide in either direction; PlacePanel at the end takes it down only if the panel
  // has come into view.
  m_goPanelMask.Show();
  if (from != to) co_await RealTween(Distance(from, to) / m_movePanelSpeed, move);
  PlacePanel(status);
}

std::vector<Rect> HeroStatusMainUIForm::PartAreasInView() const {
  const SceneObject* holder = m_tfPanelParent->Parent();
  // The way from the panel's present place to its place in view, scaled from the holder's units to
  // pixels. With the panel at (0, 300) and a holder scale of 0.5 the shift is (0, -150). The panel
  // itself does not move.
  const Vec2 shift = (PanelPlace(true) - m_tfPanelParent->LocalPosition()) * (holder ? holder->Scale() : Vec2(1));
  std::vector<Rect> areas;
  for (const Ref<const RectTransform>& part : m_parts) {
    // Pieces hidden by HidePartsUnder lose only their alpha and pointers, so their parts are still
    // counted here.
    if (part && part->Object().IsActiveInHierarchy()) areas.push_back(part->WorldBounds().Shifted(shift));
  }
  return areas;
}

std::vector<Rect> HeroStatusMainUIForm::RowAreasInView() const {
  const SceneObject* holder = m_tfPanelParent->Parent();
  const RectTransform* area = holder ? holder->Find<RectTransform>() : nullptr;
  if (!area) return {};
  // Heights grow upward, so the foot lies below the top edge. With the top at 1080 and a scale of
  // 1.5 it is 1080 - 354 = 726.
  const float foot = area->WorldBounds().Max.y - kRowsDepth * holder->Scale().y;
  std::vector<Rect> rows = PartAreasInView();
  // A part that reaches below the foot is dropped whole, not cut; one that ends exactly on it
  // stays.
  std::erase_if(rows, [foot](const Rect& part) { return part.Min.y < foot; });
  return rows;
}

void HeroStatusMainUIForm::HidePartsUnder(const Rect& area, const void* owner) {
  const SceneObject* holder = m_tfPanelParent->Parent();
  // The same shift as in PartAreasInView, so the area is compared with the parts where they stand
  // in view, even while the panel is slid away.
  const Vec2 shift = (PanelPlace(true) - m_tfPanelParent->LocalPosition()) * (holder ? holder->Scale() : Vec2(1));
  for (const Ref<SceneObject>& piece : m_pieces) {
    if (!piece || !piece->IsActiveInHierarchy()) continue;
    // One active part under the area is enough to hide the whole piece, so an icon does not vanish
    // and leave its label behind.
    const bool covered = std::ranges::any_of(m_parts, [&](const Ref<const RectTransform>& part) {
      return part && part->Object().IsActiveInHierarchy() && part->Object().IsInside(*piece) &&
             part->WorldBounds().Shifted(shift).Overlaps(area);
    });
    if (!covered) continue;
    CanvasGroup& group = piece->GetOrAdd<CanvasGroup>();
    // A piece may already be hidden for another owner, and its group then holds 0 and false.
    // Copying the earlier record keeps the true values: if a group at 0.8 is hidden twice, both
    // records say 0.8. The new record is complete before push_back can move the storage, after
    // which earlier must not be used.
    const auto earlier =
        std::ranges::find(m_hidden, &group, [](const HiddenPiece& hidden) { return hidden.Group.Get(); });
    m_hidden.push_back(earlier != m_hidden.end() ? HiddenPiece{&group, owner, earlier->Alpha, earlier->TakesPointers}
                                                 : HiddenPiece{&group, owner, group.Alpha, group.TakesPointers});
    group.Alpha = 0;
    group.TakesPointers = false;
  }
}

void HeroStatusMainUIForm::ShowPartsHiddenBy(const void* owner) {
  std::vector<HiddenPiece> shown;
  // The records leave the list before anything is restored, so that the check below sees only the
  // claims of other owners.
  std::erase_if(m_hidden, [&](const HiddenPiece& hidden) {
    if (hidden.Owner == owner) shown.push_back(hidden);
    return hidden.Owner == owner;
  });
  for (const HiddenPiece& piece : shown) {
    // If two owners cover one piece, the first to leave changes nothing to the eye, because the
    // other's record remains. The last to leave restores the values from before the first.
    const bool stillHidden =
        std::ranges::any_of(m_hidden, [&](const HiddenPiece& other) { return other.Group == piece.Group; });
    if (!stillHidden) piece.Restore();
  }
}

// Sets place and mask together, so the mask is up exactly when the panel has been put away.
void HeroStatusMainUIForm::PlacePanel(bool status) {
  m_tfPanelParent->SetLocalPosition(PanelPlace(status));
  m_goPanelMask.Show(!status);
}

}  // namespace qv
