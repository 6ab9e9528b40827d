/*
 * Builds one setting name from day, label and kind, and uses it both to store the value and as the
 * entry in the list. Writers go through ListToday, which lists the name for the current day;
 * readers go through FindListed, which answers nothing for a name that was not listed. Both must
 * build the name with SettingName, or stored values would not be found.
 */
#include "game/savedata/date_data_component.h"

#include "game/savedata/date_tool.h"
#include "game/savedata/name_list.h"

namespace qv {

using namespace savedata;

namespace {

// Only the day of the date counts, so any time on 7 March 2026 gives "2026/3/7 0:00:00coinsInt"
// for the label "coins" and the kind "Int".
std::string SettingName(std::string_view label, std::string_view kind, Clock::WallTime date) {
  return fmt::format("{}{}{}", DateTool::MidnightText(date), label, kind);
}

}  // namespace

std::vector<std::string> DateDataComponent::GetAllDateDataLabel() const { return ListedNames(DateData); }

// The list holds full setting names, so a bare label such as "coins" is not found by itself when
// only its dated name was added.
bool DateDataComponent::HasDateDataLabel(std::string_view label) const { return IsListed(DateData, label); }

bool DateDataComponent::AddDateDataLabel(std::string_view label) {
  if (label.empty() || HasDateDataLabel(label)) return false;
  std::string list = NameListText(DateData);
  // A new list opens with a separator and each entry adds one behind it, so every label stands
  // between two.
  if (list.empty()) list = kNameSeparator;
  MyGameEntry::Setting->SetString(DateData, list.append(label) + kNameSeparator);
  return true;
}

std::string DateDataComponent::ListToday(std::string_view label, std::string_view kind) {
  // The clock is read once and the name returned, so listing and storing agree on the day even
  // across midnight.
  std::string name = SettingName(label, kind, Clock::Now());
  AddDateDataLabel(name);
  return name;
}

std::optional<std::string> DateDataComponent::FindListed(std::string_view label, std::string_view kind,
                                                         Clock::WallTime date) const {
  std::string name = SettingName(label, kind, date);
  return HasDateDataLabel(name) ? std::optional(std::move(name)) : std::nullopt;
}

void DateDataComponent::SetOrAddDateDataOnToday(std::string_view label, int value) {
  MyGameEntry::Setting->SetInt(ListToday(label, "Int"), value);
}

void DateDataComponent::SetOrAddDateDataOnToday(std::string_view label, float value) {
  MyGameEntry::Setting->SetFloat(ListToday(label, "Float"), value);
}

void DateDataComponent::SetOrAddDateDataOnToday(std::string_view label, bool value) {
  MyGameEntry::Setting->SetBool(ListToday(label, "Bool"), value);
}

void DateDataComponent::SetOrAddDateDataOnToday(std::string_view label, std::string value) {
  MyGameEntry::Setting->SetString(ListToday(label, "String"), std::move(value));
}

std::optional<int> DateDataComponent::GetIntDateDataByDateDay(std::string_view label, Clock::WallTime date) const {
  const auto name = FindListed(label, "Int", date);
  // No value means the name was never listed. The 0 is for a name that is listed but has nothing
  // stored, as GetOrAddTodayCount can leave it.
  return name ? std::optional(MyGameEntry::Setting->GetInt(*name, 0)) : std::nullopt;
}

std::optional<float> DateDataComponent::GetFloatDateDataByDateDay(std::string_view label, Clock::WallTime date) const {
  const auto name = FindListed(label, "Float", date);
  return name ? std::optional(MyGameEntry::Setting->GetFloat(*name, 0.f)) : std::nullopt;
}

std::optional<bool> DateDataComponent::GetBoolDateDataByDateDay(std::string_view label, Clock::WallTime date) const {
  const auto name = FindListed(label, "Bool", date);
  return name ? std::optional(MyGameEntry::Setting->GetBool(*name, false)) : std::nullopt;
}

std::optional<std::string> DateDataComponent::GetStringDateDataByDateDay(std::string_view label,
                                                                         Clock::WallTime date) const {
  const auto name = FindListed(label, "String", date);
  return name ? std::optional(MyGameEntry::Setting->GetString(*name, "")) : std::nullopt;
}

// Adds the name to the list, not to the count, and stores no value. It shares the "Int" kind with
// SetTodayCount, so a count set to 3 reads 3 today and 0 under tomorrow's new name.
int DateDataComponent::GetOrAddTodayCount(std::string_view label) {
  return MyGameEntry::Setting->GetInt(ListToday(label, "Int"), 0);
}

}  // namespace qv
