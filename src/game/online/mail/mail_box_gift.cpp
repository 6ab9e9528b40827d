// Gift codes: "Gift_UserID_" + user id + "_" + kind + "_" + value, valid while the gift list holds them, and redeemed
// once per save.
#include "engine/core/text.h"
#include "framework/sound/sound_component.h"
#include "game/combat/battle_component.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/hero/entity/ardun_entity.h"
#include "game/hero/hero_component.h"
#include "game/items/item_object_pool_component.h"
#include "game/items/pickups/equipment_items.h"
#include "game/online/mail/mail_box_component.h"
#include "game/online/tap_sdk_component.h"
#include "game/savedata/game_data_component.h"
#include "game/services/utilities/stack_trace.h"
#include "game/tables/data_table_cache_component.h"
#include "game/ui/base/form_text.h"

namespace qv {
namespace {

constexpr std::string_view kGiftPrefix = "Gift_UserID_";

// By member name or number, case and all; a number must name a member.
template <class E>
std::optional<E> ParseMember(std::string_view value) {
  if (const std::optional<E> named = ParseEnum<E>(value)) return named;
  const std::optional<int> number = ParseInt(value);
  // The cast would accept any int; the empty name is what turns away a number without a member.
  if (!number || EnumName(static_cast<E>(*number)).empty()) return std::nullopt;
  return static_cast<E>(*number);
}

// The new weapon or skill pops out at the hero's feet, if he stands there alive.
template <class Item>
Item* ShowAtHero(PoolCreator<Item> create) {
  ArdunEntity* hero = MyGameEntry::MyHero->Hero.Get();
  // Null means only that nothing is shown. GrantGift calls this after marking the code and firing
  // the grant, so a missing, dead or airborne hero costs the player nothing but the sight of it.
  if (!hero || hero->IsDeath() || !hero->OnAllGround()) return nullptr;
  return CreateWith(create, {.Position = BattleComponent::DropSpot(hero->Position())});
}

void PlayGoldSound() {
  MyGameEntry::Sound->PlaySound("Sounds/Common/GoldFragment.mp3", "Sound",
                                {.Time = 0.05f, .Priority = 100, .VolumeInSoundGroup = 0.4f});
}

void PlayDiamondSound() {
  MyGameEntry::Sound->PlaySound("Sounds/Common/DiamondFragment.mp3", "Sound", {.Time = 0.02f, .Priority = 100});
}

}  // namespace

bool MailBoxComponent::IsGift(const std::string& cdk) const {
  // Until a gift list has arrived every code counts as unknown. The whole code must match, case
  // included.
  return GiftInfo && std::ranges::find(GiftInfo->GiftList, cdk) != GiftInfo->GiftList.end();
}

bool MailBoxComponent::IsClaimedGift(const std::string& cdk) const {
  // Also false before game data is initialised, so ExcuteGift tests MyData itself before it goes
  // on.
  return MyData && std::ranges::find(MyData->CalimedGiftSet, cdk) != MyData->CalimedGiftSet.end();
}

void MailBoxComponent::ClaimGift(const std::string& cdk) {
  // Without game data the mark is silently dropped, so a caller must make sure of MyData before it
  // pays.
  if (MyData) MyData->CalimedGiftSet.push_back(cdk);
}

// The user id may itself hold '_', so it is matched as a whole before the rest is split.
void MailBoxComponent::ExcuteGift(const std::string& cdkey) {
  try {
    if (!IsGift(cdkey)) return ShowTip(Localize("InvalidCDKey"));
    if (IsClaimedGift(cdkey)) return ShowTip(Localize("IsClaimedGift"));
    if (!MyData) return;  // before game data, a code could not be marked
    const std::string owner = fmt::format("{}{}_", kGiftPrefix, MyGameEntry::MyTap->TrustedUserID());
    // With the user id "a_b", owner is "Gift_UserID_a_b_", and "Gift_UserID_a_b_Gold_500" leaves
    // "Gold_500". The closing '_' keeps the id "12" from matching a code made for "123".
    if (!cdkey.starts_with(owner)) return;
    const std::vector<std::string_view> pieces = Split(std::string_view(cdkey).substr(owner.size()), '_');
    // Pieces past the second are ignored: "Gold_500_x" also grants 500, yet counts as a code of
    // its own, since claims compare the whole text.
    if (pieces.size() < 2 || !GrantGift(cdkey, pieces[0], pieces[1])) return;
    ShowTip(Localize("ClaimGiftSuccess"));
    // The code is marked before it pays, and both reach the file together.
    Fire(RequestSaveGameDataFileEventArgs{}, this);
  } catch (const std::exception& error) {
    Log::Error("处理礼包异常：{}\n堆栈跟踪：\n{}", error.what(), StackTrace());
  }
}

// Each kind makes all its checks before ClaimGift, so false leaves the code unmarked and open to a
// later try. A new kind must keep that order.
bool MailBoxComponent::GrantGift(const std::string& cdkey, std::string_view kind, std::string_view value) {
  const GameDataComponent& saved = *MyGameEntry::MyGameData;
  if (kind == "Gold" || kind == "Diamond") {
    const std::optional<int> amount = ParseInt(value);
    // Text that is no number, zero and negative amounts are refused, so a code can't take currency
    // away.
    if (!amount || *amount <= 0) return false;
    ClaimGift(cdkey);
    if (kind == "Gold") {
      Fire(AddGoldValueEventArgs{.GoldValue = *amount}, this);
      PlayGoldSound();
    } else {
      Fire(AddDiamondValueEventArgs{.DiamondValue = *amount}, this);
      PlayDiamondSound();
    }
    return true;
  }
  if (kind == "Weapon") {
    const std::optional<HeroWeaponsType> weapon = ParseMember<HeroWeaponsType>(value);
    // Refusing an owned weapon also protects its quality level, which the second event below would
    // set to 0.
    if (!weapon || saved.HaseddHeroWeapon(*weapon)) return false;
    ClaimGift(cdkey);
    Fire(RequestAddHeroWeaponEventArgs{.Weapon = *weapon}, this);
    Fire(RequestSetHeroWeaponQualityLevelEventArgs{.Weapon = *weapon, .QualityLevel = 0}, this);
    if (WeaponsItem* shown = ShowAtHero(&ItemObjectPoolComponent::CreateWeaponsItem)) shown->SetData(*weapon, 0, true);
    return true;
  }
  if (kind == "Skill") {
    const std::optional<HeroSkillType> skill = ParseMember<HeroSkillType>(value);
    // Null is a member of the enum, so ParseMember lets it through and it has to be refused here.
    if (!skill || *skill == HeroSkillType::Null || saved.HasHeroSkill(*skill)) return false;
    ClaimGift(cdkey);
    Fire(RequestAddHeroSkillEventArgs{.Skill = *skill}, this);
    Fire(RequestSetHeroSkillQualityLevelEventArgs{.Skill = *skill, .QualityLevel = 0}, this);
    if (SkillsItem* shown = ShowAtHero(&ItemObjectPoolComponent::CreateSkillsItem)) shown->SetData(*skill, 0, true);
    return true;
  }
  if (kind == "GameDifficultyLevel") {
    const std::optional<int> level = ParseInt(value);
    // The level may only rise, and no further than the table goes: with 3 reached and a table
    // maximum of 10, the values 4 to 10 are accepted.
    if (!level || *level <= saved.CurrentMaxDifficultyLevel() ||
        *level > MyGameEntry::MyDataTable->GetMaxGameDifficultyLevel()) {
      return false;
    }
    ClaimGift(cdkey);
    Fire(SetCurrentMaxGameDifficultyLevelEventArgs{.GameDifficultyLevel = *level}, this);
    return true;
  }
  // Kinds are compared exactly, so "gold" ends here with nothing marked.
  return false;
}

}  // namespace qv
