// Owning skills, their quality and their cool-downs.
#include "engine/core/step_timer.h"
#include "game/events/hero_events.h"
#include "game/events/progress_events.h"
#include "game/savedata/save_data_events.h"
#include "game/savedata/save_data_support.h"

namespace qv {

using namespace savedata;

void GameDataComponent::AnswerSkillRequests() {
  Subscribe(this, &GameDataComponent::OnRequestAddHeroSkillEvent);
  Subscribe(this, &GameDataComponent::OnRequestSetHeroSkillQualityLevelEvent);
  Subscribe(this, &GameDataComponent::OnEnableHeroSkillEvent);
}

void GameDataComponent::OnRequestAddHeroSkillEvent(const RequestAddHeroSkillEventArgs& request) {
  AddHeroSkill(request.Skill);
}

void GameDataComponent::OnRequestSetHeroSkillQualityLevelEvent(
    const RequestSetHeroSkillQualityLevelEventArgs& request) {
  SetHeroSkillQualityLevel(request.Skill, request.QualityLevel);
}

// The stored time is how much has recharged, not how much is left, so use sets it to 0 and
// RechargeSkills counts it up to the cool-down.
void GameDataComponent::OnEnableHeroSkillEvent(const EnableHeroSkillEventArgs& use) {
  ResumeSkillCDTimes[use.Skill] = 0;
  Fire(StartResumeHeroSkillCDTimeEventArgs{.Skill = use.Skill}, this);
}

bool GameDataComponent::HasHeroSkill(HeroSkillType skill) const {
  return FindOwned(MyData.MySkills.AllSkillDatas, skill) != nullptr;
}

std::vector<HeroSkillType> GameDataComponent::GetAllHasedSkills() const {
  return AllOwned(MyData.MySkills.AllSkillDatas);
}

// MakeOwned answers true only when the skill was not yet owned, so giving it a second time sends
// no event.
void GameDataComponent::AddHeroSkill(HeroSkillType skill) {
  if (MakeOwned(MyData.MySkills.AllSkillDatas, skill)) Fire(HeroSkillGetSuccessEventArgs{.Skill = skill}, this);
}

int GameDataComponent::GetSkillQualityLevel(HeroSkillType skill) const {
  const HeroSKillData* record = FindOwned(MyData.MySkills.AllSkillDatas, skill);
  return record ? record->QualityLevel : 0;
}

// A level is kept only for an owned skill; for the rest nothing is stored and no success event
// goes out.
void GameDataComponent::SetHeroSkillQualityLevel(HeroSkillType skill, int skillQualityLevel) {
  HeroSKillData* record = FindOwned(MyData.MySkills.AllSkillDatas, skill);
  if (!record) return;
  record->QualityLevel = skillQualityLevel;
  Fire(SetHeroSkillQualityLevelSuccessEventArgs{}, this);
}

// A skill without an entry in ResumeSkillCDTimes is not ready, whatever its cool-down.
bool GameDataComponent::IsReadyHeroSkill(HeroSkillType skill) const {
  const float* charged = ResumeSkillCDTimes.Find(skill);
  return charged && *charged >= Tables().GetHeroSkillCDTime(skill);
}

float GameDataComponent::GetHeroSkillCDTimePercent(HeroSkillType skill) const {
  return Progress(ValueOrBlank(ResumeSkillCDTimes, skill), Tables().GetHeroSkillCDTime(skill));
}

// Turns the charge into the time left: with a cool-down of 5 and a charge of 2 it answers 3. A
// skill without an entry gives 0.
float GameDataComponent::GetHeroSkillSurplusCDTime(HeroSkillType skill) const {
  const float* charged = ResumeSkillCDTimes.Find(skill);
  const float coolDown = Tables().GetHeroSkillCDTime(skill);
  return charged ? Clamp(coolDown - *charged, 0, coolDown) : 0;
}

// Copies the full cool-downs in as charges, so each skill in that table starts out recharged.
void GameDataComponent::ResetSkillCoolDowns() { ResumeSkillCDTimes = Tables().HeroSkillCDTime; }

// Each call moves every unfinished skill on by one step.
void GameDataComponent::RechargeSkills() {
  for (const auto& [skill, coolDown] : Tables().HeroSkillCDTime) {
    float& charged = ResumeSkillCDTimes[skill];
    // Passing over full skills keeps the finished event to one for each recharge.
    if (charged >= coolDown) continue;
    // The charge is worked out anew from a whole number of steps, not by adding to a fraction, so
    // rounding errors do not pile up.
    const std::int64_t steps = WholeStepsIn(charged) + 1;
    // The last step stores the cool-down itself, which makes the exact comparison below reliable.
    charged = steps >= Clock::StepsToReach(coolDown) ? coolDown : SecondsOfSteps(steps);
    if (charged == coolDown) Fire(HeroSkillResumeCDTimeFinishedEventArgs{.Skill = skill}, this);
  }
}

}  // namespace qv
